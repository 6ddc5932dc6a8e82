#pragma once
// CMySplitterWnd: the fixed two-pane splitter of a project window: the project tree on the left, the selected
// entry's editor view on the right. The user can move the sash but cannot close a pane.

#include <wx/splitter.h>

#include "platform/String.h"
#include "platform/Types.h"

class CMySplitterWnd : public wxSplitterWindow
{
public:
    explicit CMySplitterWnd(wxWindow* parent);

    // Offers the command to the right pane's editor view; FALSE when it does not take it.
    BOOL RouteCommand(UINT commandId);
};

// Puts a new editor view for the key ("CAsciiTable_Dialog" ...) in place of the splitter's right pane, also
// when the key is the one shown already. The pane keeps its width. Answers the new view.
wxWindow* ReplaceSplitterView(wxSplitterWindow* splitter, const CString& viewKey);
