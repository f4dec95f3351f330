// Showing the game's picture by whole pixels: the scale a screen allows and where the picture
// sits on it.

#include <gtest/gtest.h>

#include "ui/fit.h"

namespace {

TEST(Fit, DevicePixelsPerGamePixelAreAWholeNumber) {
    struct Case {
        int scale;
        double ratio;
        int n;
    };
    for (const Case& c : {Case{1, 1.0, 1}, Case{2, 1.0, 2}, Case{3, 1.0, 3}, Case{1, 2.0, 2},
                          Case{2, 2.0, 4}, Case{1, 1.25, 1}, Case{1, 1.5, 2}, Case{2, 1.5, 3},
                          Case{3, 1.5, 5}, Case{1, 1.75, 2}, Case{1, 0.5, 1}}) {
        EXPECT_EQ(ui::DevicePixelsPerGamePixel(c.scale, c.ratio), c.n)
            << c.scale << " x " << c.ratio;
    }
}

TEST(Fit, TheLargestWholeScaleCentredOnTheScreen) {
    struct Case {
        int areaWidth, areaHeight;
        ui::Fit fit;
    };
    for (const Case& c : {
             Case{1920, 1080, {2, 448, 156}},  // the height decides
             Case{3840, 2160, {5, 640, 120}},  // 4K
             Case{1024, 768, {2, 0, 0}},       // exactly twice
             Case{1023, 768, {1, 255, 192}},   // one pixel short of twice
             Case{2560, 1600, {4, 256, 32}},   // the width decides
             Case{1025, 769, {2, 0, 0}},       // an odd pixel goes right and down
             Case{300, 200, {1, -106, -92}},   // smaller than the picture: at least 1x
         }) {
        EXPECT_EQ(ui::FitWhole(512, 384, c.areaWidth, c.areaHeight), c.fit)
            << c.areaWidth << "x" << c.areaHeight;
    }
}

// The Window Size items a screen can show: the room is what the screen leaves once the
// window's frame and its 19-pixel menu bar are taken off.
TEST(Fit, TheLargestZoomThatFitsTheRoomLeftOnTheScreen) {
    struct Case {
        ui::ScreenRoom room;
        int zoom;
    };
    for (const Case& c : {
             Case{{1280, 1024 - 19}, 2},       // 3x would be 1536 by 1152
             Case{{1366, 768 - 19}, 1},        // a laptop: 2x is 768 high before the menu bar
             Case{{1920, 1080 - 19}, 2},       // 3x is 1152 high
             Case{{1024, 768}, 2},             // exactly twice
             Case{{1023, 768}, 1},             // a pixel short
             Case{{3840, 2160 - 19}, 5},       // 4K
             Case{{300, 200}, 1},              // smaller than 1x: 1x stays
             Case{{2560, 1600 - 38, 2.0}, 2},  // twice the pixels: 2x takes 4 device pixels
             Case{{1920, 1080 - 29, 1.5}, 1},  // at 1.5, 2x takes 3 device pixels: 1152 high
         }) {
        EXPECT_EQ(ui::LargestZoom(512, 384, c.room), c.zoom)
            << c.room.width << "x" << c.room.height << " at " << c.room.ratio;
    }
}

TEST(Fit, AnEnlargedWindowIsMovedBackOntoTheScreen) {
    struct Case {
        ui::Corner at;
        int width, height;
        ui::Corner inside;
    };
    // A 1280 by 1024 screen whose first 30 rows a panel takes.
    for (const Case& c : {
             Case{{203, 109}, 1034, 817, {203, 109}},  // fits where it is
             Case{{203, 109}, 1546, 1201, {0, 30}},    // larger than the room: top-left
             Case{{400, 300}, 1034, 817, {246, 207}},  // back from the right and bottom
             Case{{-50, 10}, 522, 423, {0, 30}},       // off the left and under the panel
         }) {
        EXPECT_EQ(ui::KeepInside(c.at, c.width, c.height, {0, 30}, 1280, 994), c.inside)
            << c.at.left << "," << c.at.top << " " << c.width << "x" << c.height;
    }
}

}  // namespace
