#include "ui/web/audio.h"

#include <emscripten.h>

#include "sound/effects.h"

// clang-format off
EM_JS(void, page_cue, (int id), { TassikPage.cue(id); });
EM_JS(void, page_sound, (int on), { TassikPage.sound(on !== 0); });
// clang-format on

namespace ui::web {
namespace {

bool sound_shown = true;  // what the page was last told; the page starts with sound on

}  // namespace

void ConnectCues(ui::Window& window) {
    const auto recipes = sound::Recipes();
    for (ui::Cue* c : window.cues) {
        int id = -1;
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            if (c->Name == recipes[i].name) id = static_cast<int>(i);
        }
        if (id >= 0) c->OnPlay = [id](const ui::Cue&) { page_cue(id); };
    }
    sound_shown = true;
    MirrorSound(window);
}

void MirrorSound(const ui::Window& window) {
    if (window.sound == sound_shown) return;
    sound_shown = window.sound;
    page_sound(sound_shown ? 1 : 0);
}

}  // namespace ui::web
