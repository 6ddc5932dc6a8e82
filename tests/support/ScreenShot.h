#pragma once
// Screenshots of windows under test, kept beside the test program for a person to look at.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace qvtest
{
// Saves what the screen shows of the window as test-output/<name>.png next to the test program and returns the
// file's path.
inline std::filesystem::path SaveShot(wxWindow* window, const std::string& name)
{
    // Lets the window be mapped and painted before the screen is read.
    window->Raise();
    window->Refresh();
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    timer.StartOnce(300);
    loop.Run();
    const wxRect rect = window->GetScreenRect();
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "test-output";
    std::filesystem::create_directories(folder, error);
    const auto file = folder / (name + ".png");
    // ImageMagick reads what the X server shows now; wx's screen context may hand back an older picture.
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s", rect.width,
                                              rect.height, rect.x, rect.y, wxString::FromUTF8(file.string()));
    if (wxExecute(command, wxEXEC_SYNC) != 0)
    {
        wxBitmap bitmap(rect.GetWidth(), rect.GetHeight(), 24);
        {
            wxScreenDC screen;
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
        }
        bitmap.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
    }
    std::cout << "Screenshot: " << file.string() << std::endl;
    return file;
}
}  // namespace qvtest
