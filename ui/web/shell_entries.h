#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/paint32.h"
#include "ui/web/shell.h"

// What the shell keeps of each window it shows on the page: the files of the shell share it.
namespace ui::web {

// A label's letters as the page laid them out.
struct Shell::LabelEntry {
    int id = -1;                   // the page's number for the label's letters, -1 until laid out
    std::uint32_t generation = 0;  // counts the layouts
    int left = 0, top = 0, rectWidth = 0, rectHeight = 0;  // the letters, relative to the label
    bool letters = false;                                  // whether there are any
};

struct Shell::WindowEntry {
    ui::Window* window = nullptr;
    int id = 0;  // the shell core's number, the page's too
    bool isMain = false;
    // What the page was last told of the window (page_window_state).
    std::string caption;
    std::string language;
    bool visible = false;
    int scale = 0;
    bool fullScreen = false;
    bool told = false;
    bool whole = true;  // the next paint paints everything
    // The window's picture, painted in WebAssembly: the painter's own pixels (0xAARRGGBB) and
    // the bytes in the order the page's ImageData wants them, made again only where it changed.
    ui::WindowPainter painter;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> rgba;
    // The labels on show as the page was last told: number, layout, place, key asked for.
    std::vector<std::array<std::int64_t, 5>> labelsShown;
};

// The pixels of pictures and of labels' letters, fetched from the page once each: pictures
// by their sprite sheets, letters from the layer the page laid them out on.
struct Shell::Source : ui::PaintSource {
    struct Kept {
        std::vector<std::uint32_t> words;
        ui::Pixels32 pixels;
    };
    Shell* shell = nullptr;
    std::unordered_map<const ui::Picture*, Kept> pictures;
    std::unordered_map<int, Kept> letters;  // by the page's number of the label
    std::unordered_map<const ui::Label*, LabelEntry> labels;
    std::uint32_t lettersGeneration = 0;

    const ui::Pixels32* PictureFor(const ui::Picture* picture) override;
    const ui::Pixels32* TextFor(const ui::Label& label, int& left, int& top) override;
    std::uint32_t LettersGeneration() const override { return lettersGeneration; }
};

}  // namespace ui::web
