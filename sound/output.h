#pragma once

// The game's side of the sound, the same for every shell: the window's cues go, by the id of
// their effect, to where the platform plays them, and the window's Sound option is followed.
// What only a platform knows (a device, a thread, a page's audio thread) sits behind Sink.

#include "ui/element.h"

namespace sound {

// Where a shell plays: starts and the switch, both on the game's thread.
class Sink {
  public:
    virtual ~Sink() = default;
    // Start effect `id` as soon as the platform can.
    virtual void Start(int id) = 0;
    // Sound on or off. Off is silent at once: what sounds stops, what is queued anywhere on
    // the way to the speaker is dropped, and on again begins from silence.
    virtual void Switch(bool on) = 0;
};

// Wires the window's cues to `sink` for as long as it lives (the sink outlives it), and tells
// the sink the window's Sound option now and whenever Mirror finds it changed.
class Output {
  public:
    Output(ui::Window& window, Sink& sink);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // After every handler: follows the window's Sound option.
    void Mirror();

  private:
    ui::Window& window_;
    Sink& sink_;
    bool on_;
};

}  // namespace sound
