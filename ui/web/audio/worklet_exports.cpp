// The mixer for the page's audio thread: built on its own into tassik-audio.wasm, which the
// AudioWorklet instantiates, so the browser mixes with the very code the desktop uses.

#include <emscripten/emscripten.h>

#include <cstdint>

#include "sound/effects.h"
#include "sound/mixer.h"

namespace {

constexpr int kMaxBlock = 4096;
sound::Bank* bank = nullptr;
sound::Mixer* mixer = nullptr;
std::int16_t block[kMaxBlock];

}  // namespace

extern "C" {

// Makes the effects; returns how many there are.
EMSCRIPTEN_KEEPALIVE int snd_init() {
    if (bank == nullptr) {
        bank = new sound::Bank();
        mixer = new sound::Mixer(*bank);
    }
    return static_cast<int>(bank->size());
}

EMSCRIPTEN_KEEPALIVE int snd_push(int id) {
    return mixer != nullptr && mixer->Push(id) ? 1 : 0;
}

// The next n samples (at most 4096), where the returned pointer says.
EMSCRIPTEN_KEEPALIVE std::int16_t* snd_render(int n) {
    if (n > kMaxBlock) n = kMaxBlock;
    if (mixer != nullptr) mixer->Render(block, n);
    return block;
}

EMSCRIPTEN_KEEPALIVE void snd_enable(int on) {
    if (mixer != nullptr) mixer->SetEnabled(on != 0);
}

// How many effects are sounding; none once the last has ended.
EMSCRIPTEN_KEEPALIVE int snd_voices() {
    return mixer != nullptr ? mixer->activeVoices() : 0;
}

EMSCRIPTEN_KEEPALIVE std::uint32_t snd_hash() {
    return bank != nullptr ? bank->Hash() : 0;
}

}  // extern "C"
