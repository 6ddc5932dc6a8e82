#pragma once
// Screenshots of windows under test, kept as test-output/<name>.png beside the test program for a person to look
// at, and the pixels of drawn pictures.

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Colours in the messages of failed tests as #RRGGBB rather than as their bytes.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

namespace qvtest
{
// Runs the event loop until the window and each of its children have been painted once since the call
// (at most a few thousand rounds), then a few rounds more. Nothing is asserted on timing.
inline void LetDraw(wxWindow* window)
{
    // Without a window manager every top-level window sits at the screen's corner, and frames closed by
    // earlier tests live until the next idle time: clear them away so that only this window is seen.
    wxTheApp->ProcessIdle();
    wxWindow* top = wxGetTopLevelParent(window);
    for (wxWindow* other : wxTopLevelWindows)
        if (other != top && other->IsShown())
            other->Hide();
    // Weak: a window may be destroyed while the loop runs.
    std::vector<wxWeakRef<wxWindow>> windows{window};
    for (size_t i = 0; i < windows.size(); ++i)
        for (wxWindow* child : windows[i]->GetChildren())
            if (!child->IsTopLevel())
                windows.push_back(child);
    // Shared with the handlers, which stay bound after the call.
    auto painted = std::make_shared<std::vector<char>>(windows.size(), 0);
    for (size_t i = 0; i < windows.size(); ++i)
        windows[i]->Bind(wxEVT_PAINT,
                         [painted, i](wxPaintEvent& event)
                         {
                             (*painted)[i] = 1;
                             event.Skip();
                         });
    window->Raise();
    window->Refresh();
    // Hidden children and empty ones are never painted; a window that is not yet on the screen is not
    // painted either, so the loop first waits for the window to be shown there.
    auto allPainted = [&]
    {
        if (!window->IsShownOnScreen())
            return false;
        for (size_t i = 1; i < windows.size(); ++i)
        {
            wxWindow* w = windows[i];
            if (w && !(*painted)[i] && w->IsShownOnScreen() && w->GetClientSize().GetWidth() > 0 &&
                w->GetClientSize().GetHeight() > 0)
                return false;
        }
        return true;
    };
    for (int round = 0; round < 3000 && !allPainted(); ++round)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    // GTK hands what was painted to the X server on its own frame clock: give it a few frames.
    for (int round = 0; round < 60; ++round)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    window->Update();
}

// test-output/<name>.png beside the test program; the folder is made when it is missing.
inline std::filesystem::path ShotFile(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "test-output";
    std::filesystem::create_directories(folder, error);
    return folder / (name + ".png");
}

// What the screen shows in the rectangle now.
inline wxBitmap ScreenPixels(const wxRect& rect)
{
    wxBitmap bitmap(rect.GetWidth(), rect.GetHeight(), 24);
    wxScreenDC screen;
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    memory.SelectObject(wxNullBitmap);
    return bitmap;
}

// Saves the picture as test-output/<name>.png, says where and returns the file's path; the path is empty when the
// picture could not be saved.
inline std::filesystem::path SaveShotBitmap(const wxBitmap& bitmap, const std::string& name)
{
    const std::filesystem::path file = ShotFile(name);
    if (!bitmap.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG))
        return std::filesystem::path();
    std::cout << "Screenshot: " << file.string() << std::endl;
    return file;
}

// Saves what the screen shows of the window now, without waiting for it to be drawn.
inline std::filesystem::path SaveScreenShot(wxWindow* window, const std::string& name)
{
    return SaveShotBitmap(ScreenPixels(window->GetScreenRect()), name);
}

// Lets the window draw itself and saves what it shows, read from the window itself: without a window manager the
// screen may still show a window closed before this one was mapped. Returns the picture.
inline wxImage SaveWindowShot(wxWindow* window, const std::string& name)
{
    LetDraw(window);
    const wxRect rect = window->GetScreenRect();
    wxBitmap bitmap(rect.GetWidth(), rect.GetHeight(), 24);
    {
        wxWindowDC source(window);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &source, 0, 0);
    }
    SaveShotBitmap(bitmap, name);
    return bitmap.ConvertToImage();
}

// Gives the window a moment on the screen and saves what the X server shows of it, through ImageMagick's import;
// where that fails, through the screen context, which may hand back an older picture.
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
    const std::filesystem::path file = ShotFile(name);
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s", rect.width,
                                              rect.height, rect.x, rect.y, wxString::FromUTF8(file.string()));
    if (wxExecute(command, wxEXEC_SYNC) != 0)
        return SaveShotBitmap(ScreenPixels(rect), name);
    std::cout << "Screenshot: " << file.string() << std::endl;
    return file;
}

inline wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

inline wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    return PixelAt(bitmap.ConvertToImage(), x, y);
}
}  // namespace qvtest
