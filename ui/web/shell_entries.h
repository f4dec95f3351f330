#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/damage.h"
#include "ui/label_layout.h"
#include "ui/paint32.h"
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
    int id = -1;                   // the page's number for the label's letters, -1 until laid out
    std::uint32_t generation = 0;  // counts the layouts
    int left = 0, top = 0, rectWidth = 0, rectHeight = 0;  // the letters, relative to the label
    bool letters = false;                                  // whether there are any
    ui::LabelLook look;                                    // what they were laid out from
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
    // What the page's picture of the window shows, element by element (ui/damage.h), and
    // per element the page's number of its picture.
    ui::PaintedElements painted;
    std::vector<int> pictureIds;
    std::vector<LabelEntry> labels;
    ui::Damage damage;
    bool whole = true;  // the next paint paints everything
    ui::Color color;
    // The window's picture, painted in WebAssembly: the painter's own pixels (0xAARRGGBB) and
    // the bytes in the order the page's ImageData wants them, made again only where it changed.
    ui::WindowPainter painter;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> rgba;
};

// The pixels of pictures and of labels' letters, fetched from the page once each: pictures
// by their sprite sheets, letters from the layer the page laid them out on.
struct Shell::Source : ui::PaintSource {
    struct Kept {
        std::vector<std::uint32_t> words;
        ui::Pixels32 pixels;
    };
    Shell* shell = nullptr;
    WindowEntry* painting = nullptr;  // the window being painted
    std::unordered_map<const ui::Picture*, Kept> pictures;
    std::unordered_map<int, Kept> letters;  // by the page's number of the label

    const ui::Pixels32* PictureFor(const ui::Picture* picture) override;
    const ui::Pixels32* TextFor(const ui::Label& label, int& left, int& top) override;
};

}  // namespace ui::web
