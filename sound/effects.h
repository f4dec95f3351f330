#pragma once

// The effects the mixer plays, by the names the game's cues carry, each made at start-up from
// its recipe, with the level it is mixed at, how many may sound at once and how soon it may
// start again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sound/synth.h"

namespace sound {

// The mixer keeps a few figures per effect in arrays of this size, indexed by id.
inline constexpr std::size_t kMaxEffects = 32;

// One take of an effect heard many times in a row: its pitch moved and its level set, so
// that repeats are not sample-for-sample the same.
struct Variation {
    int cents;     // every layer's pitch (a noise's cut-off) moved this far
    int levelPct;  // of the effect's level
};

struct Recipe {
    const char* name;
    int levelPct;   // the level it is mixed at, of its -3 dBFS table
    int cap;        // voices of this effect at once; a new start takes over the oldest
    int holdOffMs;  // a start this soon after the last one is dropped
    std::span<const Layer> layers;
    // Takes the mixer plays in turn, start after start (the first is the effect itself);
    // empty for an effect that is always the same.
    std::span<const Variation> cycle = {};
};

// The level of the whole mix, of each effect's own level: low enough that the limiter
// seldom has work in busy play.
inline constexpr int kMasterPct = 100;

// Every effect, in the order of their ids.
std::span<const Recipe> Recipes();
// The id of the effect of that name (a cue's name), or -1.
int EffectId(std::string_view name);

struct Effect {
    std::string_view name;
    std::int32_t levelQ15 = 0;  // with the master level
    int cap = 1;
    int holdOffSamples = 0;
    std::vector<std::int16_t> samples;
    // The rest of its cycle of takes, played after the first in turn.
    struct Take {
        std::vector<std::int16_t> samples;
        std::int32_t levelQ15 = 0;
    };
    std::vector<Take> more;
    std::size_t takes() const { return 1 + more.size(); }
    const std::vector<std::int16_t>& samplesOf(std::size_t take) const {
        return take == 0 ? samples : more[take - 1].samples;
    }
    std::int32_t levelOf(std::size_t take) const {
        return take == 0 ? levelQ15 : more[take - 1].levelQ15;
    }
};

// All effects, made once.
class Bank {
  public:
    Bank();

    std::size_t size() const { return effects_.size(); }
    const Effect& operator[](std::size_t id) const { return effects_[id]; }
    // The id of the effect of that name, or -1.
    int Find(std::string_view name) const { return EffectId(name); }
    // FNV-1a over every table in id order: one number that says the effects are the same.
    std::uint32_t Hash() const;
    std::size_t Bytes() const;

  private:
    std::vector<Effect> effects_;
};

}  // namespace sound
