/*
 * Works out how long a level took, promotes the player if it was won, and writes the result lines
 * in the chosen language. ShowResults computes the time first, because AwardRank matches
 * level_seconds against the promotion table, and it fills the captions last, because one of them
 * quotes the new rank. AwardRank ends in ShowFinnishRank, which also sets health from the rank.
 */
#include "hosti/results.h"

#include <array>
#include <climits>
#include <string>

#include "hosti/text.h"

namespace hosti {
namespace {

struct Rank {
    const char* english;
    const char* finnish;
    std::int16_t health;
};

// By rank number, 0 (what New Game gives) to 10.
constexpr std::array<Rank, 11> kRanks{{
    {"recruit", "alokas", 110},
    {"private", "sotamies", 120},
    {"corporal", "korpraali", 125},
    {"sergeant", "kersantti", 130},
    {"staff sergeant", "vääpeli", 135},
    {"warrant officer", "vänrikki", 140},
    {"lieutenant", "luutnantti", 145},
    {"captain", "kapteeni", 155},
    {"major", "majuri", 165},
    {"colonel", "eversti", 180},
    {"general", "kenraali", 250},
}};

// A won level promotes to `rank` when it took first..last whole seconds (both included) and the
// player is still below that rank; the last two levels make a general of anybody. Tried in this
// order; a later rule sees what an earlier one gave, so 23 s on level 2 passes through rank 4 on
// its way to 5.
struct Promotion {
    int level;
    std::int32_t first;
    std::int32_t last;
    std::int32_t rank;
    // Skips the test that the player is below `rank`.
    bool whatever_rank = false;
};
// Open ends for a time range; both bounds are inclusive, so every int32 value fits between them.
constexpr std::int32_t kAny = INT32_MIN;
constexpr std::int32_t kEver = INT32_MAX;
constexpr std::array<Promotion, 11> kPromotions{{
    {1, 30, kEver, 1},
    {1, 16, 29, 2},
    {1, kAny, 15, 3},
    {2, 23, 35, 4},
    {2, 19, 23, 5},
    {2, kAny, 18, 6},
    {3, 35, kEver, 7},
    {3, 28, 34, 8},
    {3, kAny, 27, 9},
    {4, kAny, kEver, 10, true},
    {5, kAny, kEver, 10, true},
}};

// Guards each lookup in kRanks by the stored rank number; 0 to 10 pass.
bool KnownRank(std::int32_t rank) {
    return rank >= 0 && rank < static_cast<std::int32_t>(kRanks.size());
}

}  // namespace

void ShowResults(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    // Subtracting as unsigned keeps the difference right when the clock wraps past the int32
    // limit: a start of 2147483000 and an end of -2147483296 give 1000 ms.
    gs.level_ms = static_cast<std::int32_t>(static_cast<std::uint32_t>(gs.death_time) -
                                            static_cast<std::uint32_t>(gs.level_start_time));
    // Whole seconds, rounded down: 15999 ms counts as 15, which still earns rank 3 on level 1.
    gs.level_seconds = gs.level_ms / 1000;

    f.voitetut.Left = 0;
    f.voitetut.Top = 42;
    f.voitetut.Width = f.ClientWidth;
    f.peli_aika.Left = f.voitetut.Left;
    f.peli_aika.Width = f.voitetut.Width;
    // Each line is placed from the Top and Height of the one above plus one pixel, so the three
    // must be laid out from top to bottom.
    f.peli_aika.Top = static_cast<std::int16_t>(f.voitetut.Top + f.voitetut.Height + 1);
    f.ylennys.Left = f.voitetut.Left;
    f.ylennys.Width = f.voitetut.Width;
    f.ylennys.Top = static_cast<std::int16_t>(f.peli_aika.Top + f.peli_aika.Height + 1);
    // Only the branch for a fully beaten level writes this line, so an older text has to go first.
    f.ylennys.Caption.clear();
    f.ylennys.Visible = true;

    // Only a won level keeps the game on.
    if (gs.game_on) AwardRank(g);

    const bool english = g.English();
    const int n = gs.kills;
    const int secs = gs.level_seconds;
    if (gs.kills == 0) {
        f.voitetut.Caption.clear();
        FormatCaption(
            f.peli_aika.Caption,
            english ? "They caught you in %d seconds" : "Ne nappasivat sinut %d sekunnissa", secs);
    } else if (gs.kills == static_cast<std::int16_t>(gs.enemies_total)) {
        if (english) {
            FormatCaption(f.voitetut.Caption,
                          "You just beat the whole local ant population (%d ants)", n);
            FormatCaption(f.peli_aika.Caption, "It took %d seconds", secs);
            // Quotes the caption that AwardRank may have just changed.
            FormatCaption(f.ylennys.Caption, "Your military rank: %s", f.arvo_nimi.Caption.c_str());
        } else {
            FormatCaption(f.voitetut.Caption,
                          "Päihitit koko paikallisen muurahaispopulaation (%d muuraihaista)", n);
            FormatCaption(f.peli_aika.Caption, "Aikaa kului %d sekuntia", secs);
            FormatCaption(f.ylennys.Caption, "Sotilasarvosi: %s", f.suom_arvo.Caption.c_str());
        }
    } else {
        FormatCaption(f.voitetut.Caption,
                      english ? "You have beaten %d ants" : "Päihitit %d muuraihaista", n);
        FormatCaption(f.peli_aika.Caption,
                      english ? "It took %d seconds" : "Aikaa kului %d sekuntia", secs);
    }

    f.peli_aika.Visible = true;
    f.voitetut.Visible = true;
}

// Goes through the whole table without stopping and rereads the rank for each rule. A time outside
// every range, such as 40 s on level 2, promotes nobody, but the captions and health are still
// refreshed from the current rank.
void AwardRank(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    for (const Promotion& p : kPromotions) {
        if (gs.level != p.level) continue;
        if (gs.level_seconds < p.first || gs.level_seconds > p.last) continue;
        // Keeps a better rank from being lowered: a captain (7) who wins level 2 in 20 s stays
        // captain.
        if (!p.whatever_rank && f.RankNumber() >= p.rank) continue;
        f.arvo_nimi.Caption = kRanks[p.rank].english;
        f.RankNumber() = p.rank;
    }
    if (KnownRank(f.RankNumber())) f.engl_arvo.Caption = kRanks[f.RankNumber()].english;
    ShowFinnishRank(g);
}

void ShowFinnishRank(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (KnownRank(f.RankNumber())) {
        const Rank& r = kRanks[f.RankNumber()];
        f.suom_arvo.Caption = r.finnish;
        // Health is set even without a promotion, so a recruit who began at 90 goes to 110 after a
        // win.
        gs.health = r.health;
    }
    // The shown rank name follows the language; with Finnish checked this replaces the English
    // name AwardRank may have written.
    if (f.Finnish1.Checked) f.arvo_nimi.Caption = f.suom_arvo.Caption;
}

}  // namespace hosti
