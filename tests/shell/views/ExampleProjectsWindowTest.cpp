// The example projects as the README has a user open them: each opens in the main window at its first-start size,
// every entry has its item in the tree and shows its own editor view when clicked, and saving the project after
// all that writes the file back byte for byte. A screenshot of every view is kept for a person to look at. Then a
// new file name typed key by key into the example's input table.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "controls/PreviewGrid.h"
#include "foundation/numbers/UserLocaleGuard.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/views/TreeFormView.h"
#include "shell/LogEvent.h"
#include "shell/LogManager.h"
#include "shell/ProfileSettings.h"
#include "shell/views/MainFrame.h"
#include "shell/views/MainFrameFixture.h"
#include "shell/views/ProjectTree.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"
#include "tables/AsciiTable.h"
#include "tables/views/AsciiTable_Dialog.h"

namespace fs = std::filesystem;

namespace
{
class ExampleProjectsWindowTest : public mainframetest::MainFrameFixture
{
protected:
    void TearDown() override
    {
        CloseExampleFrame();
        MainFrameFixture::TearDown();
    }

    // The frame as the program's first start opens it: no placement stored yet.
    void OpenFirstStartFrame()
    {
        WriteProfileInt("MainFrame", "showCmd", 1);
        for (const char* edge :
             {"rcNormalPositionLeft", "rcNormalPositionTop", "rcNormalPositionRight", "rcNormalPositionBottom"})
            WriteProfileString("MainFrame", edge, CString());
        m_frame = new CMainFrame();
        m_frame->Show();
        Pump();
    }

    void CloseExampleFrame()
    {
        if (m_frame && theMainFrame == m_frame)
        {
            m_frame->Close(true);
            Pump();
        }
        m_frame = nullptr;
    }

    // Opens a copy of the example project, with copies of the files beside it, in a frame at its first-start size.
    CXML_Quorvel_Dokument* OpenExample(const fs::path& dir, const std::string& name)
    {
        const fs::path examples = fs::path(QUORVEL_SOURCE_DIR) / "examples";
        for (const fs::directory_entry& file : fs::directory_iterator(examples))
            fs::copy_file(file.path(), dir / file.path().filename());
        OpenFirstStartFrame();
        return dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->OpenProject(qvtest::PathString(dir / (name + ".quorv"))));
    }

    // Saves what the frame shows now, read from the frame itself: the screen may still show a frame closed before.
    void SaveFrameShot(const std::string& name)
    {
        m_frame->Refresh();
        m_frame->Update();
        Pump();
        const wxSize size = m_frame->GetSize();
        wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
        {
            wxWindowDC source(m_frame);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.GetWidth(), size.GetHeight(), &source, 0, 0);
        }
        qvtest::SaveShotBitmap(bitmap, name);
    }

    // Clicks a ribbon button the way the ribbon reports it.
    void ClickRibbon(int wxId)
    {
        wxRibbonButtonBar* bar = m_frame->FindButtonBar(wxId);
        ASSERT_NE(bar, nullptr) << wxId;
        wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, wxId, bar, bar->GetItemById(wxId));
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(ExampleProjectsWindowTest, EveryEntryShowsItsViewAndSavingWritesTheFileBackUnchanged)
{
    // The examples are written with German decimal commas, as the program's users write them.
    UserLocaleGuard german("de_DE.UTF-8");
    for (const std::string name : {"kunden", "uebersicht"})
    {
        SCOPED_TRACE(name);
        // The project is opened from a copy, so the source tree stays as it is.
        qvtest::TempDir dir;
        const fs::path project = dir / (name + ".quorv");
        const std::string original = qvtest::ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "examples" / (name + ".quorv"));
        CXML_Quorvel_Dokument* document = OpenExample(dir.Path(), name);
        ASSERT_NE(document, nullptr);
        std::vector<CTreeEntry*> entries{document->GetProjekt()};
        ForEachDescendant(document->GetProjekt(),
                          [&entries](CTreeEntry* entry)
                          {
                              entries.push_back(entry);
                              return TRUE;
                          });
        for (size_t i = 0; i < entries.size(); ++i)
        {
            CTreeEntry* entry = entries[i];
            const std::string type = entry->GetRuntimeClass()->m_lpszClassName;
            ASSERT_NO_FATAL_FAILURE(SelectInTree(entry)) << type;
            auto* view = dynamic_cast<CTreeFormView*>(Tree()->GetRightPane());
            ASSERT_NE(view, nullptr) << type;
            EXPECT_EQ(view->GetTreeEntry(), entry) << type;
            SaveFrameShot("Example-" + name + "-" + std::to_string(i) + "-" + type);
        }

        ClickRibbon(wxID_SAVE);
        // The backup of the previous file shows that the file was written anew.
        EXPECT_TRUE(fs::exists(dir / (name + ".xbak")));
        EXPECT_EQ(qvtest::ReadFile(project), original);
        CloseExampleFrame();
    }
}

TEST_F(ExampleProjectsWindowTest, TypingANewFileNameLogsNothingOfNamesNotThereYetAndLeavesNoMessageBehind)
{
    qvtest::TempDir dir;
    CXML_Quorvel_Dokument* document = OpenExample(dir.Path(), "kunden");
    ASSERT_NE(document, nullptr);
    const fs::path typed = dir / "neu" / "kunden.csv";
    fs::create_directory(dir / "neu");
    fs::copy_file(dir / "kunden.csv", typed);
    auto* table = static_cast<CAsciiTable*>(document->GetProjekt()->GetInputTables()->GetAt(0));
    ASSERT_NO_FATAL_FAILURE(SelectInTree(table));
    auto* view = dynamic_cast<CAsciiTable_Dialog*>(Tree()->GetRightPane());
    ASSERT_NE(view, nullptr);
    auto* edit = dynamic_cast<wxTextCtrl*>(view->GetDlgItem(CAsciiTable_Dialog::kFilenameEdit));
    ASSERT_NE(edit, nullptr);

    // The caret goes into the field (without a window manager a click gives the window no focus), Ctrl+A selects
    // the name that stands there, and the new name is typed over it key by key.
    qvtest::LetDraw(m_frame);
    edit->SetFocus();
    for (int round = 0; round < 200 && wxWindow::FindFocus() != edit; ++round)
        Pump();
    ASSERT_EQ(wxWindow::FindFocus(), edit);
    wxUIActionSimulator user;
    user.Char('a', wxMOD_CONTROL);
    for (int round = 0; round < 200 && edit->GetStringSelection() != edit->GetValue(); ++round)
        Pump();
    const std::string path = typed.string();
    auto failureLines = []
    {
        int lines = 0;
        theLog.ForEach([&lines](CLogEvent* event) { lines += event->GetType() == "Fehler" ? 1 : 0; });
        return lines;
    };
    const int failuresBefore = failureLines();
    int folders = 0;
    for (size_t i = 0; i < path.size(); ++i)
    {
        const unsigned char key = static_cast<unsigned char>(path[i]);
        user.Char(key, std::isupper(key) ? wxMOD_SHIFT : wxMOD_NONE);
        const std::string name = path.substr(0, i + 1);
        for (int round = 0; round < 200 && edit->GetValue().utf8_string() != name; ++round)
            Pump();
        ASSERT_EQ(edit->GetValue().utf8_string(), name);
        // A folder on the way is there but cannot be read as a table, which the log keeps; a name that names nothing
        // yet is said in the status bar alone, which the next key changes.
        const std::string status = m_frame->GetStatusBar()->GetStatusText().utf8_string();
        if (fs::is_directory(name))
        {
            EXPECT_EQ(status, "Die Quelldatei " + name + " konnte nicht gelesen werden: " + name +
                                  " ist keine gew\xC3\xB6hnliche Datei, sondern ein Ordner.");
            ++folders;
        }
        else if (!fs::exists(name))
        {
            EXPECT_EQ(status, "Die Quelldatei " + name + " wurde nicht gefunden.");
        }
    }
    EXPECT_EQ(failureLines(), failuresBefore + folders);
    // The whole name reads: the preview shows the file, and the view takes back from the bar what it said of the
    // name before, which named nothing; no newer event stands there, so the bar is left empty.
    EXPECT_EQ(CString(table->GetFilename()), CString(path));
    EXPECT_GT(view->GetPreviewGrid()->GetNumberRows(), 1);
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText().utf8_string(), "");
}
}  // namespace
