#include "sound/mixer.h"

#include <algorithm>

namespace sound {

std::int32_t Limiter::Step(std::int32_t in) {
    constexpr int kSlots = kLookAhead + 1;
    constexpr std::int32_t kUnity = 65536;
    const std::int32_t magnitude = in < 0 ? -in : in;
    const std::int32_t need =
        magnitude > kLimit ? static_cast<std::int32_t>(std::int64_t{kLimit} * kUnity / magnitude)
                           : kUnity;
    if (need_[static_cast<std::size_t>(pos_)] < kUnity) --loud_;
    if (need < kUnity) ++loud_;
    delay_[static_cast<std::size_t>(pos_)] = in;
    need_[static_cast<std::size_t>(pos_)] = need;

    // The slots now hold the last kSlots samples; the oldest goes out. A loud sample k places
    // ahead asks for a gain that falls in a straight line to what it needs, so the gain here
    // is the lowest of those lines.
    const int oldest = (pos_ + 1) % kSlots;
    std::int32_t target = kUnity;
    if (loud_ > 0) {
        for (int k = 0; k < kSlots; ++k) {
            const std::int32_t v = need_[static_cast<std::size_t>((oldest + k) % kSlots)];
            if (v >= kUnity) continue;
            target = std::min(target, v + (kUnity - v) * k / kLookAhead);
        }
    }
    // Back to unity in about 90 ms once the loud part has passed.
    constexpr std::int32_t kRelease = kUnity / 2000;
    gain_ = std::min(target, gain_ + kRelease);
    lowest_ = std::min(lowest_, gain_);
    limited_ += gain_ < kUnity ? 1 : 0;
    pos_ = (pos_ + 1) % kSlots;

    const std::int64_t out =
        (std::int64_t{delay_[static_cast<std::size_t>(oldest)]} * gain_) / kUnity;
    return static_cast<std::int32_t>(out);
}

Mixer::Mixer(const Bank& bank) : bank_(bank) {}

bool Mixer::Push(int id, std::uint32_t stamp) {
    if (id < 0 || static_cast<std::size_t>(id) >= bank_.size()) return false;
    return queue_.Push(
        Request{static_cast<std::int16_t>(id), stamp, era_.load(std::memory_order_relaxed)});
}

void Mixer::SetEnabled(bool on) {
    if (enabled() != on) era_.fetch_add(1, std::memory_order_release);
}

void Mixer::Silence() {
    for (Voice& v : voices_)
        v.id = -1;
    limiter_.Reset();
}

int Mixer::activeVoices() const {
    int n = 0;
    for (const Voice& v : voices_)
        n += v.id >= 0 ? 1 : 0;
    return n;
}

void Mixer::Begin(const Request& r) {
    const auto id = static_cast<std::size_t>(r.id);
    const Effect& e = bank_[id];
    const std::uint64_t now = position();
    const bool heard =
        !ever_started_[id] || now - last_start_[id] >= static_cast<std::uint64_t>(e.holdOffSamples);
    if (onStart != nullptr) onStart(onStartContext, Started{r.id, now, r.stamp, heard});
    if (!heard) return;
    ever_started_[id] = true;
    last_start_[id] = now;

    // At the cap, the oldest voice of this effect starts over; otherwise a free voice, or the
    // oldest of all when every voice sounds.
    Voice* chosen = nullptr;
    int same = 0;
    Voice* oldestSame = nullptr;
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (v.id < 0) {
            if (chosen == nullptr) chosen = &v;
            continue;
        }
        if (v.id == r.id) {
            ++same;
            if (oldestSame == nullptr || v.started < oldestSame->started) oldestSame = &v;
        }
        if (oldest == nullptr || v.started < oldest->started) oldest = &v;
    }
    if (same >= e.cap) {
        chosen = oldestSame;
    } else if (chosen == nullptr) {
        chosen = oldest;
    }
    // An effect with a cycle of takes plays the next one; the cycle is the mixer's own, so
    // the same starts always give the same takes.
    const std::size_t take = next_take_[id];
    next_take_[id] = static_cast<std::uint8_t>((take + 1) % e.takes());
    chosen->id = r.id;
    chosen->pos = 0;
    chosen->started = now;
    chosen->samples = &e.samplesOf(take);
    chosen->levelQ15 = e.levelOf(take);
}

void Mixer::Render(std::int16_t* out, int n) {
    const std::uint32_t era = era_.load(std::memory_order_acquire);
    const bool on = (era & 1u) == 0;
    if (era != rendered_era_) {
        Silence();
        rendered_era_ = era;
    }
    // A start pushed after a switch this block does not see yet waits for the next block.
    Request r;
    while (queue_.Peek(r) && static_cast<std::int32_t>(r.era - era) <= 0) {
        queue_.Pop(r);
        if (on && r.era == era) Begin(r);
    }
    if (!on) {
        std::fill(out, out + n, std::int16_t{0});
        position_.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
        return;
    }

    constexpr int kChunk = 256;
    std::array<std::int32_t, kChunk> sum;
    for (int done = 0; done < n;) {
        const int m = std::min(kChunk, n - done);
        std::fill(sum.begin(), sum.begin() + m, 0);
        for (Voice& v : voices_) {
            if (v.id < 0) continue;
            const auto size = static_cast<std::uint32_t>(v.samples->size());
            const int left = static_cast<int>(std::min<std::uint32_t>(size - v.pos, m));
            const std::int16_t* s = v.samples->data() + v.pos;
            const std::int32_t level = v.levelQ15;
            for (int i = 0; i < left; ++i)
                sum[static_cast<std::size_t>(i)] += (s[i] * level) >> 15;
            v.pos += static_cast<std::uint32_t>(left);
            if (v.pos >= size) v.id = -1;
        }
        for (int i = 0; i < m; ++i) {
            const std::int32_t y = limiter_.Step(sum[static_cast<std::size_t>(i)]);
            // The limiter keeps every sample within kLimit; the clamp is only a guard.
            out[done + i] = static_cast<std::int16_t>(std::clamp(y, -32768, 32767));
        }
        done += m;
    }
    position_.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
}

}  // namespace sound
