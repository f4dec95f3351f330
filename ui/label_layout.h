#pragma once

#include <string>

#include "ui/element.h"

namespace ui {

// What a label's letters depend on. A shell lays them out again only when this changes, not
// on every frame.
struct LabelLook {
    std::string caption;
    Font font;
    Align alignment = Align::Left;
    bool autoSize = true;
    int width = 0, height = 0;

    static LabelLook Of(const Label& l) {
        return LabelLook{l.Caption, l.font, l.alignment, l.AutoSize, l.Width, l.Height};
    }
    // Whether `l` looks like this now; copies nothing, so a shell may ask every frame.
    bool Shows(const Label& l) const {
        return caption == l.Caption && font == l.font && alignment == l.alignment &&
               autoSize == l.AutoSize && width == l.Width && height == l.Height;
    }
    friend bool operator==(const LabelLook&, const LabelLook&) = default;
};

// Where a label's letters lie, relative to the label's corner: a fixed-size label keeps its
// rectangle (its text broken at spaces inside it); an auto-size one takes the size of its text
// on one line, `textWidth` by `lineHeight` as the shell measured it, a right-aligned one
// keeping its right edge.
struct TextBox {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TextBox&, const TextBox&) = default;
};

inline TextBox LabelBox(const Label& l, int textWidth, int lineHeight) {
    if (!l.AutoSize) return TextBox{0, 0, l.Width > 0 ? l.Width : 0, l.Height > 0 ? l.Height : 0};
    const int left = l.alignment == Align::Right ? l.Width - textWidth : 0;
    return TextBox{left, 0, textWidth, lineHeight};
}

}  // namespace ui
