/*
 * Stamps each start when pushed and measures its wait when Render hands it back through OnStart.
 */
#include "sound/stream.h"

#include <utility>

namespace sound {

Stream::Stream(Clock now) : now_(std::move(now)), mixer_(bank_) {
    mixer_.onStart = &Stream::OnStart;
    mixer_.onStartContext = this;
}

void Stream::Start(int id) {
    mixer_.Push(id, static_cast<std::uint32_t>(now_()));
}

void Stream::Switch(bool on) {
    mixer_.SetEnabled(on);
    Paused(!on);
}

void Stream::Fill(std::int16_t* out, int n) {
    // Set before Render, because OnStart reads it during that call.
    block_micros_ = now_();
    mixer_.Render(out, n);
}

void Stream::OnStart(void* self, const Mixer::Started& s) {
    auto* a = static_cast<Stream*>(self);
    // Unsigned subtraction survives a wrap of the low 32 bits: block 0x10 less stamp 0xFFFFFFF0
    // gives 32.
    const auto wait =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a->block_micros_) - s.stamp);
    a->starts_.Push(Heard{s.id, s.at, wait, s.heard});
}

std::vector<Stream::Heard> Stream::TakeStarts() {
    std::vector<Heard> out;
    Heard h;
    while (starts_.Pop(h))
        out.push_back(h);
    return out;
}

}  // namespace sound
