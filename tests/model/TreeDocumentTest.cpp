/*
 * Checks how a tree document keeps entry ids, id keys of linked documents, liveness tests on
 * entries, its save prompt, its listeners and its closing. Ids come from a counter per document.
 * An entry whose id clashes, or that arrives once the counter reaches INT_MAX, takes a free id.
 * Linked documents share the main document's map and are told apart by their document number.
 * Closing a document removes its jobs, the current selection inside it and its views.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "foundation/runtime/JobList.h"
#include "model/CurrentEntry.h"
#include "model/DataNote.h"
#include "model/ModelFixtures.h"
#include "model/Notifications.h"
#include "model/TreeDocument.h"
#include "platform/Exception.h"
#include "platform/UserInterface.h"

using namespace modeltest;

namespace
{
// Each test gets a fresh environment, whose document and root are cached here.
class TreeDocumentTest : public ::testing::Test
{
protected:
    ModelEnvironment env;
    CTestDocument* document = env.document;
    CTestFolder* root = env.document->Root();
};

// Installs the scripted UI for the object's lifetime and then puts back the previous one. `ui` is
// declared before `m_previous`, so it is constructed before its address is installed. Copying is
// deleted so that the restore runs only once.
class ScopedUserInterface
{
public:
    ScopedUserInterface() : m_previous(SetUserInterface(&ui)) {}
    ~ScopedUserInterface() { SetUserInterface(m_previous); }
    ScopedUserInterface(const ScopedUserInterface&) = delete;
    ScopedUserInterface& operator=(const ScopedUserInterface&) = delete;
    CScriptedUserInterface ui;

private:
    IUserInterface* m_previous;
};

// A job whose name is all that the job-list checks look at.
class NamedJob : public CvgJob
{
public:
    explicit NamedJob(const CString& name) : m_strName(name) {}
    CString GetName() const override { return m_strName; }
    int GetDelay() const override { return 60000; }

private:
    CString m_strName;
};
}  // namespace

TEST_F(TreeDocumentTest, IdsCountUpFromOne)
{
    CTestDocument fresh;
    // A fresh counter starts at 1.
    EXPECT_EQ(fresh.NextEntryId(), 1);
    EXPECT_EQ(fresh.NextEntryId(), 2);
    // Raising to 10 makes the next id 11.
    EXPECT_EQ(fresh.RaiseHighestId(10), 10);
    EXPECT_EQ(fresh.NextEntryId(), 11);
    // Raising to 3 returns 3 but leaves the highest id at 11, because raising never lowers it.
    EXPECT_EQ(fresh.RaiseHighestId(3), 3);
    EXPECT_EQ(fresh.GetHighestId(), 11);
}

TEST_F(TreeDocumentTest, AClashingIdGetsTheNextFreeIdAndKeepsIt)
{
    CTestLeaf* first = root->Add<CTestLeaf>("First");
    const int firstId = first->GetDataNote()->GetId();
    auto* second = new CTestLeaf("Second");
    CDataNote* note = new CDataNote;
    note->SetId(firstId);
    second->SetDataNote(note);
    second->AddToList(&root->m_pLeft, root, FALSE);

    // The clashing entry is renumbered to a new highest id, and the first entry keeps its own id.
    const int secondId = second->GetDataNote()->GetId();
    EXPECT_NE(secondId, firstId);
    EXPECT_EQ(secondId, document->GetHighestId());
    EXPECT_EQ(first->GetDataNote()->GetId(), firstId);
    EXPECT_EQ(document->FindEntryById(firstId), first);
    EXPECT_EQ(document->FindEntryById(secondId), second);

    // Attaching again keeps the id it was given.
    second->AttachToDocument(document);
    EXPECT_EQ(second->GetDataNote()->GetId(), secondId);
}

TEST_F(TreeDocumentTest, IdKeysCarryTheDocumentNumber)
{
    CTestDocument* linked = env.NewDocument();
    linked->SetParentDocument(document);
    linked->SetDocumentNumber(3);
    CTestLeaf* leaf = linked->Root()->Add<CTestLeaf>("Leaf");
    const int id = leaf->GetDataNote()->GetId();

    // The key puts the document number in the high 32 bits and the id in the low ones. Number 3
    // with id k gives 3·2^32 + k.
    EXPECT_EQ(EntryKey(leaf), (std::uint64_t{3} << 32) + static_cast<std::uint32_t>(id));
    // Without a document the key is 0.
    EXPECT_EQ(MakeEntryKey(nullptr, id), 0u);
    // Linked documents share the main document's map and stay apart by their numbers.
    CTreeEntry* found = nullptr;
    EXPECT_TRUE(document->LookupId(linked, id, found));
    EXPECT_EQ(found, leaf);
    EXPECT_EQ(linked->FindEntryById(id), leaf);
    EXPECT_TRUE(document->ContainsEntry(leaf));
    EXPECT_EQ(leaf->GetMainDocument(), document);
}

namespace
{
// A leaf that already carries the id, as one read from a project file does, hung under the parent.
CTestLeaf* AddLeafWithId(CTestFolder* parent, const CString& name, int id)
{
    auto* leaf = new CTestLeaf(name);
    auto* note = new CDataNote;
    note->SetId(id);
    leaf->SetDataNote(note);
    // Attaching goes through AddToList, so a clash with an existing id is resolved here.
    leaf->AddToList(&parent->m_pLeft, parent, FALSE);
    return leaf;
}
}  // namespace

TEST_F(TreeDocumentTest, AtTheTopOfTheIdRangeNewEntriesTakeTheLowestFreeIds)
{
    // The root holds id 1; the entries below hold 3 and the highest id there is.
    ASSERT_EQ(root->GetDataNote()->GetId(), 1);
    // Taking INT_MAX leaves the counter nowhere to go above.
    CTestLeaf* top = AddLeafWithId(root, "Top", INT_MAX);
    CTestLeaf* three = AddLeafWithId(root, "Three", 3);
    ASSERT_EQ(document->GetHighestId(), INT_MAX);

    CTestLeaf* first = root->Add<CTestLeaf>("First");
    CTestLeaf* second = root->Add<CTestLeaf>("Second");
    // An entry whose id is taken gets a free one too.
    CTestLeaf* clashing = AddLeafWithId(root, "Clashing", INT_MAX);
    CTestLeaf* fourth = root->Add<CTestLeaf>("Fourth");

    // With 1, 3 and INT_MAX taken, the gaps are filled in order. First gets 2, Second skips 3 and
    // gets 4, Clashing gets 5, Fourth gets 6.
    EXPECT_EQ(first->GetDataNote()->GetId(), 2);
    EXPECT_EQ(second->GetDataNote()->GetId(), 4);
    EXPECT_EQ(clashing->GetDataNote()->GetId(), 5);
    EXPECT_EQ(fourth->GetDataNote()->GetId(), 6);
    EXPECT_EQ(document->GetHighestId(), INT_MAX);
    EXPECT_EQ(top->GetDataNote()->GetId(), INT_MAX);
    for (CTestLeaf* leaf : {top, three, first, second, clashing, fourth})
        EXPECT_EQ(document->FindEntryById(leaf->GetDataNote()->GetId()), leaf) << leaf->m_strName;
}

TEST_F(TreeDocumentTest, LargeIdsOfLinkedDocumentsKeepApart)
{
    // Pairs of a main document's id and a linked document's number and id that an id with the document number
    // in its bits 20 and up would give the same key.
    const struct Case
    {
        int mainId;
        int linkedNumber;
        int linkedId;
    } cases[] = {
        {(1 << 20) + 5, 1, 5},
        {(3 << 20) + 7, 3, 7},
        {INT_MAX, 2047, (1 << 20) - 1},
    };
    for (const Case& c : cases)
    {
        ModelEnvironment local;
        CTestDocument* main = local.document;
        CTestDocument* linked = local.NewDocument();
        linked->SetParentDocument(main);
        linked->SetDocumentNumber(c.linkedNumber);
        CTestLeaf* mainLeaf = AddLeafWithId(main->Root(), "Main", c.mainId);
        CTestLeaf* linkedLeaf = AddLeafWithId(linked->Root(), "Linked", c.linkedId);

        EXPECT_EQ(mainLeaf->GetDataNote()->GetId(), c.mainId) << c.mainId;
        EXPECT_EQ(linkedLeaf->GetDataNote()->GetId(), c.linkedId) << c.mainId;
        // The number sits above bit 32, so a main id up to INT_MAX never reaches it. (1<<20)+5 in
        // the main document and 5 in document 1 therefore differ.
        EXPECT_NE(EntryKey(mainLeaf), EntryKey(linkedLeaf)) << c.mainId;
        EXPECT_EQ(main->FindEntryById(c.mainId), mainLeaf) << c.mainId;
        EXPECT_EQ(linked->FindEntryById(c.linkedId), linkedLeaf) << c.mainId;
    }
}

TEST_F(TreeDocumentTest, MainDocumentOfChains)
{
    CTestDocument a, b, c;
    b.SetParentDocument(&a);
    c.SetParentDocument(&b);
    // Follows the parents up to the document that has none.
    EXPECT_EQ(CTreeDocument::GetMainDocument(&c), &a);
    EXPECT_EQ(CTreeDocument::GetMainDocument(nullptr), nullptr);
    // A document that is its own parent counts as the top.
    a.SetParentDocument(&a);
    EXPECT_EQ(CTreeDocument::GetMainDocument(&c), &a);
    // A chain that runs in a circle ends instead of looping for ever.
    a.SetParentDocument(&c);
    EXPECT_NE(CTreeDocument::GetMainDocument(&c), nullptr);
}

TEST_F(TreeDocumentTest, FindEntryByIdFindsTheRootBeforeItIsMapped)
{
    const int rootId = root->GetDataNote()->GetId();
    // Takes the root out of the id map, as before it is mapped.
    ASSERT_TRUE(document->RemoveEntryId(root));
    CTreeEntry* found = nullptr;
    EXPECT_FALSE(document->LookupId(document, rootId, found));
    // FindEntryById falls back to the root when the map lacks the id. Unknown ids still give null.
    EXPECT_EQ(document->FindEntryById(rootId), root);
    EXPECT_EQ(document->FindEntryById(rootId + 100), nullptr);
}

TEST_F(TreeDocumentTest, LookupsOnAClosedDocumentFindNothing)
{
    CTestDocument loose;
    CTreeEntry* found = nullptr;
    // A document that is not open answers no lookups.
    EXPECT_FALSE(loose.LookupId(&loose, 1, found));
    EXPECT_FALSE(IsOpenTreeDocument(&loose));
    EXPECT_TRUE(IsOpenTreeDocument(document));
    EXPECT_FALSE(IsOpenTreeDocument(nullptr));
}

TEST_F(TreeDocumentTest, LiveEntryTestWalksAStaleTreeOnceAndMarksItComplete)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    // An entry read into a list without being attached is known only to the tree walk.
    auto* readIn = new CTestLeaf("ReadIn");
    readIn->SetParent(root);
    readIn->SetOwnerList(root->m_pLeft);
    root->m_pLeft->Add(readIn);

    // Marks the id map as possibly stale, so that it reads 0 below.
    document->RequestRefresh();
    EXPECT_EQ(document->IsIdMapComplete(), 0);
    // The walk finds the unmapped entry and marks the map complete.
    EXPECT_TRUE(IsLiveTreeEntry(readIn));
    EXPECT_EQ(document->IsIdMapComplete(), 1);
    EXPECT_TRUE(IsLiveTreeEntry(leaf));

    CTestLeaf stranger("Stranger");
    EXPECT_FALSE(IsLiveTreeEntry(&stranger));
    EXPECT_FALSE(IsLiveTreeEntry(nullptr));
    // An address that belongs to no entry of any document is not live.
    EXPECT_FALSE(IsLiveTreeEntry(reinterpret_cast<CObject*>(static_cast<INT_PTR>(-1))));
}

TEST_F(TreeDocumentTest, LiveEntryTestGivesARealAnswerInsideARunningSearch)
{
    auto* readIn = new CTestLeaf("ReadIn");
    readIn->SetParent(root);
    readIn->SetOwnerList(root->m_pLeft);
    root->Add<CTestLeaf>("First");
    root->m_pLeft->Add(readIn);
    CTestLeaf* asker = root->Add<CTestLeaf>("Asker", "Right");
    CTestLeaf stranger("Stranger");

    std::vector<BOOL> answers;
    bool asking = false;
    // The `asking` flag keeps the nested lookup from asking again when its own walk meets the
    // asker.
    asker->onWalk = [&]
    {
        if (asking)
            return;
        asking = true;
        answers.push_back(IsLiveTreeEntry(&stranger));
        answers.push_back(IsLiveTreeEntry(readIn));
        asking = false;
    };
    document->RequestRefresh();
    // The outer search walks the stale tree and meets the asker, which asks again from inside the walk.
    EXPECT_FALSE(IsLiveTreeEntry(&stranger));
    asker->onWalk = nullptr;
    // The nested lookup must give real answers: the stranger is not live, the read-in entry is.
    EXPECT_EQ(answers, (std::vector<BOOL>{FALSE, TRUE}));
}

TEST_F(TreeDocumentTest, SavePromptNamesTheDocumentAndFollowsTheAnswer)
{
    ScopedUserInterface scoped;
    document->SetModifiedFlag(FALSE);
    // An unmodified document saves without prompting.
    EXPECT_TRUE(document->SaveModified());
    EXPECT_TRUE(scoped.ui.Requests().empty());

    document->SetModifiedFlag(TRUE);
    scoped.ui.PushAnswer(IDCANCEL);
    // Cancel aborts the close. "No" discards the changes and lets it go on.
    EXPECT_FALSE(document->SaveModified());
    scoped.ui.PushAnswer(IDNO);
    EXPECT_TRUE(document->SaveModified());
    ASSERT_EQ(scoped.ui.Requests().size(), 2u);
    // An untitled document is named "unbenannt" in the prompt.
    EXPECT_EQ(scoped.ui.Requests()[0].text, "Änderungen in unbenannt speichern?");

    document->SetTitle("Projekt 100%s.quorv");
    scoped.ui.PushAnswer(IDNO);
    document->SaveModified();
    // "%s" in the title appears as it stands, so the title is never used as a format string.
    EXPECT_EQ(scoped.ui.Requests().back().text, "Änderungen in Projekt 100%s.quorv speichern?");
}

TEST_F(TreeDocumentTest, ARefusingViewStopsTheCommitOfPendingEdits)
{
    EXPECT_TRUE(document->CommitPendingEdits());
    env.view.refuseCommit = TRUE;
    // One refusing view makes the whole commit fail, and the view has been sent kHintCommitEdits.
    EXPECT_FALSE(document->CommitPendingEdits());
    ASSERT_FALSE(env.view.hints.empty());
    EXPECT_EQ(env.view.hints.back().hint, kHintCommitEdits);
}

TEST_F(TreeDocumentTest, ModifiedFlagTellsTheDocumentsListeners)
{
    int told = 0;
    document->AddDocumentNotify(new CDocumentNotify([&](CTreeDocument* doc) { told += doc == document; }, 0));
    document->SetModifiedFlag(TRUE);
    document->SetModifiedFlag(FALSE);
    // Both changes notify, including the one back to FALSE.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(document->GetNotifierCount(), 1);
    // An index out of range gives null rather than failing.
    EXPECT_EQ(document->GetNotifierAt(5), nullptr);
    document->RemoveAllNotifiers(TRUE);
    EXPECT_EQ(document->GetNotifierCount(), 0);
}

TEST_F(TreeDocumentTest, CountEntriesCountsEveryEntryFromTheRoot)
{
    CTestFolder* folder = root->Add<CTestFolder>("Folder");
    folder->Add<CTestLeaf>("Table 1");
    folder->Add<CTestLeaf>("Table 2");
    // Root, Folder and the two tables give 4.
    EXPECT_EQ(document->CountEntries(), 4);
}

TEST_F(TreeDocumentTest, ClosingFiresTwiceAndDropsOnlyTheDocumentsOwnJobs)
{
    CTestDocument* closing = env.NewDocument();
    std::vector<CTreeDocument*> closed;
    // Registers under the test object's address as key, so that Unregister removes only this
    // listener.
    DocumentClosedRegistry().Register([&](CTreeDocument* doc) { closed.push_back(doc); }, this);
    theJobList.AddJob(new NamedJob("CheckToExport"));
    const CString closingJob = closing->DocumentJobName("Refresh");
    ASSERT_TRUE(closing->AddDocumentJob(new NamedJob(closingJob)));
    ASSERT_TRUE(document->AddDocumentJob(new NamedJob(document->DocumentJobName("Refresh"))));
    CRecordingView view;
    closing->AddView(&view);
    // The selection points into the closing document, so closing must clear it.
    theCurrentEntry = closing->Root()->Add<CTestLeaf>("Selected");

    closing->OnCloseDocument();
    DocumentClosedRegistry().Unregister(this);

    EXPECT_EQ(closed.size(), 2u);
    EXPECT_EQ(theCurrentEntry, nullptr);
    EXPECT_EQ(view.closings, 1);
    EXPECT_FALSE(IsOpenDocument(closing));
    // Only jobs named through the closing document's DocumentJobName are dropped. The global job
    // and the other document's job stay.
    EXPECT_TRUE(theJobList.HasJob("CheckToExport"));
    EXPECT_TRUE(theJobList.HasJob(document->DocumentJobName("Refresh")));
    EXPECT_FALSE(theJobList.HasJob(closingJob));
    theJobList.RemoveJob("CheckToExport");
    // Removes the remaining jobs so that the global job list is left empty for later tests.
    document->RemoveDocumentJobs();
    EXPECT_FALSE(theJobList.HasJob(document->DocumentJobName("Refresh")));
}

TEST_F(TreeDocumentTest, FocusedDocumentFollowsTheSelectionThenTheFocus)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    theCurrentEntry = leaf;
    // The document of the selected entry counts as focused.
    EXPECT_EQ(GetFocusedTreeDocument(), document);
    theCurrentEntry = nullptr;
    EXPECT_EQ(GetFocusedTreeDocument(), nullptr);
    env.view.focused = TRUE;
    // With no selection, a focused view decides instead.
    EXPECT_EQ(GetFocusedTreeDocument(), document);
}

TEST_F(TreeDocumentTest, EntryListAccess)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("Leaf");
    EXPECT_EQ(FirstEntryOf(root->m_pLeft), leaf);
    EXPECT_EQ(FirstEntryOf(nullptr), nullptr);
    EXPECT_EQ(EntryAt(root->m_pLeft, 0), leaf);
    // An index past the end gives null, but a negative index throws.
    EXPECT_EQ(EntryAt(root->m_pLeft, 1), nullptr);
    EXPECT_THROW(EntryAt(root->m_pLeft, -1), CException);
}
