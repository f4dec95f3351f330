#pragma once

// A fresh program on a fake clock, driven the way the window system drives it: frames, keys
// between frames, menu clicks and timer ticks. A level plays in milliseconds.

#include <cstdint>
#include <memory>
#include <string_view>

#include "hosti/frame.h"
#include "hosti/game.h"
#include "hosti/keys.h"
#include "ui/platform.h"

namespace testing_support {

// The name of the picture a sprite shows, "-" for none.
inline std::string_view PictureName(const ui::Sprite& s) {
    return s.picture ? s.picture->name : std::string_view("-");
}

struct Program {
    ui::FakePlatform clock{1000};
    std::unique_ptr<hosti::Game> game = hosti::CreateProgram(clock);

    hosti::Game& g() { return *game; }
    hosti::GameState& gs() { return game->gs; }
    hosti::TForce& f() { return game->Force; }

    void Frame() {
        bool done = true;
        game->Force.OnIdle(done);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void KeyDown(int key) { game->Force.OnKeyDown(key); }
    void KeyUp(int key) { game->Force.OnKeyUp(key); }
    void Press(int key) {
        KeyDown(key);
        KeyUp(key);
    }
    // Enemy k as a hole lets it out: in play, shown, 19 by 19 at (left, top), facing `dir`.
    ui::Sprite& PlaceEnemy(int k, int left, int top, std::int32_t dir = 13) {
        ui::Sprite& e = game->Force.enemy[k];
        e.SetBounds(left, top, 19, 19);
        e.Tag = dir;
        e.Visible = true;
        game->gs.enemy_dead[k] = false;
        return e;
    }
    // A click as the menu makes it: disabled items do nothing.
    void Click(ui::MenuItem& item) { item.Click(); }
    // A tick is delivered only while its timer runs, as a real timer would.
    void Tick(ui::Timer& t) {
        if (t.Enabled && t.OnTimer) t.OnTimer();
    }
};

// A fresh program with short names for its parts, for a test to build its scene on.
struct FreshProgram {
    Program p;
    hosti::Game& g = p.g();
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();
};

}  // namespace testing_support
