#pragma once

#include <vector>

namespace ui::qt {

// The window system's repeats of held keys, told apart by key code before Qt handles them, so
// that those of the keys the shell repeats itself can be dropped: each would cost a round of
// Qt's key handling, its shortcut search and a request to the window system, for a key-down
// the shell makes anyway, at the desktop's rate, as it does for the keys nobody repeats.
//
// Only for a window system that sends a held key's repeats as presses alone (X11 asked for
// detectable repeats): there every release is a real one, and a press of a key that is down
// is a repeat.
class WindowSystemRepeats {
  public:
    // A press or a release of the key `code`, as the window system sends it, before Qt sees
    // it. True for a repeat of a key the shell repeats itself: to be dropped.
    bool Drop(bool press, unsigned code);
    // Whether the press of `code` that Qt now hands on was a repeat; asked once per press.
    bool WasRepeat(unsigned code);
    // The game holds the key of `code` from the keyboard and the shell is to repeat it; false
    // when that key is not down as far as the window system said.
    bool Repeat(unsigned code);
    bool Repeated(unsigned code) const;
    // The game holds nothing any more (it lost the keyboard); the keys stay down.
    void Clear();

  private:
    struct Key {
        unsigned code;
        bool ours;  // the shell repeats it
    };
    std::vector<Key> down_;                 // in the order they went down
    std::vector<unsigned> passed_repeats_;  // repeats handed on to Qt, not yet asked for
};

}  // namespace ui::qt
