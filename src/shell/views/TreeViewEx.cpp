/*
 * A tree control that registers itself as a view of its document. It also attaches a notifier that
 * recomputes the document's title on the main thread each time the document notifies it.
 * DetachDocument undoes both registrations and runs from the destructor or from the document's
 * closing notice, whichever comes first; the second call finds no document and returns. Title
 * changes travel up the window chain as a CDocumentTitleEvent.
 */
#include "shell/views/TreeViewEx.h"

#include "controls/WxPch.h"
#include "foundation/files/Filename.h"
#include "foundation/runtime/JobList.h"
#include "model/DocumentNotify.h"
#include "model/TreeDocument.h"

wxDEFINE_EVENT(EVT_DOCUMENT_TITLE_CHANGED, CDocumentTitleEvent);

CTreeViewEx::CTreeViewEx(wxWindow* parent, CTreeDocument* document, long style)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style), m_pDocument(document)
{
    if (!m_pDocument)
        return;
    m_pDocument->AddView(this);
    m_pDocumentListener = new CDocumentNotify(
        [](CTreeDocument* doc)
        {
            // The title update is queued to the main thread, so SetTitle runs there, not in the
            // notifying call.
            RunOnMainThread(
                1, [doc]() { doc->SetTitle(MakeDocumentTitle(doc)); }, CString());
        },
        reinterpret_cast<INT_PTR>(this));
    m_pDocument->AddDocumentNotify(m_pDocumentListener);
}

CTreeViewEx::~CTreeViewEx()
{
    DetachDocument();
}

void CTreeViewEx::DetachDocument()
{
    if (!m_pDocument)
        return;
    if (m_pDocumentListener)
        m_pDocument->RemoveNotifier(m_pDocumentListener, TRUE);
    m_pDocumentListener = nullptr;
    m_pDocument->RemoveView(this);
    // With the document nulled, a later DetachDocument does nothing and GetDocument returns null.
    m_pDocument = nullptr;
}

CString CTreeViewEx::MakeDocumentTitle(CTreeDocument* document)
{
    CString title = CFilename(document->GetPathName()).GetNameWithExtension();
    // For example, a modified document whose path ends in Projekt.xml gets the title
    // "Projekt.xml*".
    if (document->IsModified())
        title += "*";
    return title;
}

void CTreeViewEx::OnUpdate(IDocumentView*, LPARAM, CObject*) {}

void CTreeViewEx::OnDocumentClosing()
{
    DetachDocument();
}

void CTreeViewEx::OnDocumentTitleChanged()
{
    CDocumentTitleEvent event(EVT_DOCUMENT_TITLE_CHANGED, GetId(), m_pDocument);
    event.SetEventObject(this);
    // As a command event it propagates from the tree to its parent windows until one handles it.
    ProcessWindowEvent(event);
}
