#pragma once
// CMDIChildProjectTreeWithFormular: the window of one open project, a page of the main frame's document
// notebook. A splitter holds the project tree on the left and the selected entry's editor view on the right;
// commands of the main window reach the tree first, which stores pending edits and offers them to the
// selected entry and then to the editor view.

#include <wx/panel.h>

#include "platform/Types.h"

class CMySplitterWnd;
class CProjectTree;
class CTreeDocument;

class CMDIChildProjectTreeWithFormular : public wxPanel
{
public:
    // Builds the splitter with the tree (as wide as theProjectTreeWidth) and the project's editor view, and
    // fills the tree from the document. The document must stay open while the window exists.
    CMDIChildProjectTreeWithFormular(wxWindow* parent, CTreeDocument* document);
    // The editor view's last edits reach the entry, without change notifications, before the views go.
    ~CMDIChildProjectTreeWithFormular() override;

    CProjectTree* GetProjectTree() const { return m_pTree; }
    CMySplitterWnd* GetSplitter() const { return m_pSplitter; }
    CTreeDocument* GetDocument() const { return m_pDocument; }
    // A command of the main window; TRUE when the project window handled it (the file commands close, save
    // and save as are left to the frame).
    BOOL OnCommand(UINT commandId);

private:
    // Commands that rise from the panes (the editor view's change notices) take the same path.
    void OnMenuCommand(wxCommandEvent& event);

    CTreeDocument* m_pDocument;
    CMySplitterWnd* m_pSplitter = nullptr;
    CProjectTree* m_pTree = nullptr;
};
