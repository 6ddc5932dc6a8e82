#pragma once
// Waiting for wx's print preview to lay out its pages, as a person waits for the page to appear.

#include <wx/app.h>
#include <wx/event.h>
#include <wx/print.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <memory>

namespace qvtest
{
// Runs the event loop until the preview's canvas has had its first idle time. Only then does wx's preview ask its
// printout for the pages and draw the current one; until then it counts a single page. A busy machine can keep the
// loop from its idle time for longer than any fixed wait, since every event that comes in goes first: the loop runs
// until the idle event has come, at most some thousand rounds, which only bounds a hang. False when it never came.
inline bool LetPreviewRender(wxPrintPreview& preview)
{
    wxWindow* canvas = preview.GetCanvas();
    if (!canvas)
        return false;
    // Shared with the handler, which stays bound after the call; the preview's own handler runs after it.
    auto idle = std::make_shared<bool>(false);
    canvas->Bind(wxEVT_IDLE,
                 [idle](wxIdleEvent& event)
                 {
                     *idle = true;
                     event.Skip();
                 });
    for (int round = 0; round < 5000 && !*idle; ++round)
    {
        wxTheApp->Yield(true);
        if (!*idle)
            wxMilliSleep(1);
    }
    return *idle;
}
}  // namespace qvtest
