// Quorvel's entry point. The command line is read before any GUI code runs, so the unattended
// conversion and the self-tests work on machines without a display.

#include <clocale>
#include <cstdlib>

#include <wx/app.h>
#include <wx/uilocale.h>

#include "foundation/CommandLine.h"
#include "foundation/MessagePump.h"
#include "shell/CommandLineArgs.h"
#include "shell/views/MainFrame.h"

namespace
{
bool DisplayAvailable()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

class CQuorvelApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxUILocale::UseDefault();
        // Number texts are written by our own code; keep the C library's numbers neutral.
        std::setlocale(LC_NUMERIC, "C");
        // Waits on this thread keep the windows alive by dispatching wx's events.
        SetMessagePumpHook([]() {
            if (wxTheApp)
                wxTheApp->Yield(true);
            return 0;
        });
        auto* frame = new CMainFrame();
        frame->Show();
        return true;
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
