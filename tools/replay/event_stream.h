#pragma once

// Events made from bytes, for the soak and the fuzz target: the same bytes always give the same
// events on the same program, so a failing run is reproduced by its seed or its input file and
// can be written out as a scenario for tassik-replay.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hosti/keys.h"
#include "tools/replay/replay.h"

namespace replay {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next byte; false once the bytes have run out.
    virtual bool Next(std::uint8_t& b) = 0;
};

// The bytes of a buffer, once.
class SpanBytes : public ByteSource {
  public:
    SpanBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Next(std::uint8_t& b) override {
        if (pos_ >= size_) return false;
        b = data_[pos_++];
        return true;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// An endless stream of pseudo-random bytes from a seed (splitmix64).
class RandomBytes : public ByteSource {
  public:
    explicit RandomBytes(std::uint64_t seed) : state_(seed) {}
    bool Next(std::uint8_t& b) override;

  private:
    std::uint64_t state_;
    std::uint64_t word_ = 0;
    int left_ = 0;
};

// Turns bytes into the events of one session. Between frames it adds the ticks each running
// timer has earned on the fake clock (its interval against the time the frame took), so the
// turn repeat, the cloud and the beetle go on as they would under the window system; a tick
// is still delivered only if its timer runs when it comes. The bytes choose, in about these
// shares: runs of 1 to 8 frames; key-downs and key-ups of the game's keys and of others; extra
// ticks; a menu command now and then (never Exit Game); and stretches of 8 to 135 frames of
// aimed play, before each frame of which the ant is turned toward the nearest enemy, Ctrl is
// pressed (its auto-repeat) and the ant backs off an enemy about to bite, so that enemies die
// and levels are won as well as lost.
class EventGenerator {
  public:
    explicit EventGenerator(ByteSource& bytes) : bytes_(bytes) {}

    // The next event for the session as it stands; false when the bytes have run out and
    // nothing is pending.
    bool Next(Session& s, Event& out);

  private:
    bool Byte(std::uint8_t& b);
    void Push(const Event& e);
    void EarnTicks(Session& s);
    void Aim(Session& s);

    ByteSource& bytes_;
    bool exhausted_ = false;
    // Events decided but not yet handed out, in order.
    std::array<Event, 40> pending_{};
    std::size_t head_ = 0, count_ = 0;
    int frames_left_ = 0;
    int aimed_frames_left_ = 0;
    bool aimed_ = false;  // the aiming keys of the coming frame have been pushed
    bool after_frame_ = false;
    bool clock_known_ = false;
    std::uint32_t last_clock_ = 0;
    std::array<std::uint32_t, kTimerNames.size()> earned_ms_{};
};

// The menu clicks that set a program up for a soak case: Number of Ants, Game Speed, then the
// level (0 leaves it on the title screen).
std::vector<Event> SetupEvents(int level, bool six_ants, int speed);

// Virtual-key codes the generator presses: the game's seven, then others (F1, F2, Enter, Esc,
// letters and numbers no keyboard sends).
inline constexpr std::array<std::int32_t, 7> kGameKeys = {
    hosti::VK_SHIFT, hosti::VK_CONTROL, hosti::VK_SPACE, hosti::VK_LEFT,
    hosti::VK_UP,    hosti::VK_RIGHT,   hosti::VK_DOWN};
inline constexpr std::array<std::int32_t, 12> kOtherKeys = {
    0, 8, 13, 18, 27, 65, 112, 113, 255, -1, 100000, -2147483647 - 1};

}  // namespace replay
