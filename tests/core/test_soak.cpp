// The randomised soak: long stretches of random play on the fake clock, every level, both ant
// counts and all three speeds, with the game's invariants checked after every frame. A broken
// invariant leaves the scenario that led to it in the working directory, ready for
// tassik-replay. TASSIK_SOAK_SEED and TASSIK_SOAK_FRAMES (frames per case) change the run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "hosti/keys.h"
#include "hosti/kills.h"
#include "hosti/levels.h"
#include "open_field.h"
#include "tools/replay/checks.h"
#include "tools/replay/event_stream.h"
#include "tools/replay/replay.h"

namespace {

using replay::Event;
using replay::Session;

constexpr std::uint64_t kDefaultSeed = 0x7a551c0000000001ull;
// (5 levels x 2 ant counts x 3 speeds + 2 closing-screen cases) x 12,000 = 384,000 frames.
constexpr std::uint64_t kDefaultFramesPerCase = 12000;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 0);
}

struct SoakCase {
    int level;
    bool six_ants;
    int speed;  // 0 Normal, 1 Faster, 2 The Fastest

    std::string Label() const {
        static constexpr const char* kSpeeds[] = {"normal", "faster", "fastest"};
        return "level" + std::to_string(level) + (six_ants ? "-six-" : "-ten-") + kSpeeds[speed];
    }
};

// Level 6 is the closing screen, which random play hardly ever wins its way to: those cases
// start there by calling ShowTheEnd directly.
std::vector<SoakCase> AllCases() {
    std::vector<SoakCase> cases;
    for (int level = 1; level <= 5; ++level) {
        for (bool six : {false, true}) {
            for (int speed = 0; speed < 3; ++speed)
                cases.push_back({level, six, speed});
        }
    }
    cases.push_back({6, false, 1});
    cases.push_back({6, true, 2});
    return cases;
}

// What a soak case went through, to show the play really was exercised.
struct Coverage {
    std::uint64_t frames = 0;
    std::uint64_t kills = 0;
    std::uint64_t deaths = 0;
    std::uint64_t levels_won = 0;
    std::uint64_t closing_screens = 0;
    std::uint64_t mines_set_off = 0;
    std::uint64_t tunnel_trips = 0;
    std::uint64_t ticks = 0;
    bool level_played[7] = {};
    std::uint32_t most_enemies_out = 0;
};

struct Outcome {
    std::string broken;  // empty when every frame kept the invariants
    std::uint64_t hash = 0;
    std::vector<std::uint64_t> hashes;  // every 500 frames
};

// Plays one case: the set-up clicks, then events from the seed until `frames` frames have run.
Outcome RunCase(const SoakCase& c, std::uint64_t seed, std::uint64_t frames, Coverage& cov) {
    Session s;
    std::vector<Event> played = replay::SetupEvents(c.level, c.six_ants, c.speed);
    for (const Event& e : played)
        s.Play(e);
    if (c.level == 6) {
        // As the space bar after a won level 5 does it.
        s.Play(Event::Menu(replay::MenuIndex("Level51")));
        s.game().gs.enemy_base_mode = 1;
        s.game().gs.level = 6;
        hosti::ShowTheEnd(s.game());
    }

    replay::RandomBytes bytes(seed);
    replay::EventGenerator events(bytes);
    Outcome out;
    const hosti::GameState& gs = s.game().gs;
    const hosti::TForce& f = s.force();
    bool was_on = gs.game_on;
    bool was_won = f.etene.Visible;
    std::int16_t kills_before = gs.kills;
    std::int8_t clouds_before = 0;
    bool hidden_before = !f.mies.Visible;
    std::uint8_t level_before = gs.level;

    auto after_frame = [&] {
        if (!out.broken.empty()) return;
        std::string broken = replay::CheckInvariants(s.game());
        if (!broken.empty()) {
            out.broken = "frame " + std::to_string(s.frames()) + ": " + broken +
                         "\n    state: " + replay::TraceLine(s);
            return;
        }
        ++cov.frames;
        if (gs.level <= 6) cov.level_played[gs.level] |= gs.game_on || gs.level == 6;
        if (gs.kills > kills_before)
            cov.kills += static_cast<std::uint64_t>(gs.kills - kills_before);
        kills_before = gs.kills;
        if (was_on && !gs.game_on && gs.level >= 1 && gs.level <= 5) ++cov.deaths;
        was_on = gs.game_on;
        if (!was_won && f.etene.Visible) ++cov.levels_won;
        was_won = f.etene.Visible;
        if (gs.level == 6 && level_before != 6) ++cov.closing_screens;
        level_before = gs.level;
        std::int8_t clouds = 0;
        for (int k = 1; k <= 3; ++k)
            clouds += f.toxic[static_cast<std::size_t>(k)].Visible;
        if (clouds > clouds_before) ++cov.mines_set_off;
        clouds_before = clouds;
        if (!hidden_before && !f.mies.Visible && gs.game_on) ++cov.tunnel_trips;
        hidden_before = !f.mies.Visible;
        std::uint32_t out_now = 0;
        for (int k = 1; k <= 10; ++k)
            out_now += !gs.enemy_dead[static_cast<std::size_t>(k)];
        if (out_now > cov.most_enemies_out) cov.most_enemies_out = out_now;
        if (s.frames() % 500 == 0)
            out.hashes.push_back(replay::HashState(s.game(), s.clock().Tick()));
    };

    Event e;
    while (s.frames() < frames && out.broken.empty() && events.Next(s, e)) {
        played.push_back(e);
        if (e.kind == Event::Kind::Tick) ++cov.ticks;
        s.Play(e, after_frame);
    }
    out.hash = replay::HashState(s.game(), s.clock().Tick());

    if (!out.broken.empty()) {
        // The scenario up to the broken frame, consecutive single frames merged.
        const std::string path = "soak-failure-" + c.Label() + ".scn";
        std::ofstream file(path);
        std::string comment = out.broken;
        for (std::size_t at = comment.find('\n'); at != std::string::npos;
             at = comment.find('\n', at + 1)) {
            comment.insert(at + 1, "# ");
        }
        file << "# soak case " << c.Label() << ", seed " << seed << "\n# " << comment << "\n";
        if (c.level == 6) file << "# (after the set-up the case called ShowTheEnd directly)\n";
        for (std::size_t i = 0; i < played.size(); ++i) {
            if (played[i].kind == Event::Kind::Frames) {
                std::int32_t n = 0;
                while (i < played.size() && played[i].kind == Event::Kind::Frames) {
                    n += played[i].value;
                    ++i;
                }
                --i;
                file << replay::Format(Event::Frames(n)) << "\n";
            } else {
                file << replay::Format(played[i]) << "\n";
            }
        }
        out.broken += "\n    scenario: " + path;
    }
    return out;
}

TEST(Soak, EveryLevelAntCountAndSpeedKeepsTheInvariants) {
    const std::uint64_t seed = EnvNumber("TASSIK_SOAK_SEED", kDefaultSeed);
    const std::uint64_t frames = EnvNumber("TASSIK_SOAK_FRAMES", kDefaultFramesPerCase);
    const auto started = std::chrono::steady_clock::now();
    Coverage total;
    std::uint64_t index = 0;
    for (const SoakCase& c : AllCases()) {
        Coverage cov;
        const std::uint64_t case_seed = seed + 0x9E3779B97F4A7C15ull * ++index;
        Outcome o = RunCase(c, case_seed, frames, cov);
        EXPECT_TRUE(o.broken.empty()) << c.Label() << " (seed " << case_seed << "): " << o.broken;
        EXPECT_TRUE(cov.level_played[c.level]) << c.Label() << " never had its level in play";
        total.frames += cov.frames;
        total.kills += cov.kills;
        total.deaths += cov.deaths;
        total.levels_won += cov.levels_won;
        total.closing_screens += cov.closing_screens;
        total.mines_set_off += cov.mines_set_off;
        total.tunnel_trips += cov.tunnel_trips;
        total.ticks += cov.ticks;
        for (int l = 0; l <= 6; ++l)
            total.level_played[l] |= cov.level_played[l];
        if (cov.most_enemies_out > total.most_enemies_out) {
            total.most_enemies_out = cov.most_enemies_out;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "soak: " << total.frames << " frames in " << seconds << " s; " << total.kills
              << " kills, " << total.deaths << " deaths, " << total.levels_won << " levels won, "
              << total.closing_screens << " closing screens, " << total.mines_set_off
              << " mines set off, " << total.tunnel_trips << " tunnel trips, " << total.ticks
              << " timer ticks offered, at most " << total.most_enemies_out
              << " enemies out at once\n";

    if (!HasFailure()) {
        EXPECT_GE(total.frames, AllCases().size() * frames);
    }
    // Random play that never killed, died or tunnelled would have soaked nothing of interest.
    EXPECT_GT(total.kills, 0u);
    EXPECT_GT(total.deaths, 0u);
    EXPECT_GT(total.mines_set_off, 0u);
    EXPECT_GT(total.tunnel_trips, 0u);
    EXPECT_GT(total.levels_won, 0u);
    EXPECT_EQ(total.most_enemies_out, 10u);
}

TEST(Soak, SameSeedEndsInTheSameState) {
    for (const SoakCase& c : {SoakCase{3, true, 2}, SoakCase{4, false, 0}}) {
        Coverage cov;
        Outcome a = RunCase(c, kDefaultSeed, 4000, cov);
        Outcome b = RunCase(c, kDefaultSeed, 4000, cov);
        ASSERT_TRUE(a.broken.empty()) << a.broken;
        EXPECT_EQ(a.hashes, b.hashes) << c.Label();
        EXPECT_EQ(a.hash, b.hash) << c.Label();

        // The hash must be able to tell runs apart at all.
        Outcome other = RunCase(c, kDefaultSeed + 1, 4000, cov);
        EXPECT_NE(a.hashes, other.hashes) << c.Label();
    }
}

// A field left out of the hash would make the comparison above blind to it.
TEST(Soak, StateHashSeesFieldsElementsMenusTimersAndTheRandomSeed) {
    struct Change {
        const char* what;
        void (*apply)(hosti::Game&);
    };
    const Change changes[] = {
        {"a flow field", [](hosti::Game& g) { ++g.gs.kills; }},
        {"a late flow field", [](hosti::Game& g) { g.gs.acid_dy[16] += 1; }},
        {"a movement field", [](hosti::Game& g) { g.gs.enemy_fast_dy[3] += 1; }},
        {"a registry reference", [](hosti::Game& g) { g.gs.enemy_walls[2] = &g.Force.este[7]; }},
        {"an element's place", [](hosti::Game& g) { ++g.Force.enemy[12].Top; }},
        {"an element's picture", [](hosti::Game& g) { g.Force.ant[70].ClearPicture(); }},
        {"a caption", [](hosti::Game& g) { g.Force.ylennys.Caption += "x"; }},
        {"a check mark", [](hosti::Game& g) { g.Force.size2x.Checked = !g.Force.size2x.Checked; }},
        {"a timer", [](hosti::Game& g) { g.Force.kuoriain.Enabled = !g.Force.kuoriain.Enabled; }},
        {"the help window", [](hosti::Game& g) { g.helppi.Label7.Caption += "x"; }},
        {"the random generator", [](hosti::Game& g) { g.platform.RandomBelow(10); }},
    };
    for (const Change& c : changes) {
        Session s;
        const std::uint64_t before = replay::HashState(s.game(), s.clock().Tick());
        c.apply(s.game());
        EXPECT_NE(replay::HashState(s.game(), s.clock().Tick()), before) << c.what;
    }
}

}  // namespace

// Found by the soak (case level3-ten-normal, seed 9450322693498359058, frame 11994, on level 2
// after it was won): a drop that leaves the field near the top-left corner ends on the spot
// (-22,-22) where killed enemies are parked, and the end of its flight killed a dead enemy
// again: kills rose above enemies_spawned, one more dead-ant marker was used up and, on a
// cleared level, the results came up again with a new end time.
TEST(SoakFindings, DropLeavingTheTopLeftCornerKillsNoParkedEnemy) {
    testing_support::OpenField field;
    hosti::TForce& f = field.f;
    hosti::GameState& gs = field.gs;
    hosti::KillEnemy(field.g, field.PlaceEnemy(1, 300, 200));
    ASSERT_EQ(gs.kills, 1);
    ASSERT_TRUE(gs.enemy_dead[1]);
    ASSERT_LT(f.enemy[1].Left, 0);

    // The ant in the top-left corner spits west-north-west with Ctrl held.
    f.mies.Left = 19;
    f.mies.Top = 1;
    f.mies.Tag = 10;
    field.p.KeyDown(hosti::VK_CONTROL);
    ASSERT_TRUE(gs.acid_flying);
    // The drop ends on its second step, at (-9,-5), which touches the parked enemy.
    field.p.Frames(3);
    EXPECT_EQ(gs.kills, 1);
    EXPECT_LE(gs.kills, gs.enemies_spawned);
}
