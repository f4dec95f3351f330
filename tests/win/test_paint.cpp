// The Windows shell's painting held against the reference pictures in tests/golden/: the
// same frames the desktop's golden tests paint, through the shared painter with this shell's
// pictures (WIC, from the executable's resources) and letters (GDI, one-bit Liberation Sans),
// and the 2x enlargement through StretchDIBits as the window shows it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The game's headers before the window system's, whose VK_ macros would eat the game's names
// of the same keys.
#include "hosti/levels.h"
#include "tests/core/program_fixture.h"
// clang-format off
#include <windows.h>
#include "ui/win32/paint.h"
// clang-format on

namespace {

using ui::win32::Image32;

// As the desktop's golden tests: pixels may differ a little between font rasterisers, never
// more.
constexpr int kChannelTolerance = 8;
constexpr int kMaxOffPixels = 24;

bool ReadGolden(const std::string& name, Image32& out) {
    std::ifstream in(TASSIK_SOURCE_DIR "/tests/golden/" + name + ".png", std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    return !data.empty() && ui::win32::DecodePng(data.data(), data.size(), out);
}

// What was painted, kept beside the build for a look when a comparison fails.
void Keep(const Image32& image, const std::string& name) {
    CreateDirectoryW(L"golden-actual-win", nullptr);
    std::ofstream out("golden-actual-win/" + name + ".bmp", std::ios::binary);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = image.width;
    info.biHeight = -image.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD bytes = static_cast<DWORD>(image.pixels.size() * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + bytes;
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(image.pixels.data()), bytes);
}

::testing::AssertionResult MatchesGolden(const Image32& shown, const std::string& name) {
    Image32 golden;
    if (!ReadGolden(name, golden))
        return ::testing::AssertionFailure() << "cannot read the reference picture " << name;
    if (golden.width != shown.width || golden.height != shown.height) {
        return ::testing::AssertionFailure()
               << name << ": size " << shown.width << "x" << shown.height << ", reference "
               << golden.width << "x" << golden.height;
    }
    int off = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        const std::uint32_t a = shown.pixels[i], b = golden.pixels[i];
        for (int shift = 0; shift < 24; shift += 8) {
            const int d =
                static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            if (std::abs(d) > kChannelTolerance) {
                ++off;
                break;
            }
        }
    }
    std::printf("%s: %d pixels beyond the tolerance\n", name.c_str(), off);
    if (off > kMaxOffPixels) {
        Keep(shown, name);
        return ::testing::AssertionFailure()
               << name << ": " << off << " pixels differ; painted golden-actual-win/" << name
               << ".bmp";
    }
    return ::testing::AssertionSuccess();
}

class WinGolden : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { fonts_ = ui::win32::LoadFonts(); }
    void SetUp() override {
        // Text in the pictures is only comparable when the real font is there.
        ASSERT_EQ(fonts_, 2) << "Liberation Sans is missing from the resources";
    }
    Image32 Paint() {
        Image32 image;
        painter.Paint(program.f(), image);
        return image;
    }

    static int fonts_;
    testing_support::Program program;
    ui::win32::Painter painter;
};
int WinGolden::fonts_ = 0;

TEST_F(WinGolden, TitleScreen) {
    const Image32 fresh = Paint();
    EXPECT_EQ(fresh.width, 512);
    EXPECT_EQ(fresh.height, 384);
    EXPECT_TRUE(MatchesGolden(fresh, "title"));
}

TEST_F(WinGolden, EveryLevelsFirstFrameAndTheClosingScreen) {
    struct Case {
        const char* golden;
        ui::MenuItem hosti::TForce::*item;
        int level;
    };
    for (const Case& c :
         {Case{"level1", &hosti::TForce::NewGame1, 1}, Case{"level2", &hosti::TForce::Level21, 2},
          Case{"level3", &hosti::TForce::Level31, 3}, Case{"level4", &hosti::TForce::Level41, 4},
          Case{"level5", &hosti::TForce::Level51, 5}}) {
        testing_support::Program p;
        ui::win32::Painter fresh;
        p.Click(p.f().*c.item);
        ASSERT_EQ(p.gs().level, c.level);
        p.Frame();
        Image32 image;
        fresh.Paint(p.f(), image);
        EXPECT_TRUE(MatchesGolden(image, c.golden));
    }
    program.Click(program.f().Level51);
    hosti::ShowTheEnd(program.g());
    program.Frame();
    EXPECT_FALSE(program.gs().game_on);
    EXPECT_TRUE(MatchesGolden(Paint(), "end"));
}

// The window shows the picture through StretchDIBits at the chosen zoom: here into a bitmap
// of twice the size, as the 2x window's client area gets it.
TEST_F(WinGolden, TitleScreenAtTwiceTheSizeIsWholePixelBlocks) {
    const Image32 client = Paint();
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 1024;
    bmi.bmiHeader.biHeight = -768;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(dib, nullptr);
    HGDIOBJ old = SelectObject(dc, dib);
    ui::win32::ShowEnlarged(dc, client, 2, 0, 0);
    GdiFlush();
    Image32 shown;
    shown.width = 1024;
    shown.height = 768;
    const auto* px = static_cast<const std::uint32_t*>(bits);
    shown.pixels.assign(px, px + 1024 * 768);
    SelectObject(dc, old);
    DeleteObject(dib);
    DeleteDC(dc);

    int uneven = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            uneven += (shown.pixels[y * 1024 + x] & 0xFFFFFF) !=
                      (client.pixels[(y / 2) * 512 + x / 2] & 0xFFFFFF);
    EXPECT_EQ(uneven, 0) << "every 2x2 block shows one game pixel";
    EXPECT_TRUE(MatchesGolden(shown, "title_2x"));
}

}  // namespace
