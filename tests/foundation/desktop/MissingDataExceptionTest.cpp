/*
 * Checks that CMissingDataException keeps its text but reports nothing: with a scripted user
 * interface installed, ReportError returns 0 and no request reaches the interface, which is
 * restored afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/desktop/MissingDataException.h"
#include "platform/UserInterface.h"

TEST(MissingDataExceptionTest, ItsOwnReportShowsNothing)
{
    CScriptedUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    try
    {
        throw CMissingDataException("Dateiname fehlt");
    }
    catch (const CException& error)
    {
        EXPECT_EQ(error.ReportError(), 0);
        EXPECT_EQ(error.GetErrorText(), "Dateiname fehlt");
        EXPECT_TRUE(error.IsKindOf(RUNTIME_CLASS(CMissingDataException)));
    }
    EXPECT_TRUE(ui.Requests().empty());
    SetUserInterface(previous);

    // A default-constructed exception takes its text later through SetText.
    CMissingDataException empty;
    empty.SetText("Wert");
    EXPECT_EQ(empty.GetText(), "Wert");
}
