/*
 * Copies a whole game into a flat list of text lines and compares two such lists. The constructor
 * does all the reading: the state fields first, then the three windows one after another, each
 * with its own line, its elements, its timers and its menus. Those steps append to one shared
 * list, and Diff pairs two lists purely by position, so the order of the steps is part of the
 * format. A snapshot keeps text and no reference to the game, so one taken before an action still
 * shows the old values after it.
 */
#pragma once

// A readable picture of everything the game keeps: every GameState field and every element,
// timer and menu item of the windows, one line each. Two snapshots compare line by line, so a
// test that expects "no change" names the field that did change.

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "hosti/game.h"
#include "hosti/game_state_fields.h"

namespace testing_support {

template <typename T>
inline constexpr bool kIsArray = false;
// Matches std::array of any element type and size. A built-in C array would still count as a
// single value.
template <typename T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

class Snapshot {
  public:
    // `with_redraws`: whether the count of whole-window redraws belongs to the picture.
    explicit Snapshot(const hosti::Game& g, bool with_redraws = false) {
        State(g.gs);
        Window(g.Force, with_redraws);
        Window(g.helppi, with_redraws);
        Window(g.aboutti, with_redraws);
    }

    const std::vector<std::string>& lines() const { return lines_; }

    // The lines that differ, "this | other"; empty when the two are the same.
    std::vector<std::string> Diff(const Snapshot& other) const {
        std::vector<std::string> out;
        const std::size_t n = std::max(lines_.size(), other.lines_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::string a = i < lines_.size() ? lines_[i] : "<none>";
            const std::string b = i < other.lines_.size() ? other.lines_[i] : "<none>";
            if (a != b) out.push_back(a + " | " + b);
        }
        return out;
    }

  private:
    std::vector<std::string> lines_;

    template <typename T>
    void Put(const std::string& name, const T& value) {
        std::ostringstream s;
        // One-byte integers would be streamed as characters, so 65 would read "A". The cast writes
        // the number, and a bool still gives 0 or 1.
        if constexpr (sizeof(T) == 1 && !std::is_pointer_v<T>) {
            s << name << '=' << static_cast<int>(value);
        } else {
            s << name << '=' << value;
        }
        lines_.push_back(s.str());
    }
    // References are written by the name of what they refer to, so two programs compare.
    void PutPointer(const std::string& name, const ui::Element* p) {
        lines_.push_back(name + "=" + (p ? p->Name : std::string("null")));
    }
    void PutPointer(const std::string& name, const ui::Window* p) {
        lines_.push_back(name + "=" + (p ? p->Name : std::string("null")));
    }
    // Tables one line an entry, "name[i]=value".
    template <typename T>
    void Field(const std::string& name, const T& value) {
        // An array calls Field again for each entry, so nested tables get names like "name[2][0]",
        // counted from 0. The test must be if constexpr: an array has no stream output, and Put
        // would not compile for it. Pointers are caught before Put, which would write an address.
        if constexpr (kIsArray<T>) {
            for (std::size_t i = 0; i < value.size(); ++i)
                Field(name + "[" + std::to_string(i) + "]", value[i]);
        } else if constexpr (std::is_pointer_v<T>) {
            PutPointer(name, value);
        } else {
            Put(name, value);
        }
    }

    void State(const hosti::GameState& gs) {
        // The generic lambda keeps each field's own type, which Field needs to choose its branch.
        // A field that VisitFields does not pass on is not compared.
        hosti::VisitFields(gs, [this](const char* name, const auto& field) { Field(name, field); });
    }

    static std::string ColorText(ui::Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    void Element(const std::string& w, const ui::Element& e) {
        const std::string n = w + "." + e.Name;
        std::ostringstream s;
        s << n << " at " << e.Left << "," << e.Top << " " << e.Width << "x" << e.Height
          << " visible=" << e.Visible << " tag=" << e.Tag;
        // The kind alone decides the cast, with no check at run time, so it must agree with the
        // element's real type. A kind without a case here would get only the common part of the
        // line.
        switch (e.kind) {
            case ui::ElementKind::Sprite: {
                const auto& sp = static_cast<const ui::Sprite&>(e);
                // Pictures are compared by name, so two picture objects of the same name count as
                // equal.
                s << " picture=" << (sp.picture ? std::string(sp.picture->name) : "-")
                  << " autosize=" << sp.AutoSize << " hint=" << sp.Hint;
                break;
            }
            case ui::ElementKind::Label: {
                const auto& l = static_cast<const ui::Label&>(e);
                s << " caption=" << l.Caption << " font=" << static_cast<int>(l.font.face) << "/"
                  << l.font.pixelHeight << "/" << ColorText(l.font.color) << "/" << l.font.bold
                  << " align=" << static_cast<int>(l.alignment) << " autosize=" << l.AutoSize;
                break;
            }
            case ui::ElementKind::Bar: {
                const auto& b = static_cast<const ui::Bar&>(e);
                s << " fill=" << ColorText(b.fill) << " outlined=" << b.outlined
                  << " outline=" << ColorText(b.outline);
                break;
            }
            case ui::ElementKind::Button: {
                const auto& b = static_cast<const ui::Button&>(e);
                s << " caption=" << b.Caption;
                break;
            }
        }
        lines_.push_back(s.str());
    }

    // Writes an item before its sub-items, at any depth. Sub-items carry the window's name but not
    // their parent's.
    void Menu(const std::string& w, const ui::MenuItem& m) {
        std::ostringstream s;
        s << w << ".menu." << m.Name << " caption=" << m.Caption << " checked=" << m.Checked
          << " enabled=" << m.Enabled;
        lines_.push_back(s.str());
        for (const ui::MenuItem* sub : m.items)
            Menu(w, *sub);
    }

    void Window(const ui::Window& w, bool with_redraws) {
        std::ostringstream s;
        s << w.Name << " caption=" << w.Caption << " at " << w.ScreenLeft << "," << w.ScreenTop
          << " " << w.ClientWidth << "x" << w.ClientHeight << " color=" << ColorText(w.color)
          << " visible=" << w.Visible << " ontop=" << w.AlwaysOnTop << " opaque=" << w.Opaque
          << " scale=" << w.scale << " full=" << w.fullScreen << " close=" << w.closeRequested;
        // Both snapshots need the same setting, or the line of each window differs by this part
        // alone.
        if (with_redraws) s << " redraws=" << w.redraws;
        lines_.push_back(s.str());
        for (const ui::Element* e : w.elements)
            Element(w.Name, *e);
        for (const ui::Timer* t : w.timers) {
            lines_.push_back(
                w.Name + ".timer." + t->Name + " interval=" + std::to_string(t->Interval) +
                " enabled=" + std::to_string(t->Enabled) + " tag=" + std::to_string(t->Tag));
        }
        for (const ui::MenuItem* m : w.menu)
            Menu(w.Name, *m);
    }
};

}  // namespace testing_support
