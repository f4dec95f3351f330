// The result lines at the end of a level and the military ranks a won level gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hosti/results.h"
#include "program_fixture.h"

namespace {

// The rank a won level leads to, the way a player learns the rules: how fast each level was
// beaten. Written out level by level rather than as the game's ordered rule list, so that a slip
// in one cannot hide in the other; 23 seconds on level 2 is already fast enough for rank 5.
int RankAfterWin(int level, int seconds, int rank) {
    int earned = rank;
    switch (level) {
        case 1:
            earned = seconds >= 30 ? 1 : seconds >= 16 ? 2 : 3;
            break;
        case 2:
            earned = seconds >= 36 ? rank : seconds >= 24 ? 4 : seconds >= 19 ? 5 : 6;
            break;
        case 3:
            earned = seconds >= 35 ? 7 : seconds >= 28 ? 8 : 9;
            break;
        default:  // levels 4 and 5 make a general of anybody
            return 10;
    }
    return std::max(rank, earned);
}

class Results : public ::testing::Test, protected testing_support::FreshProgram {
  protected:
    void SetUp() override {
        SetRank(0, "recruit", "alokas");
        UseEnglish(true);
        gs.health = 90;
        gs.level = 1;
        gs.kills = 0;
        gs.enemies_total = 30;
        gs.game_on = false;
        for (ui::Label* l : {&f.voitetut, &f.peli_aika, &f.ylennys}) {
            l->Visible = false;
            l->Caption = "old";
        }
    }

    void SetRank(int rank, const char* english, const char* finnish) {
        f.arvo_nimi.Tag = rank;
        f.arvo_nimi.Caption = english;
        f.engl_arvo.Caption = english;
        f.suom_arvo.Caption = finnish;
    }

    void UseEnglish(bool english) {
        f.English1.Checked = english;
        f.Finnish1.Checked = !english;
    }

    // The level ends `ms` after it started, won (game_on) or lost.
    void End(int level, std::int32_t ms, bool won, std::int32_t start = 5000) {
        gs.level = static_cast<std::uint8_t>(level);
        gs.game_on = won;
        gs.level_start_time = start;
        gs.death_time = static_cast<std::int32_t>(static_cast<std::uint32_t>(start) +
                                                  static_cast<std::uint32_t>(ms));
        if (won) gs.kills = gs.enemies_total;
        hosti::ShowResults(g);
    }
};

// One worked example for every rank: a recruit wins a level in so many milliseconds and leaves
// with this rank, these names and this health, in either language.
TEST_F(Results, EveryRankByAWorkedExample) {
    struct Case {
        int level;
        std::int32_t ms;
        int rank;
        const char* english;
        const char* finnish;
        int health;
    };
    const std::vector<Case> cases = {
        {2, 36000, 0, "recruit", "alokas", 110},  // level 2 in 36 s or more promotes nobody
        {1, 30000, 1, "private", "sotamies", 120},
        {1, 29999, 2, "corporal", "korpraali", 125},
        {1, 15999, 3, "sergeant", "kersantti", 130},
        {2, 35999, 4, "staff sergeant", "vääpeli", 135},
        {2, 23000, 5, "warrant officer", "vänrikki", 140},
        {2, 18999, 6, "lieutenant", "luutnantti", 145},
        {3, 35000, 7, "captain", "kapteeni", 155},
        {3, 34999, 8, "major", "majuri", 165},
        {3, 27999, 9, "colonel", "eversti", 180},
        {4, 1000, 10, "general", "kenraali", 250},
        {5, 200000, 10, "general", "kenraali", 250},
    };
    for (const Case& c : cases) {
        for (bool english : {true, false}) {
            SetUp();
            UseEnglish(english);
            End(c.level, c.ms, true);
            SCOPED_TRACE(std::string(english ? "English, " : "Finnish, ") + c.english);
            EXPECT_EQ(f.arvo_nimi.Tag, c.rank);
            EXPECT_EQ(f.engl_arvo.Caption, c.english);
            EXPECT_EQ(f.suom_arvo.Caption, c.finnish);
            EXPECT_EQ(gs.health, c.health);
            EXPECT_EQ(f.arvo_nimi.Caption, english ? c.english : c.finnish);
            EXPECT_EQ(f.ylennys.Caption, english ? std::string("Your military rank: ") + c.english
                                                 : std::string("Sotilasarvosi: ") + c.finnish);
        }
    }
}

// Every start rank, every level and every whole second up to well past the slowest rule, with
// both ends of each second: the rank the rules give, and a rank that never goes down.
TEST_F(Results, PromotionFollowsTheRulesAtEverySecond) {
    std::vector<int> seconds;
    for (int s = 0; s <= 100; ++s)
        seconds.push_back(s);
    seconds.push_back(500);
    for (int level = 1; level <= 5; ++level) {
        for (int from = 0; from <= 10; ++from) {
            for (int s : seconds) {
                for (std::int32_t ms : {1000 * s, 1000 * s + 999}) {
                    SetUp();
                    SetRank(from, "before", "ennen");
                    End(level, ms, true);
                    SCOPED_TRACE("rank " + std::to_string(from) + " level " +
                                 std::to_string(level) + " " + std::to_string(ms) + " ms");
                    ASSERT_EQ(gs.level_seconds, s);
                    const int to = RankAfterWin(level, s, from);
                    ASSERT_EQ(f.arvo_nimi.Tag, to);
                    // The name is written by a rule that applies, and by nothing else.
                    ASSERT_EQ(f.arvo_nimi.Caption != "before", to != from || level >= 4);
                }
            }
        }
    }
}

// A rank never goes down, and a won level sets the health again from the rank it keeps.
TEST_F(Results, ASergeantWhoWinsLevelOneSlowlyStaysASergeant) {
    SetRank(3, "sergeant", "kersantti");
    gs.health = 90;
    End(1, 40000, true);
    EXPECT_EQ(f.arvo_nimi.Tag, 3);
    EXPECT_EQ(f.arvo_nimi.Caption, "sergeant");
    EXPECT_EQ(f.ylennys.Caption, "Your military rank: sergeant");
    EXPECT_EQ(gs.health, 130);
}

TEST_F(Results, TimeIsAWrapAroundDifferenceOfTicks) {
    End(1, 31000, true, static_cast<std::int32_t>(0xFFFFF000u));
    EXPECT_EQ(gs.level_ms, 31000);
    EXPECT_EQ(gs.level_seconds, 31);
    EXPECT_EQ(f.arvo_nimi.Tag, 1);
}

TEST_F(Results, DeathKeepsRankAndHealth) {
    SetRank(2, "corporal", "korpraali");
    gs.health = 125;
    gs.kills = 3;
    End(1, 5000, false);
    EXPECT_EQ(f.arvo_nimi.Tag, 2);
    EXPECT_EQ(f.arvo_nimi.Caption, "corporal");
    EXPECT_EQ(gs.health, 125);
}

TEST_F(Results, LayoutOfTheLines) {
    gs.kills = 4;
    End(2, 7000, false);
    for (const ui::Label* l : {&f.voitetut, &f.peli_aika, &f.ylennys}) {
        EXPECT_TRUE(l->Visible) << l->Name;
        EXPECT_EQ(l->Left, 0) << l->Name;
        EXPECT_EQ(l->Width, 512) << l->Name;
    }
    EXPECT_EQ(f.voitetut.Top, 42);
    EXPECT_EQ(f.peli_aika.Top, 68);
    EXPECT_EQ(f.ylennys.Top, 94);
    EXPECT_EQ(f.ylennys.Caption, "");
}

TEST_F(Results, TextsInBothLanguages) {
    struct Case {
        bool english;
        int kills;
        bool won;
        const char* voitetut;
        const char* peli_aika;
        const char* ylennys;
    };
    const std::vector<Case> cases = {
        {true, 0, false, "", "They caught you in 25 seconds", ""},
        {false, 0, false, "", "Ne nappasivat sinut 25 sekunnissa", ""},
        {true, 7, false, "You have beaten 7 ants", "It took 25 seconds", ""},
        {false, 7, false, "Päihitit 7 muuraihaista", "Aikaa kului 25 sekuntia", ""},
        {true, 1, false, "You have beaten 1 ants", "It took 25 seconds", ""},
        {true, 30, true, "You just beat the whole local ant population (30 ants)",
         "It took 25 seconds", "Your military rank: corporal"},
        {false, 30, true, "Päihitit koko paikallisen muurahaispopulaation (30 muuraihaista)",
         "Aikaa kului 25 sekuntia", "Sotilasarvosi: korpraali"},
        // All killed, then a poison cloud got the player: the full count, no promotion.
        {true, 30, false, "You just beat the whole local ant population (30 ants)",
         "It took 25 seconds", "Your military rank: recruit"},
    };
    for (const Case& c : cases) {
        SetUp();
        UseEnglish(c.english);
        gs.kills = static_cast<std::int16_t>(c.kills);
        gs.level = 1;
        gs.game_on = c.won;
        gs.level_start_time = 2000;
        gs.death_time = 2000 + 25999;
        hosti::ShowResults(g);
        SCOPED_TRACE(std::string(c.english ? "English " : "Finnish ") + std::to_string(c.kills));
        EXPECT_EQ(f.voitetut.Caption, c.voitetut);
        EXPECT_EQ(f.peli_aika.Caption, c.peli_aika);
        EXPECT_EQ(f.ylennys.Caption, c.ylennys);
        EXPECT_TRUE(f.voitetut.Visible);
        EXPECT_TRUE(f.peli_aika.Visible);
    }
}

TEST_F(Results, FinnishWinShowsTheFinnishRankName) {
    UseEnglish(false);
    End(3, 20000, true);
    EXPECT_EQ(f.arvo_nimi.Tag, 9);
    EXPECT_EQ(f.arvo_nimi.Caption, "eversti");
    EXPECT_EQ(f.engl_arvo.Caption, "colonel");

    SetUp();  // no promotion: the name is still the Finnish one
    UseEnglish(false);
    SetRank(4, "staff sergeant", "vääpeli");
    f.arvo_nimi.Caption = "vääpeli";
    End(2, 40000, true);
    EXPECT_EQ(f.arvo_nimi.Caption, "vääpeli");
    EXPECT_EQ(f.ylennys.Caption, "Sotilasarvosi: vääpeli");
}

TEST_F(Results, UnknownRankNumberChangesNothing) {
    f.arvo_nimi.Tag = 11;
    f.suom_arvo.Caption = "x";
    gs.health = 77;
    hosti::ShowFinnishRank(g);
    EXPECT_EQ(f.suom_arvo.Caption, "x");
    EXPECT_EQ(gs.health, 77);
}

// New Game makes a recruit with 90 health; any win of level 1 gives at least 120.
TEST_F(Results, NewGameThenWinLevelOne) {
    SetRank(6, "lieutenant", "luutnantti");
    p.Click(f.NewGame1);
    ASSERT_EQ(gs.level, 1);
    ASSERT_EQ(gs.health, 90);
    ASSERT_EQ(f.arvo_nimi.Tag, 0);
    for (std::int32_t ms : {95000, 30000, 29999, 15999, 100}) {
        SetRank(0, "recruit", "alokas");
        gs.health = 90;
        End(1, ms, true, gs.level_start_time);
        EXPECT_GE(gs.health, 120) << ms;
    }
}

// The status display follows the language, from the names the rank code keeps in both.
TEST_F(Results, RankNameFollowsALanguageSwitch) {
    End(1, 20000, true);  // corporal
    p.Click(f.Finnish1);
    EXPECT_EQ(f.arvo_nimi.Caption, "korpraali");
    p.Click(f.English1);
    EXPECT_EQ(f.arvo_nimi.Caption, "corporal");

    SetUp();  // a win without promotion
    SetRank(3, "sergeant", "kersantti");
    End(1, 50000, true);
    p.Click(f.Finnish1);
    EXPECT_EQ(f.arvo_nimi.Caption, "kersantti");
    p.Click(f.English1);
    EXPECT_EQ(f.arvo_nimi.Caption, "sergeant");
}

}  // namespace
