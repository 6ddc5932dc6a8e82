// The window half of the program: the wxWidgets application with the main frame. It is built as a module
// that the executable loads only when a window is wanted, so an unattended conversion or a self-test run
// never loads the GUI libraries (a hundred of them, a tenth of a second at every start).

#include <clocale>
#include <cstdlib>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/uilocale.h>

#include "app/WindowEntry.h"
#include "controls/GuiPorts.h"
#include "controls/ProgramPrintData.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/system/CommandLine.h"
#include "model/TreeDocument.h"
#include "platform/UserInterface.h"
#include "shell/MainApp.h"
#include "shell/Options.h"
#include "shell/SelfTestRunner.h"
#include "shell/views/FrameParts.h"
#include "shell/views/MainFrame.h"
#include "shell/views/Options_Dialog.h"
#include "shell/views/ToolkitAssertions.h"
#include "shell/views/ToolkitTranslations.h"

namespace
{
// The project window, the log pane and the options dialog that the main frame shows.
void InstallFrameParts()
{
    InstallDocumentWindowFactories();
    CMainFrame::SetOptionsDialogRunner([](wxWindow* parent)
                                       { return ShowOptionsDialog(&theOptions, parent) != FALSE; });
}

void LoadPrinterSettings()
{
    wxPrintData& data = ProgramPrintData();
    const PrinterSettings settings =
        theApp.LoadPrinterSettings({static_cast<int>(data.GetOrientation()), data.GetNoCopies()});
    data.SetOrientation(settings.orientation == wxLANDSCAPE ? wxLANDSCAPE : wxPORTRAIT);
    data.SetNoCopies(settings.copies > 0 ? settings.copies : 1);
}

void SavePrinterSettings()
{
    const wxPrintData& data = ProgramPrintData();
    theApp.SavePrinterSettings({static_cast<int>(data.GetOrientation()), data.GetNoCopies()});
}

class CQuorvelApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxUILocale::UseDefault();
        // Number texts are written by our own code; keep the C library's numbers neutral.
        std::setlocale(LC_NUMERIC, "C");
        LoadToolkitTranslations();
        wxInitAllImageHandlers();
        // Message boxes, the clipboard, progress windows and every wait now go through wx.
        InstallGuiPorts();
        theApp.InitCore();
        // Each failing self-test shows its message; the start-up goes on whatever the results.
        if (HasSwitch("Test"))
            RunSelfTests(GetUserInterface());
        theNoUpdateFlag = HasSwitch("NOUPDATE") ? 1 : 0;
        InstallFrameParts();
        LoadPrinterSettings();
        auto* frame = new CMainFrame();
        SetTopWindow(frame);
        frame->Show();
        frame->StartUp();
        return true;
    }

    int OnExit() override
    {
        theApp.CloseAllDocuments();
        SavePrinterSettings();
        RemoveGuiPorts();
        return theApp.ExitInstance(wxApp::OnExit());
    }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(CQuorvelApp);

extern "C" int QuorvelRunWindow(int argc, char** argv)
{
    InstallToolkitAssertionReport();
    return wxEntry(argc, argv);
}
