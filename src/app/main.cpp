// Quorvel's entry point. The command line is read before any GUI code runs, so the unattended
// conversion and the self-tests work on machines without a display.

#include <clocale>
#include <cstdlib>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/uilocale.h>

#include "controls/GuiPorts.h"
#include "foundation/CommandLine.h"
#include "foundation/MessagePump.h"
#include "foundation/ShellServices.h"
#include "model/TreeDocument.h"
#include "platform/UserInterface.h"
#include "shell/CommandLineArgs.h"
#include "shell/MainApp.h"
#include "shell/Options.h"
#include "shell/SelfTestRunner.h"
#include "shell/views/FrameParts.h"
#include "shell/views/MainFrame.h"
#include "shell/views/Options_Dialog.h"

namespace
{
bool DisplayAvailable()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The project window, the log pane and the options dialog that the main frame shows.
void InstallFrameParts()
{
    InstallDocumentWindowFactories();
    CMainFrame::SetOptionsDialogRunner([](wxWindow* parent)
                                       { return ShowOptionsDialog(&theOptions, parent) != FALSE; });
}

class CQuorvelApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxUILocale::UseDefault();
        // Number texts are written by our own code; keep the C library's numbers neutral.
        std::setlocale(LC_NUMERIC, "C");
        wxInitAllImageHandlers();
        // Message boxes, the clipboard, progress windows and every wait now go through wx.
        InstallGuiPorts();
        theApp.InitCore();
        // Each failing self-test shows its message; the start-up goes on whatever the results.
        if (HasSwitch("Test"))
            RunSelfTests(GetUserInterface());
        theNoUpdateFlag = HasSwitch("NOUPDATE") ? 1 : 0;
        InstallFrameParts();
        auto* frame = new CMainFrame();
        SetTopWindow(frame);
        frame->Show();
        frame->StartUp();
        return true;
    }

    int OnExit() override
    {
        theApp.CloseAllDocuments();
        RemoveGuiPorts();
        return theApp.ExitInstance(wxApp::OnExit());
    }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(CQuorvelApp);

int main(int argc, char** argv)
{
    RegisterMainThread();
    SetCommandLineFromArgs(argc, argv);
    CCommandLineArgs args(argc, argv);
    int code = RunWithoutWindows(args, DisplayAvailable());
    if (code >= 0)
        return code;
    return wxEntry(argc, argv);
}
