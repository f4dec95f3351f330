// The painter every shell shares: a window's elements into 32-bit pixels, with pictures and
// letters from a source the test makes up.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/paint32.h"

namespace {

constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kInk = 0xFF0000FFu;  // blue, opaque

struct Source : ui::PaintSource {
    // A 4x4 masked picture: its left half opaque green, its right half see-through.
    ui::Picture masked{"masked", 4, 4, ui::Picture::Kind::Masked};
    std::vector<std::uint32_t> maskedPixels = std::vector<std::uint32_t>(16);
    ui::Pixels32 maskedView{maskedPixels.data(), 4, 4, 4};
    // Letters: a 3x1 layer "ink, clear, ink", laid one pixel left of the label.
    std::vector<std::uint32_t> letters{kInk, kClear, kInk};
    ui::Pixels32 lettersView{letters.data(), 3, 1, 3};

    Source() {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                maskedPixels[y * 4 + x] = x < 2 ? 0xFF00FF00u : kClear;
    }
    const ui::Pixels32* PictureFor(const ui::Picture* p) override {
        return p == &masked ? &maskedView : nullptr;
    }
    const ui::Pixels32* TextFor(const ui::Label&, int& left, int& top) override {
        left = -1;
        top = 0;
        return &lettersView;
    }
};

TEST(Paint32, ElementsInDrawingOrderClippedToTheirRectanglesAndTheCanvas) {
    Source source;
    ui::Window w;
    w.color = ui::colors::Silver;
    ui::Bar bar;
    bar.SetBounds(0, 0, 5, 4);
    bar.outlined = true;
    bar.fill = ui::colors::White;
    bar.outline = ui::colors::Black;
    ui::Sprite sprite;  // 3 wide: the picture's fourth column is cut off
    sprite.SetBounds(4, 1, 3, 4);
    sprite.SetPicture(&source.masked);
    ui::Sprite hidden;
    hidden.SetBounds(0, 0, 8, 6);
    hidden.SetPicture(&source.masked);
    hidden.Visible = false;
    ui::Label label;
    label.SetBounds(7, 5, 10, 1);  // runs off the canvas's right edge
    w.elements = {&bar, &sprite, &hidden, &label};

    std::vector<std::uint32_t> pixels(8 * 6, 0x12345678u);
    ui::Canvas32 canvas{pixels.data(), 8, 6, 8};
    ui::PaintWindow(w, canvas, source);

    const std::uint32_t S = ui::Opaque32(ui::colors::Silver), K = 0xFF000000u, W = 0xFFFFFFFFu,
                        G = 0xFF00FF00u, B = kInk;
    const std::vector<std::uint32_t> expected{
        K, K, K, K, K, S, S, S,  //
        K, W, W, W, G, G, S, S,  // the sprite over the bar's outline, its mask showing both
        K, W, W, W, G, G, S, S,  //
        K, K, K, K, G, G, S, S,  //
        S, S, S, S, G, G, S, S,  //
        S, S, S, S, S, S, B, S,  // the letters from one pixel left of the label, then clipped
    };
    EXPECT_EQ(pixels, expected);
}

TEST(Paint32, HalfCoveredPixelsBlendAsPremultipliedColour) {
    std::uint32_t under = 0xFFFFFFFFu;
    const std::uint32_t half = 0x80000080u;  // half-covered blue, premultiplied
    ui::Canvas32 canvas{&under, 1, 1, 1};
    ui::DrawOver(canvas, 0, 0, ui::Pixels32{&half, 1, 1, 1}, 1, 1);
    EXPECT_EQ(under, 0xFF7F7FFFu);
}

TEST(Paint32, AOneBitMaskTakesOrLeavesEachPixelAsTheBlendWould) {
    // A mask of every kind of pixel: taken, left, and the colours' top bits set and clear, so
    // that a select which looked at the colour instead of the alpha would show.
    const std::vector<std::uint32_t> mask{0xFF000000u, 0x00000000u, 0xFFFFFFFFu, 0x00FFFFFFu,
                                          0xFF7F0080u, 0x00800000u, 0xFF00FF00u, 0x000000FFu};
    const std::vector<std::uint32_t> ground{0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu,
                                            0xFFDDEEFFu, 0xFF808080u, 0xFF000000u, 0xFFFFFFFFu};
    for (const bool oneBit : {false, true}) {
        std::vector<std::uint32_t> pixels = ground;
        ui::Canvas32 canvas{pixels.data(), 4, 2, 4};
        ui::Pixels32 src{mask.data(), 4, 2, 4};
        src.oneBit = oneBit;
        // One pixel off the corner: clipped on the left and at the top.
        ui::DrawOver(canvas, -1, -1, src, 4, 2);
        ui::DrawOver(canvas, 0, 0, src, 4, 2);
        // Row 1: the first one's green shows through the second's gap, the ground in the
        // last place; row 2: the second alone over the ground.
        const std::vector<std::uint32_t> expected{
            0xFF000000u, 0xFF00FF00u, 0xFFFFFFFFu, 0xFFAABBCCu,  //
            0xFF7F0080u, 0xFF808080u, 0xFF00FF00u, 0xFFFFFFFFu,  //
        };
        EXPECT_EQ(pixels, expected) << (oneBit ? "one bit" : "blended");
    }
}

}  // namespace
