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

struct Recipe {
    const char* name;
    int levelPct;   // the level it is mixed at, of its -3 dBFS table
    int cap;        // voices of this effect at once; a new start takes over the oldest
    int holdOffMs;  // a start this soon after the last one is dropped
    std::span<const Layer> layers;
};

// Every effect, in the order of their ids.
std::span<const Recipe> Recipes();
// The id of the effect of that name (a cue's name), or -1.
int EffectId(std::string_view name);

struct Effect {
    std::string_view name;
    std::int32_t levelQ15 = 0;
    int cap = 1;
    int holdOffSamples = 0;
    std::vector<std::int16_t> samples;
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
