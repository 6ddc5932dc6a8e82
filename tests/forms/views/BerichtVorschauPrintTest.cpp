/*
 * Checks that a command posted to the real main frame reaches the selected report preview. A
 * project with one test folder holding a preview is written and opened by the frame, and the
 * preview is selected in the tree. The test then looks for a new top-level window labelled
 * "Seitenansicht" before it closes both windows.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>

#include "forms/Bericht_Vorschau.h"
#include "model/Folder.h"
#include "model/MainWindowCommands.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "shell/views/MainFrame.h"
#include "shell/views/MainFrameFixture.h"
#include "support/TestSupport.h"

namespace
{
class BerichtVorschauPrintTest : public mainframetest::MainFrameFixture
{
};

// The main window hands its print commands to the project window, whose preview view prints its report.
TEST_F(BerichtVorschauPrintTest, ThePrintPreviewCommandOfTheMainWindowReachesThePreviewView)
{
    qvtest::TempDir temp;
    const std::string path = (temp.Path() / "druck.quorv").string();
    qvtest::WriteFile(path,
                      "<?xml version=\"1.0\" ?>\n<Root><Projekt><Folder TypeOf=\"TestBerichtOrdner\">"
                      "<AsciiTable TypeOf=\"Bericht_Vorschau\"/></Folder></Projekt></Root>\n");
    m_frame = new CMainFrame();
    m_frame->Show();
    Pump();
    // OpenProject returns the document, and the test stops if the result is not a project
    // document.
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->OpenProject(CString(path.c_str())));
    ASSERT_NE(document, nullptr);
    auto* folder = DynamicDownCast<CFolder>(document->GetProjekt()->GetFolders()->GetAt(0));
    ASSERT_NE(folder, nullptr);
    auto* preview = DynamicDownCast<CBericht_Vorschau>(folder->GetInputTables()->GetAt(0));
    ASSERT_NE(preview, nullptr);
    SelectInTree(preview);

    // The command is posted rather than sent, so Pump must run before the preview window exists.
    PostMainWindowCommand(57609, 0);
    Pump();
    wxWindow* previewFrame = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
    {
        // The main frame itself is skipped, and a window matches by its label alone.
        if (top != m_frame && top->GetLabel() == "Seitenansicht")
            previewFrame = top;
    }
    ASSERT_NE(previewFrame, nullptr);
    previewFrame->Close(true);
    Pump();
    m_frame->Close(true);
    Pump();
    // m_frame is cleared only after the frame has closed and the events have been pumped.
    m_frame = nullptr;
}
}  // namespace
