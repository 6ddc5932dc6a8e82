/*
 * Exercises CTreeEntry through test folders and leaves hung under the root of a ModelEnvironment
 * document. The environment's recording view, main window and Trace log capture the hints,
 * commands and upward notifications that each operation sends. Most tests build a small tree with
 * Add, clear the recorded state, perform one operation and compare the records, so the order in
 * which hints and notifications arrive is part of what they check. Besides the document-bound
 * behaviour, the tests cover an entry without a document, removal and its listeners, structure
 * paths, counting, cloning and equality, RTF merge fields and attachments.
 */
#include <gtest/gtest.h>

#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/Interface.h"
#include "model/CurrentEntry.h"
#include "model/DataNote.h"
#include "model/ModelFixtures.h"
#include "model/Notifications.h"
#include "model/TreeDocument.h"

using namespace modeltest;

namespace
{
// Gives each test a fresh environment; root is initialised from env, so env must stay declared
// before it.
class TreeEntryTest : public ::testing::Test
{
protected:
    ModelEnvironment env;
    CTestFolder* root = env.document->Root();
};

// Reduces the recorded hints to their numbers, so one EXPECT can compare the whole sequence of
// hint kinds.
std::vector<LPARAM> HintNumbers(const CRecordingView& view)
{
    std::vector<LPARAM> numbers;
    for (const HintRecord& record : view.hints)
        numbers.push_back(record.hint);
    return numbers;
}
}  // namespace

// The folder is never attached to a document, and the document-dependent calls are expected to
// give neutral answers: TRUE from NotifyModified, CanModify and IsDocumentBusy, null notes and
// marks, and key 0.
TEST(TreeEntryWithoutDocument, AnswersWithoutTouchingADocument)
{
    CTestFolder folder("F");
    // Without a document, EnsureDataNote creates no note, as the next check shows.
    folder.EnsureDataNote();
    EXPECT_EQ(folder.GetDataNote(), nullptr);
    EXPECT_TRUE(folder.NotifyModified());
    EXPECT_EQ(folder.MarkInViews(0), nullptr);
    EXPECT_TRUE(folder.CanModify());
    EXPECT_TRUE(folder.IsDocumentBusy());
    EXPECT_EQ(EntryKey(&folder), 0u);
    EXPECT_FALSE(IsLiveTreeEntry(&folder));
}

TEST_F(TreeEntryTest, DeepEntryFindsTheRootsDocumentAndGetsAnId)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* leaf = sub->Add<CTestLeaf>("Leaf");
    EXPECT_EQ(leaf->FindDocument(), env.document);
    ASSERT_NE(leaf->GetDataNote(), nullptr);
    EXPECT_EQ(leaf->GetDataNote()->GetTypeName(), "TestLeaf");
    EXPECT_TRUE(IsLiveTreeEntry(leaf));
    // Once the entry belongs to a document, EntryKey equals its data note's id.
    EXPECT_EQ(EntryKey(leaf), static_cast<unsigned>(leaf->GetDataNote()->GetId()));
}

TEST_F(TreeEntryTest, InsertionHintsNameThePreviousShownSibling)
{
    // Of the four additions, only the Quiet leaf, whose last argument is FALSE, is expected to add
    // no hint, which leaves three.
    CTestLeaf* first = root->Add<CTestLeaf>("A", "Left", TRUE);
    CTestLeaf* hidden = new CTestLeaf("Hidden");
    hidden->m_bShown = FALSE;
    // Appended to the same left list as first, with m_bShown already FALSE; it still gets the
    // second hint, a kHintAddBehind naming first.
    hidden->AddToList(&root->m_pLeft, root, TRUE);
    CTestLeaf* third = root->Add<CTestLeaf>("C", "Right", TRUE);
    root->Add<CTestLeaf>("Quiet", "Right", FALSE);

    ASSERT_EQ(env.view.hints.size(), 3u);
    EXPECT_EQ(env.view.hints[0].hint, kHintAddChild);
    EXPECT_EQ(env.view.hints[0].entry, first);
    EXPECT_EQ(env.view.hints[0].other, root);
    EXPECT_EQ(env.view.hints[1].hint, kHintAddBehind);
    EXPECT_EQ(env.view.hints[1].other, first);
    // The hidden entry is skipped: the table behind it names the first one as its previous sibling.
    EXPECT_EQ(env.view.hints[2].entry, third);
    EXPECT_EQ(env.view.hints[2].other, first);
}

TEST_F(TreeEntryTest, RemoveAndDeleteTakesTheEntryOutAndTellsEveryone)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* leaf = sub->Add<CTestLeaf>("Leaf");
    // Making the leaf current checks that removing its parent also clears theCurrentEntry.
    theCurrentEntry = leaf;
    std::vector<CTreeEntry*> removed;
    // The listener is keyed by this so that Unregister can drop it right after the call, before
    // the captured local vector goes out of scope.
    EntryRemovedRegistry().Register([&](CTreeEntry* entry, int) { removed.push_back(entry); }, this);
    const int leafId = leaf->GetDataNote()->GetId();
    // Hints from building the tree are discarded, so hints[0] belongs to the deletion.
    env.view.hints.clear();

    EXPECT_TRUE(sub->RemoveAndDelete());
    EntryRemovedRegistry().Unregister(this);

    EXPECT_EQ(theCurrentEntry, nullptr);
    EXPECT_EQ(root->m_pLeft->GetSize(), 0);
    // Only sub itself is reported to the registry, not the leaf below it.
    EXPECT_EQ(removed, std::vector<CTreeEntry*>{sub});
    ASSERT_FALSE(env.view.hints.empty());
    EXPECT_EQ(env.view.hints[0].hint, kHintDelete);
    EXPECT_TRUE(env.document->IsModified());
    // The ancestors hear of the removal on the way up to the root.
    EXPECT_EQ(Trace().back(), "up:Root");
    // The deep leaf's id no longer resolves, so the whole subtree has left the document's id
    // lookup.
    EXPECT_EQ(env.document->FindEntryById(leafId), nullptr);
}

TEST_F(TreeEntryTest, RemoveAndDeleteRefusesAnEntryOutsideItsOwnerList)
{
    CTestLeaf stray("Stray");
    CObArray list;
    // The owner list is set but stray is not in it, so removal must fail; a leaf with no owner
    // list at all fails as well.
    stray.SetOwnerList(&list);
    EXPECT_FALSE(stray.RemoveAndDelete());
    EXPECT_FALSE(CTestLeaf("Alone").RemoveAndDelete());
}

TEST_F(TreeEntryTest, DeleteFromTreeOfABusyDocumentSendsNothingUpwards)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    theCurrentEntry = leaf;
    // While the document is busy, deletion must still clear the current entry and the id lookup,
    // but Trace stays empty because nothing climbs to the ancestors.
    env.document->SetBusy(TRUE);
    Trace().clear();
    leaf->DeleteFromTree();
    EXPECT_EQ(theCurrentEntry, nullptr);
    EXPECT_TRUE(Trace().empty());
    CTreeEntry* found = nullptr;
    EXPECT_FALSE(env.document->LookupId(env.document, leaf->GetDataNote()->GetId(), found));
    env.document->SetBusy(FALSE);
}

TEST_F(TreeEntryTest, RemovalListenersHearDescendantsLastFirstThenTheEntry)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* a = sub->Add<CTestLeaf>("A");
    CTestLeaf* b = sub->Add<CTestLeaf>("B", "Right");
    std::vector<CTreeEntry*> heard;
    sub->AddListenerA(new CTreeEntryNotify([&](CTreeEntry* entry, int) { heard.push_back(entry); }, 0));
    sub->NotifyRemovedListeners();
    // Descendants come in reverse order: b from the right list before a from the left, and sub
    // last.
    EXPECT_EQ(heard, (std::vector<CTreeEntry*>{b, a, sub}));
    // Removing the only listener at index 0 succeeds once; a second removal finds the list empty
    // and returns FALSE.
    EXPECT_TRUE(sub->RemoveListAAt(0, TRUE));
    EXPECT_FALSE(sub->RemoveListAAt(0, TRUE));
}

TEST_F(TreeEntryTest, ApplyChangeTellsListenersAndViewsAndMarksTheDocument)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    int changed = 0;
    // The counter rises only for notifications about leaf, so notifications for other entries do
    // not affect the total.
    EntryChangedRegistry().Register([&](CTreeEntry* entry, int) { changed += entry == leaf; }, this);
    int listB = 0;
    leaf->AddListenerB(new CTreeEntryNotify([&](CTreeEntry*, int) { ++listB; }, 0));
    // The modified flag and the command log are reset so that the checks below see only what
    // ApplyChange(7) causes.
    env.document->SetModifiedFlag(FALSE);
    env.mainWindow.commands.clear();

    leaf->ApplyChange(7);
    EntryChangedRegistry().Unregister(this);
    leaf->RemoveListBAt(0, TRUE);

    // Once from the listeners' turn, once more after the refresh request.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(listB, 1);
    EXPECT_EQ(HintNumbers(env.view), std::vector<LPARAM>{kHintModify});
    EXPECT_TRUE(env.document->IsModified());
    // Exactly one document-changed command reaches the main window.
    EXPECT_EQ(env.mainWindow.commands, std::vector<UINT>{DocumentChangedCommandId()});
}

TEST_F(TreeEntryTest, NotifyModifiedClimbsFromTheParent)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* leaf = sub->Add<CTestLeaf>("Leaf");
    Trace().clear();
    EXPECT_TRUE(leaf->NotifyModified());
    // Leaf itself does not appear in Trace; the climb logs Sub and then Root, in that order.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"up:Sub", "up:Root"}));
}

TEST_F(TreeEntryTest, StructurePathListsListNamesAndIdsFromTheRoot)
{
    // Sub goes into the root's Right list, while leaf goes into Sub's default list, which the path
    // shows as Left.
    CTestFolder* sub = root->Add<CTestFolder>("Sub", "Right");
    CTestLeaf* leaf = sub->Add<CTestLeaf>("Leaf");
    CStringArray path;
    ASSERT_TRUE(leaf->BuildStructurpath(path));
    // Ids and list names alternate from the root down: root id, Right, sub id, Left, leaf id,
    // which gives five items for three levels.
    ASSERT_EQ(path.GetSize(), 5);
    EXPECT_EQ(path[0], IntToStr(root->GetDataNote()->GetId()));
    EXPECT_EQ(path[1], "Right");
    EXPECT_EQ(path[2], IntToStr(sub->GetDataNote()->GetId()));
    EXPECT_EQ(path[3], "Left");
    EXPECT_EQ(path[4], IntToStr(leaf->GetDataNote()->GetId()));

    CTestLeaf loose("Loose");
    // An entry outside any tree has no path and returns FALSE.
    EXPECT_FALSE(loose.BuildStructurpath(path));
}

TEST_F(TreeEntryTest, CountsChildrenAndCommonAncestors)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* shown = sub->Add<CTestLeaf>("Shown");
    sub->Add<CTestLeaf>("Hidden", "Right")->m_bShown = FALSE;
    sub->Add<CTestFolder>("Inner")->Add<CTestLeaf>("Grandchild");
    CTestLeaf* cousin = root->Add<CTestLeaf>("Cousin", "Right");

    // With FALSE, all three direct children count: Shown, Hidden and Inner, but not Inner's
    // grandchild. With TRUE the hidden leaf drops out, giving 2.
    EXPECT_EQ(sub->CountChildren(FALSE), 3);
    EXPECT_EQ(sub->CountChildren(TRUE), 2);
    EXPECT_TRUE(sub->HasChildren(FALSE));
    EXPECT_FALSE(shown->HasChildren(FALSE));
    // Shown and cousin share only root, giving 1; an entry compared with itself counts root and
    // sub, giving 2, so the entry itself is not counted.
    EXPECT_EQ(shown->CommonAncestorCount(cousin), 1);
    EXPECT_EQ(shown->CommonAncestorCount(shown), 2);
}

TEST_F(TreeEntryTest, ClonesCopiesAndComparisons)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    sub->Add<CTestLeaf>("Leaf");
    // The copy flag is set before cloning so the test can check that the deep clone carries it.
    sub->SetCopyFlag(1);

    std::unique_ptr<CTreeEntry> shallow(sub->CloneShallow());
    std::unique_ptr<CTreeEntry> deep(sub->CloneDeep());
    auto* shallowFolder = DynamicDownCast<CTestFolder>(shallow.get());
    auto* deepFolder = DynamicDownCast<CTestFolder>(deep.get());
    ASSERT_NE(shallowFolder, nullptr);
    ASSERT_NE(deepFolder, nullptr);
    EXPECT_EQ(shallowFolder->m_strName, "Sub");
    // The shallow clone keeps the name but has no child list; the deep clone owns a copied child
    // whose parent is the clone, not sub.
    EXPECT_EQ(shallowFolder->m_pLeft, nullptr);
    ASSERT_NE(deepFolder->m_pLeft, nullptr);
    ASSERT_EQ(deepFolder->m_pLeft->GetSize(), 1);
    EXPECT_EQ(static_cast<CTreeEntry*>(deepFolder->m_pLeft->GetAt(0))->GetParent(), deepFolder);
    EXPECT_EQ(deep->GetCopyFlag(), 1);

    // Partial archives leave the child lists out, so folders with other children compare equal.
    CTestFolder other("Sub");
    other.Add<CTestLeaf>("Different");
    EXPECT_TRUE(other.IsEqual(sub));
    EXPECT_TRUE(shallow->IsEqual(deep.get()));
    EXPECT_FALSE(shallow->IsEqual(nullptr));

    CTestLeaf target;
    // CopyFrom carries the name across classes, from a folder into a leaf, and refuses a null
    // source.
    EXPECT_TRUE(target.CopyFrom(sub, FALSE));
    EXPECT_EQ(target.m_strName, "Sub");
    EXPECT_FALSE(target.CopyFrom(nullptr, FALSE));
}

TEST_F(TreeEntryTest, MergeFieldsTakeValuesFromTheEntryAndItsAncestors)
{
    root->m_strValue = "RootValue";
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    // The rows show the merge rules. A field with a leading dash reads the value from an ancestor.
    // An @ between two fields becomes a space only when the field before it has a value. An
    // unknown field is kept with keepUnknown TRUE and removed otherwise, leaving both spaces
    // around it. Names written with an underscore, or broken by an RTF control word and spaces,
    // still resolve to Leaf. An unclosed << leaves the text untouched.
    struct Case
    {
        const char* rtf;
        BOOL keepUnknown;
        const char* expected;
    } cases[] = {
        {"<<Name>> and <<-Value>>", FALSE, "Leaf and RootValue"},
        {"<<Missing>>@<<Name>>", FALSE, "Leaf"},
        {"<<Name>>@<<Name>>", FALSE, "Leaf Leaf"},
        {"x <<Unknown>> y", TRUE, "x <<Unknown>> y"},
        {"x <<Unknown>> y", FALSE, "x  y"},
        {"<<Full_Name>>", FALSE, "Leaf"},
        {"<<Full\\b  Name>>", FALSE, "Leaf"},
        {"open <<Name and no end", FALSE, "open <<Name and no end"},
    };
    for (const Case& c : cases)
    {
        CString rtf = c.rtf;
        leaf->MergeRtfFields(rtf, c.keepUnknown);
        EXPECT_EQ(rtf, c.expected) << c.rtf;
    }
}

TEST_F(TreeEntryTest, MergeFieldWhoseValueHoldsAFieldEnds)
{
    // The leaf's name is itself a field, and the expected result shows that substituted text is
    // not merged again, so the merge ends.
    CTestLeaf* leaf = root->Add<CTestLeaf>("<<Name>>");
    CString rtf = "[<<Name>>]";
    leaf->MergeRtfFields(rtf, FALSE);
    EXPECT_EQ(rtf, "[<<Name>>]");
}

TEST_F(TreeEntryTest, AttachmentsAnswerInterfaceQueries)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    auto* attached = new CInterface;
    // Stored under the string key 42, the attachment is found by QueryInterface(42), while
    // QueryInterface(4) finds nothing.
    leaf->SetAttachment("42", attached);
    EXPECT_EQ(leaf->QueryInterface(42), attached);
    EXPECT_EQ(leaf->QueryInterface(4), nullptr);
    CStringArray keys;
    leaf->GetAttachmentKeys(keys);
    EXPECT_EQ(keys.GetSize(), 1);
    EXPECT_TRUE(leaf->RemoveAttachment("42", TRUE));
    // The only attachment was removed on the line before, so RemoveFirstAttachment has nothing
    // left and returns FALSE.
    EXPECT_FALSE(leaf->RemoveFirstAttachment(TRUE));
}
