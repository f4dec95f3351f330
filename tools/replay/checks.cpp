/*
 * Holds a game's state against a fixed list of rules and, separately, folds it into one 64-bit
 * number. The rule check stops at the first breach and returns its text, so a later rule may lean
 * on an earlier one having passed. The hash passes a single Hasher by reference through the state
 * fields, the windows with their elements, timers and menus, and a few loose values. Each helper
 * adds to the same running value, so the order of the calls is part of the result. Neither
 * function keeps anything between calls.
 */
#include "tools/replay/checks.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hosti/frame.h"
#include "hosti/game_state_fields.h"
#include "sotilas/directions.h"

namespace replay {
namespace {

// The long parameters convert the int and bool arguments of callers, so every placeholder in a
// format must be %ld, three at most. Arguments the format doesn't use are ignored, and text beyond
// 159 characters is cut off.
std::string Broken(const char* format, long a = 0, long b = 0, long c = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

bool InDirections(long d) {
    return d >= 1 && d <= 16;
}

// Reads through each pointer unchecked, so a group must hold no null.
int CheckedCount(std::initializer_list<const ui::MenuItem*> group) {
    int n = 0;
    for (const ui::MenuItem* m : group)
        n += m->Checked ? 1 : 0;
    return n;
}

// FNV-1a over the values fed to it, each fed explicitly so padding never counts.
class Hasher {
  public:
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void Add(T v) {
        // Taking bytes by shifting, lowest first, makes the result independent of the machine's
        // byte order. A 16-bit -2 widens to 64 bits with its sign, but only its own two bytes, FE
        // then FF, are fed.
        auto u = static_cast<std::uint64_t>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            Byte(static_cast<std::uint8_t>(u >> (8 * i)));
        }
    }
    void Add(std::string_view s) {
        // The length goes first so that neighbouring texts can't run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(s.size());
        for (char c : s)
            Byte(static_cast<std::uint8_t>(c));
    }
    // Hashes the name and not the address, which can differ from run to run; null counts as the
    // text "-".
    void Add(const ui::Element* e) { Add(e == nullptr ? std::string_view("-") : e->Name); }
    void Add(const ui::Window* w) { Add(w == nullptr ? std::string_view("-") : w->Name); }
    void Add(ui::Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
    }
    // No length is fed, since N is fixed by the type.
    template <typename T, std::size_t N>
    void Add(const std::array<T, N>& a) {
        for (const T& v : a)
            Add(v);
    }
    // The fields of a record, in the order given.
    template <typename... Ts>
    void AddAll(const Ts&... fields) {
        (Add(fields), ...);
    }
    std::uint64_t value() const { return h_; }

  private:
    void Byte(std::uint8_t b) {
        // FNV-1a needs the xor before the multiplication; the unsigned product wraps modulo 2^64.
        h_ ^= b;
        h_ *= 1099511628211ull;
    }
    std::uint64_t h_ = 14695981039346656037ull;
};

// Feeds the fields shared by all elements, then those of the particular kind. The casts are
// unchecked, so kind must match the object's real type; a kind without a case adds only the shared
// fields.
void AddElement(Hasher& h, const ui::Element& e) {
    h.AddAll(e.kind, std::string_view(e.Name), e.Left, e.Top, e.Width, e.Height, e.Visible, e.Tag);
    switch (e.kind) {
        case ui::ElementKind::Sprite: {
            const auto& s = static_cast<const ui::Sprite&>(e);
            h.AddAll(s.picture == nullptr ? std::string_view("-") : s.picture->name, s.AutoSize,
                     std::string_view(s.Hint));
            break;
        }
        case ui::ElementKind::Label: {
            const auto& l = static_cast<const ui::Label&>(e);
            h.AddAll(std::string_view(l.Caption), l.font.face, l.font.pixelHeight, l.font.color,
                     l.font.bold, l.alignment, l.AutoSize);
            break;
        }
        case ui::ElementKind::Bar: {
            const auto& b = static_cast<const ui::Bar&>(e);
            h.AddAll(b.fill, b.outlined, b.outline);
            break;
        }
        case ui::ElementKind::Button:
            h.Add(std::string_view(static_cast<const ui::Button&>(e).Caption));
            break;
    }
}

// The count before each level keeps the tree's shape in the hash: A holding B feeds 1, A, 1, B, 0,
// while A beside B feeds 2, A, 0, B, 0. An empty list ends the recursion.
void AddMenu(Hasher& h, const std::vector<ui::MenuItem*>& items) {
    h.Add(items.size());
    for (const ui::MenuItem* m : items) {
        h.AddAll(std::string_view(m->Name), std::string_view(m->Caption), m->separator, m->Checked,
                 m->Enabled, std::string_view(m->shortcut));
        AddMenu(h, m->items);
    }
}

void AddWindow(Hasher& h, const ui::Window& w) {
    h.AddAll(std::string_view(w.Name), std::string_view(w.Caption), w.ScreenLeft, w.ScreenTop,
             w.ClientWidth, w.ClientHeight, w.color, w.Visible, w.AlwaysOnTop, w.Opaque, w.scale,
             w.fullScreen, w.closeRequested, w.elements.size());
    for (const ui::Element* e : w.elements)
        AddElement(h, *e);
    // The count marks where the elements end and the timers begin.
    h.Add(w.timers.size());
    for (const ui::Timer* t : w.timers) {
        h.AddAll(std::string_view(t->Name), t->Interval, t->Enabled, t->Tag);
    }
    AddMenu(h, w.menu);
}

}  // namespace

std::string CheckInvariants(const hosti::Game& g) {
    const hosti::GameState& gs = g.gs;
    const hosti::TForce& f = g.Force;

    if (!gs.enemy_dead[11] || !gs.enemy_dead[12]) {
        return Broken("enemy_dead[11]=%ld enemy_dead[12]=%ld: both must stay true",
                      gs.enemy_dead[11], gs.enemy_dead[12]);
    }
    if (!InDirections(f.mies.Tag)) return Broken("mies.Tag=%ld is not a direction", f.mies.Tag);
    if (!InDirections(f.luoti.Tag)) return Broken("luoti.Tag=%ld is not a direction", f.luoti.Tag);
    // An enemy's tag may run below 1 by the game's own rules (it then keeps turning), but it
    // must never rise above 16 and must always lead to a table entry.
    for (long k = 1; k <= sotilas::kEnemyFamily; ++k) {
        const long tag = f.enemy[static_cast<std::size_t>(k)].Tag;
        if (tag > 16) return Broken("enemy%ld.Tag=%ld is above 16", k, tag);
        // Both lookups are tested because a tag below 1 is allowed here, so the tag's own range
        // proves nothing about the index it leads to.
        const long step = sotilas::StepIndex(static_cast<std::int32_t>(tag));
        const long back = sotilas::OppositeStepIndex(static_cast<std::int32_t>(tag));
        if (!InDirections(step) || !InDirections(back)) {
            // Reports whichever index is out of range, the forward one first if both are.
            return Broken("enemy%ld.Tag=%ld gives step index %ld", k, tag,
                          InDirections(step) ? back : step);
        }
    }
    if (!InDirections(gs.acid_dir)) return Broken("acid_dir=%ld is not a direction", gs.acid_dir);
    // Together with the next rule this keeps kills <= enemies_spawned <= enemies_total; equality
    // is allowed.
    if (gs.enemies_spawned > gs.enemies_total) {
        return Broken("enemies_spawned=%ld is above enemies_total=%ld", gs.enemies_spawned,
                      gs.enemies_total);
    }
    if (gs.kills > gs.enemies_spawned) {
        return Broken("kills=%ld is above enemies_spawned=%ld", gs.kills, gs.enemies_spawned);
    }
    if (gs.mines_dropped > gs.mines_max) {
        return Broken("mines_dropped=%ld is above mines_max=%ld", gs.mines_dropped, gs.mines_max);
    }
    if (gs.cloud_step > 6) return Broken("cloud_step=%ld is outside 0..6", gs.cloud_step);
    for (long k = 1; k <= 4; ++k) {
        const long tag = f.HoleTurnTaken(static_cast<int>(k));
        if (tag != 0 && tag != 1) return Broken("the tag of hole %ld is %ld, not 0 or 1", k, tag);
    }
    // Exactly one mark per group: none fails as well as two.
    if (CheckedCount({&f.normal1, &f.faster2, &f.fastest2}) != 1) {
        return Broken("Game Speed has %ld check marks",
                      CheckedCount({&f.normal1, &f.faster2, &f.fastest2}));
    }
    if (CheckedCount({&f.six_ants, &f.ten_ants}) != 1) {
        return Broken("Number of Ants has %ld check marks",
                      CheckedCount({&f.six_ants, &f.ten_ants}));
    }
    if (CheckedCount({&f.English1, &f.Finnish1}) != 1) {
        return Broken("Language has %ld check marks", CheckedCount({&f.English1, &f.Finnish1}));
    }
    if (CheckedCount({&f.size1x, &f.size2x, &f.size3x, &f.sizeFull}) != 1) {
        return Broken("Window Size has %ld check marks",
                      CheckedCount({&f.size1x, &f.size2x, &f.size3x, &f.sizeFull}));
    }
    if (f.sizeFull.Checked != f.fullScreen) {
        return Broken("fullScreen=%ld but the Full Screen check mark says %ld",
                      f.fullScreen ? 1 : 0, f.sizeFull.Checked ? 1 : 0);
    }
    // The last branch can stand for fastest2 without testing it, because the Game Speed rule above
    // has already ensured that exactly one of the three is checked.
    const long budget = f.normal1.Checked   ? hosti::kNormalBudget
                        : f.faster2.Checked ? hosti::kFasterBudget
                                            : hosti::kFastestBudget;
    if (gs.frame_budget != budget) {
        return Broken("frame_budget=%ld but the Game Speed check mark says %ld", gs.frame_budget,
                      budget);
    }
    return {};
}

std::uint64_t HashState(const hosti::Game& g, std::uint32_t clock_now) {
    Hasher h;
    // The field's name is ignored, so renaming a field leaves the hash alone, while visiting the
    // fields in another order changes it.
    hosti::VisitFields(g.gs, [&h](const char*, const auto& field) { h.Add(field); });
    AddWindow(h, g.Force);
    AddWindow(h, g.helppi);
    AddWindow(h, g.aboutti);
    h.Add(std::string_view(g.application_title));
    // Two games that look alike but whose generators have different seeds hash differently.
    h.Add(g.platform.random().seed());
    h.Add(clock_now);
    return h.value();
}

}  // namespace replay
