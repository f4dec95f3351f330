#include "hosti/languages.h"

#include <string>

namespace hosti {
namespace {

// What a language column says for one element.
struct Says {
    enum Kind : unsigned char {
        Text,        // this text
        Design,      // the caption the window's design gives it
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
constexpr Says kDesign{Says::Design};
constexpr Says kUnchanged{Says::Unchanged};
constexpr Says kRankHolder{Says::RankHolder};
constexpr Says kShown{Says::Shown};
constexpr Says kHidden{Says::Hidden};

// One element of the table: its caption and the caption its design gives it, or for a
// shown/hidden row its visibility.
struct Row {
    std::string& (*caption)(Game&);
    const char* (*design)();
    bool& (*visible)(Game&);
    Says english;
    Says finnish;
};

// An element of a window, or the window itself, by its member name.
#define CAPTION_OF(window, Class, element)                            \
    [](Game& g) -> std::string& { return g.window.element.Caption; }, \
        [] { return Class::DesignCaption(#element); }, nullptr
#define FORCE(element) CAPTION_OF(Force, TForce, element)
#define HELP(element) CAPTION_OF(helppi, helpp::Thelppi, element)
#define ABOUT(element) CAPTION_OF(aboutti, aboutt::Taboutti, element)
#define WINDOW(window, Class)                                 \
    [](Game& g) -> std::string& { return g.window.Caption; }, \
        [] { return Class::DesignCaption(#window); }, nullptr
#define VISIBLE(element) nullptr, nullptr, [](Game& g) -> bool& { return g.element.Visible; }

// Every text of the game in both languages, set in this order. English is mostly the windows'
// design captions, read from the windows' own tables; five English texts differ from what
// start-up shows, and the first switch to English puts these in their place.
// clang-format off
const Row kTexts[] = {
    {FORCE(File1),       kDesign,  T("Peli")},
    {FORCE(Options1),    kDesign,  T("Valinnat")},
    {FORCE(Help1),       kDesign,  T("Ohje")},
    {FORCE(GameSpeed1),  T("Number Of Ants"), T("Muurahaisten lkm")},
    {FORCE(Languake1),   kDesign,  T("Kieli")},
    {FORCE(Finnish1),    kDesign,  T("suomi")},
    {FORCE(English1),    kDesign,  T("englanti")},
    {FORCE(NewGame1),    kDesign,  T("Uusi peli")},
    {FORCE(walkForward), kDesign,  T("Liiku eteen")},
    {FORCE(turnLeft),    kDesign,  T("Käänny vastapäivään")},
    {FORCE(turnRight),   kDesign,  T("Käänny myötäpäivään")},
    {FORCE(walkBackward), kDesign, T("Liiku takaperin")},
    {FORCE(acidButton),  kDesign,  T("Happo")},
    {FORCE(mineButton),  kDesign,  T("Miina")},
    {FORCE(spaceButton), kDesign,  T("Välilyönti")},
    {FORCE(newGameButton), kDesign, T("Uusi peli")},
    {FORCE(ExitGame1),   kDesign,  T("Sulje")},
    {FORCE(HowtoPlay1),  T("How To Play"), T("Peliohjeet")},
    {FORCE(About1),      kDesign,  T("Tietoja...")},
    {FORCE(GameSpeed2),  kDesign,  T("Pelin Nopeus")},
    {FORCE(normal1),     kDesign,  T("Normaali")},
    {FORCE(faster2),     kDesign,  T("Nopeampi")},
    {FORCE(fastest2),    kDesign,  T("Nopein")},
    {FORCE(gameover),    T("PRESS SPACEBAR to play againg"),
                         T("PAINA VÄLILYÖNTIÄ pelataksesi uudelleen")},
    {FORCE(etene),       kDesign,  T("PAINA VÄLILYÖNTIÄ päästäksesi seuraavalle tasolle")},
    // No Finnish wording exists for the closing text.
    {FORCE(l_nimi),      kDesign,  kUnchanged},
    {FORCE(loading1),    T("Loading.."), T("Lataa..")},
    {FORCE(arvo_nimi),   kRankHolder, kRankHolder},
    {ABOUT(Label3),      T("Programming and graphics by"), T("Ohjelmointi ja grafiikka:")},
    {ABOUT(Label2),      kDesign,  T("Huhtikuu 1998")},
    {WINDOW(aboutti, aboutt::Taboutti), kDesign, T("Tietoja: TASSIK")},
    {ABOUT(Label6),      kDesign,  T("Versio: 1.0")},
    {VISIBLE(aboutti.Label5), kShown, kHidden},  // "Made in Finland"
    {ABOUT(Label4),      kDesign,  T("the Tassik team")},
    {HELP(Label17),      kDesign,
        T("Tehtäväsi on auttaa punaista muurahaistasi pakenemaan vihamielisten ruskeiden "
          "muurahaisten alueelta. Ruskeat muurahaiset purevat jos saavat sinut kiinni. Pääset "
          "seuraavalle tasolle kun olet tuhonnut kaikki viholliset.")},
    {HELP(Label5),       kDesign,  T("Tärkeää:")},
    {HELP(Label1),       kDesign,  T("Näppäimet:")},
    {HELP(Label2),       kDesign,  T("Tilannetiedot:")},
    {HELP(Label11),      kDesign,  T("(shift) Pudottaa hyönteismyrkkymiinan")},
    {HELP(Label16),      kDesign,  T("Räjähtää päälle astuttaessa")},
    {HELP(Label10),      kDesign,  T("Sylkee muurahaishappoa")},
    {HELP(Label3),       kDesign,  T("Liiku eteen")},
    {HELP(Label9),       kDesign,  T("käänny vastapäivään")},
    {HELP(Label8),       kDesign,  T("Liiku takaperin")},
    {HELP(Label4),       kDesign,  T("käänny myötäpäivään")},
    {HELP(Label13),      kDesign,  T("Kuolleet:")},
    {HELP(Label14),      kDesign,  T("Hyönteismyrkky- miina:")},
    {HELP(Label15),      kDesign,  T("Energia:")},
    {HELP(Label7),       kDesign,
        T("Tämä peli on suunniteltu toimivaksi PC:llä, jossa on Pentium-prosessori ja Windows 95 "
          "käyttöjärjestelmä. Peli vaatii vähintään 256 väriä, jotta grafiikka näkyisi oikein.")},
    // An English player who switched back expects the English caption again.
    {WINDOW(helppi, helpp::Thelppi), kDesign, T("Peliohjeet")},
    {FORCE(Playlevel1),  kDesign,  T("Valitse taso")},
    {FORCE(Level11),     kDesign,  T("Taso 1")},
    {FORCE(Level21),     kDesign,  T("Taso 2")},
    {FORCE(Level31),     kDesign,  T("Taso 3")},
    {FORCE(Level41),     kDesign,  T("Taso 4")},
    {FORCE(Level51),     kDesign,  T("Taso 5")},
    {FORCE(level61),     kDesign,  T("Taso 6")},
    // Our own Window Size submenu; its items "1x", "2x", "3x" read the same in both.
    {FORCE(WindowSize1), kDesign,  T("Ikkunan koko")},
    {FORCE(sizeFull),    kDesign,  T("Koko näyttö")},
    {FORCE(Sound1),      kDesign,  T("Äänet")},
    {FORCE(ClearColours1), kDesign, T("Selkeät värit")},
};
// clang-format on

#undef CAPTION_OF
#undef FORCE
#undef HELP
#undef ABOUT
#undef WINDOW
#undef VISIBLE

void Apply(Game& g, const Row& row, const Says& says, const ui::Label& rank_holder) {
    switch (says.kind) {
        case Says::Text:
            row.caption(g) = says.text;
            break;
        case Says::Design:
            if (const char* design = row.design()) row.caption(g) = design;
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
    g.Force.language = g.helppi.language = g.aboutti.language = "en";
    for (const Row& row : kTexts)
        Apply(g, row, row.english, g.Force.engl_arvo);
}

void Finnish1Click(Game& g) {
    g.Force.Finnish1.Checked = true;
    g.Force.English1.Checked = false;
    g.Force.language = g.helppi.language = g.aboutti.language = "fi";
    for (const Row& row : kTexts)
        Apply(g, row, row.finnish, g.Force.suom_arvo);
}

}  // namespace hosti
