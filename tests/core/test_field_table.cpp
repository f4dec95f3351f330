// The {field, value} tables other tests are written in: a row that names nothing, or holds
// another value, must fail, or a table could pass without checking anything.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "field_table.h"
#include "program_fixture.h"

namespace {

using testing_support::ExpectFields;
using testing_support::Read;
using testing_support::SetFields;

TEST(FieldTable, ReadsTheStateTheElementsTheMenusAndTheTimers) {
    testing_support::Program p;
    p.f().mies.Left = 77;
    // Only slot 4 is changed, so slot 5 still reading 1 shows that the index in the name picks the
    // element. Flags read as the numbers 0 and 1.
    p.gs().enemy_dead[4] = false;
    EXPECT_EQ(Read(p.g(), "enemy_dead[4]")->number, 0);
    EXPECT_EQ(Read(p.g(), "enemy_dead[5]")->number, 1);
    EXPECT_EQ(Read(p.g(), "mies.Left")->number, 77);
    EXPECT_EQ(Read(p.g(), "nimi.Caption")->text, "TASSIK");
    EXPECT_EQ(Read(p.g(), "alkukuv.picture")->text, "alkukuv");
    EXPECT_EQ(Read(p.g(), "English1.Checked")->number, 1);
    EXPECT_EQ(Read(p.g(), "kuoriain.Enabled")->number, 0);
    // A pointer to a sprite reads as the name of that sprite.
    EXPECT_EQ(Read(p.g(), "enemy_target")->text, "mies");

    // The results are checked on the structs themselves, not through Read, so a name that both
    // functions resolved wrongly could not pass unnoticed.
    SetFields(p.g(), {{"level", 3}, {"koppis.Visible", true}, {"voitetut.Caption", "x"}});
    EXPECT_EQ(p.gs().level, 3);
    EXPECT_TRUE(p.f().koppis.Visible);
    EXPECT_EQ(p.f().voitetut.Caption, "x");
}

TEST(FieldTable, AMisspeltOrWrongRowFails) {
    testing_support::Program p;
    // EXPECT_NONFATAL_FAILURE passes only if its statement raises exactly one non-fatal failure
    // containing the given text.
    EXPECT_NONFATAL_FAILURE(ExpectFields(p.g(), {{"levle", 0}}), "no field levle");
    EXPECT_NONFATAL_FAILURE(ExpectFields(p.g(), {{"mies.Lefft", 268}}), "no field mies.Lefft");
    // An index outside the array must be reported like an unknown name.
    EXPECT_NONFATAL_FAILURE(ExpectFields(p.g(), {{"enemy_dead[13]", true}}), "no field");
    EXPECT_NONFATAL_FAILURE(ExpectFields(p.g(), {{"mies.Left", 269}}), "mies.Left");
    // Text given for a numeric field must fail, even when it spells a number.
    EXPECT_NONFATAL_FAILURE(ExpectFields(p.g(), {{"mies.Left", "268"}}), "mies.Left");
    // The target can be read by name but not set by one.
    EXPECT_NONFATAL_FAILURE(SetFields(p.g(), {{"enemy_target", "koppis"}}), "cannot set");
    EXPECT_NONFATAL_FAILURE(SetFields(p.g(), {{"mies.Left", "left"}}), "cannot set");
}

}  // namespace
