// The look at the kernel's input devices that decides whether SDL is loaded for controllers.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
