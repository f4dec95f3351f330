/*
 * Turns a stream of bytes into events for the game: keys, timer ticks, menu commands and frames.
 * EventGenerator::Next hands out queued events first, then frames still owed, and only then reads
 * a byte to choose something new. Ticks and aiming are worked out from the live Session, so the
 * caller has to play each event on it before asking for the next. SetupEvents builds the menu
 * commands that choose ants, speed and level.
 */
#include "tools/replay/event_stream.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace replay {
namespace {

// Timer ticks one frame can earn at most; a long frame does not flood the queue.
constexpr std::uint32_t kMaxTicksPerFrame = 8;

// Values below 208, about four in five, choose a game key; the rest choose one of the others. Any
// byte gives a valid key.
std::int32_t KeyFromByte(std::uint8_t b) {
    if (b < 208) return kGameKeys[b % kGameKeys.size()];
    return kOtherKeys[b % kOtherKeys.size()];
}

// Every menu command but Exit Game.
constexpr std::array<int, kMenuNames.size() - 1> MenuChoices() {
    std::array<int, kMenuNames.size() - 1> choices{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kMenuNames.size(); ++i) {
        if (kMenuNames[i] != "ExitGame1") choices[n++] = static_cast<int>(i);
    }
    return choices;
}
// Holds indexes into kMenuNames and is worked out at compile time. The array has room for all
// names but one, so a table without ExitGame1 would overrun it and fail to build.
constexpr auto kMenuChoices = MenuChoices();

}  // namespace

// SplitMix64: each step yields a 64-bit word, handed out as eight bytes from the lowest up. This
// source never runs dry, so it always returns true.
bool RandomBytes::Next(std::uint8_t& b) {
    if (left_ == 0) {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word_ = z ^ (z >> 31);
        left_ = 8;
    }
    b = static_cast<std::uint8_t>(word_);
    word_ >>= 8;
    --left_;
    return true;
}

// Once the source has run out, every later call fails too, without asking it again.
bool EventGenerator::Byte(std::uint8_t& b) {
    if (exhausted_) return false;
    if (!bytes_.Next(b)) exhausted_ = true;
    return !exhausted_;
}

void EventGenerator::Push(const Event& e) {
    if (count_ == pending_.size()) return;  // cannot happen with the amounts pushed below
    // The queue is a ring: with 2 events waiting from the last slot on, the new one goes into slot
    // 1.
    pending_[(head_ + count_) % pending_.size()] = e;
    ++count_;
}

void EventGenerator::EarnTicks(Session& s) {
    const std::uint32_t now = s.clock().Tick();
    // Unsigned subtraction stays right when the clock wraps past its top value.
    const std::uint32_t elapsed = clock_known_ ? now - last_clock_ : 0;
    last_clock_ = now;
    clock_known_ = true;
    for (std::size_t i = 0; i < kTimerNames.size(); ++i) {
        const ui::Timer& t = s.timer(static_cast<int>(i));
        // An interval of 0 or less is skipped here as well, so the division below is sound.
        if (!t.Enabled || t.Interval <= 0) {
            earned_ms_[i] = 0;  // a timer counts its interval from the moment it starts
            continue;
        }
        earned_ms_[i] += elapsed;
        const auto interval = static_cast<std::uint32_t>(t.Interval);
        std::uint32_t ticks = earned_ms_[i] / interval;
        // The remainder is taken before the cap, so ticks above it are dropped and not owed. At an
        // interval of 50, 30 ms saved plus 130 elapsed give 3 ticks and leave 10; a frame of 1000
        // ms earns 20 but queues 8.
        earned_ms_[i] %= interval;
        if (ticks > kMaxTicksPerFrame) ticks = kMaxTicksPerFrame;
        for (std::uint32_t k = 0; k < ticks; ++k)
            Push(Event::Tick(static_cast<int>(i)));
    }
}

// Queues the keys for one aimed frame: fire, at most one tap toward the nearest living, visible
// enemy, and a step back or its release. Distances are squared and run between centres; on a tie
// the lower slot wins. Slots start at 1, so best = 0 means no target.
void EventGenerator::Aim(Session& s) {
    const hosti::GameState& gs = s.game().gs;
    const hosti::TForce& f = s.force();
    const ui::Sprite& me = f.mies;
    int best = 0;
    long best_d2 = 0;
    double best_dx = 0, best_dy = 0;
    for (int k = 1; k <= sotilas::kEnemySlots; ++k) {
        const ui::Sprite& e = f.enemy[static_cast<std::size_t>(k)];
        if (gs.enemy_dead[static_cast<std::size_t>(k)] || !e.Visible) continue;
        const long dx = (e.Left + e.Width / 2) - (me.Left + me.Width / 2);
        const long dy = (e.Top + e.Height / 2) - (me.Top + me.Height / 2);
        const long d2 = dx * dx + dy * dy;
        if (best == 0 || d2 < best_d2) {
            best = k;
            best_d2 = d2;
            best_dx = static_cast<double>(dx);
            best_dy = static_cast<double>(dy);
        }
    }
    Push(Event::KeyDown(hosti::VK_CONTROL));
    if (best == 0) return;
    // Directions grow clockwise on screen from 1 east, and y grows downward, so the angle of
    // atan2(dy, dx) runs the same way.
    const double sector = std::atan2(best_dy, best_dx) / (2.0 * std::numbers::pi / 16.0);
    // Wraps the sector into 1..16. An enemy straight above gives sector -4, so want is 13; from
    // direction 1 the turn is 12, which is more than half a circle, so the left key is shorter.
    const int want = ((static_cast<int>(std::lround(sector)) % 16) + 16) % 16 + 1;
    const int turn = ((want - static_cast<int>(me.Tag)) % 16 + 16) % 16;
    if (turn != 0) {
        const int key = turn <= 8 ? hosti::VK_RIGHT : hosti::VK_LEFT;
        Push(Event::KeyDown(key));
        Push(Event::KeyUp(key));
    }
    // An enemy about to bite the ant that faces it: step back while the acid flies.
    if (best_d2 < 30 * 30 && (turn <= 2 || turn >= 14)) {
        // Near means less than 30 pixels between centres; facing means at most two of the sixteen
        // directions off, either way round.
        Push(Event::KeyDown(hosti::VK_DOWN));
    } else if (gs.moving_backward) {
        Push(Event::KeyUp(hosti::VK_DOWN));
    }
}

// Returns false only when the bytes have run out with no event queued and no frame owed.
bool EventGenerator::Next(Session& s, Event& out) {
    for (;;) {
        if (after_frame_) {
            after_frame_ = false;
            EarnTicks(s);
        } else if (!clock_known_) {
            // Before the first frame this just notes the time, so whatever passed earlier earns no
            // ticks.
            last_clock_ = s.clock().Tick();
            clock_known_ = true;
        }
        if (count_ > 0) {
            out = pending_[head_];
            head_ = (head_ + 1) % pending_.size();
            --count_;
            after_frame_ = out.kind == Event::Kind::Frames;
            return true;
        }
        if (frames_left_ > 0) {
            if (aimed_frames_left_ > 0 && !aimed_) {
                // Set before looping so that Aim runs once per frame: its keys leave the queue
                // first, then the frame itself follows and clears the flag.
                aimed_ = true;
                Aim(s);
                continue;
            }
            if (aimed_) {
                aimed_ = false;
                --aimed_frames_left_;
            }
            --frames_left_;
            out = Event::Frames(1);
            after_frame_ = true;
            return true;
        }
        std::uint8_t op = 0;
        if (!Byte(op)) return false;
        std::uint8_t arg = 0;
        if (op < 176) {
            frames_left_ = 1 + op % 8;
        } else if (op < 208) {
            if (Byte(arg)) Push(Event::KeyDown(KeyFromByte(arg)));
        } else if (op < 232) {
            if (Byte(arg)) Push(Event::KeyUp(KeyFromByte(arg)));
        } else if (op < 240) {
            // Sets 8 to 135 aimed frames but owes none itself; they are used up as later bytes ask
            // for frames.
            if (Byte(arg)) aimed_frames_left_ = 8 + arg % 128;
        } else if (op < 248) {
            if (Byte(arg)) Push(Event::Tick(arg % static_cast<int>(kTimerNames.size())));
        } else if (Byte(arg)) {
            // Menu commands are rare, so that levels are played for long stretches.
            std::uint8_t which = 0;
            // The second byte is read only when arg is below 32. If it is missing, the branch
            // below gives frames instead.
            if (arg < 32 && Byte(which)) {
                Push(Event::Menu(kMenuChoices[which % kMenuChoices.size()]));
            } else {
                frames_left_ = 1 + arg % 16;
            }
        }
    }
}

// Any level outside 1..5 adds no level command, so the empty first name is never looked up. Speed
// wraps by three, 4 meaning faster2, and must not be negative, as the remainder would be too.
std::vector<Event> SetupEvents(int level, bool six_ants, int speed) {
    static constexpr std::array<std::string_view, 3> kSpeeds = {"normal1", "faster2", "fastest2"};
    static constexpr std::array<std::string_view, 6> kLevels = {"",        "Level11", "Level21",
                                                                "Level31", "Level41", "Level51"};
    std::vector<Event> events;
    events.push_back(Event::Menu(MenuIndex(six_ants ? "six_ants" : "ten_ants")));
    events.push_back(Event::Menu(MenuIndex(kSpeeds[static_cast<std::size_t>(speed % 3)])));
    if (level >= 1 && level <= 5) {
        events.push_back(Event::Menu(MenuIndex(kLevels[static_cast<std::size_t>(level)])));
    }
    return events;
}

}  // namespace replay
