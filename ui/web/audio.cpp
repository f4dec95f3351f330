#include "ui/web/audio.h"

#include <emscripten.h>

#include <memory>

#include "sound/output.h"

// clang-format off
EM_JS(void, page_cue, (int id), { TassikPage.cue(id); });
EM_JS(void, page_sound, (int on), { TassikPage.sound(on !== 0); });
// clang-format on

namespace ui::web {
namespace {

// The page's audio thread runs the mixer (tassik-worklet.js): starts and the switch go there
// as messages, and the page suspends its audio context while Sound is off.
class PageSink : public sound::Sink {
  public:
    void Start(int id) override { page_cue(id); }
    void Switch(bool on) override { page_sound(on ? 1 : 0); }
};

PageSink page;
std::unique_ptr<sound::Output> output;

}  // namespace

void ConnectCues(ui::Window& window) {
    output.reset();
    output = std::make_unique<sound::Output>(window, page);
}

void MirrorSound(const ui::Window&) {
    if (output != nullptr) output->Mirror();
}

}  // namespace ui::web
