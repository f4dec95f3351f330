#pragma once

// Checks written as rows of {field, value}, so that a table of what the player should meet
// reads like the list it comes from. A field is named the way the game names it: "level" or
// "enemy_dead[3]" for the game state, "mies.Left", "voitetut.Caption", "GameSpeed1.Enabled" or
// "kuoriain.Enabled" for an element, menu item or timer of the main window, "Force.Opaque" for
// the window itself. A row that names nothing fails, so a misspelt row cannot pass unseen.

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "hosti/game.h"
#include "hosti/game_state_fields.h"
#include "program_fixture.h"

namespace testing_support {

// A whole number (flags count as 0 and 1) or a text; a reference held by the state is given
// as the name of what it refers to.
struct Value {
    template <typename T>
    requires std::integral<T> Value(T v) : number(static_cast<std::int64_t>(v)) {}
    Value(const char* t) : text(t), is_text(true) {}
    Value(std::string t) : text(std::move(t)), is_text(true) {}

    std::int64_t number = 0;
    std::string text;
    bool is_text = false;

    friend bool operator==(const Value&, const Value&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Value& v) {
        return v.is_text ? o << '"' << v.text << '"' : o << v.number;
    }
};

struct FieldIs {
    std::string field;
    Value value;
};

namespace field_table_detail {

inline ui::MenuItem* FindItem(const std::vector<ui::MenuItem*>& items, std::string_view name) {
    for (ui::MenuItem* m : items) {
        if (m->Name == name) return m;
        if (ui::MenuItem* sub = FindItem(m->items, name)) return sub;
    }
    return nullptr;
}

// Calls `use` with the field itself (a number, a flag or a text) and returns whether there is
// such a field. What can only be read (the name of what a reference of the state or a sprite's
// picture refers to) reaches `use` as a const text.
template <typename Use>
bool WithField(hosti::Game& g, std::string_view field, Use&& use) {
    const std::size_t dot = field.find('.');
    if (dot == std::string_view::npos) {
        bool found = false;
        auto one = [&](auto& v) {
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_convertible_v<T, const ui::Element*> ||
                          std::is_convertible_v<T, const ui::Window*>) {
                const std::string name = v ? v->Name : "null";
                use(name);
                found = true;
            } else if constexpr (std::integral<T>) {
                use(v);
                found = true;
            }
        };
        hosti::VisitFields(g.gs, [&](const char* name, auto& v) {
            const std::string_view n(name);
            if constexpr (requires {
                              v.size();
                              v[0];
                          }) {
                if (field.substr(0, n.size()) != n) return;
                for (std::size_t i = 0; i < v.size(); ++i) {
                    // Appended, not "[" + std::to_string(i): GCC 12 -Wrestrict false alarm at -O3
                    std::string index(1, '[');
                    index += std::to_string(i);
                    index += ']';
                    if (field.substr(n.size()) == index) one(v[i]);
                }
            } else {
                if (field == n) one(v);
            }
        });
        return found;
    }

    const std::string_view owner = field.substr(0, dot), prop = field.substr(dot + 1);
    ui::Window& w = g.Force;
    if (owner == w.Name) {
        if (prop == "Opaque") return use(w.Opaque), true;
        if (prop == "Caption") return use(w.Caption), true;
        return false;
    }
    for (ui::Element* e : w.elements) {
        if (e->Name != owner) continue;
        if (prop == "Left") return use(e->Left), true;
        if (prop == "Top") return use(e->Top), true;
        if (prop == "Width") return use(e->Width), true;
        if (prop == "Height") return use(e->Height), true;
        if (prop == "Visible") return use(e->Visible), true;
        if (prop == "Tag") return use(e->Tag), true;
        if (prop == "Caption" && e->kind == ui::ElementKind::Label)
            return use(static_cast<ui::Label*>(e)->Caption), true;
        if (prop == "picture" && e->kind == ui::ElementKind::Sprite) {
            const std::string name(PictureName(*static_cast<ui::Sprite*>(e)));
            return use(name), true;
        }
        return false;
    }
    if (ui::MenuItem* m = FindItem(w.menu, owner)) {
        if (prop == "Caption") return use(m->Caption), true;
        if (prop == "Checked") return use(m->Checked), true;
        if (prop == "Enabled") return use(m->Enabled), true;
        if (prop == "shortcut") return use(m->shortcut), true;
        return false;
    }
    for (ui::Timer* t : w.timers) {
        if (t->Name != owner) continue;
        if (prop == "Enabled") return use(t->Enabled), true;
        if (prop == "Interval") return use(t->Interval), true;
        if (prop == "Tag") return use(t->Tag), true;
        return false;
    }
    return false;
}

}  // namespace field_table_detail

// What the field holds now; nothing when there is no such field.
inline std::optional<Value> Read(hosti::Game& g, std::string_view field) {
    std::optional<Value> out;
    field_table_detail::WithField(g, field, [&](auto& v) { out = Value(v); });
    return out;
}

// Every row's field holds the row's value; a failure names the field.
inline void ExpectFields(hosti::Game& g, const std::vector<FieldIs>& rows) {
    for (const FieldIs& r : rows) {
        const std::optional<Value> v = Read(g, r.field);
        if (!v) {
            ADD_FAILURE() << "no field " << r.field;
        } else {
            EXPECT_EQ(*v, r.value) << r.field;
        }
    }
}

// Sets every row's field to the row's value.
inline void SetFields(hosti::Game& g, const std::vector<FieldIs>& rows) {
    for (const FieldIs& r : rows) {
        bool written = false;
        const bool found = field_table_detail::WithField(g, r.field, [&](auto& v) {
            using T = std::remove_reference_t<decltype(v)>;
            if constexpr (std::is_const_v<T>) {
                return;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (r.value.is_text) v = r.value.text, written = true;
            } else {
                if (!r.value.is_text) v = static_cast<T>(r.value.number), written = true;
            }
        });
        if (!found || !written) ADD_FAILURE() << "cannot set " << r.field << " to " << r.value;
    }
}

}  // namespace testing_support
