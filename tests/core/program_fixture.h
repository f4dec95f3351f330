#pragma once

// A fresh program on a fake clock, driven the way the window system drives it: frames, keys
// between frames, menu clicks and timer ticks. A level plays in milliseconds.

#include <memory>

#include "hosti/frame.h"
#include "hosti/game.h"
#include "hosti/keys.h"
#include "ui/platform.h"

namespace testing_support {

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
    // Parks every obstacle box, enemy, hole, the beetle, the player and the drop off the field,
    // so a test places only the few sprites it needs.
    void ClearField() {
        hosti::TForce& f = game->Force;
        for (int k = 1; k <= 10; ++k)
            f.este[k].SetBounds(-300, 0, 20, 20);
        for (int k = 1; k <= 12; ++k)
            f.enemy[k].SetBounds(-300, 100, 19, 19);
        for (int k = 1; k <= 4; ++k)
            f.kolo[k].SetBounds(-300, 200, 25, 25);
        f.koppis.Left = -300;
        f.mies.SetBounds(-300, 300, 18, 18);
        f.luoti.SetBounds(-300, 350, 3, 3);
    }
    // A click as the menu makes it: disabled items do nothing.
    void Click(ui::MenuItem& item) { item.Click(); }
    // A tick is delivered only while its timer runs, as a real timer would.
    void Tick(ui::Timer& t) {
        if (t.Enabled && t.OnTimer) t.OnTimer();
    }
};

}  // namespace testing_support
