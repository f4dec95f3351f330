#pragma once

#include <algorithm>
#include <cmath>

namespace ui {

// A picture shown by whole pixels in an area: each of its pixels on `scale` by `scale` pixels
// of the area, its top-left corner on `left`, `top` of it.
struct Fit {
    int scale = 1;
    int left = 0;
    int top = 0;
    friend bool operator==(const Fit&, const Fit&) = default;
};

// The largest whole scale at which a picture of `width` by `height` fits an area of
// `areaWidth` by `areaHeight` (at least 1, so a tiny area shows the picture's top-left part),
// centred in it; any slack is shared, an odd pixel going to the right and bottom.
constexpr Fit FitWhole(int width, int height, int areaWidth, int areaHeight) {
    const int w = std::max(1, width), h = std::max(1, height);
    const int scale = std::max(1, std::min(areaWidth / w, areaHeight / h));
    return Fit{scale, (areaWidth - w * scale) / 2, (areaHeight - h * scale) / 2};
}

// How many device pixels show one game pixel: the window's whole-number zoom times the
// screen's device pixel ratio (dots per inch over 96), rounded to a whole number (at least 1)
// so that every game pixel is the same size on screen, also at ratios like 1.25 or 1.5.
inline int DevicePixelsPerGamePixel(int scale, double devicePixelRatio) {
    const long n = std::lround(std::max(1, scale) * devicePixelRatio);
    return static_cast<int>(std::max(1L, n));
}

// The room a screen leaves for a window's client area once the window's own parts (frame,
// title, menu bar) are taken off: in device pixels, with the screen's device pixel ratio.
struct ScreenRoom {
    int width = 0;
    int height = 0;
    double ratio = 1.0;
};

// The largest whole-number zoom at which a client area of `width` by `height` game pixels
// fits the room, at least 1: 1x is always offered, however small the screen.
inline int LargestZoom(int width, int height, const ScreenRoom& room) {
    int zoom = 1;
    while (zoom < 64) {
        const long n = DevicePixelsPerGamePixel(zoom + 1, room.ratio);
        if (n * width > room.width || n * height > room.height) break;
        ++zoom;
    }
    return zoom;
}

// Where a window of `width` by `height` whose top-left corner is at `at` goes so that it lies
// inside the area whose top-left corner is `area`, `areaWidth` by `areaHeight`: moved back as
// far as it fits, the area's left and top edges winning over its right and bottom ones.
struct Corner {
    int left = 0;
    int top = 0;
    friend bool operator==(const Corner&, const Corner&) = default;
};
constexpr Corner KeepInside(Corner at, int width, int height, Corner area, int areaWidth,
                            int areaHeight) {
    return Corner{std::max(area.left, std::min(at.left, area.left + areaWidth - width)),
                  std::max(area.top, std::min(at.top, area.top + areaHeight - height))};
}

}  // namespace ui
