// The sound cues: which event plays which cue, in what order, and that neither a cue nor the
// Sound option changes anything the game does.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "hosti/acid.h"
#include "hosti/critters.h"
#include "hosti/holes.h"
#include "hosti/kills.h"
#include "hosti/menus.h"
#include "hosti/mines.h"
#include "open_field.h"
#include "tools/replay/replay.h"
#include "ui/vkeys.h"

namespace {

using testing_support::OpenField;

// Every cue the window plays, by name, in order, into one text.
struct Listener {
    // Names are parted by one space with none at either end, so a test can compare the whole text.
    std::string heard;
    // The hooks capture this object's address, so a Listener must not be copied or moved, and no
    // cue may play after it is gone. Setting OnPlay also replaces a handler that was there before.
    explicit Listener(hosti::TForce& f) {
        for (ui::Cue* c : f.cues) {
            c->OnPlay = [this](const ui::Cue& cue) {
                if (!heard.empty()) heard += ' ';
                heard += cue.Name;
            };
        }
    }
};

TEST(Cues, TheWindowHoldsOneCuePerEffectByItsName) {
    OpenField t;
    std::string names;
    // Each name is followed by a space, hence the one at the end of the expected text. The order
    // in the list is checked along with the names.
    for (const ui::Cue* c : t.f.cues)
        names += c->Name + " ";
    EXPECT_EQ(names, "acid mine cloud kill bite death won sugar bee tunnel beetle ");
}

TEST(Cues, EachEventPlaysItsCue) {
    // Each act is a lambda without captures, so it fits a plain function pointer and gets all its
    // state from the field it is handed. A null heard marks the case whose number of kills is not
    // fixed.
    struct Case {
        const char* what;
        void (*act)(OpenField&);
        const char* heard;
    } const cases[] = {
        {"Ctrl spits a drop", [](OpenField& t) { t.p.KeyDown(ui::VK_CONTROL); }, "acid"},
        {"Shift lays a mine", [](OpenField& t) { t.p.KeyDown(ui::VK_SHIFT); }, "mine"},
        {"Shift on a hole lays nothing and sounds nothing",
         [](OpenField& t) {
             // The hole is laid over the ant, which is where the mine would go.
             t.f.kolo[2].SetBounds(t.f.mies.Left, t.f.mies.Top, 25, 25);
             t.p.KeyDown(ui::VK_SHIFT);
         },
         ""},
        {"an enemy on a mine bursts it into a cloud",
         [](OpenField& t) {
             // The mine has to be laid first: the next line reads its place from pullo[1] to put
             // the enemy on it.
             t.p.KeyDown(ui::VK_SHIFT);
             t.PlaceEnemy(1, t.f.pullo[1].Left + 5, t.f.pullo[1].Top + 5);
             hosti::TriggerMines(t.g);
         },
         "mine cloud"},
        {"a kill", [](OpenField& t) { hosti::KillEnemy(t.g, t.PlaceEnemy(1, 10, 10)); }, "kill"},
        {"the last kill wins the level after the kill itself",
         [](OpenField& t) {
             // With the spawned count at the total no more enemies are due, so killing this one
             // ends the level.
             t.gs.enemies_spawned = t.gs.enemies_total;
             hosti::KillEnemy(t.g, t.PlaceEnemy(1, 10, 10));
         },
         "kill won"},
        {"a bitten frame",
         [](OpenField& t) {
             t.PlaceEnemy(1, t.f.mies.Left, t.f.mies.Top);
             hosti::BiteStep(t.g);
         },
         "bite"},
        {"the bite that empties the bar is the death, not a bite",
         [](OpenField& t) {
             // The bar is short enough for the first bite to empty it. The second step, with the
             // enemy still on the ant, must add nothing to the text.
             t.f.kesto.Width = 2;
             t.PlaceEnemy(1, t.f.mies.Left, t.f.mies.Top);
             hosti::BiteStep(t.g);
             hosti::BiteStep(t.g);  // a dead ant is no longer bitten
         },
         "death"},
        {"a level-4 zone hurts like a bite, a dead ant lying in it feels nothing",
         [](OpenField& t) {
             // The zone is este[6], and it is tested in level 4. The first step gives the one bite
             // expected; clearing game_on makes the second silent though the ant has not moved.
             t.gs.level = 4;
             t.f.este[6].SetBounds(t.f.mies.Left, t.f.mies.Top, 20, 20);
             hosti::HazardZoneStep(t.g);
             t.gs.game_on = false;
             hosti::HazardZoneStep(t.g);
         },
         "bite"},
        {"the sugar eaten",
         [](OpenField& t) {
             t.f.sokeri.SetBounds(t.f.mies.Left, t.f.mies.Top, 10, 9);
             hosti::SugarStep(t.g);
         },
         "sugar"},
        {"the bee sets out on one kill in eight",
         [](OpenField& t) {
             // The loop stops at the kill that sends the bee, so that kill's cues are the last
             // ones heard. The bound of 40 keeps the test from running on if no bee comes.
             for (int k = 0; k < 40 && !t.f.bee1.Visible; ++k)
                 hosti::KillEnemy(t.g, t.PlaceEnemy(1, 10, 10));
         },
         nullptr},
        {"the player goes down a hole",
         [](OpenField& t) {
             t.f.kolo[1].SetBounds(t.f.mies.Left, t.f.mies.Top, 25, 25);
             hosti::CheckTunnels(t.g);
         },
         "tunnel"},
        {"the beetle steps on its two walking pictures",
         [](OpenField& t) {
             t.f.koppis.SetBounds(100, 300, 32, 32);
             t.f.koppis.Visible = true;
             t.f.kuoriain.Enabled = true;
             // Starting from phase 1, eight ticks show pictures 1, 2, 1, 3, 1, 2, 1, 3. The cue
             // belongs to pictures 2 and 3, so it sounds on ticks 2, 4, 6 and 8: four times.
             t.gs.beetle_frame = 1;
             for (int k = 0; k < 8; ++k)
                 hosti::kuoriainTimer(t.g);
         },
         "beetle beetle beetle beetle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenField t;
        // Every case gets a fresh field, and the listener is attached before the act so that the
        // text holds just that act's cues.
        Listener l(t.f);
        c.act(t);
        if (c.heard != nullptr) {
            EXPECT_EQ(l.heard, c.heard);
        } else {
            // The bee: kills until one sends it, which sounds before its own kill.
            EXPECT_TRUE(t.f.bee1.Visible);
            const std::string tail = "bee kill";
            // Without this stop a shorter text would make the unsigned subtraction below wrap
            // round, and substr would throw.
            ASSERT_GE(l.heard.size(), tail.size());
            EXPECT_EQ(l.heard.substr(l.heard.size() - tail.size()), tail);
            // The first "bee" must be the one in the tail, so no earlier kill sounded it.
            EXPECT_EQ(l.heard.find("bee"), l.heard.size() - tail.size()) << l.heard;
        }
    }
}

TEST(Cues, SoundOffPlaysNoCueAndOnAgainPlaysThem) {
    OpenField t;
    Listener l(t.f);
    EXPECT_TRUE(t.f.Sound1.Checked);
    t.f.Sound1.Click();
    EXPECT_FALSE(t.f.Sound1.Checked);
    EXPECT_FALSE(t.f.sound);
    t.p.KeyDown(ui::VK_SHIFT);
    // A cue that is switched off is not even counted as played, so plays can be trusted as the
    // number of real plays.
    EXPECT_EQ(t.f.cue.mine.plays, 0u);
    t.f.Sound1.Click();
    EXPECT_TRUE(t.f.Sound1.Checked);
    t.p.KeyDown(ui::VK_CONTROL);
    // The listener was attached throughout, so hearing the acid alone also shows that the mine's
    // cue is not made up for once the sound is back on.
    EXPECT_EQ(l.heard, "acid");
}

TEST(Cues, SoundIsCalledAenetInFinnishAndSoundInEnglish) {
    OpenField t;
    EXPECT_EQ(t.f.Sound1.Caption, "Sound");
    t.f.Finnish1.Click();
    // The escapes are the UTF-8 bytes of the two letters. A hex escape runs on as long as hex
    // digits follow; it ends here because n is not one.
    EXPECT_EQ(t.f.Sound1.Caption, "\xC3\x84\xC3\xA4net");  // "Äänet"
    t.f.English1.Click();
    EXPECT_EQ(t.f.Sound1.Caption, "Sound");
}

// A game with the sound off, or with a listener on every cue, plays frame for frame as one
// without: the traces are the same.
TEST(Cues, NeitherTheCuesNorTheSoundOptionChangeTheGame) {
    // The keys lay a mine, spit a drop and walk up and right, so the run includes actions that
    // have cues.
    const std::string scenario =
        "menu NewGame1\nkey_down 16\nkey_up 16\nkey_down 17\nframes 40\n"
        "key_down 38\nframes 30\nkey_up 38\nkey_down 39\ntick sotilas_oikea\nframes 200\n";
    // The commands in before run ahead of the new game, and nothing else differs between the runs.
    // The texts can be equal only if each run starts from the same state and the trace leaves out
    // the Sound setting.
    auto trace = [&](const std::string& before) {
        std::istringstream in(before + scenario);
        std::ostringstream out, err;
        EXPECT_EQ(replay::RunScenario(in, "cues", out, err), 0) << err.str();
        return out.str();
    };
    const std::string plain = trace("");
    EXPECT_EQ(trace("menu Sound1\n"), plain);
    // Two clicks switch the sound off and on again.
    EXPECT_EQ(trace("menu Sound1\nmenu Sound1\n"), plain);
}

TEST(Cues, TheReplayRunnerListsCuesByFrameAndAKeyBelongsToTheNextFrame) {
    // Frames count from 1 and run on across the commands: two, then one, then one, which makes the
    // mine's frame 3 and the drop's frame 4. Ctrl is let go before the sound goes off, so the last
    // key_down is a new press and its silence comes from the option.
    std::istringstream in(
        "menu NewGame1\nframes 2\nkey_down 16\nkey_up 16\nframes 1\nkey_down 17\nframes 1\n"
        "key_up 17\nframes 3\nmenu Sound1\nkey_down 17\nframes 1\n");
    std::ostringstream out, err;
    EXPECT_EQ(replay::RunScenarioSounds(in, "cues", out, err), 0) << err.str();
    // The mine was laid before frame 3, the drop before frame 4; with Sound off nothing.
    EXPECT_EQ(out.str(), "f=3 mine\nf=4 acid\n");
}

}  // namespace
