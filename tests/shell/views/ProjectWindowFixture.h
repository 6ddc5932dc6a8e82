#pragma once
// A project window over a new project document in a shown frame, for the tests of the project tree.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include "model/DocTemplate.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/OleData.h"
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

// The export table shows its item when its folder is opened, and leaves its columns to the hints.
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

    // Runs what the window left to run once the current event is over, as the event loop would: the tree shows
    // its context menu, and runs the command chosen from it, only then.
    static void RunPendingEvents()
    {
        for (int round = 0; round < 100 && wxTheApp->HasPendingEvents(); ++round)
            wxTheApp->ProcessPendingEvents();
    }

    wxTreeItemId Item(CTreeEntry* entry) { return ToItemId(tree->GetTreeControl()->FindItemRecursive(entry)); }

    // Lets the next menu of the tree pick the item with the label (nothing for an empty label or a disabled item)
    // and note the labels and ids it showed.
    void ChooseNextMenuItem(const wxString& label, std::vector<std::pair<std::string, int>>& shown)
    {
        tree->SetPopupMenuChooser(
            [&shown, label](wxMenu& menu)
            {
                int chosen = wxID_NONE;
                for (wxMenuItem* item : menu.GetMenuItems())
                {
                    if (item->IsSeparator())
                        continue;
                    shown.emplace_back(item->GetItemLabelText().utf8_string(), item->GetId());
                    // A disabled item cannot be clicked.
                    if (!label.empty() && item->GetItemLabelText() == label && item->IsEnabled())
                        chosen = item->GetId();
                }
                return chosen;
            });
    }

    // Right-clicks the entry's item and picks the menu item with the label (nothing for an empty label).
    // Returns the ids the menu showed.
    std::vector<int> ChooseFromMenu(CTreeEntry* entry, const wxString& label)
    {
        std::vector<std::pair<std::string, int>> shown;
        ChooseNextMenuItem(label, shown);
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree, Item(entry));
        tree->GetEventHandler()->ProcessEvent(event);
        RunPendingEvents();
        std::vector<int> ids;
        for (const auto& item : shown)
            ids.push_back(item.second);
        return ids;
    }

    // Drags the selected entry: the runner drops the dragged blocks onto the target with the effect.
    BOOL DragSelectedOnto(CTreeEntry* target, DROPEFFECT effect)
    {
        BOOL dropped = FALSE;
        tree->SetDragRunner(
            [&](const COleDataSource& source)
            {
                COleDataObject data;
                data.Attach(&source.GetBlocks());
                dropped = tree->DropOnItem(&data, effect, Item(target));
                return dropped ? effect : DROPEFFECT_NONE;
            });
        wxTreeEvent event(wxEVT_TREE_BEGIN_DRAG, tree, tree->GetSelection());
        tree->GetEventHandler()->ProcessEvent(event);
        return dropped;
    }

    CDocTemplate docTemplate;
    CXML_Quorvel_Dokument* document = nullptr;
    wxFrame* frame = nullptr;
    CMDIChildProjectTreeWithFormular* window = nullptr;
    CProjectTree* tree = nullptr;
};
}  // namespace projecttest
