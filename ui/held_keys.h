#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// How the desktop repeats a held key: the wait before the first repeat, then the time
// between two repeats.
struct RepeatRate {
    int delay_ms = 500;
    int interval_ms = 33;  // 30 a second
};

// Where a key comes from: the keyboard, a game controller, or a shell's own on-screen controls.
enum class KeySource : unsigned { Keyboard = 1, Controller = 2, Screen = 4 };

// The one place in a shell that knows which keys are held. Every source of keys (the
// keyboard, a game controller, the repeats made here) ends in Down and Up and goes on to the
// game as its key-down and key-up: a key that two sources hold goes up when the last of them
// lets go, and ReleaseAll reaches every one of them.
//
// The game expects every held key to repeat its key-down, as the platform it was made for
// did. A source that does not repeat a key itself asks for repeats with `repeat`; they come
// from Repeat(), which the shell calls when NextRepeat() is due. A key the window system
// turns out to repeat after all (SystemRepeat) gets no more of ours, so no key ever repeats
// twice as fast as the desktop says.
class HeldKeys {
  public:
    // `send(vk, down)` hands one key-down or key-up to the game; `now` reads a monotonic
    // millisecond clock; `changed` is told whenever NextRepeat() may have moved.
    HeldKeys(std::function<void(int vk, bool down)> send, std::function<std::int64_t()> now,
             std::function<void()> changed = {})
        : send_(std::move(send)), now_(std::move(now)), changed_(std::move(changed)) {}

    void SetRate(RepeatRate rate) { rate_ = rate; }
    RepeatRate rate() const { return rate_; }

    // A press. A press of a key already held is a key-down all the same (the game cannot tell
    // a repeat from a press); it does not move the key's own repeats.
    void Down(int vk, bool repeat, KeySource source = KeySource::Keyboard);
    // A keyboard press of a key the window system may or may not repeat (a modifier where the
    // platform is emulated on a window system that repeats none): repeats are made here, the
    // first one a repeat interval after the system's own first would come, so that a system
    // that does repeat the key gets in first and its repeats stay the only ones.
    void DownMaybeRepeated(int vk);
    // A repeat the window system made: a key-down, and from now on the only repeats of `vk`
    // while the keyboard holds it.
    void SystemRepeat(int vk);
    // A source lets go. A keyboard release reaches the game even for a key pressed before the
    // window had the keyboard: the game then lets go of something it never saw pressed, which
    // it ignores.
    void Up(int vk, KeySource source = KeySource::Keyboard);
    // A key-up for every key still held, when the game loses the keyboard.
    void ReleaseAll();

    // The key-downs of every made-up repeat due by now, in the order they fell due.
    void Repeat();
    // When the next made-up repeat is due; none while no held key is repeated here.
    std::optional<std::int64_t> NextRepeat() const;

    bool IsHeld(int vk) const;
    std::vector<int> held() const;

  private:
    struct Key {
        int vk;
        unsigned sources;     // KeySource bits of those holding it
        unsigned ours;        // those of them that want repeats made here
        bool system;          // the window system repeats it for the keyboard
        std::int64_t due_ms;  // the next made-up repeat
        bool Repeated() const {
            return ours != 0 && !(system && (sources & unsigned(KeySource::Keyboard)) != 0);
        }
    };
    Key* Find(int vk);
    void Changed() {
        if (changed_) changed_();
    }

    std::function<void(int, bool)> send_;
    std::function<std::int64_t()> now_;
    std::function<void()> changed_;
    RepeatRate rate_;
    std::vector<Key> keys_;  // in the order they went down
};

}  // namespace ui
