// tassik-paint: paints every picture of the game and writes assets/NAME.png.
//
//   tassik-paint --out assets [--sheet sheet.png] [--levels DIR]
//
// --levels writes level-N.png, each level's ground with its holes and scenery, to check
// that no picture's rectangle shows against the ground around it.

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "paint.h"
#include "palette.h"
#include "sotilas/pictures.h"

namespace {

// Returns 2, so a caller can tell a bad command line from the 1 that main returns when pictures
// are at fault.
int Usage() {
    std::fprintf(stderr, "usage: tassik-paint --out DIR [--sheet FILE.png] [--levels DIR]\n");
    return 2;
}

// Reports a failed write and returns false instead of stopping, so main can count the fault and go
// on with the next picture.
bool Save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "tassik-paint: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed. "offscreen" lets the tool run without a display; a value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString out, sheet, levels;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Each option takes a value, so one in last place is refused before its name is looked at.
        // This also keeps args[++i] below in range.
        if (i + 1 >= args.size()) return Usage();
        if (a == "--out") {
            out = args[++i];
        } else if (a == "--sheet") {
            sheet = args[++i];
        } else if (a == "--levels") {
            levels = args[++i];
        } else {
            return Usage();
        }
    }
    if (out.isEmpty()) return Usage();

    paint::Pictures pics;
    paint::PaintSprites(pics);
    paint::PaintClearSprites(pics);
    paint::PaintGround(pics);
    paint::PaintHoles(pics);
    paint::PaintScenery(pics);
    paint::PaintTitle(pics);
    paint::PaintKeys(pics);
    const std::map<int, QImage> icons = paint::PaintIcons();

    // The catalogue decides what exists: every name painted, at its size and kind.
    int faults = 0;
    QDir().mkpath(out);
    QDir().mkpath(out + "/icons");
    // The names of the clear pictures carry the "clear/" prefix, and QImage::save creates no
    // folders.
    QDir().mkpath(out + "/clear");
    for (const ui::Picture& p : sotilas::AllPictures()) {
        const std::string name(p.name);
        auto it = pics.find(name);
        if (it == pics.end()) {
            std::fprintf(stderr, "tassik-paint: nothing painted for %s\n", name.c_str());
            ++faults;
            continue;
        }
        QImage img = it->second;
        const bool masked = p.kind == ui::Picture::Kind::Masked;
        // The format decides how SnapImage works: with ARGB32 it clears pixels below its alpha
        // threshold, with RGB32 it snaps every pixel.
        img = img.convertToFormat(masked ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (img.width() != p.width || img.height() != p.height) {
            std::fprintf(stderr, "tassik-paint: %s is %dx%d, the game wants %dx%d\n", name.c_str(),
                         img.width(), img.height(), p.width, p.height);
            ++faults;
            continue;
        }
        paint::SnapImage(img);
        // Runs after the snap because it only replaces a colour by another already in the picture,
        // so the result stays within the palette.
        if (masked) paint::LimitColours(img, 16);
        if (!Save(img, out + "/" + QString::fromStdString(name) + ".png")) ++faults;
        // Keeps the finished picture, so the contact sheet and the level views below show the
        // colours that were saved.
        it->second = img;
    }
    // The check in the other direction: a misspelt name counts twice, once above as not painted
    // and once here as unknown.
    for (const auto& [name, img] : pics) {
        if (!sotilas::FindPicture(name)) {
            std::fprintf(stderr, "tassik-paint: %s is not a picture of the game\n", name.c_str());
            ++faults;
        }
    }
    for (const auto& [size, img] : icons) {
        if (!Save(img, QString("%1/icons/tassik-%2.png").arg(out).arg(size))) ++faults;
    }
    if (!Save(paint::PaintMaskableIcon(512), out + "/icons/tassik-maskable-512.png")) ++faults;
    if (!sheet.isEmpty() && !Save(paint::ContactSheet(pics, icons), sheet)) ++faults;
    if (!levels.isEmpty()) {
        QDir().mkpath(levels);
        for (int n = 1; n <= 5; ++n) {
            if (!Save(paint::LevelView(pics, n), QString("%1/level-%2.png").arg(levels).arg(n))) {
                ++faults;
            }
        }
    }
    std::printf("tassik-paint: %zu pictures, %zu icons written to %s\n", pics.size(), icons.size(),
                qPrintable(out));
    return faults == 0 ? 0 : 1;
}
