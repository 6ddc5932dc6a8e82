#pragma once
// A project window over a new project document in a shown frame, for the tests of the project tree.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

#include "model/DocTemplate.h"
#include "model/XML_Quorvel_Dokument.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/ProjectTree.h"
#include "shell/views/WxTreeControl.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace projecttest
{
// The table classes leave their items to the hints; this one shows itself when its folder is opened.
class CShownTable : public CAsciiTable
{
public:
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int) override
    {
        control->InsertItem(GetTreeLabel(), GetImageIndex(), GetImageIndex(), parent, TVI_LAST, this);
    }
};

// Shows its item when its folder is opened, and leaves its columns to the hints.
class CShownExportTable : public CAsciiExportTable
{
public:
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int) override
    {
        HTREEITEM item = control->InsertItem(GetTreeLabel(), GetImageIndex(), GetImageIndex(), parent, TVI_LAST, this);
        if (HasChildren(TRUE))
            AddExpandPlaceholder(control, item);
    }
};

class ProjectWindowFixture : public ::testing::Test
{
protected:
    // A new project document that outlives its window; the test fills it before OpenWindow.
    void OpenDocument()
    {
        document = new CXML_Quorvel_Dokument;
        docTemplate.AddDocument(document);
        document->m_bAutoDelete = FALSE;
        ASSERT_TRUE(document->OnNewDocument());
    }

    void OpenWindow()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Projekt", wxDefaultPosition, wxSize(900, 560));
        window = new CMDIChildProjectTreeWithFormular(frame, document);
        frame->Show();
        frame->Layout();
        tree = window->GetProjectTree();
    }

    // Closes the frame with the window in it, then the document.
    void CloseWindow()
    {
        if (frame)
            frame->Close(true);
        frame = nullptr;
        wxTheApp->ProcessIdle();
        delete document;
        document = nullptr;
    }

    wxTreeItemId Item(CTreeEntry* entry) { return ToItemId(tree->GetTreeControl()->FindItemRecursive(entry)); }

    CDocTemplate docTemplate;
    CXML_Quorvel_Dokument* document = nullptr;
    wxFrame* frame = nullptr;
    CMDIChildProjectTreeWithFormular* window = nullptr;
    CProjectTree* tree = nullptr;
};
}  // namespace projecttest
