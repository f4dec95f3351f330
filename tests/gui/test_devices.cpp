// The look at the kernel's input devices that decides whether SDL is loaded for controllers.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/gui/scoped_env.h"
#include "ui/qt/devices.h"

namespace {

TEST(Devices, ControllerButtonsAreFoundInTheKernelsKeyCapabilities) {
    struct Case {
        const char* what;
        const char* capabilities;  // as /sys/class/input/eventN/device/capabilities/key has it
        bool controller;
    };
    const Case cases[] = {
        // BTN_SOUTH (0x130) up to BTN_THUMBR: bits 48 to 62 of the fifth word from the end.
        {"a game pad", "7cdb000000000000 0 0 0 0", true},
        // BTN_TRIGGER (0x120) alone: bit 32 of that word.
        {"a joystick's trigger", "100000000 0 0 0 0", true},
        {"a wheel's last gear button (0x13f)", "8000000000000000 0 0 0 0", true},
        // BTN_LEFT (0x110) and its neighbours, and a keyboard's keys: not a controller.
        {"a mouse", "1f0000 0 0 0 0", false},
        {"a keyboard", "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe", false},
        {"a device with no keys", "0", false},
        {"nothing", "", false},
        {"not hexadecimal", "zz 0 0 0 0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::qt::HasControllerButtons(c.capabilities), c.controller) << c.what;
}

namespace fs = std::filesystem;

// A folder of its own for a test, gone afterwards.
struct Scratch {
    fs::path root = fs::path(testing::TempDir()) /
                    ("tassik-devices-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
    void Put(const fs::path& file, const std::string& text = "") const {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
};

// The kernel's input classes as sysfs shows them: a controller among other devices is found;
// keyboards, mice and a bare folder are not controllers.
TEST(Devices, AControllerIsFoundAmongTheKernelsInputDevices) {
    Scratch sys;
    EXPECT_FALSE(ui::qt::MayControllerBeThere(sys.root.string())) << "no input device";
    sys.Put("event0/device/capabilities/key",
            "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe\n");
    sys.Put("event1/device/capabilities/key", "1f0000 0 0 0 0\n");
    sys.Put("mouse0/device/name", "a mouse");
    EXPECT_FALSE(ui::qt::MayControllerBeThere(sys.root.string())) << "a keyboard and a mouse";
    sys.Put("event7/device/capabilities/key", "7cdb000000000000 0 0 0 0\n");
    EXPECT_TRUE(ui::qt::MayControllerBeThere(sys.root.string())) << "a game pad";

    Scratch joydev;
    joydev.Put("js0/dev", "13:0\n");
    EXPECT_TRUE(ui::qt::MayControllerBeThere(joydev.root.string())) << "the joystick driver's node";
}

// With no sound server, device or setting, SDL is not worth loading; any one of them is.
TEST(Devices, ASoundDeviceMayBeThereWhereAServerADeviceOrASettingIs) {
    testing_support::ScopedEnv env;
    for (const char* name : {"SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE",
                             "JACK_DEFAULT_SERVER", "ALSA_CONFIG_PATH"})
        env.Unset(name);
    Scratch top;
    env.Set("XDG_RUNTIME_DIR", (top.root / "run/user/1000").string());
    env.Set("HOME", (top.root / "home").string());
    fs::create_directories(top.root / "run/user/1000");
    fs::create_directories(top.root / "home");
    fs::create_directories(top.root / "dev/input");
    EXPECT_FALSE(ui::qt::MaySoundDeviceBeThere(top.root.string()));

    // What is made, and what to take away again.
    const std::pair<const char*, const char*> places[] = {
        {"run/user/1000/pulse/native", "run/user/1000/pulse"},
        {"run/user/1000/pipewire-0", "run/user/1000/pipewire-0"},
        {"dev/snd/pcmC0D0p", "dev/snd"},
        {"etc/asound.conf", "etc"},
        {"home/.asoundrc", "home/.asoundrc"},
    };
    for (const auto& [place, made] : places) {
        top.Put(place);
        EXPECT_TRUE(ui::qt::MaySoundDeviceBeThere(top.root.string())) << place;
        fs::remove_all(top.root / made);
        ASSERT_FALSE(ui::qt::MaySoundDeviceBeThere(top.root.string())) << "without " << place;
    }
    env.Set("SDL_AUDIODRIVER", "disk");
    EXPECT_TRUE(ui::qt::MaySoundDeviceBeThere(top.root.string())) << "a driver named";
}

}  // namespace
