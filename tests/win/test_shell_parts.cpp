// Parts of the Windows shell on their own, under wine without a display: the native menu bar
// built from a menu tree and kept in line with it, and the frame wait.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/menu_mirror.h"
#include "ui/win32/menus.h"
#include "ui/win32/platform.h"

namespace {

// Builds a small menu tree, has MenuMirror turn it into native menus through MenuBar, and reads
// them back with system calls, so the checks see what Windows itself holds. Build comes first;
// later changes to the tree are looked for only after Mirror. The tree links its own members by
// address, as children and as parents, so it must stay where it was built. The frame wait is
// tested apart from the menus, by comparing ticks taken before the wait, in the present hook and
// after it.
struct Tree {
    ui::MenuItem game, newGame, exitGame, line;
    ui::MenuItem options, speed, normal, faster, help;
    std::vector<ui::MenuItem*> bar{&game, &options};

    static void Put(ui::MenuItem& parent, std::vector<ui::MenuItem*> items) {
        parent.items = items;
        for (ui::MenuItem* m : items)
            m->parent = &parent;
    }
    Tree() {
        game.Caption = "Game";
        newGame.Caption = "New Game";
        newGame.shortcut = "F2";
        line.separator = true;
        exitGame.Caption = "Exit Game";
        exitGame.Enabled = false;
        Put(game, {&newGame, &line, &exitGame});
        options.Caption = "Options";
        speed.Caption = "Game Speed";
        normal.Caption = "Normal";
        normal.Checked = true;
        normal.radio = true;
        faster.Caption = "Faster";
        faster.radio = true;
        Put(speed, {&normal, &faster});
        help.Caption = "How to Play";
        help.shortcut = "F1";
        Put(options, {&speed, &help});
    }
};

struct Shown {
    std::wstring text;
    UINT type = 0, state = 0, id = 0;
};

// Looks the item up by position, not by id (the TRUE argument), so separators can be read too. The
// zeroed buffer leaves the text empty when an item has none.
Shown ItemAt(HMENU menu, int position) {
    wchar_t text[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_ID;
    info.dwTypeData = text;
    info.cch = 63;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return Shown{text, info.fType, info.fState, info.wID};
}

TEST(WinMenuBar, BuiltFromTheTreeWithShortcutsChoicesAndGreyedItems) {
    Tree t;
    ui::win32::MenuBar menus;
    ui::MenuMirror mirror;
    mirror.Build(t.bar, menus);
    HMENU bar = menus.menu();
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(ItemAt(bar, 1).text, L"Options");

    HMENU game = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(game), 3);
    const Shown newGame = ItemAt(game, 0);
    EXPECT_EQ(newGame.text, L"New Game\tF2");
    // The id Windows stores for an item must lead back to the same tree node.
    EXPECT_EQ(menus.Item(newGame.id), &t.newGame);
    EXPECT_TRUE(ItemAt(game, 1).type & MFT_SEPARATOR);
    EXPECT_TRUE(ItemAt(game, 2).state & MFS_GRAYED);
    EXPECT_FALSE(newGame.type & MFT_RADIOCHECK) << "a plain menu has no bullets";

    // A submenu with a checked item is a choice of one: bullets, not ticks.
    HMENU speed = GetSubMenu(GetSubMenu(bar, 1), 0);
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(ItemAt(speed, 0).type & MFT_RADIOCHECK);
    EXPECT_TRUE(ItemAt(speed, 0).state & MFS_CHECKED);
    EXPECT_FALSE(ItemAt(speed, 1).state & MFS_CHECKED);

    // F1 and F2 are accelerators of their items; nothing else is.
    ACCEL keys[8];
    // The count returned is capped by the buffer, so room for eight lets a surplus accelerator
    // show up as n above 2.
    const int n = CopyAcceleratorTableW(menus.accelerators(), keys, 8);
    ASSERT_EQ(n, 2);
    std::vector<std::pair<WORD, const ui::MenuItem*>> found;
    for (int i = 0; i < n; ++i)
        found.emplace_back(keys[i].key, menus.Item(keys[i].cmd));
    // The comparison is ordered: New Game's key comes before How to Play's, as in the tree.
    EXPECT_EQ(found, (std::vector<std::pair<WORD, const ui::MenuItem*>>{{VK_F2, &t.newGame},
                                                                        {VK_F1, &t.help}}));
    EXPECT_EQ(menus.Item(0), nullptr);
}

TEST(WinMenuBar, FollowsTheTreeAfterAHandler) {
    Tree t;
    ui::win32::MenuBar menus;
    ui::MenuMirror mirror;
    mirror.Build(t.bar, menus);
    HMENU bar = menus.menu();
    t.game.Caption = "Peli";
    t.newGame.Caption = "Uusi peli";
    t.exitGame.Enabled = true;
    t.normal.Checked = false;
    t.faster.Checked = true;
    mirror.Mirror(menus);
    // The bar's handle dates from before Mirror and must still be valid here, while the submenus
    // are fetched afresh.
    HMENU game = GetSubMenu(bar, 0);
    EXPECT_EQ(ItemAt(bar, 0).text, L"Peli");
    // The caption changed but the shortcut did not, so the new text must still carry the tab and
    // F2.
    EXPECT_EQ(ItemAt(game, 0).text, L"Uusi peli\tF2");
    EXPECT_FALSE(ItemAt(game, 2).state & MFS_GRAYED);
    HMENU speed = GetSubMenu(GetSubMenu(bar, 1), 0);
    EXPECT_FALSE(ItemAt(speed, 0).state & MFS_CHECKED);
    EXPECT_TRUE(ItemAt(speed, 1).state & MFS_CHECKED);
    DestroyMenu(bar);
}

TEST(WinPlatform, TheFrameWaitShowsThePictureFirstAndNeverEndsEarly) {
    ui::win32::WinPlatform platform;
    std::printf("frame wait on a %s\n", platform.highResolution()
                                            ? "high-resolution waitable timer"
                                            : "waitable timer at a 1 ms timer period");
    std::vector<std::uint32_t> shownAt;
    platform.SetPresentHook([&] { shownAt.push_back(platform.Tick()); });
    for (int wait : {0, 1, 5, 10, 40}) {
        const std::uint32_t start = platform.Tick();
        platform.WaitFrame(wait);
        // The unsigned difference read as signed stays right when the tick counter wraps: from
        // 0xFFFFFFFE to 3 is 5.
        const auto took = static_cast<std::int32_t>(platform.Tick() - start);
        ASSERT_FALSE(shownAt.empty());
        EXPECT_LE(static_cast<std::int32_t>(shownAt.back() - start), wait) << "shown first";
        // Strictly more than the wait: for 40 the accepted values are 41 to 54, for 0 they are 1
        // to 14.
        EXPECT_GT(took, wait) << "never early";
        EXPECT_LT(took, wait + 15) << "and not asleep";
    }
    // One picture for each of the five waits. Without this count, a wait that showed nothing could
    // pass, since back() would hold an earlier wait's tick and the difference would be negative.
    EXPECT_EQ(shownAt.size(), 5u);
}

}  // namespace
