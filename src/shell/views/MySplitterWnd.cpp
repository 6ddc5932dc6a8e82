/*
 * Provides the splitter of a project window and the function that swaps its right-hand view. The
 * constructor asks for live sash updates and a minimum pane size. RouteCommand hands a command to
 * the right-hand window when that window implements IEditorPane. ReplaceSplitterView builds a form
 * view for a key through CreateFormView and puts it in the right pane.
 */
#include "shell/views/MySplitterWnd.h"

#include "controls/WxPch.h"
#include "shell/views/FormViewRegistry.h"

CMySplitterWnd::CMySplitterWnd(wxWindow* parent)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE)
{
    // A static splitter: dragging the sash to an edge must not unsplit it.
    SetMinimumPaneSize(20);
}

BOOL CMySplitterWnd::RouteCommand(UINT commandId)
{
    // Only the right pane is asked. A window without IEditorPane, or no window at all, gives
    // FALSE.
    auto* pane = dynamic_cast<IEditorPane*>(GetWindow2());
    return pane && pane->OnPaneCommand(commandId) ? TRUE : FALSE;
}

wxWindow* ReplaceSplitterView(wxSplitterWindow* splitter, const CString& viewKey)
{
    if (!splitter)
        return nullptr;
    wxWindow* view = CreateFormView(viewKey, splitter);
    wxWindow* old = splitter->GetWindow2();
    // In a split splitter the new view takes the old one's place, and the old view is destroyed
    // only after the splitter has let go of it. An unsplit splitter that has a left window is
    // split vertically instead.
    if (old && splitter->IsSplit())
    {
        splitter->ReplaceWindow(old, view);
        old->Destroy();
    }
    else if (wxWindow* left = splitter->GetWindow1())
    {
        splitter->SplitVertically(left, view);
    }
    view->Show();
    // Show and UpdateSize make the new view appear, laid out, right away.
    splitter->UpdateSize();
    return view;
}
