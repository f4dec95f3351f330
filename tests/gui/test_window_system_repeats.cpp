// Telling the window system's repeats of held keys apart before Qt sees them: what is dropped
// and what goes on, event by event.

#include <gtest/gtest.h>

#include "ui/qt/window_system_repeats.h"

namespace {

using ui::qt::WindowSystemRepeats;

constexpr unsigned kLeft = 113, kCtrl = 37;

TEST(WindowSystemRepeats, RepeatsOfKeysTheShellRepeatsAreDroppedUntilTheRealRelease) {
    WindowSystemRepeats r;
    EXPECT_FALSE(r.Drop(true, kLeft));  // the press itself goes on to Qt
    EXPECT_FALSE(r.WasRepeat(kLeft));
    EXPECT_TRUE(r.Repeat(kLeft));
    EXPECT_TRUE(r.Drop(true, kLeft));
    EXPECT_TRUE(r.Drop(true, kLeft));
    // Another key going down and up in between ends nothing of Left's.
    EXPECT_FALSE(r.Drop(true, kCtrl));
    EXPECT_FALSE(r.Drop(false, kCtrl));
    EXPECT_TRUE(r.Drop(true, kLeft));
    EXPECT_FALSE(r.Drop(false, kLeft));  // the release goes on
    EXPECT_FALSE(r.Repeated(kLeft));
    // Pressed again, it is a press, not a repeat.
    EXPECT_FALSE(r.Drop(true, kLeft));
    EXPECT_FALSE(r.WasRepeat(kLeft));
}

TEST(WindowSystemRepeats, RepeatsOfOtherKeysGoOnAndAreKnownAsRepeats) {
    WindowSystemRepeats r;
    EXPECT_FALSE(r.Drop(true, kLeft));
    // Not taken over (a menu has the keyboard, or the game does not hold it): Qt sees the
    // repeats, and each is a repeat once, in the order they came.
    EXPECT_FALSE(r.Drop(true, kLeft));
    EXPECT_FALSE(r.Drop(true, kLeft));
    EXPECT_TRUE(r.WasRepeat(kLeft));
    EXPECT_TRUE(r.WasRepeat(kLeft));
    EXPECT_FALSE(r.WasRepeat(kLeft));
    // A repeat Qt never handed on is forgotten at the release.
    EXPECT_FALSE(r.Drop(true, kLeft));
    EXPECT_FALSE(r.Drop(false, kLeft));
    EXPECT_FALSE(r.WasRepeat(kLeft));
    // Only a key that is down can be taken over.
    EXPECT_FALSE(r.Repeat(kCtrl));
    EXPECT_FALSE(r.Drop(true, kCtrl));
    EXPECT_FALSE(r.Repeated(kCtrl));
}

TEST(WindowSystemRepeats, AfterTheGameLosesTheKeyboardTheStillHeldKeysRepeatThroughQt) {
    WindowSystemRepeats r;
    r.Drop(true, kLeft);
    r.Drop(true, kCtrl);
    ASSERT_TRUE(r.Repeat(kLeft));
    ASSERT_TRUE(r.Repeat(kCtrl));
    r.Clear();
    // The keys are still down: their next presses are repeats, for Qt to hand on.
    EXPECT_FALSE(r.Drop(true, kLeft));
    EXPECT_TRUE(r.WasRepeat(kLeft));
    EXPECT_FALSE(r.Repeated(kCtrl));
    // Taken over again, they are dropped again.
    EXPECT_TRUE(r.Repeat(kLeft));
    EXPECT_TRUE(r.Drop(true, kLeft));
}

}  // namespace
