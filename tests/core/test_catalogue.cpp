// The windows' tables are where the language switch finds the English texts that are the
// design's own: every caption a fresh window shows must be found there under its name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "program_fixture.h"

namespace {

using Lookup = const char* (*)(std::string_view);

void ExpectMenu(const std::vector<ui::MenuItem*>& items, Lookup design, int& checked) {
    for (const ui::MenuItem* m : items) {
        if (!m->separator) {
            const char* c = design(m->Name);
            ASSERT_NE(c, nullptr) << m->Name;
            EXPECT_EQ(m->Caption, c) << m->Name;
            ++checked;
        }
        ExpectMenu(m->items, design, checked);
    }
}

// Returns how many captions it compared, so an empty window cannot pass by accident.
int ExpectDesignCaptions(const ui::Window& w, Lookup design) {
    int checked = 0;
    const char* own = design(w.Name);
    EXPECT_NE(own, nullptr) << w.Name;
    if (own != nullptr) {
        EXPECT_EQ(w.Caption, own) << w.Name;
    }
    for (const ui::Element* e : w.elements) {
        const std::string* caption = nullptr;
        if (e->kind == ui::ElementKind::Label) caption = &static_cast<const ui::Label*>(e)->Caption;
        if (e->kind == ui::ElementKind::Button)
            caption = &static_cast<const ui::Button*>(e)->Caption;
        if (caption == nullptr) {
            EXPECT_EQ(design(e->Name), nullptr) << e->Name << " has no caption";
            continue;
        }
        const char* c = design(e->Name);
        EXPECT_NE(c, nullptr) << e->Name;
        if (c != nullptr) {
            EXPECT_EQ(*caption, c) << e->Name;
        }
        ++checked;
    }
    ExpectMenu(w.menu, design, checked);
    return checked;
}

TEST(DesignCaptions, EveryDesignCaptionIsFoundUnderItsName) {
    hosti::TForce force;
    helpp::Thelppi help;
    aboutt::Taboutti about;
    // 13 labels and 31 menu items besides the two separators; 17 labels and a button; 6 labels
    // and a button.
    EXPECT_EQ(ExpectDesignCaptions(force, hosti::TForce::DesignCaption), 13 + 31);
    EXPECT_EQ(ExpectDesignCaptions(help, helpp::Thelppi::DesignCaption), 17 + 1);
    EXPECT_EQ(ExpectDesignCaptions(about, aboutt::Taboutti::DesignCaption), 6 + 1);
    EXPECT_EQ(hosti::TForce::DesignCaption("no such element"), nullptr);
}

// A switch to Finnish and back gives every text that English shares with the design its
// design caption again, in all three windows.
TEST(DesignCaptions, EnglishAfterFinnishIsTheDesignWhereTheyAgree) {
    testing_support::Program p;
    hosti::Game& g = p.g();
    g.Force.Finnish1.Click();
    g.Force.English1.Click();
    EXPECT_EQ(g.Force.File1.Caption, hosti::TForce::DesignCaption("File1"));
    EXPECT_EQ(g.Force.etene.Caption, hosti::TForce::DesignCaption("etene"));
    EXPECT_EQ(g.helppi.Caption, helpp::Thelppi::DesignCaption("helppi"));
    EXPECT_EQ(g.helppi.Label7.Caption, helpp::Thelppi::DesignCaption("Label7"));
    EXPECT_EQ(g.aboutti.Caption, aboutt::Taboutti::DesignCaption("aboutti"));
    EXPECT_EQ(g.aboutti.Label4.Caption, aboutt::Taboutti::DesignCaption("Label4"));
}

// Only the two prompts after a level ask for a key: a shell without a keyboard shows its
// Space button while one of them is on show, and never because of any other text; and the
// title's name asks for New Game's F2, so that a touch screen offers that button on the title.
TEST(DesignCaptions, OnlyThePromptsAndTheTitleAskForKeys) {
    hosti::TForce force;
    helpp::Thelppi help;
    aboutt::Taboutti about;
    for (const ui::Window* w :
         {static_cast<const ui::Window*>(&force), static_cast<const ui::Window*>(&help),
          static_cast<const ui::Window*>(&about)}) {
        for (const ui::Element* e : w->elements) {
            if (e->kind != ui::ElementKind::Label) continue;
            const bool prompt = e == &force.etene || e == &force.gameover;
            const int asks = prompt ? ui::VK_SPACE : e == &force.nimi ? ui::VK_F1 + 1 : 0;
            EXPECT_EQ(static_cast<const ui::Label*>(e)->asksForKey, asks) << e->Name;
        }
    }
}

}  // namespace
