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

}  // namespace
