/*
 * Checks how tree entries fill a fake tree control. A depth of 0 puts only a data-less placeholder
 * under a container. A larger depth inserts the children right away. Refill, collapse and
 * CExpandAll change the expanded state of an item. FindTreeItem searches a single sibling level
 * either forwards or backwards.
 */
#include <gtest/gtest.h>

#include "model/ExpandAll.h"
#include "model/ModelFixtures.h"

using namespace modeltest;

namespace
{
// The tree is root → Folder{Table, Hidden}, plus Leaf in root's "Right" list.
class TreeControlTest : public ::testing::Test
{
protected:
    TreeControlTest()
    {
        folder = root->Add<CTestFolder>("Folder");
        folder->Add<CTestLeaf>("Table");
        // Hidden is not shown, so it never appears among Folder's child items.
        folder->Add<CTestLeaf>("Hidden", "Right")->m_bShown = FALSE;
        root->Add<CTestLeaf>("Leaf", "Right");
    }

    ModelEnvironment env;
    CTestFolder* root = env.document->Root();
    CTestFolder* folder;
    CFakeTreeControl control;
};
}  // namespace

TEST_F(TreeControlTest, ACollapsedContainerGetsAPlaceholderTheWholeSubtreeOnRequest)
{
    folder->InsertIntoTree(&control, nullptr, 0);
    HTREEITEM item = control.GetRootItem();
    // The placeholder has empty text and null item data, which tells it apart from a real entry.
    EXPECT_EQ(control.ChildTexts(item), std::vector<std::string>{""});
    EXPECT_EQ(control.GetItemData(control.GetChildItem(item)), nullptr);

    CFakeTreeControl full;
    // Depth 1 inserts root's children and Folder's "Table". "Leaf" from the Right list follows
    // "Folder".
    root->InsertIntoTree(&full, nullptr, 1);
    HTREEITEM rootItem = full.GetRootItem();
    EXPECT_EQ(full.ChildTexts(rootItem), (std::vector<std::string>{"Folder", "Leaf"}));
    EXPECT_EQ(full.ChildTexts(full.GetChildItem(rootItem)), std::vector<std::string>{"Table"});
}

TEST_F(TreeControlTest, RefillReplacesThePlaceholderAndExpands)
{
    folder->InsertIntoTree(&control, nullptr, 0);
    // Refilling swaps the placeholder for the real children and expands the item.
    folder->RefillTreeChildren(&control);
    HTREEITEM item = control.GetRootItem();
    EXPECT_EQ(control.ChildTexts(item), std::vector<std::string>{"Table"});
    EXPECT_TRUE(CFakeTreeControl::ToNode(item)->expanded);

    folder->CollapseTreeItem(&control);
    EXPECT_FALSE(CFakeTreeControl::ToNode(item)->expanded);

    // The spider walks the entry and expands its item again after the collapse.
    CExpandAll expand(&control);
    folder->AcceptSpider(&expand);
    EXPECT_TRUE(CFakeTreeControl::ToNode(item)->expanded);
}

TEST_F(TreeControlTest, FindTreeItemLooksAtOneLevelInEitherDirection)
{
    root->InsertChildrenIntoTree(&control, nullptr, 0);
    HTREEITEM first = control.GetRootItem();
    HTREEITEM last = control.GetNextSiblingItem(first);
    CTreeEntry* leaf = control.GetItemData(last);
    // TRUE searches forward, and a null start means from the first item.
    EXPECT_EQ(root->FindTreeItem(&control, leaf, TRUE, nullptr), last);
    // FALSE searches backward from `last` and reaches the first item.
    EXPECT_EQ(root->FindTreeItem(&control, folder, FALSE, last), first);
    // Nothing follows `last`, so a forward search from it fails.
    EXPECT_EQ(root->FindTreeItem(&control, folder, TRUE, last), nullptr);
    // Children are below the top level: not found there.
    EXPECT_EQ(root->FindTreeItem(&control, root, TRUE, nullptr), nullptr);
    // Unlike FindTreeItem, this descends through all levels.
    EXPECT_EQ(control.FindItemRecursive(leaf), last);
}
