/*
 * Tests the wx-backed ports. Message-box type flags must turn into wx dialog styles, and dialog
 * results must turn back into answers. A reported error must be shown in a modal error window, and
 * clipboard formats, text and dropped file lists must round-trip through the desktop clipboard.
 * The progress window created while the ports are installed must be a real shown window that
 * Escape cancels. Tests that need the ports call InstallGuiPorts first and RemoveGuiPorts at the
 * end.
 */
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "controls/GuiPorts.h"
#include "controls/MemoEdit.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/WxClipboard.h"
#include "controls/WxUserInterface.h"
#include "foundation/desktop/ClipboardFunctions.h"
#include "foundation/desktop/ProgressWindow.h"
#include "foundation/desktop/ShellServices.h"
#include "shell/views/FehlerFenster_Dialog.h"

TEST(WxUserInterfaceTest, MessageBoxTypesBecomeDialogStyles)
{
    struct Case
    {
        UINT type;
        long style;
    };
    // The default button follows MB_DEFBUTTON: the second of OK/Cancel is Cancel, the second of
    // Yes/No is No, and the third of Yes/No/Cancel is Cancel. Without it Yes is the default, and
    // without an icon flag the style gets wxICON_NONE.
    const Case cases[] = {
        {MB_OK, wxOK | wxICON_NONE},
        {MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING},
        {MB_YESNO | MB_ICONQUESTION, wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION},
        {MB_YESNO | MB_DEFBUTTON2, wxYES_NO | wxNO_DEFAULT | wxICON_NONE},
        {MB_YESNOCANCEL | MB_ICONERROR | MB_DEFBUTTON3, wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_ERROR},
        {MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_INFORMATION},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWxUserInterface::MessageDialogStyle(c.type), c.style) << std::hex << c.type;

    EXPECT_EQ(CWxUserInterface::AnswerFromDialogResult(wxID_YES), IDYES);
    EXPECT_EQ(CWxUserInterface::AnswerFromDialogResult(wxID_NO), IDNO);
    EXPECT_EQ(CWxUserInterface::AnswerFromDialogResult(wxID_CANCEL), IDCANCEL);
    EXPECT_EQ(CWxUserInterface::AnswerFromDialogResult(wxID_OK), IDOK);
}

TEST(WxUserInterfaceTest, ReportErrorShowsTheRecordModallyAndReturnsOne)
{
    // With an empty description the detail text moves into the description. The severity defaults
    // to 5, and a time stamp is filled in.
    const CErrorRecord onlyDetail = MakeErrorRecord("", "Datei fehlt", 1);
    EXPECT_EQ(onlyDetail.description, "Datei fehlt");
    EXPECT_EQ(onlyDetail.detail, "");
    EXPECT_EQ(onlyDetail.kind, 1);
    EXPECT_EQ(onlyDetail.severity, 5);
    EXPECT_FALSE(onlyDetail.stamp.IsEmpty());

    InstallGuiPorts();
    wxString shownStamp;
    wxString shownDescription;
    wxString shownTitle;
    // Closes the error window from inside its own loop, after reading what it shows.
    wxTheApp->CallAfter(
        [&]
        {
            for (wxWindow* window : wxTopLevelWindows)
            {
                auto* dialog = dynamic_cast<CFehlerFenster_Dialog*>(window);
                // Only the modal error window is read and closed; other top-level windows, such as
                // the test frames, are passed by.
                if (!dialog || !dialog->IsModal())
                    continue;
                shownStamp = dialog->GetTimeEdit()->GetValue();
                shownDescription = dialog->GetDescriptionEdit()->GetValue();
                shownTitle = dialog->GetTitle();
                dialog->OnOK();
            }
        });
    // ReportError blocks in the dialog's modal loop. The CallAfter lambda runs from that loop and
    // ends it with OnOK, so the call can return 1.
    EXPECT_EQ(ReportError("Eingabe mit maximal 5 Zeichen", "Feld Name", 1), 1);
    RemoveGuiPorts();
    EXPECT_EQ(shownDescription, "Eingabe mit maximal 5 Zeichen");
    EXPECT_EQ(shownTitle, "Feld Name");
    EXPECT_TRUE(shownStamp.Contains(":")) << "date and time of the report";
}

TEST(WxClipboardTest, FormatsRoundTripThroughTheDesktopClipboard)
{
    CWxClipboard clipboard;
    clipboard.Empty();
    const std::vector<BYTE> archive = {1, 0, 0, 0, 0xFF, 'F'};
    ASSERT_TRUE(clipboard.SetData("Folder", archive));
    const std::string text = "Müller;Straße";
    std::vector<BYTE> textBytes(text.begin(), text.end());
    textBytes.push_back(0);
    ASSERT_TRUE(clipboard.SetData(kClipboardFormatText, textBytes));

    // Both formats are offered together.
    EXPECT_EQ(clipboard.GetData("Folder"), archive);
    EXPECT_EQ(clipboard.GetData(kClipboardFormatText), textBytes);
    EXPECT_TRUE(HasClipboardFormat(clipboard, "Folder"));
    // Format names are matched case-sensitively, and an absent format gives an empty optional
    // rather than empty bytes.
    EXPECT_FALSE(HasClipboardFormat(clipboard, "folder"));
    EXPECT_FALSE(clipboard.GetData("AsciiTable").has_value());

    CStringArray files;
    files.Add("/tmp/a.txt");
    files.Add("/tmp/b c.txt");
    ASSERT_TRUE(PutDroppedFiles(files, clipboard));
    CStringArray dropped;
    EXPECT_TRUE(GetDroppedFiles(clipboard, dropped));
    EXPECT_EQ(dropped, files);

    clipboard.Empty();
    EXPECT_FALSE(clipboard.IsFormatAvailable("Folder"));
    EXPECT_TRUE(clipboard.EnumFormats().empty());
    // SetData refuses these two raw bytes for the file-drop format, whereas PutDroppedFiles above
    // stored a whole list.
    EXPECT_FALSE(clipboard.SetData(kClipboardFormatFileDrop, {1, 2}));
}

TEST(GuiPortsTest, TheModelsProgressWindowIsARealOne)
{
    InstallGuiPorts();
    {
        std::unique_ptr<IProgressWindow> progress = CreateProgressWindow("Ordner einlesen");
        progress->SetRange(0, 10, 1);
        progress->StepIt();
        bool shown = false;
        for (wxWindow* window : wxTopLevelWindows)
        {
            const auto* frame = dynamic_cast<wxTopLevelWindow*>(window);
            // After SetRange(0, 10, 1) and one StepIt, the shown window's title is the caption
            // followed by "[10]".
            shown = shown || (frame && frame->IsShown() && frame->GetTitle() == "Ordner einlesen [10]");
        }
        EXPECT_TRUE(shown);
        wxKeyEvent escape(wxEVT_CHAR);
        escape.m_keyCode = WXK_ESCAPE;
        wxPostEvent(wxTheApp, escape);
        // The posted Escape reaches the window only when PeekAndPump dispatches pending events,
        // and that is when the cancel is recorded.
        progress->PeekAndPump(TRUE);
        EXPECT_TRUE(progress->IsCancelled());
    }
    RemoveGuiPorts();
    // With the ports removed, CreateProgressWindow still returns a usable window that reports no
    // cancel.
    EXPECT_FALSE(CreateProgressWindow("still")->IsCancelled());
}
