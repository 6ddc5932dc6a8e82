// Every context command of every entry type, chosen the way the user chooses it: the tree gets the item's menu
// event, the menu comes up, and the click on the item arrives as the menu's command event. Each command runs on
// an entry that is collapsed or expanded, with its children or without them, in a window of its own. A toolkit
// assertion or a GTK critical on the way fails the test; a command that adds a child must show it in the tree.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../EveryEntryTypeProjectFile.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "platform/Clipboard.h"
#include "platform/UserInterface.h"
#include "shell/views/ProjectWindowFixture.h"
#include "support/TestSupport.h"

namespace
{
// The entry's state when its command is chosen.
struct EntryState
{
    bool expanded;
    bool withChildren;
    const char* name;
};

constexpr EntryState kStates[] = {
    {false, true, "collapsed with children"},
    {true, true, "expanded with children"},
    {false, false, "collapsed without children"},
    {true, false, "expanded without children"},
};

std::vector<CTreeEntry*> ChildrenOf(CTreeEntry* entry)
{
    std::vector<CTreeEntry*> children;
    ForEachDescendant(entry,
                      [&children](CTreeEntry* child)
                      {
                          children.push_back(child);
                          return FALSE;
                      });
    return children;
}

class ContextCommandsTest : public projecttest::ProjectWindowFixture
{
protected:
    void SetUp() override
    {
        m_previousUi = SetUserInterface(&ui);
        path = (folder / "alles.quorv").string();
        qvtest::WriteFile(path, shelltest::kEveryEntryTypeProjectFile);
    }

    void TearDown() override
    {
        CloseWindow();
        SetUserInterface(m_previousUi);
        GetClipboard().Empty();
    }

    // Opens the project file; the entries in it, the root first, each after its parent.
    std::vector<CTreeEntry*> OpenProject()
    {
        document = new CXML_Quorvel_Dokument;
        docTemplate.AddDocument(document);
        document->m_bAutoDelete = FALSE;
        EXPECT_TRUE(document->OnOpenDocument(CString(path)));
        std::vector<CTreeEntry*> entries{document->GetProjekt()};
        ForEachDescendant(document->GetProjekt(),
                          [&entries](CTreeEntry* entry)
                          {
                              entries.push_back(entry);
                              return TRUE;
                          });
        return entries;
    }

    // The entry of the type in a newly opened project, or null.
    CTreeEntry* OpenProjectAt(const std::string& type)
    {
        for (CTreeEntry* entry : OpenProject())
        {
            if (entry->GetRuntimeClass()->m_lpszClassName == type)
                return entry;
        }
        return nullptr;
    }

    // The labels of the entry's menu, taken as the user sees them on a right click.
    std::vector<std::string> MenuLabels(CTreeEntry* entry)
    {
        std::vector<std::pair<std::string, int>> shown;
        ChooseNextMenuItem(wxString(), shown);
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree, Item(entry));
        tree->GetEventHandler()->ProcessEvent(event);
        RunPendingEvents();
        std::vector<std::string> labels;
        for (const auto& item : shown)
            labels.push_back(item.first);
        return labels;
    }

    qvtest::TempDir folder;
    std::string path;
    CScriptedUserInterface ui;

private:
    IUserInterface* m_previousUi = nullptr;
};

TEST_F(ContextCommandsTest, EveryCommandOfEveryEntryTypeRunsFromItsMenu)
{
    // One entry of each type that has an item in the tree, with the labels of its menu.
    struct TypeMenu
    {
        std::string type;
        bool hasChildren;
        std::vector<std::string> labels;
    };
    std::vector<TypeMenu> types;
    {
        const std::vector<CTreeEntry*> entries = OpenProject();
        OpenWindow();
        tree->ExpandAll();
        std::set<std::string> seen;
        for (CTreeEntry* entry : entries)
        {
            const std::string type = entry->GetRuntimeClass()->m_lpszClassName;
            if (!Item(entry).IsOk() || !seen.insert(type).second)
                continue;
            types.push_back({type, !ChildrenOf(entry).empty(), MenuLabels(entry)});
        }
        CloseWindow();
    }
    ASSERT_GE(types.size(), 30u) << "the project file no longer holds every entry type";

    for (const TypeMenu& typeMenu : types)
    {
        for (const EntryState& state : kStates)
        {
            // An entry without children is the same whether it counts as collapsed or expanded.
            if ((state.withChildren && !typeMenu.hasChildren) || (!typeMenu.hasChildren && state.expanded))
                continue;
            for (const std::string& label : typeMenu.labels)
            {
                SCOPED_TRACE(typeMenu.type + " " + state.name + ": \"" + label + "\"");
                CTreeEntry* entry = OpenProjectAt(typeMenu.type);
                ASSERT_NE(entry, nullptr);
                if (!state.withChildren)
                {
                    for (CTreeEntry* child : ChildrenOf(entry))
                        child->RemoveAndDelete();
                }
                OpenWindow();
                tree->ExpandPathTo(entry);
                ASSERT_TRUE(Item(entry).IsOk());
                if (state.expanded)
                    tree->Expand(Item(entry));
                else
                    tree->Collapse(Item(entry));
                // Something to paste: the entry itself.
                ChooseFromMenu(entry, wxString::FromUTF8("Kopieren"));

                const std::vector<CTreeEntry*> before = ChildrenOf(entry);
                const bool deletes = label == "Löschen";
                ChooseFromMenu(entry, wxString::FromUTF8(label));
                if (!deletes)
                {
                    for (CTreeEntry* child : ChildrenOf(entry))
                    {
                        const bool isNew = std::find(before.begin(), before.end(), child) == before.end();
                        EXPECT_TRUE(!isNew || Item(child).IsOk()) << "a new child is not shown";
                    }
                }
                CloseWindow();
            }
        }
    }
}
}  // namespace
