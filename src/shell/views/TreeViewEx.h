#pragma once
// CTreeViewEx: a tree control that is a view of a tree document and keeps the document's title in step with
// its modified flag ("Projekt.xml*" while there are unsaved changes).

#include <wx/treectrl.h>

#include "model/DocumentView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CDocumentNotify;
class CTreeDocument;

class CTreeViewEx : public wxTreeCtrl, public IDocumentView
{
public:
    // The tree joins the document's views; the document must outlive the tree or close it first.
    CTreeViewEx(wxWindow* parent, CTreeDocument* document, long style);
    CTreeViewEx(const CTreeViewEx&) = delete;
    CTreeViewEx& operator=(const CTreeViewEx&) = delete;
    ~CTreeViewEx() override;

    CTreeDocument* GetDocument() const { return m_pDocument; }
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDocumentClosing() override;

    // The title the document gets for its path and modified flag.
    static CString MakeDocumentTitle(CTreeDocument* document);

protected:
    // Lets go of the document: listener and view registration.
    void DetachDocument();

private:
    CTreeDocument* m_pDocument;
    CDocumentNotify* m_pDocumentListener = nullptr;
};
