#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/damage.h"
#include "ui/element.h"
#include "ui/label_layout.h"

namespace ui {

// Pixels of 32 bits, 0xAARRGGBB in one word, alpha premultiplied: the layout Qt's 32-bit
// images and a Windows DIB share. Opaque pixels have alpha 255.
struct Pixels32 {
    const std::uint32_t* data = nullptr;
    int width = 0, height = 0;
    int stride = 0;       // words from one row to the next
    bool opaque = false;  // every pixel has alpha 255: rows are copied, not blended
    bool oneBit = false;  // every alpha is 0 or 255: a pixel is taken or left, never blended
};

struct Canvas32 {
    std::uint32_t* data = nullptr;
    int width = 0, height = 0;
    int stride = 0;
};

constexpr std::uint32_t Opaque32(Color c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// What a shell brings to the painting: the pixels of pictures, and a label's letters, both
// made its own way and kept as long as the shell likes.
class PaintSource {
  public:
    virtual ~PaintSource() = default;
    // The pixels of a picture; null for an empty one or one without pixels.
    virtual const Pixels32* PictureFor(const Picture* picture) = 0;
    // The label's letters in its colour on a transparent layer, and where the layer's top-left
    // corner lies relative to the label's; null when there is nothing to draw.
    virtual const Pixels32* TextFor(const Label& label, int& left, int& top) = 0;
    // Counts the times pictures were given other pixels than before: whatever a painter kept
    // of them is stale then.
    virtual std::uint32_t PixelsGeneration() const { return 0; }
    // Counts the times the letters' faces changed (the page's fonts arrive after its first
    // picture): every label's letters are stale then.
    virtual std::uint32_t LettersGeneration() const { return 0; }
};

// `rect` filled with one opaque colour, clipped to the canvas.
void Fill(Canvas32& canvas, int left, int top, int width, int height, std::uint32_t pixel);
// The top-left `width` by `height` of `source` laid over the canvas at `left`, `top`.
void DrawOver(Canvas32& canvas, int left, int top, const Pixels32& source, int width, int height);

// Paints a window's client area as the game's window library drew it: the window colour,
// then every visible element in drawing order (sprites clipped to their rectangles, labels
// on a transparent background, bars with their outline). Buttons are the shell's own
// controls and are not painted here.
void PaintWindow(const Window& window, Canvas32& canvas, PaintSource& source);

// The same painting in proportion to what changed. Each Paint() compares every element with
// what it showed when last painted (rectangle, picture, visibility, caption and font, colours)
// and paints again only where something moved, changed, showed or hid, in its old place and
// its new one; the rest of the canvas stays as it was. The source is asked for a picture's
// pixels only when a sprite takes another picture, for a label's letters only when its text
// or font changed. The first Paint(), and any after the canvas's size, the window's colour or
// the source's pixels or letters changed, paints everything. The pixels come out the same as
// PaintWindow's.
class WindowPainter {
  public:
    void Paint(const Window& window, Canvas32& canvas, PaintSource& source);
    // Where the last Paint() changed the canvas.
    const Damage& damage() const { return damage_; }
    // Whether element `i` of the window showed in the last Paint().
    bool Shows(std::size_t i) const { return i < records_.size() && records_[i].shown; }
    // The next Paint() paints everything.
    void Forget() { valid_ = false; }

  private:
    // What a label's letters were made from, and where they lie relative to the label.
    struct Letters {
        bool made = false;
        LabelLook look;
        int left = 0, top = 0;
        const Pixels32* pixels = nullptr;
        std::uint32_t generation = 0;  // counts the times they were made
    };
    void Compare(const Window& window, PaintSource& source);
    const Letters& LettersOf(const Label& label, Letters& letters, PaintSource& source);
    void PaintArea(const Window& window, Canvas32& canvas, const Area& area) const;

    PaintedElements records_;
    std::vector<Letters> letters_;  // one per element, used by labels
    Damage damage_;
    bool valid_ = false;
    int width_ = -1, height_ = -1;
    Color color_;
    std::uint32_t generation_ = 0;
    std::uint32_t lettersGeneration_ = 0;
};

}  // namespace ui
