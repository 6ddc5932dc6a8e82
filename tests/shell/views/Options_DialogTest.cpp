#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/notebook.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/GuiPorts.h"
#include "platform/RegistryStore.h"
#include "shell/Options.h"
#include "shell/ProfileSettings.h"
#include "shell/views/Options_Dialog.h"
#include "support/ScreenShot.h"

namespace
{
class OptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSettings();
        // The dialog's own loop serves the window system through the installed ports.
        InstallGuiPorts();
    }
    void TearDown() override
    {
        RemoveGuiPorts();
        ClearSettings();
    }
    static void ClearSettings()
    {
        CRegistryStore::Default().DeleteKey(RegistryHive::CurrentUser, "Software\\Quorvel 1.9");
    }
};

// Runs the action inside the dialog's own loop once the dialog has taken its first real size.
void WhenOptionsDialogIsOpen(std::function<void(COptions_Dialog*)> action, int rounds = 2000)
{
    wxTheApp->CallAfter(
        [action, rounds]
        {
            for (wxWindow* window : wxTopLevelWindows)
            {
                auto* dialog = dynamic_cast<COptions_Dialog*>(window);
                if (dialog && dialog->IsShown() && (dialog->GetSizePassCount() >= 3 || rounds == 0))
                {
                    action(dialog);
                    return;
                }
            }
            if (rounds > 0)
                WhenOptionsDialogIsOpen(action, rounds - 1);
        });
}

CCheckBox* CheckOf(COptions_Dialog* dialog, int id)
{
    return dynamic_cast<CCheckBox*>(FindControl(dialog, id));
}

// Under a window manager wx learns the height of the title bar from the first window shown and gives it to every
// later window of the same kind from its creation on; the virtual display of the tests has no window manager.
// This teaches wx a title bar, as the main window does in the real program, and forgets it again at the end.
class WindowManagerTitleBar
{
public:
    explicit WindowManagerTitleBar(int height) { Teach(height); }
    ~WindowManagerTitleBar() { Teach(0); }
    WindowManagerTitleBar(const WindowManagerTitleBar&) = delete;
    WindowManagerTitleBar& operator=(const WindowManagerTitleBar&) = delete;

private:
    static void Teach(int height)
    {
        // The same kind of window as the program's dialogs: a caption and a sizing border.
        auto* teacher = new wxDialog(nullptr, wxID_ANY, "Lehrer", wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        wxTopLevelWindowGTK::DecorSize decor;
        decor.top = height;
        teacher->GTKUpdateDecorSize(decor);
        teacher->Destroy();
    }
};

TEST(OptionsDialogSizeTest, SizingKeepsTheLayoutsLimits)
{
    struct Case
    {
        int cx, cy, minW, maxW, minH, maxH;
        wxSize expected;
    };
    const Case cases[] = {
        // Height 0 asks for the middle of the limits, at most 1000 x 600.
        {0, 0, 200, 400, 100, 200, {300, 150}},
        {0, 0, 200, 9999, 100, 9999, {1000, 600}},
        // A minimum width above 1000 still gives 1000 on a sizing with height 0 ...
        {0, 0, 1200, 9999, 100, 200, {1000, 150}},
        // ... and the minimum on a later sizing with a real height.
        {1000, 150, 1200, 9999, 100, 200, {1200, 150}},
        {5000, 50, 200, 400, 100, 200, {400, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COptions_Dialog::ComputeClientSize(c.cx, c.cy, c.minW, c.maxW, c.minH, c.maxH), c.expected)
            << c.cx << "x" << c.cy << " min " << c.minW;
}

TEST_F(OptionsDialogTest, OkAppliesTheBoxesAndCancelChangesNothing)
{
    COptions options;
    options.Load();
    bool bothCleared = false;
    wxRect autoRect;
    WhenOptionsDialogIsOpen(
        [&](COptions_Dialog* dialog)
        {
            bothCleared = !CheckOf(dialog, 1001)->GetCheck() && !CheckOf(dialog, 1003)->GetCheck();
            autoRect = CheckOf(dialog, 1001)->GetRect();
            qvtest::SaveWindowShot(dialog, "options_dialog");
            CheckOf(dialog, 1003)->SetCheck(1);
            dialog->OnOK();
        });
    ASSERT_TRUE(ShowOptionsDialog(&options, nullptr));
    EXPECT_TRUE(bothCleared) << "a fresh registry shows both boxes cleared";
    // Margin 12, a space of 8, then the page 8 in from the tab control's left and 26 below its top.
    EXPECT_EQ(autoRect.GetPosition(), wxPoint(20, 46));
    EXPECT_EQ(autoRect.GetHeight(), 20);
    EXPECT_FALSE(options.GetAutomatischStarten());
    EXPECT_TRUE(options.GetWebviewerVerwenden());

    WhenOptionsDialogIsOpen(
        [](COptions_Dialog* dialog)
        {
            CheckOf(dialog, 1001)->SetCheck(1);
            dialog->OnCancel();
        });
    EXPECT_FALSE(ShowOptionsDialog(&options, nullptr));
    EXPECT_FALSE(options.GetAutomatischStarten());
}

TEST_F(OptionsDialogTest, AnUnchangedDialogKeepsTheValueSwitchedOnInMemory)
{
    COptions options;
    options.Load();
    // The ribbon's check box turns automatic conversion on without saving.
    options.SetAutomatischStarten(TRUE);
    WhenOptionsDialogIsOpen([](COptions_Dialog* dialog) { dialog->OnOK(); });
    ASSERT_TRUE(ShowOptionsDialog(&options, nullptr));
    options.Save();
    EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), "Y");
    EXPECT_EQ(GetProfileString("COptions", "Microsoft_Webviewer_verwenden", ""), "N");
    EXPECT_EQ(GetProfileInt("COptions", "Schriftgrose_Berichtvorschau", 0), 12);
}
TEST_F(OptionsDialogTest, OpensUnderATitleBarTallerThanItsFirstSize)
{
    // The dialog starts from a provisional size before its layout sizes it; taken as the size of the whole
    // window it left no room below a title bar of this height, which the toolkit reports as a critical.
    const WindowManagerTitleBar titleBar(37);
    COptions options;
    options.Load();
    wxSize client;
    WhenOptionsDialogIsOpen(
        [&](COptions_Dialog* dialog)
        {
            client = dialog->GetClientSize();
            dialog->OnOK();
        });
    ASSERT_TRUE(ShowOptionsDialog(&options, nullptr));
    EXPECT_GT(client.GetHeight(), 0);
}
}  // namespace
