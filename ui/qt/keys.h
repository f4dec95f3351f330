#pragma once

#include <functional>
#include <vector>

namespace ui::qt {

// The virtual-key code the game knows for a Qt key (ui/vkeys.h).
int VirtualKey(int qtKey);

// The one place in the shell that knows which keys are held. Every source of keys ends here,
// in Down and Up, and goes on to the game as its key-down and key-up: so a key is released
// exactly once whichever source let go of it, and ReleaseAll reaches every one of them.
class HeldKeys {
  public:
    // `send(vk, down)` hands one key-down or key-up to the game.
    explicit HeldKeys(std::function<void(int vk, bool down)> send) : send_(std::move(send)) {}

    // A press, or a repeat of a held key: every one is a key-down for the game.
    void Down(int vk);
    // The release. It reaches the game even for a key pressed before the window had the
    // keyboard: the game then lets go of something it never saw pressed, which it ignores.
    void Up(int vk);
    // A key-up for every key still held, when the game loses the keyboard.
    void ReleaseAll();

    bool IsHeld(int vk) const;
    const std::vector<int>& held() const { return held_; }

  private:
    std::function<void(int, bool)> send_;
    std::vector<int> held_;  // in the order they went down
};

}  // namespace ui::qt
