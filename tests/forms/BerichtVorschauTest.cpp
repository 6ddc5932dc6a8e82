/*
 * Tests the report preview form entry: its default names, reading archived versions 2 and 3,
 * reset, XML output, page properties and placeholders, and rebuilding its report through a request
 * to its ancestors. It also covers clipboard text and RTF and which context commands it accepts.
 * CReportingFolder serves as the ancestor: it answers the report set-up request with the preview's
 * title and a second line, and counts its answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/Bericht_Vorschau.h"
#include "forms/FormTestSupport.h"
#include "forms/Setup_Bericht.h"
#include "model/DataNote.h"
#include "model/MainWindowCommands.h"
#include "model/ModelFixtures.h"
#include "model/VisitorCast.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"
#include "report/Bericht.h"

using formstest::ArchiveBytes;
using formstest::BytesOf;
using formstest::ReadInto;

namespace
{
// A test ancestor that answers the set-up request with two lines of text under the preview's title.
class CReportingFolder : public modeltest::CTestFolder
{
public:
    // Only set-up requests are answered here. Any other request goes to the base folder.
    BOOL AcceptToTop(CToTop* request) override
    {
        if (auto* setup = AsVisitor<CSetup_Bericht>(request))
        {
            ++answered;
            setup->GetBericht()->AddText(setup->GetTitel(), 0, 0, 0);
            setup->GetBericht()->AddText("Zeile zwei", 0, 0, 0);
            return TRUE;
        }
        return CTestFolder::AcceptToTop(request);
    }
    int answered = 0;
};

CBericht_Vorschau* AddPreview(CReportingFolder& folder)
{
    auto* preview = new CBericht_Vorschau;
    // The preview is added to the folder's list, which makes the folder its ancestor for set-up
    // requests.
    preview->AddToList(&folder.m_pLeft, &folder, FALSE);
    return preview;
}

TEST(BerichtVorschau, DefaultsArchiveVersionsAndReset)
{
    CBericht_Vorschau preview;
    EXPECT_EQ(preview.GetTreeLabel(), "Bericht Vorschau");
    EXPECT_EQ(preview.GetTypeName(), "Bericht_Vorschau");
    EXPECT_EQ(preview.GetDisplayTypeName(), "Bericht Vorschau");
    EXPECT_EQ(preview.GetHelpPage(), "FormCBericht_Vorschau.htm");
    EXPECT_EQ(preview.GetFormViewClass(), "CBericht_Vorschau_Dialog");
    ASSERT_NE(preview.GetBericht(), nullptr);
    // "-" is the answer when no data note is set.
    EXPECT_EQ(preview.GetProperty("DataNoteId"), "-");

    // Each stream holds a version, a null object and an old title. Read plainly, the title falls
    // back to the default and ignores both the title set before and the archived one. Read with
    // "." as the extra argument, the title set before reading stays.
    for (int version : {2, 3})
    {
        const std::vector<BYTE> stream = ArchiveBytes(
            [version](CArchive& ar)
            {
                ar << version;
                ar.WriteObject(nullptr);
                ar << CString("Alter Titel");
            });
        CBericht_Vorschau read;
        read.SetTitel("Eigener Titel");
        ASSERT_TRUE(ReadInto(read, stream));
        EXPECT_EQ(read.GetTitel(), "Bericht Vorschau") << version;
        read.SetTitel("Eigener Titel");
        ASSERT_TRUE(ReadInto(read, stream, "."));
        EXPECT_EQ(read.GetTitel(), "Eigener Titel") << version;
    }
    preview.SetTitel("Anders");
    // Reset restores the default title and still leaves a report in place.
    preview.ResetToDefaults();
    EXPECT_NE(preview.GetBericht(), nullptr);
    EXPECT_EQ(preview.GetTitel(), "Bericht Vorschau");

    std::unique_ptr<CTreeEntry> read = formstest::EntryFromXml("Bericht_Vorschau", "<E TypeOf=\"Bericht_Vorschau\"/>");
    EXPECT_EQ(read->GetTreeLabel(), "Bericht Vorschau");
    // A preview with default values is written with its TypeOf attribute only.
    EXPECT_EQ(formstest::XmlOf(preview, "Folder"), "<Folder TypeOf=\"Bericht_Vorschau\"/>");
}

TEST(BerichtVorschau, PagesAndPlaceholders)
{
    CBericht_Vorschau preview;
    preview.GetBericht()->SetCurrentPage(3);
    preview.GetBericht()->SetMaxPage(7);
    // "Seite" mirrors the report's current page 3 and refuses to be set. "Preview" accepts a
    // value.
    EXPECT_EQ(preview.GetProperty("Seite"), "3");
    EXPECT_FALSE(preview.SetProperty("Seite", "5"));
    EXPECT_TRUE(preview.SetProperty("Preview", "frei"));
    // [Seite] gives the current page 3, [Seiten] the highest page 7, [Titel] the title and
    // [Preview] the stored value "frei".
    CString text = "[Seite]/[Seiten] [Titel] [Preview]";
    preview.ReplacePlaceholders(text);
    EXPECT_EQ(text, "3/7 Bericht Vorschau frei");
}

TEST(BerichtVorschau, SelectingRebuildsTheSameReportThroughTheAncestors)
{
    CReportingFolder folder;
    auto* preview = AddPreview(folder);
    preview->SetTitel("Monatsbericht");
    CBericht* report = preview->GetBericht();
    // Each selection asks the ancestors again (two answers), yet the same report object stays in
    // use and holds two lines rather than four.
    preview->OnSelected();
    preview->OnSelected();
    EXPECT_EQ(folder.answered, 2);
    EXPECT_EQ(preview->GetBericht(), report);
    ASSERT_EQ(preview->GetStringArray()->GetSize(), 2);
    EXPECT_EQ(preview->GetStringArray()->GetAt(0), "Monatsbericht");
}

TEST(BerichtVorschau, CopyingPutsTheReportAsTextWithALineFeedAfterEveryLine)
{
    // The clipboard is emptied first so that nothing left by an earlier test can satisfy the
    // checks.
    GetClipboard().Empty();
    CReportingFolder folder;
    auto* preview = AddPreview(folder);
    preview->SetUpReport();
    EXPECT_TRUE(preview->OnContextCommand(CFormEntry::kCmdCopy));
    COleDataObject clipboard;
    clipboard.AttachClipboard();
    std::optional<std::vector<BYTE>> text = clipboard.GetData("CF_TEXT");
    ASSERT_TRUE(text.has_value());
    // The text ends with a line feed after every line and then a terminating NUL byte.
    EXPECT_EQ(std::string(text->begin(), text->end()), std::string("Bericht Vorschau\nZeile zwei\n") + '\0');
    EXPECT_TRUE(clipboard.IsDataAvailable("Rich Text Format"));

    // A report without entries offers its bare RTF frame only; a preview without report empties the clipboard.
    CBericht_Vorschau empty;
    // A report without lines still offers RTF but no plain text.
    empty.CopyToClipboard();
    clipboard.AttachClipboard();
    EXPECT_TRUE(clipboard.IsDataAvailable("Rich Text Format"));
    EXPECT_FALSE(clipboard.IsDataAvailable("CF_TEXT"));
    CBericht* report = empty.GetBericht();
    empty.SetBericht(nullptr);
    empty.CopyToClipboard();
    clipboard.AttachClipboard();
    EXPECT_FALSE(clipboard.IsDataAvailable("Rich Text Format"));
    // The original report is put back before the preview goes out of scope.
    empty.SetBericht(report);
    GetClipboard().Empty();
}

TEST(BerichtVorschau, MenuPrintAndWhatAPreviewRefuses)
{
    modeltest::CRecordingMainWindow mainWindow;
    // The previous command target is kept and restored at the end, so other tests see it
    // unchanged.
    IMainWindowCommands* previous = SetMainWindowCommands(&mainWindow);
    CBericht_Vorschau preview;
    CMenu* menu = preview.LoadContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetSubMenu(0)->GetMenuItemCount(), 2);
    // Print is passed on to the main window as the file-print command, and delete and paste are
    // refused.
    EXPECT_TRUE(preview.OnContextCommand(CFormEntry::kCmdPrint));
    EXPECT_EQ(mainWindow.commands, std::vector<UINT>{CBericht_Vorschau::kCmdFilePrint});
    EXPECT_FALSE(preview.OnContextCommand(CFormEntry::kCmdDelete));
    EXPECT_FALSE(preview.OnContextCommand(CFormEntry::kCmdPaste));
    SetMainWindowCommands(previous);
}
}  // namespace
