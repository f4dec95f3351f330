// The contact sheet: every picture at twice its size with its name, in groups, for review.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "paint.h"

namespace paint {
namespace {

// Draws one image out of two picture maps: a headed block for each group of names, then a block
// for the desktop icons. A group pairs a heading with a test on picture names; ContactSheet
// filters the map with it, sorts the hits with NameLess and hands them to a row-filling closure.
// That layout runs twice, first without a painter to find the height and then on the real image,
// so anything that moves the position must happen in both passes. A picture that no test accepts
// is left off the sheet, and one that two tests accept would show twice.
struct Group {
    const char* title;
    std::function<bool(const std::string&)> has;
};

bool Starts(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The digit check is what tells p1 from pullo1 and s1 from soker or scorp1, which share the first
// letter. The cast is needed because isdigit is undefined for negative char values.
bool IsNumbered(const std::string& s, char letter) {
    return s.size() >= 2 && s[0] == letter && std::isdigit(static_cast<unsigned char>(s[1]));
}

// Natural order, so p2 comes before p10.
bool NameLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            // Two digit runs are compared as whole numbers: for p2 and p10 the p's match, then 2 <
            // 10 decides, where comparing characters would put p10 first.
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie])))
                ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je])))
                ++je;
            // Each run must fit an int, or stoi throws out_of_range.
            const int na = std::stoi(a.substr(i, ie - i)), nb = std::stoi(b.substr(j, je - j));
            if (na != nb) return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out, so the shorter goes first: koppis comes before koppis1.
    return a.size() < b.size();
}

}  // namespace

QImage ContactSheet(const Pictures& pics, const std::map<int, QImage>& icons) {
    // The order here is the order on the sheet.
    const std::vector<Group> groups = {
        {"Player ant", [](const std::string& n) { return IsNumbered(n, 'p'); }},
        {"Player ant, clear colours", [](const std::string& n) { return Starts(n, "clear/"); }},
        {"Enemy ants", [](const std::string& n) { return IsNumbered(n, 's'); }},
        {"Dead ants, beetle, bee, sugar, mine, acid",
         [](const std::string& n) {
             // pullo1 is matched whole, because pullo, pullo2 and pullo3 belong to Scenery and a
             // prefix test would list them twice.
             return n == "hahmo_death" || Starts(n, "ant") || Starts(n, "koppis") || n == "bee1" ||
                    n == "soker" || n == "pullo1" || n == "luoti";
         }},
        {"Poison clouds", [](const std::string& n) { return Starts(n, "tox"); }},
        {"Status display and windows",
         [](const std::string& n) {
             return Starts(n, "Image") || Starts(n, "help_") || n == "about_icon";
         }},
        {"Ground tiles",
         [](const std::string& n) {
             return Starts(n, "maa") || n == "ground004" || Starts(n, "lamppu");
         }},
        {"Nest holes", [](const std::string& n) { return Starts(n, "kolo"); }},
        {"Scenery",
         [](const std::string& n) {
             return Starts(n, "kivi") || n == "kanto" || n == "karahka" || n == "scorp1" ||
                    n == "hamburg" || n == "kirja" || n == "noutti" || n == "kyna" ||
                    n == "diski" || n == "pullo" || n == "pullo2" || n == "pullo3";
         }},
        {"Title picture", [](const std::string& n) { return n == "alkukuv"; }},
    };
    const int width = 1800, pad = 10;
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    QFont heading = font;
    heading.setPixelSize(15);
    heading.setBold(true);
    // Label widths are measured with the small font that draws them. Qt needs a QGuiApplication to
    // exist before fonts are used.
    const QFontMetrics fm(font);

    struct Item {
        QString name;
        QImage img;
    };
    // lay out first to learn the height, then paint
    auto layout = [&](QPainter* p) {
        // Starting y afresh on each call makes both passes compute the same positions.
        int y = pad;
        auto run = [&](const char* title, const std::vector<Item>& items) {
            if (p) {
                p->setFont(heading);
                p->setPen(QColor(32, 32, 32));
                p->drawText(pad, y + 15, title);
            }
            // This advance and those below stay outside the painter checks, or the measured height
            // would no longer fit what is painted.
            y += 24;
            int x = pad, row = 0;
            for (const Item& it : items) {
                // A cell takes the wider of the doubled picture and its label, so a long name
                // under a tiny picture does not run into the next one.
                const int w = std::max(it.img.width() * 2, fm.horizontalAdvance(it.name));
                const int h = it.img.height() * 2 + 16;
                // A cell has to end by 1790: at x 1700 a width of 90 still fits, and 91 starts a
                // new row.
                if (x + w > width - pad) {
                    x = pad;
                    y += row + pad;
                    row = 0;
                }
                if (p) {
                    // masked pictures on a check board, so their mask shows
                    const QRect r(x, y, it.img.width() * 2, it.img.height() * 2);
                    if (it.img.hasAlphaChannel()) {
                        // The last tiles are cut to the picture: 11 pixels double to 22, giving
                        // tiles of 8, 8 and 6.
                        for (int cy = 0; cy < r.height(); cy += 8) {
                            for (int cx = 0; cx < r.width(); cx += 8) {
                                const bool dark = ((cx + cy) / 8) % 2;
                                p->fillRect(
                                    QRect(r.x() + cx, r.y() + cy, std::min(8, r.width() - cx),
                                          std::min(8, r.height() - cy)),
                                    dark ? QColor(150, 150, 150) : QColor(175, 175, 175));
                            }
                        }
                    }
                    p->drawImage(r, it.img);
                    p->setFont(font);
                    p->setPen(QColor(20, 20, 20));
                    p->drawText(x, y + r.height() + 12, it.name);
                }
                x += w + pad;
                row = std::max(row, h);
            }
            // Adds the last row, which no wrap has counted. An empty group still takes 44 pixels,
            // 24 for its heading and 20 below.
            y += row + pad * 2;
        };
        for (const Group& g : groups) {
            std::vector<std::string> names;
            for (const auto& [name, img] : pics) {
                if (g.has(name)) names.push_back(name);
            }
            std::sort(names.begin(), names.end(), NameLess);
            std::vector<Item> items;
            for (const std::string& n : names)
                items.push_back({QString::fromStdString(n), pics.at(n)});
            run(g.title, items);
        }
        std::vector<Item> items;
        // The map is keyed by size, so the icons come out smallest first without sorting.
        for (const auto& [size, img] : icons)
            items.push_back({QString("tassik-%1").arg(size), img});
        run("Desktop icons", items);
        return y;
    };
    const int height = layout(nullptr);
    QImage sheet(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before painting.
    sheet.fill(QColor(192, 192, 188));
    QPainter p(&sheet);
    layout(&p);
    return sheet;
}

}  // namespace paint
