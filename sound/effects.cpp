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
// An enemy killed: a squelch. Noise through a narrow band-pass that falls from 1.9 kHz to
// half an octave above 400 Hz, its centre wobbling 22 times a second, so it sounds wet; under
// it a short falling blob of a tone, and a spatter of breath at the start.
constexpr Layer kKill[] = {
    {.wave = Wave::BandNoise, .length = 1800, .hz = 1900, .sweepCents = -2200,
     .vibratoCents = 250, .vibratoHz10 = 220, .attack = 30, .decayDb = 30, .bandHz = 3500,
     .q10 = 45},
    {.wave = Wave::Sine, .length = 1100, .hz = 260, .sweepCents = -1200, .attack = 50,
     .decayDb = 36, .gainPct = 45},
    {.wave = Wave::Noise, .length = 250, .hz = 3000, .sweepCents = -600, .attack = 15,
     .decayDb = 40, .gainPct = 25},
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
// The sugar eaten: two strokes of a small bell. Each is a few inharmonic partials (at 1, 2.41
// and 3.93 times the strike note, as a bell's are not whole multiples), the higher ones dying
// sooner, and a twin of the strike note 3 Hz off, so that the long tail shimmers.
constexpr Layer kSugar[] = {
    {.wave = Wave::Sine, .length = 5200, .hz = 988, .attack = 40, .decayDb = 42},
    {.wave = Wave::Sine, .length = 5200, .hz = 991, .attack = 40, .decayDb = 48, .gainPct = 35},
    {.wave = Wave::Sine, .length = 2600, .hz = 2381, .attack = 30, .decayDb = 45, .gainPct = 45},
    {.wave = Wave::Sine, .length = 1200, .hz = 3883, .attack = 25, .decayDb = 45, .gainPct = 25},
    {.wave = Wave::Sine, .start = 800, .length = 4800, .hz = 1319, .attack = 40, .decayDb = 42,
     .gainPct = 80},
    {.wave = Wave::Sine, .start = 800, .length = 2400, .hz = 3179, .attack = 30, .decayDb = 45,
     .gainPct = 35},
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

// A held Ctrl spits a drop every 120 ms or so: each drop the next of five takes, a little
// higher or lower and softer or louder, so the patter is not one sample-for-sample copy again
// and again. Their levels keep the patter's loudness where one take had it.
constexpr Variation kAcidCycle[] = {{0, 100}, {60, 95}, {-45, 104}, {110, 92}, {-90, 108}};

// The names are the game's cue names. Bites come every frame an enemy touches: at most one
// in 220 ms is heard.
constexpr Recipe kRecipes[] = {
    {"acid",   38, 2, 60,  kAcid, kAcidCycle},
    {"mine",   60, 2, 50,  kMine},
    {"cloud",  70, 2, 100, kCloud},
    {"kill",   61, 3, 30,  kKill},
    {"bite",   50, 1, 220, kBite},
    {"death",  93, 1, 500, kDeath},
    {"won",    87, 1, 500, kWon},
    {"sugar",  73, 1, 100, kSugar},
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

namespace {

// The layers of a take: every pitch moved by `cents`.
std::vector<Layer> Moved(std::span<const Layer> layers, int cents) {
    const std::int64_t ratio = Exp2Q16(cents * 65536 / 1200);
    std::vector<Layer> out(layers.begin(), layers.end());
    for (Layer& l : out)
        l.hz = static_cast<int>((std::int64_t{l.hz} * ratio + 32768) >> 16);
    return out;
}

}  // namespace

Bank::Bank() {
    effects_.reserve(std::size(kRecipes));
    for (const Recipe& r : kRecipes) {
        Effect e;
        e.name = r.name;
        e.levelQ15 = r.levelPct * kMasterPct * 32768 / 10000;
        e.cap = r.cap;
        e.holdOffSamples = r.holdOffMs * kSampleRate / 1000;
        e.samples = Synthesise(r.layers);
        for (std::size_t t = 1; t < r.cycle.size(); ++t) {
            const Variation& v = r.cycle[t];
            e.more.push_back(
                Effect::Take{Synthesise(Moved(r.layers, v.cents)), e.levelQ15 * v.levelPct / 100});
        }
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
        for (std::size_t t = 0; t < e.takes(); ++t) {
            for (std::int16_t s : e.samplesOf(t)) {
                const auto u = static_cast<std::uint16_t>(s);
                h = (h ^ (u & 0xFFu)) * 16777619u;
                h = (h ^ (u >> 8)) * 16777619u;
            }
        }
    }
    return h;
}

std::size_t Bank::Bytes() const {
    std::size_t n = 0;
    for (const Effect& e : effects_) {
        for (std::size_t t = 0; t < e.takes(); ++t)
            n += e.samplesOf(t).size() * sizeof(std::int16_t);
    }
    return n;
}

}  // namespace sound
