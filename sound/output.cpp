/*
 * Routes cues with an effect id to the sink, and forwards the window's sound flag at construction
 * and then on change.
 */
#include "sound/output.h"

#include "sound/effects.h"

namespace sound {

Output::Output(ui::Window& window, Sink& sink) : window_(window), sink_(sink), on_(window.sound) {
    for (ui::Cue* c : window_.cues) {
        const int id = EffectId(c->Name);
        if (id < 0) continue;
        Sink* s = &sink_;
        c->OnPlay = [s, id](const ui::Cue&) { s->Start(id); };
    }
    sink_.Switch(on_);
}

Output::~Output() {
    // Clears all cues, even those the constructor skipped.
    for (ui::Cue* c : window_.cues)
        c->OnPlay = nullptr;
}

void Output::Mirror() {
    if (window_.sound == on_) return;
    on_ = window_.sound;
    sink_.Switch(on_);
}

}  // namespace sound
