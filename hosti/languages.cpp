#include "hosti/languages.h"

#include <string>

namespace hosti {
namespace {

// What a language column says for one element.
struct Says {
    enum Kind : unsigned char {
        Text,        // this text
        Unchanged,   // the handler leaves it as it is
        RankHolder,  // the rank name from its hidden holder: engl_arvo or suom_arvo
        Shown,
        Hidden,
    };
    Kind kind;
    const char* text = nullptr;
};

constexpr Says T(const char* text) {
    return Says{Says::Text, text};
}
constexpr Says kUnchanged{Says::Unchanged};
constexpr Says kRankHolder{Says::RankHolder};
constexpr Says kShown{Says::Shown};
constexpr Says kHidden{Says::Hidden};

// One element of the table: its caption, or for a shown/hidden row its visibility.
struct Row {
    std::string& (*caption)(Game&);
    bool& (*visible)(Game&);
    Says english;
    Says finnish;
};

#define CAPTION(element) [](Game& g) -> std::string& { return g.element.Caption; }, nullptr
#define VISIBLE(element) nullptr, [](Game& g) -> bool& { return g.element.Visible; }

// Every text of the game in both languages, set in this order. The English column is not the
// windows' design: five captions differ from what start-up shows, and the first switch to
// English puts these in their place.
// clang-format off
const Row kTexts[] = {
    {CAPTION(Force.File1),      T("Game"),        T("Peli")},
    {CAPTION(Force.Options1),   T("Options"),     T("Valinnat")},
    {CAPTION(Force.Help1),      T("Help"),        T("Ohje")},
    {CAPTION(Force.GameSpeed1), T("Number Of Ants"), T("Muurahaisten lkm")},
    {CAPTION(Force.Languake1),  T("Language"),    T("Kieli")},
    {CAPTION(Force.Finnish1),   T("Finnish"),     T("suomi")},
    {CAPTION(Force.English1),   T("English"),     T("englanti")},
    {CAPTION(Force.NewGame1),   T("New Game"),    T("Uusi peli")},
    {CAPTION(Force.ExitGame1),  T("Exit Game"),   T("Sulje")},
    {CAPTION(Force.HowtoPlay1), T("How To Play"), T("Peliohjeet")},
    {CAPTION(Force.About1),     T("About..."),    T("Tietoja...")},
    {CAPTION(Force.GameSpeed2), T("Game Speed"),  T("Pelin Nopeus")},
    {CAPTION(Force.normal1),    T("Normal"),      T("Normaali")},
    {CAPTION(Force.faster2),    T("Faster"),      T("Nopeampi")},
    {CAPTION(Force.fastest2),   T("The Fastest"), T("Nopein")},
    {CAPTION(Force.gameover),   T("PRESS SPACEBAR to play againg"),
                                T("PAINA VÄLILYÖNTIÄ pelataksesi uudelleen")},
    {CAPTION(Force.etene),      T("PRESS SPACEBAR to enter next level"),
                                T("PAINA VÄLILYÖNTIÄ päästäksesi seuraavalle tasolle")},
    // No Finnish wording exists for the closing text.
    {CAPTION(Force.l_nimi),     T("The End"),     kUnchanged},
    {CAPTION(Force.loading1),   T("Loading.."),   T("Lataa..")},
    {CAPTION(Force.arvo_nimi),  kRankHolder,      kRankHolder},
    {CAPTION(aboutti.Label3),   T("Programming and graphics by"), T("Ohjelmointi ja grafiikka:")},
    {CAPTION(aboutti.Label2),   T("April 1998"),  T("Huhtikuu 1998")},
    {CAPTION(aboutti),          T("About: TASSIK"), T("Tietoja: TASSIK")},
    {CAPTION(aboutti.Label6),   T("Version: 1.0"), T("Versio: 1.0")},
    {VISIBLE(aboutti.Label5),   kShown,           kHidden},  // "Made in Finland"
    {CAPTION(aboutti.Label4),   T("the Tassik team,"), T("the Tassik team")},
    {CAPTION(helppi.Label17),
        T("Your mission is to help your red ant to escape form the hostile brown ants territory. "
          "The brown ants will bite if they catch you. You are allowed to enter to the next "
          "territory when you have eliminated all the enemies."),
        T("Tehtäväsi on auttaa punaista muurahaistasi pakenemaan vihamielisten ruskeiden "
          "muurahaisten alueelta. Ruskeat muurahaiset purevat jos saavat sinut kiinni. Pääset "
          "seuraavalle tasolle kun olet tuhonnut kaikki viholliset.")},
    {CAPTION(helppi.Label5),    T("IMPORTANT:"),  T("Tärkeää:")},
    {CAPTION(helppi.Label1),    T("Keyboard controls:"), T("Näppäimet:")},
    {CAPTION(helppi.Label2),    T("Status information:"), T("Tilannetiedot:")},
    {CAPTION(helppi.Label11),   T("(shift key) Drop an insecticide mine"),
                                T("(shift) Pudottaa hyönteismyrkkymiinan")},
    {CAPTION(helppi.Label16),   T("Explodes when stepped on"), T("Räjähtää päälle astuttaessa")},
    {CAPTION(helppi.Label10),   T("Spit acid"),   T("Sylkee muurahaishappoa")},
    {CAPTION(helppi.Label3),    T("move forward"), T("Liiku eteen")},
    {CAPTION(helppi.Label9),    T("rotate anticlockwise"), T("käänny vastapäivään")},
    {CAPTION(helppi.Label8),    T("move backwards"), T("Liiku takaperin")},
    {CAPTION(helppi.Label4),    T("rotate clockwise"), T("käänny myötäpäivään")},
    {CAPTION(helppi.Label13),   T("Ants killed:"), T("Kuolleet:")},
    {CAPTION(helppi.Label14),   T("Insecticide mine:"), T("Hyönteismyrkky- miina:")},
    {CAPTION(helppi.Label15),   T("Health:"),     T("Energia:")},
    {CAPTION(helppi.Label7),
        T("This game is designed for PC's which are equipped with Pentium processor and Windows "
          "95 operating system. The game requires at least 256 colors in order to show graphics "
          "correctly. Any other configuration is NOT supported."),
        T("Tämä peli on suunniteltu toimivaksi PC:llä, jossa on Pentium-prosessori ja Windows 95 "
          "käyttöjärjestelmä. Peli vaatii vähintään 256 väriä, jotta grafiikka näkyisi oikein.")},
    // An English player who switched back expects the English caption again.
    {CAPTION(helppi),           T("How To Play"), T("Peliohjeet")},
    {CAPTION(Force.Playlevel1), T("Select Level"), T("Valitse taso")},
    {CAPTION(Force.Level11),    T("Level 1"),     T("Taso 1")},
    {CAPTION(Force.Level21),    T("Level 2"),     T("Taso 2")},
    {CAPTION(Force.Level31),    T("Level 3"),     T("Taso 3")},
    {CAPTION(Force.Level41),    T("Level 4"),     T("Taso 4")},
    {CAPTION(Force.Level51),    T("Level 5"),     T("Taso 5")},
    {CAPTION(Force.level61),    T("Level 6"),     T("Taso 6")},
    // Our own Window Size submenu; its items "1x", "2x", "3x" read the same in both.
    {CAPTION(Force.WindowSize1), T("Window Size"), T("Ikkunan koko")},
};
// clang-format on

#undef CAPTION
#undef VISIBLE

void Apply(Game& g, const Row& row, const Says& says, const ui::Label& rank_holder) {
    switch (says.kind) {
        case Says::Text:
            row.caption(g) = says.text;
            break;
        case Says::RankHolder:
            row.caption(g) = rank_holder.Caption;
            break;
        case Says::Shown:
            row.visible(g) = true;
            break;
        case Says::Hidden:
            row.visible(g) = false;
            break;
        case Says::Unchanged:
            break;
    }
}

}  // namespace

void English1Click(Game& g) {
    g.Force.Finnish1.Checked = false;
    g.Force.English1.Checked = true;
    for (const Row& row : kTexts)
        Apply(g, row, row.english, g.Force.engl_arvo);
}

void Finnish1Click(Game& g) {
    g.Force.Finnish1.Checked = true;
    g.Force.English1.Checked = false;
    for (const Row& row : kTexts)
        Apply(g, row, row.finnish, g.Force.suom_arvo);
}

}  // namespace hosti
