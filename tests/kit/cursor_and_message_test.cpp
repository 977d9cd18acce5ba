// The busy cursor and the plain message box go through the installed services.
#include "kit/cursor_and_message.h"

#include "support/league_fixture.h"

namespace {

class CursorAndMessage : public LeagueTest {};

TEST_F(CursorAndMessage, ShowMessageIsAPlainTaskModalOkBoxWithoutCaption) {
    // The expected text is just the beginning of the message, so the full text is compared
    // separately through Shown.
    services.ExpectBox(kit::IdOk, "CANNOT DROP");
    ShowMessage("CANNOT DROP THIS TEAM");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "CANNOT DROP THIS TEAM");
    EXPECT_EQ(services.Shown[0].Caption, "");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbTaskModal);
}

TEST_F(CursorAndMessage, BusyCursorSwitchesThroughTheServices) {
    // The calls give nothing back, so the test reads the flag the services keep after each one.
    BusyCursorOn();
    EXPECT_TRUE(services.BusyCursor);
    BusyCursorOff();
    EXPECT_FALSE(services.BusyCursor);
}

}  // namespace
