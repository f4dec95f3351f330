// Which decoded pictures a shell may let go of: those neither asked for nor shown in a round.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/picture_rounds.h"

namespace {

const ui::Picture kA{"a", 32, 32, ui::Picture::Kind::Masked};
const ui::Picture kB{"b", 32, 32, ui::Picture::Kind::Masked};
const ui::Picture kC{"c", 32, 32, ui::Picture::Kind::Masked};
const ui::Picture kGiven{"given", 4, 4, ui::Picture::Kind::Opaque};

std::string EndRound(ui::PictureRounds& rounds) {
    std::vector<std::string> dropped;
    rounds.EndRound([&](const ui::Picture* p) { dropped.emplace_back(p->name); });
    std::sort(dropped.begin(), dropped.end());
    std::string s;
    for (const std::string& d : dropped)
        s += d + " ";
    return s;
}

TEST(PictureRounds, APictureGoesAfterARoundInWhichItWasNeitherAskedForNorShown) {
    ui::PictureRounds rounds;
    ui::Window w;
    ui::Sprite shown, hidden;
    shown.SetPicture(&kC);
    hidden.SetPicture(&kB);
    hidden.Visible = false;
    w.elements = {&shown, &hidden};

    rounds.Used(&kA);
    rounds.Used(&kB);
    rounds.Used(&kC);
    rounds.Pin(&kGiven);
    EXPECT_EQ(EndRound(rounds), "") << "all were asked for in the first round";

    // Asked for again, shown by a visible sprite, or given by hand: these stay.
    rounds.Used(&kA);
    rounds.UsedBy(w);
    EXPECT_EQ(EndRound(rounds), "b ") << "a hidden sprite's picture goes";
    EXPECT_EQ(rounds.size(), 3u);

    rounds.UsedBy(w);
    EXPECT_EQ(EndRound(rounds), "a ");
    EXPECT_EQ(EndRound(rounds), "c ") << "no window was looked at";
    EXPECT_EQ(EndRound(rounds), "") << "given pixels never go";

    // Once gone, a picture asked for again is counted afresh.
    rounds.Used(&kB);
    EXPECT_EQ(EndRound(rounds), "");
    EXPECT_EQ(EndRound(rounds), "b ");
    rounds.UsedBy(w);  // c is no longer held, so there is nothing to keep
    EXPECT_EQ(rounds.size(), 1u);
}

}  // namespace
