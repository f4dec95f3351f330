#pragma once

// A readable picture of everything the game keeps: every GameState field and every element,
// timer and menu item of the windows, one line each. Two snapshots compare line by line, so a
// test that expects "no change" names the field that did change.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "hosti/game.h"

namespace testing_support {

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
        if constexpr (sizeof(T) == 1 && !std::is_pointer_v<T>) {
            s << name << '=' << static_cast<int>(value);
        } else {
            s << name << '=' << value;
        }
        lines_.push_back(s.str());
    }
    template <typename A>
    void PutArray(const std::string& name, const A& a) {
        for (std::size_t i = 0; i < a.size(); ++i)
            Put(name + "[" + std::to_string(i) + "]", a[i]);
    }
    // References are written by the name of what they refer to, so two programs compare.
    void PutPointer(const std::string& name, const ui::Element* p) {
        lines_.push_back(name + "=" + (p ? p->Name : std::string("null")));
    }
    void PutPointer(const std::string& name, const ui::Window* p) {
        lines_.push_back(name + "=" + (p ? p->Name : std::string("null")));
    }
    template <typename A>
    void PutPointers(const std::string& name, const A& a) {
        for (std::size_t i = 0; i < a.size(); ++i)
            PutPointer(name + "[" + std::to_string(i) + "]", a[i]);
    }

    void State(const hosti::GameState& gs) {
        // Game-flow group.
        Put("fire_held", gs.fire_held);
        Put("cloud_step", gs.cloud_step);
        Put("beetle_frame", gs.beetle_frame);
        Put("enemies_total", gs.enemies_total);
        Put("enemy_mode", gs.enemy_mode);
        Put("level", gs.level);
        Put("mines_dropped", gs.mines_dropped);
        Put("mines_left", gs.mines_left);
        Put("mines_max", gs.mines_max);
        Put("acid_dir", gs.acid_dir);
        Put("enemies_spawned", gs.enemies_spawned);
        Put("acid_start_x", gs.acid_start_x);
        Put("acid_start_y", gs.acid_start_y);
        Put("health", gs.health);
        Put("kills", gs.kills);
        Put("show_count", gs.show_count);
        PutArray("enemy_dead", gs.enemy_dead);
        Put("game_on", gs.game_on);
        Put("in_hole", gs.in_hole);
        Put("moving_forward", gs.moving_forward);
        Put("moving_backward", gs.moving_backward);
        Put("acid_flying", gs.acid_flying);
        Put("bee_flying", gs.bee_flying);
        Put("frame_start", gs.frame_start);
        Put("frame_end", gs.frame_end);
        Put("frame_elapsed", gs.frame_elapsed);
        Put("frame_budget", gs.frame_budget);
        Put("frame_wait", gs.frame_wait);
        Put("level_start_time", gs.level_start_time);
        Put("death_time", gs.death_time);
        Put("level_ms", gs.level_ms);
        Put("level_seconds", gs.level_seconds);
        PutArray("acid_dx", gs.acid_dx);
        PutArray("acid_dy", gs.acid_dy);
        // Movement group.
        PutPointers("player_pic", gs.player_pic);
        PutPointers("player_walls", gs.player_walls);
        PutPointer("player_field", gs.player_field);
        Put("player_step", gs.player_step);
        Put("player_dir_index", gs.player_dir_index);
        PutArray("step_dx", gs.step_dx);
        PutArray("step_dy", gs.step_dy);
        PutPointer("enemy_target", gs.enemy_target);
        PutPointers("enemy_pic", gs.enemy_pic);
        PutPointers("enemy_walls", gs.enemy_walls);
        PutPointers("enemy_ants", gs.enemy_ants);
        PutPointer("beetle_target", gs.beetle_target);
        PutPointer("nest_target", gs.nest_target);
        PutPointer("enemy_field", gs.enemy_field);
        Put("enemy_step", gs.enemy_step);
        Put("acid_step", gs.acid_step);
        Put("enemy_base_mode", gs.enemy_base_mode);
        Put("enemy_reach", gs.enemy_reach);
        Put("extra_walls_on", gs.extra_walls_on);
        Put("fast_enemies", gs.fast_enemies);
        Put("enemy_fast_step", gs.enemy_fast_step);
        Put("enemy_tag_before", gs.enemy_tag_before);
        Put("enemy_tag_after", gs.enemy_tag_after);
        PutArray("enemy_step_dx", gs.enemy_step_dx);
        PutArray("enemy_step_dy", gs.enemy_step_dy);
        PutArray("enemy_fast_dx", gs.enemy_fast_dx);
        PutArray("enemy_fast_dy", gs.enemy_fast_dy);
        // Window references.
        PutPointer("Force", gs.Force);
        PutPointer("aboutti", gs.aboutti);
        PutPointer("helppi", gs.helppi);
        PutPointer("sotakuva", gs.sotakuva);
    }

    static std::string ColorText(ui::Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    void Element(const std::string& w, const ui::Element& e) {
        const std::string n = w + "." + e.Name;
        std::ostringstream s;
        s << n << " at " << e.Left << "," << e.Top << " " << e.Width << "x" << e.Height
          << " visible=" << e.Visible << " tag=" << e.Tag;
        switch (e.kind) {
            case ui::ElementKind::Sprite: {
                const auto& sp = static_cast<const ui::Sprite&>(e);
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
          << " scale=" << w.scale << " close=" << w.closeRequested;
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
