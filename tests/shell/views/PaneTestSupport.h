/*
 * Gives pane tests a shown frame holding one pane, and a project fixture whose documents all share
 * one recording view. ProjectFixture creates each document through one template and attaches the
 * shared view before OnNewDocument, so every hint a document sends reaches the view. The fixture
 * owns its documents and deletes them in its destructor. PaneFrame builds the frame and pane, lays
 * them out and yields, so the window is realised before a test queries it. Its destructor closes
 * the frame and yields again.
 */
#pragma once
// A test frame that docks one pane, and an open project document with folders whose hints are recorded.

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "model/DocTemplate.h"
#include "model/DocumentView.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/TreeMark.h"
#include "model/XML_Quorvel_Dokument.h"

namespace panetest
{
// The entries of the hints 5 a document sent.
class CMarkRecordingView : public IDocumentView
{
public:
    // Only hint 5 with a CTreeMark object records its entry; every other hint is ignored.
    void OnUpdate(IDocumentView*, LPARAM hint, CObject* hintObject) override
    {
        if (hint == 5)
            if (auto* mark = dynamic_cast<CTreeMark*>(hintObject))
                marked.push_back(mark->GetEntry());
    }
    std::vector<CTreeEntry*> marked;
};

class ProjectFixture
{
public:
    // Each document drops the shared view before it is deleted; the view is a member and outlives
    // this body.
    ~ProjectFixture()
    {
        for (CXML_Quorvel_Dokument* document : m_documents)
        {
            document->RemoveView(&view);
            delete document;
        }
    }

    CXML_Quorvel_Dokument* NewDocument()
    {
        auto* document = new CXML_Quorvel_Dokument;
        m_template.AddDocument(document);
        document->AddView(&view);
        document->OnNewDocument();
        m_documents.push_back(document);
        return document;
    }

    // The folder is appended to the project's folder list, after any folders added before it.
    static CFolder* AddFolder(CXML_Quorvel_Dokument* document, const CString& name)
    {
        auto* folder = new CFolder;
        folder->SetName(name);
        CObArray* list = document->GetProjekt()->GetFolders();
        folder->AddToList(&list, document->GetProjekt(), FALSE);
        return folder;
    }

    CMarkRecordingView view;

private:
    CDocTemplate m_template;
    std::vector<CXML_Quorvel_Dokument*> m_documents;
};

// A shown frame whose client area the pane fills; Close() ends it.
template <typename Pane>
class PaneFrame
{
public:
    explicit PaneFrame(const wxString& title, wxSize size = wxSize(640, 300))
    {
        frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(20, 20), size);
        pane = new Pane(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(pane, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        // Pending events are processed, so the frame is shown and sized before the test reads rows
        // or pixels.
        wxTheApp->Yield(true);
    }
    ~PaneFrame()
    {
        // Closing is forced, and the yield runs wx's deferred destruction of the top-level window
        // before the next test.
        frame->Close(true);
        wxTheApp->Yield(true);
    }
    PaneFrame(const PaneFrame&) = delete;
    PaneFrame& operator=(const PaneFrame&) = delete;

    wxFrame* frame;
    Pane* pane;
};
}  // namespace panetest
