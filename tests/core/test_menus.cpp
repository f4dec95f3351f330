// The menus: starting games and levels, the options, the two small windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_table.h"
#include "hosti/kills.h"
#include "hosti/languages.h"
#include "hosti/levels.h"
#include "hosti/menus.h"
#include "program_fixture.h"
#include "state_snapshot.h"

namespace {

using testing_support::ExpectFields;
using testing_support::Program;
using testing_support::Snapshot;

// Where each level puts its first hole: enough to tell which builder ran.
constexpr int kKoloLeft[6] = {0, 72, 212, 8, 312, 92};

// Sets the shown rank, its name in both languages and the health, but leaves the width of the
// health bar alone. When a test later finds the bar at the new health, the level start has put it
// there. Health is narrowed to 16 bits, so the number passed must fit.
void GiveRank(Program& p, int number, const char* english, const char* finnish, int health) {
    p.f().arvo_nimi.Tag = number;
    p.f().arvo_nimi.Caption = english;
    p.f().engl_arvo.Caption = english;
    p.f().suom_arvo.Caption = finnish;
    p.gs().health = static_cast<std::int16_t>(health);
}

TEST(Menus, NewGameStartsLevelOneAsARecruitWithLessHealth) {
    Program p;
    // The program is first moved away from the expected result: level 3, a colonel, health 180,
    // mode 3. Each of these has to change, so a new game that forgot one of them would fail.
    hosti::StartLevel3(p.g());
    GiveRank(p, 9, "colonel", "eversti", 180);
    p.gs().enemy_base_mode = 3;

    p.Click(p.f().NewGame1);

    ExpectFields(p.g(), {
                            {"level", 1},
                            {"game_on", true},
                            {"kolo.Left", kKoloLeft[1]},
                            {"enemy_base_mode", 1},
                            {"health", 90},
                            {"kesto.Width", 90},
                            {"Shape1.Width", 90},
                            {"arvo_nimi.Tag", 0},
                            {"arvo_nimi.Caption", "recruit"},
                            {"engl_arvo.Caption", "recruit"},
                            {"suom_arvo.Caption", "alokas"},
                            {"GameSpeed1.Enabled", false},
                        });
}

TEST(Menus, NewGameShowsTheEnglishRankNameEvenInFinnish) {
    Program p;
    // The language is chosen before the game starts, because it is the new game that must write
    // the English name over whatever the Finnish menu has put there.
    p.Click(p.f().Finnish1);
    p.Click(p.f().NewGame1);
    EXPECT_EQ(p.f().arvo_nimi.Caption, "recruit");
}

TEST(Menus, SelectLevelKeepsHealthAndRank) {
    // Pointers to members, not to items, because each pass clicks the item of two different
    // Programs. Slot 0 is null so that the index is the level's number; the loop starts at 1.
    ui::MenuItem hosti::TForce::*items[6] = {nullptr,
                                             &hosti::TForce::Level11,
                                             &hosti::TForce::Level21,
                                             &hosti::TForce::Level31,
                                             &hosti::TForce::Level41,
                                             &hosti::TForce::Level51};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("Level " + std::to_string(k));
        // After a death on level 2 ...
        Program p;
        hosti::StartLevel2(p.g());
        GiveRank(p, 4, "staff sergeant", "vääpeli", 135);
        // Rank and health are given before the death and must outlive both the death and the level
        // start. The mode is set last, so the 1 expected below can only come from the click.
        hosti::KillPlayer(p.g());
        p.gs().enemy_base_mode = 3;

        p.Click(p.f().*items[k]);

        EXPECT_EQ(p.gs().level, k);
        EXPECT_TRUE(p.gs().game_on);
        // The place of the first hole differs on each level, so this shows that the right builder
        // ran, beyond the level number being right.
        EXPECT_EQ(p.f().kolo[1].Left, kKoloLeft[k]);
        EXPECT_EQ(p.gs().enemy_base_mode, 1);
        EXPECT_EQ(p.gs().health, 135);
        EXPECT_EQ(p.f().kesto.Width, 135);
        EXPECT_EQ(p.f().arvo_nimi.Tag, 4);
        EXPECT_EQ(p.f().arvo_nimi.Caption, "staff sergeant");
        EXPECT_FALSE(p.f().GameSpeed1.Enabled);

        // ... and straight after start-up: 110 and recruit.
        Program fresh;
        // The same click without a game before it. Here 110 is the start-up health, while New Game
        // gives 90, so choosing a level must not pass through the new game's reset.
        fresh.Click(fresh.f().*items[k]);
        EXPECT_EQ(fresh.gs().level, k);
        EXPECT_EQ(fresh.f().kesto.Width, 110);
        EXPECT_EQ(fresh.f().arvo_nimi.Caption, "recruit");
    }
}

TEST(Menus, LevelSixCanNeverBeChosen) {
    Program p;
    const Snapshot before(p.g(), true);
    p.Click(p.f().level61);
    EXPECT_EQ(before.Diff(Snapshot(p.g(), true)), std::vector<std::string>{});
    // Changing the language goes over the menu, so both directions are tried: neither may enable
    // the item by the way.
    p.Click(p.f().Finnish1);
    EXPECT_FALSE(p.f().level61.Enabled);
    p.Click(p.f().English1);
    EXPECT_FALSE(p.f().level61.Enabled);
}

TEST(Menus, GameSpeedSetsTheCheckMarkAndTheNextFramesPace) {
    struct Case {
        ui::MenuItem hosti::TForce::*item;
        bool normal, faster, fastest;
        int budget;
    };
    // The item for normal speed comes last, so that it too is clicked after another speed and has
    // to take that one's check mark away.
    const Case cases[] = {
        {&hosti::TForce::faster2, false, true, false, 25},
        {&hosti::TForce::fastest2, false, false, true, 10},
        {&hosti::TForce::normal1, true, false, false, 40},
    };
    Program p;
    hosti::StartLevel1(p.g());
    p.Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE("budget " + std::to_string(c.budget));
        // A new snapshot for each case, so the difference holds only what this one click did.
        const Snapshot before(p.g());
        p.Click(p.f().*c.item);
        EXPECT_EQ(p.f().normal1.Checked, c.normal);
        EXPECT_EQ(p.f().faster2.Checked, c.faster);
        EXPECT_EQ(p.f().fastest2.Checked, c.fastest);
        EXPECT_EQ(p.gs().frame_budget, c.budget);
        // Nothing restarts: the level goes on as it was.
        for (const std::string& line : before.Diff(Snapshot(p.g()))) {
            // A position of 0 from rfind means the line begins with frame_budget. Apart from that
            // line only menu lines may differ, so a click that moved the player or restarted the
            // level would be caught.
            EXPECT_TRUE(line.rfind("frame_budget", 0) == 0 ||
                        line.find(".menu.") != std::string::npos)
                << line;
        }
        // A frame that takes no time waits out the budget and one more millisecond.
        const std::uint32_t t0 = p.clock.Tick();
        p.Frame();
        // For the budget of 25 the clock must have moved on by 26. The cast keeps both sides of
        // the comparison unsigned, like the clock's ticks.
        EXPECT_EQ(p.clock.Tick() - t0, static_cast<std::uint32_t>(c.budget + 1));
    }
}

TEST(Menus, NumberOfAntsOnlyMovesTheCheckMark) {
    Program p;
    const Snapshot before(p.g(), true);
    p.Click(p.f().six_ants);
    EXPECT_TRUE(p.f().six_ants.Checked);
    EXPECT_FALSE(p.f().ten_ants.Checked);
    // The two lines are the check marks of the two items. A third would mean that the choice had
    // touched the game itself.
    EXPECT_EQ(before.Diff(Snapshot(p.g(), true)).size(), 2u);
    p.Click(p.f().ten_ants);
    EXPECT_FALSE(p.f().six_ants.Checked);
    EXPECT_TRUE(p.f().ten_ants.Checked);
    // Ten ants is the choice at start-up, so going back to it must give the first snapshot again,
    // without a trace of the detour.
    EXPECT_EQ(before.Diff(Snapshot(p.g(), true)), std::vector<std::string>{});
}

TEST(Menus, NumberOfAntsCanBeChangedOnlyBetweenLevels) {
    Program p;
    hosti::TForce& f = p.f();
    EXPECT_TRUE(f.GameSpeed1.Enabled);
    p.Click(f.NewGame1);
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    // Inside the disabled submenu the items cannot be clicked.
    p.Click(f.six_ants);
    EXPECT_FALSE(f.six_ants.Checked);
    EXPECT_TRUE(f.ten_ants.Checked);
    // A death opens the submenu and a level start closes it. The lines below go round this twice,
    // once by replaying with Space and once by choosing a level.
    hosti::KillPlayer(p.g());
    EXPECT_TRUE(f.GameSpeed1.Enabled);
    p.Press(hosti::VK_SPACE);  // replay
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    hosti::KillPlayer(p.g());
    p.Click(f.Level21);
    EXPECT_FALSE(f.GameSpeed1.Enabled);

    // The closing screen leaves it disabled through any number of new games until a death.
    hosti::StartLevel5(p.g());
    p.gs().level = 6;
    hosti::ShowTheEnd(p.g());
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    // A second New Game straight after the first shows that starting a level only ever closes the
    // submenu here and does not toggle it.
    p.Click(f.NewGame1);
    p.Click(f.NewGame1);
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    hosti::KillPlayer(p.g());
    EXPECT_TRUE(f.GameSpeed1.Enabled);
}

TEST(Menus, WindowSizeZoomsAndChangesNothingInThePlay) {
    // The plain program is the yardstick: it gets the same keys but no size click, so whatever
    // differs at the end comes from the zoom.
    Program zoomed, plain;
    zoomed.Click(zoomed.f().size3x);
    EXPECT_EQ(zoomed.f().scale, 3);
    EXPECT_FALSE(zoomed.f().size1x.Checked);
    EXPECT_FALSE(zoomed.f().size2x.Checked);
    EXPECT_TRUE(zoomed.f().size3x.Checked);
    zoomed.Click(zoomed.f().size2x);
    EXPECT_EQ(zoomed.f().scale, 2);
    EXPECT_FALSE(zoomed.f().size3x.Checked);
    EXPECT_TRUE(zoomed.f().size2x.Checked);

    // The same play in both: only the zoom line and the two check marks differ.
    for (Program* p : {&zoomed, &plain}) {
        p->Click(p->f().NewGame1);
        p->KeyDown(hosti::VK_UP);
        p->Frames(10);
        p->KeyDown(hosti::VK_LEFT);
        p->Frames(10);
    }
    const std::vector<std::string> diff = Snapshot(zoomed.g()).Diff(Snapshot(plain.g()));
    // Three lines are the scale, the mark that size2x has gained and the mark that size1x has
    // lost. The count matters as much as the loop after it, which only checks what kind of lines
    // they are.
    EXPECT_EQ(diff.size(), 3u);
    for (const std::string& line : diff)
        EXPECT_TRUE(line.find("scale=") != std::string::npos ||
                    line.find(".menu.size") != std::string::npos)
            << line;

    // Back at 1x, the size the plain program has had all along, even those three lines must be
    // gone.
    zoomed.Click(zoomed.f().size1x);
    EXPECT_EQ(zoomed.f().scale, 1);
    EXPECT_EQ(Snapshot(zoomed.g()).Diff(Snapshot(plain.g())), std::vector<std::string>{});
}

TEST(Menus, FullScreenComesBackToTheSizeCheckedBeforeWithOneCheckMarkThroughout) {
    Program p;
    hosti::TForce& f = p.f();
    // Puts the captions of all checked items in front of the window mode and the zoom. Two marks
    // at once would give two captions and none would give no caption, so comparing the whole
    // string also proves that exactly one is set.
    auto checked = [&f] {
        std::string s;
        for (const ui::MenuItem* m : {&f.size1x, &f.size2x, &f.size3x, &f.sizeFull})
            s += m->Checked ? m->Caption + " " : "";
        return s + (f.fullScreen ? "full" : "window") + " " + std::to_string(f.scale);
    };
    EXPECT_EQ(f.sizeFull.shortcut, "F11");
    p.Click(f.size2x);
    // The steps build on each other and cannot be reordered: leaving full screen returns to the
    // size chosen before it, so each expected string depends on the clicks above it.
    const struct {
        ui::MenuItem* item;
        const char* after;
    } steps[] = {
        {&f.sizeFull, "Full Screen full 2"},  // in: the zoom stays for the way back
        {&f.sizeFull, "2x window 2"},         // F11 again: the size checked before
        {&f.sizeFull, "Full Screen full 2"},  //
        {&f.size3x, "3x window 3"},           // choosing a size leaves full screen too
        {&f.size3x, "3x window 3"},           //
        {&f.sizeFull, "Full Screen full 3"},  //
        {&f.size1x, "1x window 1"},
    };
    for (const auto& s : steps) {
        p.Click(*s.item);
        EXPECT_EQ(checked(), s.after) << s.item->Name;
    }

    // Nothing of the play sees it: a walk in full screen is the walk in the window.
    Program windowed;
    // The steps ended at 1x in a window, so this click goes into full screen from the same size
    // the windowed program has.
    p.Click(f.sizeFull);
    for (Program* q : {&p, &windowed}) {
        q->Click(q->f().NewGame1);
        q->KeyDown(hosti::VK_UP);
        q->Frames(10);
    }
    // Full screen has to be left before comparing. Otherwise the check marks would differ,
    // although the play is the same.
    p.Click(f.sizeFull);
    EXPECT_EQ(Snapshot(p.g()).Diff(Snapshot(windowed.g())), std::vector<std::string>{});
}

TEST(Menus, ExitHelpAndAbout) {
    Program p;
    p.Click(p.f().HowtoPlay1);
    EXPECT_TRUE(p.g().helppi.Visible);
    p.Click(p.f().About1);
    EXPECT_TRUE(p.g().aboutti.Visible);
    // The game goes on behind them; their OK buttons hide them again.
    p.Click(p.f().NewGame1);
    // Frames run while both small windows are open, to show that the game's own progress does not
    // close them.
    p.Frames(2);
    EXPECT_TRUE(p.g().helppi.Visible);
    // The button's handler is called directly, as Click is used here for menu items only. Each
    // window has its own button and must hide without closing the main window.
    p.g().helppi.Button1.OnClick();
    EXPECT_FALSE(p.g().helppi.Visible);
    p.g().aboutti.Button1.OnClick();
    EXPECT_FALSE(p.g().aboutti.Visible);
    EXPECT_TRUE(p.f().Visible);

    // Checked before the click as well, so the request can only come from Exit Game and not from
    // the windows closed above.
    EXPECT_FALSE(p.f().closeRequested);
    p.Click(p.f().ExitGame1);
    EXPECT_TRUE(p.f().closeRequested);
}

}  // namespace
