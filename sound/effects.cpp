#include "sound/effects.h"

#include "sound/fixed.h"

namespace sound {
namespace {

// Short, soft and low: the highest tone stays near 2 kHz, noise is filtered at 2.5 to 4 kHz,
// tones rise over 5 to 8 ms and noise over 1.5 to 3 ms, so nothing clicks. Times in tenths of
// a millisecond.
// clang-format off

// A drop spat: a small rising "bloop" with a breath of air, heard for minutes while Ctrl is
// held, so it is the quietest and roundest of all.
constexpr Layer kAcid[] = {
    {.wave = Wave::Triangle, .length = 800, .hz = 520, .sweepCents = 700, .attack = 60,
     .decayDb = 36},
    {.wave = Wave::Noise, .length = 220, .hz = 2500, .attack = 20, .decayDb = 40, .gainPct = 18},
};
// A mine set down: a bottle's low knock and its ring.
constexpr Layer kMine[] = {
    {.wave = Wave::Triangle, .length = 1400, .hz = 330, .sweepCents = -200, .attack = 50,
     .decayDb = 40},
    {.wave = Wave::Sine, .length = 1400, .hz = 1245, .attack = 50, .decayDb = 44, .gainPct = 30},
    {.wave = Wave::Noise, .length = 160, .hz = 3000, .attack = 15, .decayDb = 40, .gainPct = 25},
};
// A mine bursts: a puff of gas that swells and sinks, over a soft thump.
constexpr Layer kCloud[] = {
    {.wave = Wave::Noise, .length = 5200, .hz = 4000, .sweepCents = -1700, .attack = 300,
     .decayDb = 40},
    {.wave = Wave::Sine, .length = 2000, .hz = 120, .sweepCents = -500, .attack = 60,
     .decayDb = 40, .gainPct = 70},
};
// An enemy killed: a falling squelch.
constexpr Layer kKill[] = {
    {.wave = Wave::Square, .length = 1600, .hz = 520, .sweepCents = -1400, .attack = 50,
     .decayDb = 40, .gainPct = 70, .bandHz = 4000},
    {.wave = Wave::Noise, .length = 400, .hz = 3500, .sweepCents = -800, .attack = 15,
     .decayDb = 40, .gainPct = 40},
};
// The player bitten: a short low nip.
constexpr Layer kBite[] = {
    {.wave = Wave::Square, .length = 800, .hz = 190, .sweepCents = -300, .attack = 50,
     .decayDb = 35, .bandHz = 3500},
    {.wave = Wave::Noise, .length = 300, .hz = 2500, .attack = 15, .decayDb = 40, .gainPct = 35},
};
// The player's death: three falling notes and a last one that sags.
constexpr Layer kDeath[] = {
    {.wave = Wave::Triangle, .start = 0,    .length = 2600, .hz = 392, .attack = 70, .decayDb = 24},
    {.wave = Wave::Triangle, .start = 1800, .length = 2600, .hz = 330, .attack = 70, .decayDb = 24},
    {.wave = Wave::Triangle, .start = 3600, .length = 2600, .hz = 262, .attack = 70, .decayDb = 24},
    {.wave = Wave::Triangle, .start = 5400, .length = 4200, .hz = 196, .sweepCents = -300,
     .vibratoCents = 25, .vibratoHz10 = 60, .attack = 80, .decayDb = 40},
};
// The level won: a rising fanfare of four notes.
constexpr Layer kWon[] = {
    {.wave = Wave::Triangle, .start = 0,    .length = 2000, .hz = 523, .attack = 50, .decayDb = 24},
    {.wave = Wave::Triangle, .start = 1100, .length = 2000, .hz = 659, .attack = 50, .decayDb = 24},
    {.wave = Wave::Triangle, .start = 2200, .length = 2000, .hz = 784, .attack = 50, .decayDb = 24},
    {.wave = Wave::Triangle, .start = 3300, .length = 4500, .hz = 1047, .vibratoCents = 15,
     .vibratoHz10 = 55, .attack = 60, .decayDb = 40},
};
// The sugar eaten: two bright bell notes.
constexpr Layer kSugar[] = {
    {.wave = Wave::Sine, .length = 1800, .hz = 1568, .attack = 50, .decayDb = 40},
    {.wave = Wave::Sine, .start = 700, .length = 2000, .hz = 2093, .attack = 50, .decayDb = 40,
     .gainPct = 80},
    {.wave = Wave::Sine, .length = 1800, .hz = 784, .attack = 60, .decayDb = 40, .gainPct = 30},
};
// The bee sets out: a buzz that rises as it flies off.
constexpr Layer kBee[] = {
    {.wave = Wave::Saw, .length = 6000, .hz = 170, .sweepCents = 200, .vibratoCents = 40,
     .vibratoHz10 = 90, .attack = 800, .decayDb = 30, .bandHz = 2500},
};
// The player goes down a hole: a falling whoop.
constexpr Layer kTunnel[] = {
    {.wave = Wave::Sine, .length = 3200, .hz = 900, .sweepCents = -1500, .attack = 80,
     .decayDb = 30},
    {.wave = Wave::Triangle, .length = 3200, .hz = 450, .sweepCents = -1500, .attack = 80,
     .decayDb = 30, .gainPct = 40},
};
// One step of the beetle: a dull tap.
constexpr Layer kBeetle[] = {
    {.wave = Wave::Noise, .length = 350, .hz = 2500, .attack = 15, .decayDb = 40, .gainPct = 60},
    {.wave = Wave::Sine, .length = 450, .hz = 140, .attack = 50, .decayDb = 40},
};

// The names are the game's cue names. Bites come every frame an enemy touches: at most one
// in 220 ms is heard.
constexpr Recipe kRecipes[] = {
    {"acid",   38, 2, 60,  kAcid},
    {"mine",   60, 2, 50,  kMine},
    {"cloud",  70, 2, 100, kCloud},
    {"kill",   60, 3, 30,  kKill},
    {"bite",   50, 1, 220, kBite},
    {"death",  70, 1, 500, kDeath},
    {"won",    65, 1, 500, kWon},
    {"sugar",  50, 1, 100, kSugar},
    {"bee",    35, 1, 300, kBee},
    {"tunnel", 55, 1, 150, kTunnel},
    {"beetle", 40, 2, 80,  kBeetle},
};
// clang-format on
static_assert(std::size(kRecipes) <= kMaxEffects, "the mixer's per-effect arrays are too small");

}  // namespace

std::span<const Recipe> Recipes() {
    return kRecipes;
}

Bank::Bank() {
    effects_.reserve(std::size(kRecipes));
    for (const Recipe& r : kRecipes) {
        Effect e;
        e.name = r.name;
        e.levelQ15 = r.levelPct * 32768 / 100;
        e.cap = r.cap;
        e.holdOffSamples = r.holdOffMs * kSampleRate / 1000;
        e.samples = Synthesise(r.layers);
        effects_.push_back(std::move(e));
    }
}

int EffectId(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kRecipes); ++i) {
        if (name == kRecipes[i].name) return static_cast<int>(i);
    }
    return -1;
}

std::uint32_t Bank::Hash() const {
    std::uint32_t h = 2166136261u;
    for (const Effect& e : effects_) {
        for (std::int16_t s : e.samples) {
            const auto u = static_cast<std::uint16_t>(s);
            h = (h ^ (u & 0xFFu)) * 16777619u;
            h = (h ^ (u >> 8)) * 16777619u;
        }
    }
    return h;
}

std::size_t Bank::Bytes() const {
    std::size_t n = 0;
    for (const Effect& e : effects_)
        n += e.samples.size() * sizeof(std::int16_t);
    return n;
}

}  // namespace sound
