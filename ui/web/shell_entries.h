#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/web/shell.h"

// What the shell keeps of each element it mirrors on the page: the files of the shell share it.
namespace ui::web {

struct Shell::MenuEntry {
    ui::MenuItem* item;
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool mirrored = false;
};

struct Shell::TimerEntry {
    ui::Timer* timer;
    int interval = 0;  // as the page runs it; 0 while stopped
};

struct Shell::LabelEntry {
    int id;
    std::string caption;
    ui::Font font;
    ui::Align alignment = ui::Align::Left;
    bool autoSize = true;
    int width = -1, height = -1;
};

struct Shell::WindowEntry {
    ui::Window* window;
    bool isMain;
    std::vector<std::pair<ui::Button*, std::string>> buttons;  // with the caption mirrored
    std::vector<bool> buttonShown;
    std::string caption;
    std::string language;
    bool visible = false;
    int scale = 0;
    bool fullScreen = false;
    std::uint32_t redraws = 0;
    bool mirrored = false;
};

}  // namespace ui::web
