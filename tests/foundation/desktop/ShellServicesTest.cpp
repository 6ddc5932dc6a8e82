/*
 * Checks that ReportError hands its text and error kind to whichever user interface is installed,
 * returns 1 and leaves theNoUpdateFlag at zero.
 */
#include <gtest/gtest.h>

#include "foundation/desktop/ShellServices.h"
#include "platform/UserInterface.h"

namespace
{
TEST(ShellServicesTest, ReportErrorGoesToTheInstalledUserInterface)
{
    CScriptedUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    EXPECT_EQ(ReportError("Zu lang", "", 1), 1);
    SetUserInterface(previous);
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].kind, CScriptedUserInterface::RequestKind::reportError);
    EXPECT_EQ(ui.Requests()[0].text, "Zu lang");
    EXPECT_EQ(ui.Requests()[0].errorKind, 1);
    EXPECT_EQ(theNoUpdateFlag, 0);
}
}  // namespace
