// The books a shell keeps to repaint only what changed: the damaged rectangles and the
// per-element records they come from.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ui/damage.h"

namespace {

using ui::Area;
using ui::Damage;

std::vector<Area> ByLeft(const Damage& d) {
    // A sorted copy is compared because merging may leave the rectangles in any order. Equal left
    // edges would keep no fixed order, so the tests use different ones.
    std::vector<Area> v(d.begin(), d.end());
    std::sort(v.begin(), v.end(), [](const Area& a, const Area& b) { return a.left < b.left; });
    return v;
}

bool Covered(const Damage& d, int x, int y) {
    for (const Area& a : d) {
        // Right and bottom lie just outside the area: At(0, 0, 10, 10) covers pixels 0 to 9. This
        // differs from the sprite collision tests, where the far edge belongs to the box.
        if (x >= a.left && x < a.right && y >= a.top && y < a.bottom) return true;
    }
    return false;
}

TEST(Damage, OverlappingAndTouchingRectanglesMergeOthersStayApart) {
    Damage d;
    d.Add(Area::At(0, 0, 10, 10));
    d.Add(Area::At(5, 5, 10, 10));   // overlaps the first
    d.Add(Area::At(100, 0, 4, 4));   // far away
    d.Add(Area::At(15, 0, 3, 3));    // touches the merged one's right edge
    d.Add(Area::At(50, 50, 0, 10));  // empty: nothing
    EXPECT_EQ(ByLeft(d), (std::vector<Area>{Area::At(0, 0, 18, 15), Area::At(100, 0, 4, 4)}));
    // A rectangle that bridges two merges them all into one.
    d.Add(Area::At(17, 0, 84, 2));
    // The bridge runs from 17 to 101 and so overlaps both 0 to 18 and 100 to 104. The result is
    // the box round all three, which also takes in pixels nobody added, such as (50, 10).
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(*d.begin(), Area::At(0, 0, 104, 15));
}

TEST(Damage, BeyondItsCapacityEveryAddedPixelStaysCoveredAndNoneOverlap) {
    // The fixed seed keeps runs repeatable with one standard library. Another library may draw
    // other rectangles, so the checks below rest on rules that hold for any of them.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, 500), size(1, 25);
    Damage d;
    std::vector<Area> added;
    for (int i = 0; i < 300; ++i) {
        const Area a = Area::At(pos(rng), pos(rng) * 3 / 4, size(rng), size(rng));
        added.push_back(a);
        d.Add(a);
        // Checked after each add, since the limit must hold at every moment and not just at the
        // end.
        ASSERT_LE(d.size(), Damage::kCapacity);
    }
    for (const Area& a : added) {
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x)
                ASSERT_TRUE(Covered(d, x, y)) << x << "," << y;
    }
    // Starting b after a compares each pair once and no rectangle with itself.
    for (const Area* a = d.begin(); a != d.end(); ++a)
        for (const Area* b = a + 1; b != d.end(); ++b)
            EXPECT_FALSE(a->Meets(*b));
}

TEST(Damage, ClippingDropsWhatLiesOutside) {
    Damage d;
    d.Add(Area::At(-30, -30, 20, 20));  // a parked sprite's place
    d.Add(Area::At(500, 370, 30, 30));  // over the corner
    d.ClipTo(Area::At(0, 0, 512, 384));
    // The parked one ends at -10 and must vanish from the list, not stay as an empty entry. The
    // other is cut from 530 to 512 and from 400 to 384, leaving 12 by 14.
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(*d.begin(), Area::At(500, 370, 12, 14));
}

TEST(PaintedElements, OnlyAChangeDamagesAndThenBothPlaces) {
    // The values are equal on purpose: a picture is told from another by its address alone.
    const int kPicture = 0, kOther = 0;
    auto shown = [&](Area a, const void* content, std::uint64_t look = 0) {
        ui::Painted p;
        p.shown = true;
        p.area = a;
        p.content = content;
        p.look = look;
        return p;
    };
    ui::Painted record;
    Damage d;
    const Area here = Area::At(10, 10, 19, 19), there = Area::At(13, 10, 19, 19);
    ui::PaintedElements::Note(record, shown(here, &kPicture), d);
    ASSERT_EQ(d.size(), 1);  // shown for the first time: its place
    d.Clear();

    struct Case {
        const char* what;
        ui::Painted now;
        std::vector<Area> damaged;
    };
    // The order of the rows matters, because each is compared with what the row before left in the
    // record. The move from left 10 to 13 damages one box 22 wide, old and new place together.
    // Hiding damages the recorded place, and a move while hidden damages nothing.
    const std::vector<Case> cases = {
        {"nothing changed", shown(here, &kPicture), {}},
        {"moved", shown(there, &kPicture), {here | there}},
        {"another picture", shown(there, &kOther), {there}},
        {"another look", shown(there, &kOther, 5), {there}},
        {"hidden", ui::Painted{}, {there}},
        {"still hidden, moved", ui::Painted{false, here, nullptr, 0, nullptr}, {}},
        {"shown again", shown(here, &kPicture), {here}},
    };
    for (const Case& c : cases) {
        d.Clear();
        // Note both reports the damage and stores the new state in record, so it must be called
        // once per change.
        ui::PaintedElements::Note(record, c.now, d);
        std::vector<Area> got(d.begin(), d.end());
        EXPECT_EQ(got, c.damaged) << c.what;
    }
}

}  // namespace
