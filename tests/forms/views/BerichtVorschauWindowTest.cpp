/*
 * Tests the report preview view inside a project window. A test folder type, registered under the
 * file tag "TestBerichtOrdner", answers the report set-up request with the title and three fixed
 * lines, so the preview has known text. The fixture writes a two-folder project, opens it, finds
 * the preview in the second folder's input tables and expands that folder. It installs a scripted
 * user interface and a preview height of 12, and TearDown restores both and empties the clipboard.
 * The tests cover the memo, copying, the font buttons, PDF printing, the print preview and
 * reloading the memo.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/print.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/MemoEdit.h"
#include "forms/Bericht_Vorschau.h"
#include "forms/Formularlayout.h"
#include "forms/PreviewFont.h"
#include "forms/Setup_Bericht.h"
#include "forms/views/Bericht_Vorschau_Dialog.h"
#include "model/EntryFields.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"
#include "platform/Clipboard.h"
#include "platform/UserInterface.h"
#include "report/Bericht.h"
#include "shell/Options.h"
#include "shell/Registrations.h"
#include "shell/views/ProjectWindowFixture.h"
#include "support/PrintPreviewSupport.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

// A folder that answers the report set-up of the previews below it: the title, then three lines.
class CTestBerichtOrdner : public CFolder
{
    DECLARE_SERIAL(CTestBerichtOrdner)

public:
    // Only a CSetup_Bericht request is answered here, and it ends with TRUE. The report receives
    // four lines: the title, then the two monthly lines and the sum. Every other request goes on
    // to CFolder.
    BOOL AcceptToTop(CToTop* request) override
    {
        if (auto* setup = AsVisitor<CSetup_Bericht>(request))
        {
            CBericht* report = setup->GetBericht();
            report->AddText(setup->GetTitel(), 0, 0, 0);
            for (const char* line : {"Umsatz Januar: 1.200,00", "Umsatz Februar: 980,50", "Summe: 2.180,50"})
                report->AddText(line, 0, 0, 0);
            return TRUE;
        }
        return CFolder::AcceptToTop(request);
    }
    // The previews stand in the table list, which a plain folder keeps for tables when it reads a project file.
    const EntryChildLists& GetChildLists() const override
    {
        // The lists are built once, on the first call, and are then shared by all instances. Each
        // of CFolder's child lists is copied with TakesAnyTypeFromXml.
        static const EntryChildLists lists = [this]
        {
            EntryChildLists open;
            for (const EntryChildList& list : CFolder::GetChildLists())
                open.push_back(list.TakesAnyTypeFromXml());
            return open;
        }();
        return lists;
    }
};

// Uses schema 1 with CFolder as the base. The registration maps the XML type name to this class
// and gives it CFolder's editor view.
IMPLEMENT_SERIAL(CTestBerichtOrdner, CFolder, 1)
REGISTER_TREE_ENTRY(CTestBerichtOrdner, .typeName = "TestBerichtOrdner", .editorView = "CFolder_Dialog");

namespace
{
// Folder 0 is a form layout and folder 1 is the test folder holding the preview. SetUp relies on
// this order through GetAt(1).
const char* const kPreviewProject =
    "<?xml version=\"1.0\" ?>\n"
    "<Root><Projekt><Projektname>Berichte</Projektname>"
    "<Folder TypeOf=\"Formularlayout\"><Bezeichnung>Briefbogen</Bezeichnung></Folder>"
    "<Folder TypeOf=\"TestBerichtOrdner\"><Name>Auswertungen</Name>"
    "<AsciiTable TypeOf=\"Bericht_Vorschau\"/></Folder>"
    "</Projekt></Root>\n";

class BerichtVorschauWindowTest : public projecttest::ProjectWindowFixture
{
protected:
    void SetUp() override
    {
        RegisterClipboardFormats();
        m_previousUi = SetUserInterface(&ui);
        m_previousHeight = theOptions.GetSchriftgrose();
        // A start height of 12 fixes where the font-button presses begin. The previous height is
        // put back in TearDown.
        theOptions.SetSchriftgrose(12);
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        const std::string path = (temp.Path() / "berichte.quorv").string();
        qvtest::WriteFile(path, kPreviewProject);
        ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
        auto* folder = DynamicDownCast<CFolder>(document->GetProjekt()->GetFolders()->GetAt(1));
        ASSERT_NE(folder, nullptr);
        preview = DynamicDownCast<CBericht_Vorschau>(folder->GetInputTables()->GetAt(0));
        ASSERT_NE(preview, nullptr);
        OpenWindow();
        tree->Expand(Item(folder));
    }

    void TearDown() override
    {
        CloseWindow();
        SetUserInterface(m_previousUi);
        theOptions.SetSchriftgrose(m_previousHeight);
        // The clipboard is emptied so that copied report data does not carry over into the next
        // test.
        GetClipboard().Empty();
    }

    static void Press(wxButton* button)
    {
        // The button event is processed on the button itself, with no mouse, so the view's handler
        // runs at once.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    qvtest::TempDir temp;
    CScriptedUserInterface ui;
    CBericht_Vorschau* preview = nullptr;

private:
    IUserInterface* m_previousUi = nullptr;
    int m_previousHeight = 12;
};

TEST_F(BerichtVorschauWindowTest, SelectingShowsTheReportWhichTheButtonsCopyAndResize)
{
    EXPECT_EQ(preview->GetTreeLabel(), "Bericht Vorschau");
    tree->SelectItem(Item(preview));
    auto* view = dynamic_cast<CBericht_Vorschau_Dialog*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetReport(), preview->GetBericht());
    const std::string shown = view->GetMemo()->GetValue().utf8_string();
    // Finding both the title and the last line in the memo shows that the view's text comes from
    // the report the test folder filled.
    EXPECT_NE(shown.find("Bericht Vorschau"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Summe: 2.180,50"), std::string::npos) << shown;

    Press(dynamic_cast<wxButton*>(view->GetDlgItem(CBericht_Vorschau_Dialog::kCopyReport)));
    COleDataObject clipboard;
    clipboard.AttachClipboard();
    // The copy must offer plain text that ends in a NUL, with the last report line ending in a
    // line feed before it. It must also offer a rich text format.
    std::optional<std::vector<BYTE>> text = clipboard.GetData("CF_TEXT");
    ASSERT_TRUE(text.has_value());
    const std::string copied(text->begin(), text->end());
    EXPECT_EQ(copied.back(), '\0');
    EXPECT_EQ(copied.substr(copied.size() - 2), std::string("\n") + '\0') << "the last line ends with a line feed too";
    EXPECT_NE(copied.find("Umsatz Januar: 1.200,00\n"), std::string::npos);
    EXPECT_TRUE(clipboard.IsDataAvailable("Rich Text Format"));

    auto* smaller = dynamic_cast<wxButton*>(view->GetDlgItem(CBericht_Vorschau_Dialog::kFontSmaller));
    // With a step of 2, six presses from 12 would reach 0, but the height is held at the lower
    // bound of 6. Four presses of the larger button then give 6 + 4 × 2 = 14.
    for (int press = 0; press < 6; ++press)
        Press(smaller);
    EXPECT_EQ(GetPreviewFontHeight(), kMinPreviewFontHeight);
    for (int press = 0; press < 4; ++press)
        Press(dynamic_cast<wxButton*>(view->GetDlgItem(CBericht_Vorschau_Dialog::kFontLarger)));
    EXPECT_EQ(theOptions.GetSchriftgrose(), 14);
    qvtest::SaveWindowShot(frame, "report_preview_view");
}

TEST_F(BerichtVorschauWindowTest, TheReportPrintsIntoAPdfAndShowsInThePrintPreview)
{
    tree->SelectItem(Item(preview));
    auto* view = dynamic_cast<CBericht_Vorschau_Dialog*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    const std::string pdf = (temp.Path() / "bericht.pdf").string();
    ASSERT_TRUE(view->PrintToPdf(pdf.c_str()));
    // The PDF's text is extracted by the pdftotext program at /usr/bin, which must be installed
    // for this check.
    const qvtest::ProcessResult text = qvtest::RunProgram("/usr/bin/pdftotext", {pdf, "-"}, temp.Path());
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Umsatz Februar"), std::string::npos) << text.out;

    wxPrintPreview* printPreview = view->ShowPrintPreview();
    ASSERT_NE(printPreview, nullptr);
    // LetPreviewRender waits until the preview is idle. The report's four lines must fit on a
    // single page.
    ASSERT_TRUE(qvtest::LetPreviewRender(*printPreview)) << "the preview never became idle";
    EXPECT_EQ(printPreview->GetMaxPage(), 1);
    // Idle processing after Close lets the toolkit destroy the preview frame before the fixture
    // tears down.
    printPreview->GetFrame()->Close(true);
    wxTheApp->ProcessIdle();
}

TEST_F(BerichtVorschauWindowTest, AMemoWithTextKeepsItWhenLoadedAgain)
{
    tree->SelectItem(Item(preview));
    auto* view = dynamic_cast<CBericht_Vorschau_Dialog*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    // ChangeValue sets the memo without an edit event. ExchangeData(FALSE) loads the entry into
    // the controls, and the typed note must still be shown afterwards.
    view->GetMemo()->ChangeValue("eigene Notiz");
    view->ExchangeData(FALSE);
    EXPECT_EQ(view->GetMemo()->GetValue(), wxString::FromUTF8("eigene Notiz"));
}
}  // namespace
