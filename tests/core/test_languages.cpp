// English and Finnish: every text of the game in both columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hosti/languages.h"
#include "hosti/levels.h"
#include "program_fixture.h"
#include "state_snapshot.h"

namespace {

using testing_support::Program;
using testing_support::Snapshot;

// One caption and the text it must hold in each of the three states. The caption is reached
// through a function, not an address, so the one constant table serves every test even though each
// test builds its own Program.
struct Row {
    const char* name;
    // Returns a reference into the game it is given, so the row reads the live caption at the
    // moment of the check, after whatever clicks came before.
    std::string& (*caption)(hosti::Game&);
    const char* design;  // what start-up shows
    const char* english;
    const char* finnish;  // null: Finnish leaves it as it is
};

// The argument is pasted after `g.`, so it may be a control on a form, as in Force.File1, or a
// form itself, as in aboutti, whose own Caption is then taken. The lambda must stay without
// captures, since only then does it convert to the plain function pointer in Row.
#define AT(path) [](hosti::Game& g) -> std::string& { return g.path.Caption; }

// clang-format off
const Row kRows[] = {
    {"File1", AT(Force.File1), "Game", "Game", "Peli"},
    {"Options1", AT(Force.Options1), "Options", "Options", "Valinnat"},
    {"Help1", AT(Force.Help1), "Help", "Help", "Ohje"},
    {"GameSpeed1", AT(Force.GameSpeed1), "Number of Ants", "Number Of Ants", "Muurahaisten lkm"},
    {"Languake1", AT(Force.Languake1), "Language", "Language", "Kieli"},
    {"Finnish1", AT(Force.Finnish1), "Finnish", "Finnish", "suomi"},
    {"English1", AT(Force.English1), "English", "English", "englanti"},
    {"NewGame1", AT(Force.NewGame1), "New Game", "New Game", "Uusi peli"},
    {"ExitGame1", AT(Force.ExitGame1), "Exit Game", "Exit Game", "Sulje"},
    {"HowtoPlay1", AT(Force.HowtoPlay1), "How to Play", "How To Play", "Peliohjeet"},
    {"About1", AT(Force.About1), "About...", "About...", "Tietoja..."},
    {"GameSpeed2", AT(Force.GameSpeed2), "Game Speed", "Game Speed", "Pelin Nopeus"},
    {"normal1", AT(Force.normal1), "Normal", "Normal", "Normaali"},
    {"faster2", AT(Force.faster2), "Faster", "Faster", "Nopeampi"},
    {"fastest2", AT(Force.fastest2), "The Fastest", "The Fastest", "Nopein"},
    {"gameover", AT(Force.gameover), "PRESS SPACEBAR to play again",
     "PRESS SPACEBAR to play againg", "PAINA VÄLILYÖNTIÄ pelataksesi uudelleen"},
    {"etene", AT(Force.etene), "PRESS SPACEBAR to enter next level",
     "PRESS SPACEBAR to enter next level", "PAINA VÄLILYÖNTIÄ päästäksesi seuraavalle tasolle"},
    {"l_nimi", AT(Force.l_nimi), "The End", "The End", nullptr},
    {"loading1", AT(Force.loading1), "Loading...", "Loading..", "Lataa.."},
    {"About Label3", AT(aboutti.Label3), "Programming and graphics by ",
     "Programming and graphics by", "Ohjelmointi ja grafiikka:"},
    {"About Label2", AT(aboutti.Label2), "April 1998", "April 1998", "Huhtikuu 1998"},
    {"About caption", AT(aboutti), "About: TASSIK", "About: TASSIK", "Tietoja: TASSIK"},
    {"About Label6", AT(aboutti.Label6), "Version: 1.0", "Version: 1.0", "Versio: 1.0"},
    {"About Label4", AT(aboutti.Label4), "the Tassik team,", "the Tassik team,", "the Tassik team"},
    {"About Label1", AT(aboutti.Label1), "TASSIK", "TASSIK", nullptr},
    {"About Label5", AT(aboutti.Label5), "Made in Finland", "Made in Finland", nullptr},
    {"Help Label17", AT(helppi.Label17),
     "Your mission is to help your red ant to escape form the hostile brown ants territory. The "
     "brown ants will bite if they catch you. You are allowed to enter to the next territory when "
     "you have eliminated all the enemies.",
     "Your mission is to help your red ant to escape form the hostile brown ants territory. The "
     "brown ants will bite if they catch you. You are allowed to enter to the next territory when "
     "you have eliminated all the enemies.",
     "Tehtäväsi on auttaa punaista muurahaistasi pakenemaan vihamielisten ruskeiden muurahaisten "
     "alueelta. Ruskeat muurahaiset purevat jos saavat sinut kiinni. Pääset seuraavalle tasolle "
     "kun olet tuhonnut kaikki viholliset."},
    {"Help Label5", AT(helppi.Label5), "IMPORTANT:", "IMPORTANT:", "Tärkeää:"},
    {"Help Label1", AT(helppi.Label1), "Keyboard controls:", "Keyboard controls:", "Näppäimet:"},
    {"Help Label2", AT(helppi.Label2), "Status information:", "Status information:",
     "Tilannetiedot:"},
    {"Help Label11", AT(helppi.Label11), "(shift key) Drop an insecticide mine",
     "(shift key) Drop an insecticide mine", "(shift) Pudottaa hyönteismyrkkymiinan"},
    {"Help Label16", AT(helppi.Label16), "Explodes when stepped on", "Explodes when stepped on",
     "Räjähtää päälle astuttaessa"},
    {"Help Label10", AT(helppi.Label10), "Spit acid", "Spit acid", "Sylkee muurahaishappoa"},
    {"Help Label3", AT(helppi.Label3), "move forward", "move forward", "Liiku eteen"},
    {"Help Label9", AT(helppi.Label9), "rotate anticlockwise", "rotate anticlockwise",
     "käänny vastapäivään"},
    {"Help Label8", AT(helppi.Label8), "move backwards", "move backwards", "Liiku takaperin"},
    {"Help Label4", AT(helppi.Label4), "rotate clockwise", "rotate clockwise",
     "käänny myötäpäivään"},
    {"Help Label13", AT(helppi.Label13), "Ants killed:", "Ants killed:", "Kuolleet:"},
    {"Help Label14", AT(helppi.Label14), "Insecticide mine:", "Insecticide mine:",
     "Hyönteismyrkky- miina:"},
    {"Help Label15", AT(helppi.Label15), "Health:", "Health:", "Energia:"},
    {"Help Label7", AT(helppi.Label7),
     "This game is designed for PC's which are equipped with Pentium processor and Windows 95 "
     "operating system. The game requires at least 256 colors in order to show graphics "
     "correctly. Any other configuration is NOT supported.",
     "This game is designed for PC's which are equipped with Pentium processor and Windows 95 "
     "operating system. The game requires at least 256 colors in order to show graphics "
     "correctly. Any other configuration is NOT supported.",
     "Tämä peli on suunniteltu toimivaksi PC:llä, jossa on Pentium-prosessori ja Windows 95 "
     "käyttöjärjestelmä. Peli vaatii vähintään 256 väriä, jotta grafiikka näkyisi oikein."},
    {"Help caption", AT(helppi), "How To Play", "How To Play", "Peliohjeet"},
    {"Playlevel1", AT(Force.Playlevel1), "Select Level", "Select Level", "Valitse taso"},
    {"Level11", AT(Force.Level11), "Level 1", "Level 1", "Taso 1"},
    {"Level21", AT(Force.Level21), "Level 2", "Level 2", "Taso 2"},
    {"Level31", AT(Force.Level31), "Level 3", "Level 3", "Taso 3"},
    {"Level41", AT(Force.Level41), "Level 4", "Level 4", "Taso 4"},
    {"Level51", AT(Force.Level51), "Level 5", "Level 5", "Taso 5"},
    {"level61", AT(Force.level61), "Level 6", "Level 6", "Taso 6"},
    {"WindowSize1", AT(Force.WindowSize1), "Window Size", "Window Size", "Ikkunan koko"},
    {"sizeFull", AT(Force.sizeFull), "Full Screen", "Full Screen", "Koko näyttö"},
};
// clang-format on
#undef AT

// Design is the state before any language click. It is kept apart from English because five
// captions differ between the two, for instance "Number of Ants" at start-up and "Number Of Ants"
// after a click on English.
enum class Column { Design, English, Finnish };

// Checks the whole table against one state without changing the game, so it can be called between
// clicks. The checks are EXPECTs, so one wrong caption does not hide the ones after it, and each
// failure carries the row's name.
void ExpectColumn(Program& p, Column column) {
    for (const Row& r : kRows) {
        // A null Finnish text falls back to the English column, not to the design one: with
        // Finnish in force, l_nimi must still read "The End".
        const char* expected = column == Column::Design    ? r.design
                               : column == Column::English ? r.english
                               : r.finnish                 ? r.finnish
                                                           : r.english;
        EXPECT_EQ(r.caption(p.g()), expected) << r.name;
    }
    // Its Finnish text is null because the label is hidden in Finnish rather than translated. The
    // loop above still compares its caption, and a later English check proves that it is shown
    // again.
    EXPECT_EQ(p.g().aboutti.Label5.Visible, column != Column::Finnish) << "Made in Finland";
    // English carries the check mark from the start, before anybody has clicked it, so Design and
    // English expect the same marks.
    EXPECT_EQ(p.f().English1.Checked, column != Column::Finnish);
    EXPECT_EQ(p.f().Finnish1.Checked, column == Column::Finnish);
}

// Walks through the switches in one Program, because the starting point matters: each language is
// entered from the other one, and Finnish also from start-up and from itself. Design is checked
// first, since no later click is expected to bring its texts back.
TEST(Languages, EveryTextFollowsTheLanguageInForce) {
    Program p;
    ExpectColumn(p, Column::Design);
    p.Click(p.f().Finnish1);
    ExpectColumn(p, Column::Finnish);
    p.Click(p.f().Finnish1);  // the language already in force sets the same texts again
    ExpectColumn(p, Column::Finnish);
    // Coming from Finnish, every translated caption has to be written again: GameSpeed1 goes from
    // "Muurahaisten lkm" to "Number Of Ants", not back to the start-up spelling.
    p.Click(p.f().English1);
    ExpectColumn(p, Column::English);
    p.Click(p.f().Finnish1);
    ExpectColumn(p, Column::Finnish);
}

TEST(Languages, EnglishOnAFreshStartChangesOnlyTheFiveDesignCaptions) {
    Program p;
    // Must be taken before the click, as it is the side the later state is compared with.
    const Snapshot design(p.g());
    p.Click(p.f().English1);
    const std::vector<std::string> changed = design.Diff(Snapshot(p.g()));
    // The count rules out a change beyond the five, and the name search below rules out a missing
    // one. Neither check would be enough alone.
    ASSERT_EQ(changed.size(), 5u);
    // The space at the end of each name closes it, so "aboutti.Label3 " cannot match a longer name
    // that merely begins the same way.
    for (const char* name : {"Force.gameover ", "Force.loading1 ", "menu.GameSpeed1 ",
                             "menu.HowtoPlay1 ", "aboutti.Label3 "}) {
        EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [name](const std::string& line) {
            return line.find(name) != std::string::npos;
        })) << name;
    }
    // The comparison above tells which captions changed, not what they became. These two pin the
    // new text, such as "Loading..." losing one dot.
    EXPECT_EQ(p.f().gameover.Caption, "PRESS SPACEBAR to play againg");
    EXPECT_EQ(p.f().loading1.Caption, "Loading..");
}

TEST(Languages, TextsOutsideTheTableStayInBothLanguages) {
    Program p;
    // The handlers are called directly, Finnish first, so the English pass also shows that nothing
    // was left behind by the Finnish one.
    for (void (*click)(hosti::Game&) : {hosti::Finnish1Click, hosti::English1Click}) {
        click(p.g());
        EXPECT_EQ(p.f().six_ants.Caption, "6");
        EXPECT_EQ(p.f().ten_ants.Caption, "10");
        EXPECT_EQ(p.f().size1x.Caption, "1x");
        EXPECT_EQ(p.f().size2x.Caption, "2x");
        EXPECT_EQ(p.f().size3x.Caption, "3x");
        EXPECT_EQ(p.f().nimi.Caption, "TASSIK");
        EXPECT_EQ(p.g().aboutti.Label1.Caption, "TASSIK");
        EXPECT_EQ(p.g().helppi.ammutut.Caption, "x 24");
        EXPECT_EQ(p.g().helppi.pullot.Caption, "x 3");
        EXPECT_EQ(p.g().helppi.Button1.Caption, "OK");
        EXPECT_EQ(p.g().aboutti.Button1.Caption, "OK");
        EXPECT_EQ(p.f().l_nimi.Caption, "The End");
    }
}

TEST(Languages, HiddenPromptsAreSwitchedForWhenTheyShow) {
    Program p;
    // Puts a level in play with both prompts hidden. The two ASSERTs stop the test if either one
    // shows, since the rest would then say nothing about hidden prompts.
    hosti::StartLevel2(p.g());
    ASSERT_FALSE(p.f().etene.Visible);
    ASSERT_FALSE(p.f().gameover.Visible);
    p.Click(p.f().Finnish1);
    EXPECT_EQ(p.f().etene.Caption, "PAINA VÄLILYÖNTIÄ päästäksesi seuraavalle tasolle");
    EXPECT_EQ(p.f().gameover.Caption, "PAINA VÄLILYÖNTIÄ pelataksesi uudelleen");
    // Changing the language may touch only the text: the prompts stay hidden and the level goes
    // on.
    EXPECT_FALSE(p.f().etene.Visible);
    EXPECT_FALSE(p.f().gameover.Visible);
    EXPECT_TRUE(p.gs().game_on);
}

TEST(Languages, RankNameComesFromItsHolder) {
    Program p;
    // The test fills both holders with words of its own before any click, so arvo_nimi can match
    // only if the click copies from the holder of the chosen language.
    p.f().engl_arvo.Caption = "captain";
    p.f().suom_arvo.Caption = "kapteeni";
    p.Click(p.f().Finnish1);
    EXPECT_EQ(p.f().arvo_nimi.Caption, "kapteeni");
    p.Click(p.f().English1);
    EXPECT_EQ(p.f().arvo_nimi.Caption, "captain");
}

// Expected bytes are spelled as escapes so that the check does not depend on how the compiler
// reads accented letters in a source file. A hex escape runs on through every hex digit after it,
// so the character following one here must not be 0-9 or a-f in either case.
TEST(Languages, FinnishLettersAreUtf8) {
    Program p;
    p.Click(p.f().Finnish1);
    // Ä is C3 84 and Ö is C3 96 in UTF-8; a single byte C4 or D6 would be Windows-1252.
    EXPECT_EQ(p.f().gameover.Caption,
              "PAINA V\xC3\x84LILY\xC3\x96NTI\xC3\x84 pelataksesi uudelleen");
    // The small ä is C3 A4, so these eight letters and signs take eleven bytes: five plain ones
    // and three pairs.
    EXPECT_EQ(p.g().helppi.Label5.Caption, "T\xC3\xA4rke\xC3\xA4\xC3\xA4:");
}

}  // namespace
