// Level 1 from New Game with the player standing still, frame by frame on the fake clock: the
// holes let the enemies out in rotation, the enemies close in, and no ant ever ends a frame
// outside the field, on an obstacle or on another ant.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "sotilas/collisions.h"

namespace {

using testing_support::Program;

// Frames over which an ant must have come closer: a detour round the stump or the twig takes an
// ant away from the player for more than 40 frames.
constexpr int kWindow = 50;
constexpr double kCloseEnough = 60;  // nearer than this the crowd round the player may jostle

struct Position {
    int left, top;
    friend bool operator==(Position, Position) = default;
};
using Frame = std::array<Position, 13>;

Frame Positions(Program& p) {
    Frame fr{};
    for (int k = 1; k <= 12; ++k)
        fr[k] = {p.f().enemy[k].Left, p.f().enemy[k].Top};
    return fr;
}

double DistanceToPlayer(Program& p, int k) {
    const ui::Sprite& e = p.f().enemy[k];
    const ui::Sprite& m = p.f().mies;
    return std::hypot(static_cast<double>(e.Left - m.Left), static_cast<double>(e.Top - m.Top));
}

bool Alive(Program& p, int k) {
    return !p.gs().enemy_dead[k] && p.f().enemy[k].Visible;
}

// What no step of an enemy and no nudge between two may leave behind.
void ExpectAntsClear(Program& p, int frame) {
    hosti::TForce& f = p.f();
    for (int k = 1; k <= 10; ++k) {
        if (!Alive(p, k)) continue;
        const ui::Sprite& e = f.enemy[k];
        SCOPED_TRACE("frame " + std::to_string(frame) + " " + e.Name);
        EXPECT_GE(e.Left, 0);
        EXPECT_GE(e.Top, 0);
        EXPECT_LE(e.Left + e.Width, f.ClientWidth);
        EXPECT_LE(e.Top + e.Height, f.ClientHeight);
        const int walls = p.gs().extra_walls_on ? 9 : 5;
        for (int w = 1; w <= walls; ++w)
            EXPECT_FALSE(sotilas::Touches(e, f.este[w])) << f.este[w].Name;
        for (int o = 1; o <= 10; ++o) {
            if (o == k) continue;
            EXPECT_FALSE(sotilas::Touches(e, f.enemy[o])) << f.enemy[o].Name;
        }
    }
}

int HoleOf(Program& p, const ui::Sprite& e) {
    for (int h = 1; h <= 4; ++h) {
        if (e.Left == p.f().kolo[h].Left + 5 && e.Top == p.f().kolo[h].Top + 5) return h;
    }
    return 0;
}

int HoleWhoseTurnItIs(Program& p) {
    for (int h = 1; h <= 4; ++h) {
        if (p.f().kolo[h].Tag == 0 && p.f().kolo[h].Visible) return h;
    }
    return 0;
}

bool StandsOn(Program& p, int hole) {
    for (int k = 1; k <= 10; ++k) {
        if (sotilas::Touches(p.f().enemy[k], p.f().kolo[hole])) return true;
    }
    return false;
}

// Plays level 1 from New Game without touching a key and checks every frame; returns the
// enemies' positions right after New Game and after each frame.
void PlayStandingStill(Program& p, int frames, std::vector<Frame>& trace) {
    p.Click(p.f().NewGame1);
    EXPECT_EQ(p.gs().level, 1);
    EXPECT_TRUE(p.gs().game_on);
    EXPECT_EQ(p.gs().enemies_total, 30);
    const int ants = p.f().six_ants.Checked ? 6 : 10;

    trace = {Positions(p)};
    std::vector<std::vector<double>> distance(13);  // per slot, per frame
    std::vector<int> out_since(13, -1);
    int turn = HoleWhoseTurnItIs(p);
    EXPECT_EQ(turn, 1) << "a fresh program starts the rotation at kolo";
    bool chasing = true;  // until the player dies

    for (int t = 0; t < frames; ++t) {
        std::array<bool, 13> was_free{};
        for (int k = 1; k <= 12; ++k)
            was_free[k] = p.gs().enemy_dead[k];

        p.Frame();
        trace.push_back(Positions(p));
        ExpectAntsClear(p, t);
        chasing = chasing && p.gs().game_on;

        std::vector<int> came_out;
        for (int k = 1; k <= 12; ++k) {
            if (was_free[k] && !p.gs().enemy_dead[k]) came_out.push_back(k);
        }
        SCOPED_TRACE("frame " + std::to_string(t));
        ASSERT_LE(came_out.size(), 1u);
        int first_free = 0;
        for (int s = 1; s <= ants && first_free == 0; ++s) {
            if (was_free[s]) first_free = s;
        }
        if (!came_out.empty()) {
            const int k = came_out[0];
            EXPECT_EQ(k, first_free);
            EXPECT_EQ(HoleOf(p, p.f().enemy[k]), turn) << "enemy" << k;
            out_since[k] = t;
            turn = turn % 4 + 1;
        } else if (chasing && p.gs().enemies_spawned < p.gs().enemies_total) {
            // Nothing came out: the hole whose turn it was still holds an enemy (the spawn
            // waits), or no slot was free and the rotation moved on all the same.
            if (!StandsOn(p, turn)) {
                EXPECT_EQ(first_free, 0) << "kolo" << turn << " was free";
                turn = turn % 4 + 1;
            }
        }
        if (t == 0) {
            EXPECT_EQ(HoleOf(p, p.f().enemy[1]), 1) << "enemy1 out of kolo";
        }
        if (t == 1) {
            EXPECT_EQ(HoleOf(p, p.f().enemy[2]), 2) << "enemy2 out of kolo2";
        }

        // Every enemy out and chasing has come closer over the last frames.
        for (int k = 1; k <= 10; ++k) {
            distance[k].push_back(Alive(p, k) ? DistanceToPlayer(p, k) : -1);
            if (!chasing || out_since[k] < 0 || t - out_since[k] < kWindow) continue;
            const double before = distance[k][t - kWindow];
            if (before < kCloseEnough) continue;
            if (sotilas::Touches(p.f().enemy[k], p.f().mies)) continue;
            EXPECT_LT(distance[k][t], before) << "enemy" << k;
        }
    }
}

TEST(SpawnScenario, LevelOneEnemiesComeOutInRotationAndCloseIn) {
    Program p;
    std::vector<Frame> trace;
    PlayStandingStill(p, 200, trace);
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(p.gs().enemy_dead[k]) << "all ten came out";
    EXPECT_EQ(p.gs().enemies_spawned, 10);
}

TEST(SpawnScenario, SixAntsLeaveSlotsSevenToTenAtHome) {
    Program p;
    p.Click(p.f().six_ants);
    ASSERT_TRUE(p.f().six_ants.Checked);
    std::vector<Frame> trace;
    PlayStandingStill(p, 200, trace);
    for (std::size_t t = 1; t < trace.size(); ++t) {
        for (int k = 7; k <= 10; ++k) {
            ASSERT_EQ(trace[t][k], trace[0][k]) << "enemy" << k << " frame " << t;
        }
    }
    for (int k = 7; k <= 10; ++k) {
        EXPECT_TRUE(p.gs().enemy_dead[k]);
        EXPECT_FALSE(p.f().enemy[k].Visible);
    }
    EXPECT_EQ(p.gs().enemies_spawned, 6);
}

TEST(SpawnScenario, SameInputsSamePositions) {
    Program a;
    Program b;
    std::vector<Frame> first, second;
    PlayStandingStill(a, 150, first);
    PlayStandingStill(b, 150, second);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t t = 0; t < first.size(); ++t)
        ASSERT_EQ(first[t], second[t]) << "frame " << t;
    // And the ants did move.
    EXPECT_NE(first[1], first.back());
}

// The holes keep their turn from one level to the next.
TEST(SpawnScenario, NewLevelContinuesTheRotation) {
    Program p;
    p.Click(p.f().NewGame1);
    p.Frames(2);  // enemy1 out of kolo, enemy2 out of kolo2
    ASSERT_EQ(p.gs().enemies_spawned, 2);
    p.Click(p.f().Level11);
    ASSERT_EQ(p.gs().enemies_spawned, 0);
    p.Frame();
    EXPECT_EQ(HoleOf(p, p.f().enemy[1]), 3);
    p.Frame();
    EXPECT_EQ(HoleOf(p, p.f().enemy[2]), 4);
}

}  // namespace
