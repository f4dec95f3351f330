// Where a label's letters lie, whichever shell measured them, and when they are laid out anew.

#include <gtest/gtest.h>

#include "ui/label_layout.h"

namespace {

// The box is relative to the label, so its position 7, 9 never shows up in it. With AutoSize a
// text measured at 60 by 15 gives the size, and right alignment starts it at 100 - 60 = 40 to end
// at the label's right edge; without AutoSize the label's own 100 by 30 is used.
TEST(LabelLayout, AutoSizeTakesTheTextsSizeAndRightAlignedKeepsItsRightEdge) {
    struct Case {
        bool autoSize;
        ui::Align align;
        ui::TextBox box;
    };
    for (const Case& c : {Case{true, ui::Align::Left, {0, 0, 60, 15}},
                          Case{true, ui::Align::Center, {0, 0, 60, 15}},
                          Case{true, ui::Align::Right, {40, 0, 60, 15}},
                          Case{false, ui::Align::Right, {0, 0, 100, 30}}}) {
        ui::Label l;
        l.SetBounds(7, 9, 100, 30);
        l.AutoSize = c.autoSize;
        l.alignment = c.align;
        EXPECT_EQ(ui::LabelBox(l, 60, 15), c.box) << c.autoSize << " " << int(c.align);
    }
    ui::Label squashed;
    squashed.SetBounds(0, 0, -4, -1);
    squashed.AutoSize = false;
    // Negative sizes come out as an empty box, not as a negative one.
    EXPECT_EQ(ui::LabelBox(squashed, 60, 15), (ui::TextBox{0, 0, 0, 0}));
}

TEST(LabelLayout, AnyChangeOfTextFontAlignmentOrSizeAsksForANewLayout) {
    ui::Label l;
    l.Caption = "x 3";
    const ui::LabelLook before = ui::LabelLook::Of(l);
    EXPECT_EQ(ui::LabelLook::Of(l), before);
    l.Left = 50;  // moving is not a change of the letters
    EXPECT_EQ(ui::LabelLook::Of(l), before);
    EXPECT_TRUE(before.Shows(l));
    // The plus turns each lambda into a plain function pointer; without it the list has no common
    // type to loop over.
    for (auto change :
         {+[](ui::Label& m) { m.Caption = "x 2"; }, +[](ui::Label& m) { m.font.bold = true; },
          +[](ui::Label& m) { m.font.color = ui::colors::Red; },
          +[](ui::Label& m) { m.alignment = ui::Align::Right; },
          +[](ui::Label& m) { m.AutoSize = false; }, +[](ui::Label& m) { m.Width = 3; }}) {
        // A fresh label each time, so that one change alone makes the difference.
        ui::Label m;
        m.Caption = "x 3";
        change(m);
        EXPECT_NE(ui::LabelLook::Of(m), before);
        EXPECT_FALSE(before.Shows(m));
    }
}

}  // namespace
