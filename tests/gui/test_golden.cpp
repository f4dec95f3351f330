// Whole frames of the real game, painted offscreen and held against reference pictures in
// tests/golden/. When a picture or a layout changes on purpose, write them anew with
//   TASSIK_UPDATE_GOLDEN=1 ctest --test-dir build -R Golden
// and look at every one before committing it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <string>

#include "hosti/levels.h"
#include "tests/core/program_fixture.h"
#include "ui/qt/render.h"
#include "ui/qt/shell.h"

namespace {

bool Updating() {
    return qEnvironmentVariable("TASSIK_UPDATE_GOLDEN") == QLatin1String("1");
}

QString GoldenPath(const std::string& name) {
    return QStringLiteral(TASSIK_SOURCE_DIR "/tests/golden/") + QString::fromStdString(name) +
           QStringLiteral(".png");
}

// Pixels may differ a little between builds of the font rasteriser, never more.
constexpr int kChannelTolerance = 8;
constexpr int kMaxOffPixels = 24;

::testing::AssertionResult MatchesGolden(const QImage& actual, const std::string& name) {
    const QString path = GoldenPath(name);
    const QImage shown = actual.convertToFormat(QImage::Format_RGB32);
    if (Updating()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!shown.save(path))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess() << "wrote " << path.toStdString();
    }
    const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
    // Keep what was painted next to the build, for a look when the comparison fails.
    const QString keep = QDir::current().filePath(QStringLiteral("golden-actual/") +
                                                  QString::fromStdString(name) + ".png");
    if (golden.isNull()) {
        return ::testing::AssertionFailure()
               << "no reference picture " << path.toStdString()
               << "; write it with TASSIK_UPDATE_GOLDEN=1 and look at it";
    }
    if (golden.size() != shown.size()) {
        return ::testing::AssertionFailure()
               << name << ": size " << shown.width() << "x" << shown.height() << ", reference "
               << golden.width() << "x" << golden.height();
    }
    int off = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = golden.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > kChannelTolerance ||
                std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
                std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance) {
                ++off;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (off > kMaxOffPixels) {
        QDir().mkpath(QFileInfo(keep).absolutePath());
        shown.save(keep);
        return ::testing::AssertionFailure()
               << name << ": " << off << " pixels differ, within " << where.x() << "," << where.y()
               << " " << where.width() << "x" << where.height() << "; painted "
               << keep.toStdString();
    }
    return ::testing::AssertionSuccess();
}

class Golden : public ::testing::Test {
  protected:
    void SetUp() override {
        // Text in the pictures is only comparable when the real font is there.
        const QFontInfo info(ui::qt::FontFor(ui::Font{}));
        ASSERT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    }
    QImage Paint() { return renderer.Render(program.f()); }

    testing_support::Program program;
    ui::qt::Renderer renderer;
};

TEST_F(Golden, TitleScreen) {
    const QImage fresh = Paint();
    EXPECT_EQ(fresh.size(), QSize(512, 384));
    EXPECT_TRUE(MatchesGolden(fresh, "title"));
    // The frame loop runs on the title screen but changes nothing one can see.
    program.Frames(3);
    EXPECT_EQ(Paint(), fresh);
}

struct LevelCase {
    const char* golden;
    ui::MenuItem hosti::TForce::*item;
    int level;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.golden;
}

class GoldenLevel : public Golden, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GoldenLevel, FirstFrame) {
    const LevelCase& c = GetParam();
    program.Click(program.f().*c.item);
    ASSERT_EQ(program.gs().level, c.level);
    ASSERT_TRUE(program.gs().game_on);
    program.Frame();
    // The first frame lets the first enemy out of the first hole: it stands on `kolo` in the
    // picture. A fresh program always starts the hole rotation there.
    EXPECT_EQ(program.gs().enemies_spawned, 1);
    EXPECT_EQ(program.f().enemy[1].Left, program.f().kolo[1].Left + 5);
    EXPECT_TRUE(MatchesGolden(Paint(), c.golden));
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenLevel,
                         ::testing::Values(LevelCase{"level1", &hosti::TForce::NewGame1, 1},
                                           LevelCase{"level2", &hosti::TForce::Level21, 2},
                                           LevelCase{"level3", &hosti::TForce::Level31, 3},
                                           LevelCase{"level4", &hosti::TForce::Level41, 4},
                                           LevelCase{"level5", &hosti::TForce::Level51, 5}),
                         [](const auto& info) { return std::string(info.param.golden); });

TEST_F(Golden, ClosingScreen) {
    program.Click(program.f().Level51);
    hosti::ShowTheEnd(program.g());
    program.Frame();
    EXPECT_FALSE(program.gs().game_on);
    EXPECT_TRUE(MatchesGolden(Paint(), "end"));
}

TEST_F(Golden, TitleScreenAtTwiceTheSizeIsNearestNeighbour) {
    ui::qt::Shell shell;
    shell.AddMainWindow(program.f());
    program.Click(program.f().size2x);
    shell.Mirror();
    shell.RunFrame();
    QWidget* view = shell.view(program.f());
    ASSERT_EQ(view->size(), QSize(1024, 768));
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1024, 768));

    const QImage& client = shell.picture(program.f());
    int uneven = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            uneven += shown.pixel(x, y) != client.pixel(x / 2, y / 2);
    EXPECT_EQ(uneven, 0) << "every 2x2 block shows one game pixel";
    EXPECT_TRUE(MatchesGolden(shown, "title_2x"));
}

}  // namespace
