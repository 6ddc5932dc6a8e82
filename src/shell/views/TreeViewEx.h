#pragma once
// CTreeViewEx: a tree control that is a view of a tree document and keeps the document's title in step with
// its modified flag ("Projekt.xml*" while there are unsaved changes).

#include <wx/event.h>
#include <wx/treectrl.h>

#include "model/DocumentView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CDocument;
class CDocumentNotify;
class CTreeDocument;

// Rises from the tree through the windows above it when its document's title changed, so that the window that
// names the document (the main frame's tab of the project) shows the new title.
class CDocumentTitleEvent : public wxCommandEvent
{
public:
    CDocumentTitleEvent(wxEventType type, int id, CDocument* document) : wxCommandEvent(type, id), m_pDocument(document)
    {
    }
    // The document whose title changed.
    CDocument* GetDocument() const { return m_pDocument; }
    wxEvent* Clone() const override { return new CDocumentTitleEvent(*this); }

private:
    CDocument* m_pDocument;
};
wxDECLARE_EVENT(EVT_DOCUMENT_TITLE_CHANGED, CDocumentTitleEvent);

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
    void OnDocumentTitleChanged() override;

    // The title the document gets for its path and modified flag.
    static CString MakeDocumentTitle(CTreeDocument* document);

protected:
    // Lets go of the document: listener and view registration.
    void DetachDocument();

private:
    CTreeDocument* m_pDocument;
    CDocumentNotify* m_pDocumentListener = nullptr;
};
