#pragma once

#include <cstdint>

namespace ui {

// The game's source of random numbers: a 32-bit linear congruential generator that starts from
// a fixed seed, so every run plays the same until something re-seeds it from the clock.
class Random {
  public:
    static constexpr std::uint32_t kInitialSeed = 0;

    // A uniform whole number in 0 .. bound-1 (0 when bound is 0 or less).
    std::int32_t Below(std::int32_t bound) {
        seed_ = seed_ * 134775813u + 1u;
        if (bound <= 0) return 0;
        return static_cast<std::int32_t>(
            (static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(bound)) >> 32);
    }
    void Seed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

  private:
    std::uint32_t seed_ = kInitialSeed;
};

// What the game needs of the machine: time, chance and the frame's wait.
class Platform {
  public:
    virtual ~Platform() = default;

    // Milliseconds since some fixed moment, wrapping around at 2^32.
    virtual std::uint32_t Tick() = 0;

    // Returns once more than `wait` milliseconds have passed since the call. The shell shows the
    // frame's picture first and sleeps rather than spins.
    virtual void WaitFrame(std::int32_t wait) = 0;

    // Uniform random whole numbers below a bound, and re-seeding from the clock.
    std::int32_t RandomBelow(std::int32_t bound) { return random_.Below(bound); }
    void Randomize() { random_.Seed(Tick()); }
    Random& random() { return random_; }

  private:
    Random random_;
};

// A clock that moves only when told to: the frame's wait simply advances it. Tests and the
// replay tool run the game on it, so a level plays in milliseconds and the same inputs always
// give the same frames.
class FakePlatform : public Platform {
  public:
    explicit FakePlatform(std::uint32_t start = 0) : now_(start) {}

    std::uint32_t Tick() override {
        now_ += per_read_;
        return now_;
    }
    void WaitFrame(std::int32_t wait) override {
        ++waits_;
        // The wait ends on the first tick strictly past `wait`.
        if (wait >= 0) now_ += static_cast<std::uint32_t>(wait) + 1u;
    }

    void Advance(std::uint32_t ms) { now_ += ms; }
    void Set(std::uint32_t now) { now_ = now; }
    // Lets every read of the clock move it on, so that a frame's own work takes time.
    void SetAdvancePerRead(std::uint32_t ms) { per_read_ = ms; }
    std::uint32_t waits() const { return waits_; }

  private:
    std::uint32_t now_;
    std::uint32_t per_read_ = 0;
    std::uint32_t waits_ = 0;
};

}  // namespace ui
