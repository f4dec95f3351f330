// The How To Play and About windows: every element at its place, in drawing order.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "aboutt/aboutti.h"
#include "helpp/helppi.h"
#include "hosti/languages.h"
#include "program_fixture.h"

namespace {

using ui::Align;
using ui::ElementKind;
namespace colors = ui::colors;

// One element as the window's design gives it. Auto-size labels are given only a position (the
// shell measures their text); a right-aligned one is given its right edge in `width`'s place.
// The labels' texts, in both languages, are held in test_languages.cpp: here only where and
// how a label shows its text.
struct Design {
    // Must equal the element's own Name; it also goes into the failure trace.
    const char* name;
    ElementKind kind;
    // A width of 0 skips the check of both width and height. In a row with a right_edge, left is
    // not read either.
    int left, top, width, height;  // width/height 0: measured by the shell
    // Compared for sprites and buttons, so their rows must give it; labels and bars leave it null.
    const char* content;           // picture name or button caption, or null
    // Sprites and buttons have no colour check, so the Black in their rows is only a filler.
    ui::Color color;               // label font, bar fill
    Align align = Align::Left;
    bool fixed = false;  // a label of fixed size that breaks its text into lines
    // When nonzero, this replaces the check of left: Left + Width must equal it. 0 means the
    // element is held by its left edge.
    int right_edge = 0;
};

constexpr ElementKind S = ElementKind::Sprite, L = ElementKind::Label, B = ElementKind::Bar;

// Walks the window's elements and the table in step, so a row's index is also its place in the
// drawing order: two swapped rows fail by name even if each element is right in itself. The ASSERT
// checks return from this helper only; the calling test goes on with its own checks.
void ExpectDesign(const ui::Window& w, const std::vector<Design>& design) {
    // Has to stop here on a mismatch, since the loop uses one index for both lists and would read
    // past the end of a shorter elements list.
    ASSERT_EQ(w.elements.size(), design.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
        const Design& d = design[i];
        const ui::Element& e = *w.elements[i];
        // Lives until the end of this pass of the loop, so a failure below names the window and
        // element, not just a row of the table.
        SCOPED_TRACE(std::string(w.Name) + "." + d.name);
        EXPECT_EQ(e.Name, d.name);
        // Fatal, unlike the checks around it: the switch below casts the element to the type its
        // kind stands for, and the row's content and colour only make sense for that kind.
        ASSERT_EQ(e.kind, d.kind);
        EXPECT_TRUE(e.Visible);
        EXPECT_EQ(e.Top, d.top);
        if (d.right_edge != 0) {
            // The width comes from the measured text and may vary, but the sum may not: a label
            // held at 97 that measures 50 wide has to start at 47.
            EXPECT_EQ(e.Left + e.Width, d.right_edge);
        } else {
            EXPECT_EQ(e.Left, d.left);
        }
        if (d.width != 0) {
            EXPECT_EQ(e.Width, d.width);
            EXPECT_EQ(e.Height, d.height);
        }
        switch (e.kind) {
            case ElementKind::Sprite: {
                const auto& s = static_cast<const ui::Sprite&>(e);
                // Guards the dereference on the next line.
                ASSERT_NE(s.picture, nullptr);
                EXPECT_EQ(s.picture->name, d.content);
                break;
            }
            case ElementKind::Label: {
                const auto& l = static_cast<const ui::Label&>(e);
                EXPECT_NE(l.Caption, "");
                EXPECT_EQ(l.font.color, d.color);
                // Face and height are the same for every label of both windows, so the table has
                // no columns for them.
                EXPECT_EQ(l.font.face, ui::Font::Face::System);
                EXPECT_EQ(l.font.pixelHeight, 13);
                EXPECT_EQ(l.alignment, d.align);
                EXPECT_EQ(l.AutoSize, !d.fixed);
                break;
            }
            case ElementKind::Bar: {
                const auto& b = static_cast<const ui::Bar&>(e);
                // Only the fill is in the table; outlines are checked by the tests after the call.
                EXPECT_EQ(b.fill, d.color);
                break;
            }
            case ElementKind::Button: {
                EXPECT_EQ(static_cast<const ui::Button&>(e).Caption, d.content);
                break;
            }
        }
    }
}

const ui::Color Black = colors::Black, Maroon = colors::Maroon, Red = colors::Red,
                White = colors::White;

// Both small windows are grey, stay on top, have no menu and wait hidden until asked for.
TEST(SmallWindows, CaptionPlaceAndSize) {
    // Built directly, with no program around them, so the checks below see the state the
    // constructors leave.
    helpp::Thelppi help;
    aboutt::Taboutti about;
    struct Row {
        const ui::Window* w;
        int client_width, client_height, screen_left, screen_top;
    } const rows[] = {
        {&help, 505, 425, 88, 70},
        {&about, 230, 162, 188, 361},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.w->Name);
        EXPECT_EQ(r.w->ClientWidth, r.client_width);
        EXPECT_EQ(r.w->ClientHeight, r.client_height);
        EXPECT_EQ(r.w->ScreenLeft, r.screen_left);
        EXPECT_EQ(r.w->ScreenTop, r.screen_top);
        EXPECT_EQ(r.w->color, colors::Silver);
        EXPECT_TRUE(r.w->AlwaysOnTop);
        EXPECT_FALSE(r.w->Visible);
        EXPECT_TRUE(r.w->menu.empty());
    }
}

TEST(HowToPlay, EveryElementAtItsPlaceInDrawingOrder) {
    // Overlapping elements depend on the order of the rows: Shape1 and kesto start at the same
    // point (400, 268), 89 and 73 wide, so kesto drawn second leaves 16 pixels of Shape1 showing
    // at the right.
    helpp::Thelppi w;

    // clang-format off
    const std::vector<Design> design = {
        {"Shape4", B, 8, 8, 489, 81, nullptr, White},
        {"Label17", L, 16, 16, 449, 65, nullptr, Black, Align::Left, true},
        {"Label1", L, 8, 88, 0, 0, nullptr, Black},
        {"Shape5", B, 8, 104, 489, 137, nullptr, White},
        {"Image5", S, 16, 128, 32, 28, "help_shift", Black},
        {"Label11", L, 56, 128, 0, 0, nullptr, Maroon},
        {"Label16", L, 56, 144, 0, 0, nullptr, Maroon},
        {"Image6", S, 16, 168, 32, 28, "help_ctrl", Black},
        {"Label10", L, 56, 168, 121, 33, nullptr, Maroon, Align::Left, true},
        {"Label3", L, 320, 104, 57, 33, nullptr, Maroon, Align::Center, true},
        {"Image3", S, 336, 136, 28, 28, "help_up", Black},
        {"Label9", L, 208, 160, 89, 33, nullptr, Maroon, Align::Right, true},
        {"Image1", S, 304, 168, 28, 28, "help_left", Black},
        {"Image4", S, 336, 168, 28, 28, "help_down", Black},
        {"Image2", S, 368, 168, 28, 28, "help_right", Black},
        {"Label4", L, 400, 160, 93, 33, nullptr, Maroon, Align::Left, true},
        {"Label8", L, 312, 200, 81, 33, nullptr, Maroon, Align::Center, true},
        {"Label2", L, 8, 240, 0, 0, nullptr, Black},
        {"Shape2", B, 8, 256, 489, 41, nullptr, White},
        {"Label13", L, 0, 264, 0, 0, nullptr, Maroon, Align::Right, false, 97},
        {"Image7", S, 96, 263, 25, 25, "Image1", Black},
        {"ammutut", L, 128, 272, 0, 0, nullptr, Black},
        {"Label14", L, 163, 264, 110, 33, nullptr, Maroon, Align::Right, true},
        {"Image8", S, 280, 264, 11, 24, "Image2", Black},
        {"pullot", L, 296, 272, 0, 0, nullptr, Black},
        {"Label15", L, 0, 264, 0, 0, nullptr, Maroon, Align::Right, false, 393},
        {"Shape1", B, 400, 268, 89, 4, nullptr, Maroon},
        {"kesto", B, 400, 268, 73, 4, nullptr, Red},
        {"Label5", L, 8, 304, 0, 0, nullptr, Red},
        {"Label7", L, 8, 320, 489, 65, nullptr, Black, Align::Left, true},
        {"Button1", ElementKind::Button, 192, 392, 81, 25, "OK", Black},
    };
    // clang-format on
    ExpectDesign(w, design);

    // White boxes with a black outline; the sample health bar is red on maroon.
    for (const ui::Bar* b : {&w.Shape4, &w.Shape5, &w.Shape2}) {
        EXPECT_TRUE(b->outlined) << b->Name;
        EXPECT_EQ(b->outline, Black) << b->Name;
    }
    EXPECT_FALSE(w.Shape1.outlined);
    EXPECT_TRUE(w.kesto.outlined);
    EXPECT_EQ(w.kesto.outline, Maroon);
}

TEST(About, EveryElementAtItsPlaceInDrawingOrder) {
    aboutt::Taboutti w;

    // Shape1 and Image1 cover the same 32 by 32 square, so the box must come first or it would
    // hide the icon.
    const std::vector<Design> design = {
        {"Shape1", B, 8, 8, 32, 32, nullptr, White},
        {"Image1", S, 8, 8, 32, 32, "about_icon", Black},
        {"Label1", L, 48, 8, 0, 0, nullptr, Black},
        {"Label6", L, 48, 24, 0, 0, nullptr, Black},
        {"Label2", L, 48, 40, 0, 0, nullptr, Black},
        {"Label3", L, 8, 64, 0, 0, nullptr, Black},
        {"Label4", L, 8, 80, 0, 0, nullptr, Black},
        {"Label5", L, 8, 104, 0, 0, nullptr, Black},
        {"Button1", ElementKind::Button, 72, 128, 81, 25, "OK", Black},
    };
    ExpectDesign(w, design);
    EXPECT_TRUE(w.Shape1.outlined);
    EXPECT_EQ(w.Shape1.outline, Black);
}

TEST(HowToPlay, RightAlignedLabelsKeepTheirRightEdgeInFinnish) {
    testing_support::Program p;
    p.Click(p.f().Finnish1);
    // Taken from the running program, because the language click acts on its windows and not on
    // one built here.
    const helpp::Thelppi& w = p.g().helppi;
    // Shows that the text really changed before the edges are measured; 97 and 393 are the same
    // edges the table above holds for the starting language.
    EXPECT_EQ(w.Label13.Caption, "Kuolleet:");
    EXPECT_EQ(w.Label13.Left + w.Label13.Width, 97);
    EXPECT_EQ(w.Label15.Left + w.Label15.Width, 393);
}

TEST(SmallWindows, OkButtonsHideTheirWindow) {
    helpp::Thelppi help;
    help.Show();
    // The handler takes its window as an argument, so it can be tried here without a program or a
    // button.
    helpp::Button1Click(help);
    EXPECT_FALSE(help.Visible);

    aboutt::Taboutti about;
    about.Show();
    aboutt::Button1Click(about);
    EXPECT_FALSE(about.Visible);

    // The program binds them to the buttons.
    testing_support::Program p;
    // A new window starts hidden, so both are asked for first; otherwise the last two checks would
    // hold even if the buttons did nothing.
    p.Click(p.f().HowtoPlay1);
    p.Click(p.f().About1);
    // Called without arguments, so the binding itself has to supply the right window.
    p.g().helppi.Button1.OnClick();
    p.g().aboutti.Button1.OnClick();
    EXPECT_FALSE(p.g().helppi.Visible);
    EXPECT_FALSE(p.g().aboutti.Visible);
}

}  // namespace
