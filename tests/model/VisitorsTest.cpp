/*
 * Tests the tree visitors on a small document built by ModelEnvironment. Spiders travel down
 * through an entry's common cases, its child lists and its own and base cases, and ToTop requests
 * climb through the parents until one answers. Trace() records each visit, so the tests can
 * compare the exact order. Local collectors record every object that is handed to them. A fake
 * progress window writes its calls into a ProgressRecord owned by the test, so the progress
 * visitor's counting pass and working pass can be checked without a real window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/desktop/ProgressWindow.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/Interface.h"
#include "model/CollectTreeEntry.h"
#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/Enthaelt.h"
#include "model/InterfaceCollector.h"
#include "model/ModelFixtures.h"
#include "model/OSpider.h"
#include "model/OToTop.h"
#include "model/ParentInterfaceCollector.h"
#include "model/ProgressWndSpider.h"
#include "model/ToTopPropertyValue.h"
#include "model/ToTopReplaceProperty.h"
#include "model/TreeCheck.h"
#include "model/Tree_modified.h"
#include "model/Walker.h"
#include "model/spAjaxChild.h"
#include "model/spCollectReference.h"
#include "model/spCountElements.h"

using namespace modeltest;

namespace
{
// Members initialise in declaration order, so env must stay above document and root, which read
// its document.
class VisitorsTest : public ::testing::Test
{
protected:
    ModelEnvironment env;
    CTestDocument* document = env.document;
    CTestFolder* root = env.document->Root();

    // Gives the labels in the order ForEach hands the entries over, so the tests also check the
    // visiting order.
    std::vector<std::string> Names(CCollectTreeEntry& collect)
    {
        std::vector<std::string> names;
        collect.ForEach([&](CTreeEntry* entry) { names.push_back(entry->GetTreeLabel().str()); });
        return names;
    }
};

// Appends every object offered to it, in arrival order; the constructor fixes the id it reports
// and the stop id it passes on.
class CNamedCollector : public CInterfaceCollector
{
public:
    CNamedCollector(int id, int stopId) : m_nId(id) { SetStopInterfaceId(stopId); }
    void AddInterface(CObject* found) override { found_.push_back(found); }
    int GetInterfaceId() const override { return m_nId; }
    std::vector<CObject*> found_;

private:
    int m_nId;
};

// The climbing counterpart of CNamedCollector, with the same recording and the same ids.
class CNamedParentCollector : public CParentInterfaceCollector
{
public:
    CNamedParentCollector(int id, int stopId) : m_nId(id) { SetStopInterfaceId(stopId); }
    void AddInterface(CObject* found) override { found_.push_back(found); }
    int GetInterfaceId() const override { return m_nId; }
    std::vector<CObject*> found_;

private:
    int m_nId;
};

// Steps once for every visit it receives.
class CStepSpider : public CProgressWndSpider
{
public:
    // Outside counting mode, a visit whose Step() fails counts as refused; in counting mode the
    // result of Step() is ignored.
    void OnVisit() override
    {
        if (!Step() && !GetCountingMode())
            ++refused;
    }
    int refused = 0;
};

// Outlives the fake window, so the test can read it after the visitor has destroyed the window;
// upper stays -1 until SetRange is called.
struct ProgressRecord
{
    CString caption;
    int upper = -1;
    int steps = 0;
    int pumps = 0;
    int cancelAtPump = 0;  // 0: never
    bool destroyed = false;
};

class CFakeProgressWindow : public IProgressWindow
{
public:
    explicit CFakeProgressWindow(ProgressRecord& record) : m_record(record) {}
    ~CFakeProgressWindow() override { m_record.destroyed = true; }
    void SetRange(int, int upper, int) override { m_record.upper = upper; }
    void StepIt() override { ++m_record.steps; }
    void SetText(const CString&, BOOL) override {}
    void PeekAndPump(BOOL) override { ++m_record.pumps; }
    // Reports cancel from the cancelAtPump-th pump on; with cancelAtPump 3, the first two pumps
    // still see FALSE.
    BOOL IsCancelled() const override
    {
        return m_record.cancelAtPump && m_record.pumps >= m_record.cancelAtPump ? TRUE : FALSE;
    }

private:
    ProgressRecord& m_record;
};
}  // namespace

TEST_F(VisitorsTest, ContainerRunsCommonCasesThenChildrenThenOwnCasesThenBase)
{
    CTestFolder* folder = root->Add<CTestFolder>("F");
    // B goes into the "Right" list and A into the default one, and the trace shows A before B, so
    // children follow the list order rather than the order in which they were added.
    folder->Add<CTestLeaf>("B", "Right");
    folder->Add<CTestLeaf>("A", "Left");
    CTreeCheck check;
    folder->AcceptSpider(&check);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"common:F", "common:A", "own:A", "base:A", "common:B", "own:B",
                                                 "base:B", "own:F", "base:F"}));
}

TEST_F(VisitorsTest, OwnCaseThatLeavesItsGoOnFlagKeepsTheBaseCasesAway)
{
    CTestLeaf* leaf = root->Add<CTestLeaf>("A");
    // The own case leaves the go-on flag off, so the base cases never run, but AcceptSpider still
    // reports TRUE.
    leaf->m_bStopOwn = TRUE;
    CTreeCheck check;
    EXPECT_TRUE(leaf->AcceptSpider(&check));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"common:A", "own:A"}));
}

TEST_F(VisitorsTest, CallableVisitorsCutOffSubtrees)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    sub->Add<CTestLeaf>("Inner");
    CTestFolder* tables = root->Add<CTestFolder>("Tables", "Right");
    tables->Add<CTestLeaf>("T1");
    tables->Add<CTestLeaf>("T2", "Right");

    std::vector<std::string> met;
    ForEachDescendant(root,
                      [&](CTreeEntry* entry)
                      {
                          met.push_back(entry->GetTreeLabel().str());
                          // Returning FALSE for Sub skips Sub's children but not its siblings, so
                          // Inner is never met while Tables and its leaves are.
                          return entry->GetTreeLabel() != "Sub";
                      });
    EXPECT_EQ(met, (std::vector<std::string>{"Sub", "Tables", "T1", "T2"}));

    int calls = 0;
    // The start entry itself is not passed to the callable: Tables has two leaves, so there are
    // two calls. A null start makes none.
    ForEachDescendant(tables, [&](CTreeEntry*) { return ++calls, TRUE; });
    EXPECT_EQ(calls, 2);
    ForEachDescendant(nullptr, [&](CTreeEntry*) { return ++calls, TRUE; });
    EXPECT_EQ(calls, 2);
}

TEST_F(VisitorsTest, PathsLeadThroughNamedChildLists)
{
    CTestFolder* f1 = root->Add<CTestFolder>("F1");
    f1->Add<CTestLeaf>("a");
    f1->Add<CTestLeaf>("b");
    f1->Add<CTestLeaf>("not on the path", "Right");
    root->Add<CTestFolder>("F2")->Add<CTestLeaf>("c");
    root->Add<CTestLeaf>("X", "Right");

    CCollectTreeEntry deep;
    // Each path step picks a named list at that depth: root's Left gives F1 and F2, and their Left
    // lists give a, b and c. F1's Right leaf and root's X stay out.
    EXPECT_TRUE(root->SpiderPath("Left\\Left", &deep));
    EXPECT_EQ(Names(deep), (std::vector<std::string>{"a", "b", "c"}));

    CCollectTreeEntry missing;
    EXPECT_FALSE(root->SpiderPath("Nope", &missing));
    EXPECT_TRUE(Names(missing).empty());

    CCollectTreeEntry fromDocument;
    // The path is resolved from the document's root and not from f1, since f1's own Right list
    // holds "not on the path" but the result is X. An entry that is in no document has nowhere to
    // send to.
    EXPECT_TRUE(f1->SendToPath("Right", &fromDocument));
    EXPECT_EQ(Names(fromDocument), std::vector<std::string>{"X"});
    CTestLeaf loose("Loose");
    EXPECT_FALSE(loose.SendToPath("Right", &fromDocument));
    EXPECT_FALSE(loose.SendToAll(&fromDocument));

    CspCountElements counter;
    EXPECT_TRUE(f1->SendToAll(&counter));
    EXPECT_EQ(counter.GetCount(), document->CountEntries());
}

TEST_F(VisitorsTest, RequestsClimbUntilAnAncestorAnswers)
{
    root->m_strValue = "RootValue";
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* leaf = sub->Add<CTestLeaf>("Leaf");

    CToTopPropertyValue fromRoot("Value");
    leaf->AcceptToTop(&fromRoot);
    EXPECT_EQ(fromRoot.GetValue(), "RootValue");

    // Sub now answers, so the climb stops there, and the preset value is replaced by an empty one.
    sub->m_strValue = "leerwert";
    Trace().clear();
    CToTopPropertyValue emptyValue("Value", "preset");
    EXPECT_TRUE(leaf->AcceptToTop(&emptyValue));
    EXPECT_EQ(emptyValue.GetValue(), "");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"up:Leaf", "up:Sub"}));

    CToTopReplaceProperty replace("[Name] in [Name]");
    leaf->AcceptToTop(&replace);
    // Both placeholders are answered by the nearest entry, the leaf.
    EXPECT_EQ(replace.GetText(), "Leaf in Leaf");

    Trace().clear();
    // A callable that returns FALSE at Sub ends the climb there and makes AcceptToTop return
    // FALSE.
    COToTop stopAtSub([](CTreeEntry* entry) { return entry->GetTreeLabel() == "Sub" ? FALSE : TRUE; });
    EXPECT_FALSE(leaf->AcceptToTop(&stopAtSub));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"up:Leaf", "up:Sub"}));

    // A request that nobody answers travels to the root and comes back as it was.
    Trace().clear();
    CTree_modified unanswered;
    EXPECT_TRUE(leaf->AcceptToTop(&unanswered));
    EXPECT_EQ(Trace().back(), "up:Root");

    // The parent of the root is no live entry: the request is answered at once.
    Trace().clear();
    EXPECT_TRUE(root->SendToParent(&unanswered));
    EXPECT_TRUE(Trace().empty());
}

TEST_F(VisitorsTest, InterfaceCollectorsStopAtTheStopInterface)
{
    CTestFolder* sub = root->Add<CTestFolder>("Sub");
    CTestLeaf* inner = sub->Add<CTestLeaf>("Inner");
    CTestLeaf* other = root->Add<CTestLeaf>("Other", "Right");
    CInterface found1, found2, found3, stop;
    root->SetAttachment("7", &found1);
    inner->SetAttachment("7", &found2);
    other->SetAttachment("7", &found3);
    sub->SetAttachment("9", &stop);

    CNamedCollector down(7, 9);
    // Sub carries the stop interface 9, so its subtree is cut off: Inner's attachment is not
    // found, but the attachments of root and Other are.
    root->AcceptSpider(&down);
    EXPECT_EQ(down.found_, (std::vector<CObject*>{&found1, &found3}));

    CNamedParentCollector up(7, 9);
    // Climbing from Inner first collects its own attachment, then meets Sub's stop interface; the
    // climb ends with FALSE and root's attachment is never reached.
    EXPECT_FALSE(inner->AcceptToTop(&up));
    EXPECT_EQ(up.found_, std::vector<CObject*>{&found2});

    // Takes every attachment off again, so no entry still points at the stack-local interfaces
    // once the test ends.
    for (CTreeEntry* entry : std::initializer_list<CTreeEntry*>{root, inner, other, sub})
        while (entry->RemoveFirstAttachment(FALSE))
        {
        }
}

// A visit on one side makes that side active and the other inactive, which shows that both read
// and write a single flag.
TEST(Walker, TheTwoSidesShareOneFlag)
{
    CWalker walker;
    EXPECT_FALSE(walker.Down()->IsActive());
    EXPECT_TRUE(walker.Up()->IsActive());
    walker.Down()->OnVisit();
    EXPECT_TRUE(walker.Down()->IsActive());
    EXPECT_FALSE(walker.Up()->IsActive());
    walker.Up()->OnVisit();
    EXPECT_FALSE(walker.Down()->IsActive());
    EXPECT_TRUE(walker.Up()->IsActive());
    EXPECT_EQ(walker.Down()->GetClassId(), 0);
}

TEST(VisitorClassIds, AreDistinctAndNeverBelow1002)
{
    const std::vector<int> ids = {CTreeCheck::ClassId(),
                                  CspCountElements::ClassId(),
                                  COSpider::ClassId(),
                                  COToTop::ClassId(),
                                  CTree_modified::ClassId(),
                                  CEnthaelt::ClassId(),
                                  CToTopPropertyValue::ClassId(),
                                  CInterfaceCollector::ClassId()};
    // Putting the ids into a set drops duplicates, so equal sizes mean no two visitor classes
    // share an id.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    for (int id : ids)
        EXPECT_GE(id, 1002);
    EXPECT_EQ(CTreeCheck::ClassId(), CTreeCheck().GetClassId());
    // The base classes report 0; only derived visitors carry an id of their own.
    EXPECT_EQ(CSpider().GetClassId(), 0);
    EXPECT_EQ(CToTop().GetClassId(), 0);
}

TEST_F(VisitorsTest, ProgressVisitorCountsFirstThenWorksUnderTheWindow)
{
    root->Add<CTestLeaf>("A");
    root->Add<CTestLeaf>("B");
    ProgressRecord record;
    // The returned factory is put back at the end, so other tests get the usual windows again.
    ProgressWindowFactory previous = SetProgressWindowFactory(
        [&](const CString& caption)
        {
            record.caption = caption;
            return std::make_unique<CFakeProgressWindow>(record);
        });

    CStepSpider visitor;
    visitor.SetTitle("Prüfen");
    EXPECT_TRUE(visitor.RunOn(root));
    // Each entry receives the visitor twice: in its common cases and in its base cases.
    EXPECT_EQ(record.caption, "Prüfen");
    // Root, A and B make three entries, and two visits each give a range of 6, all of which are
    // stepped off.
    EXPECT_EQ(record.upper, 6);
    EXPECT_EQ(record.steps, 6);
    EXPECT_TRUE(record.destroyed);
    // After the run the window has been destroyed and the visitor no longer holds a pointer to it.
    EXPECT_EQ(visitor.GetProgressWnd(), nullptr);

    ProgressRecord cancelled;
    cancelled.cancelAtPump = 3;
    SetProgressWindowFactory([&](const CString&) { return std::make_unique<CFakeProgressWindow>(cancelled); });
    CStepSpider stopped;
    EXPECT_FALSE(stopped.RunOn(root));
    // Cancelling at the third pump leaves two steps taken; the Step() calls after that fail and
    // are counted as refused.
    EXPECT_EQ(cancelled.steps, 2);
    EXPECT_GT(stopped.refused, 0);
    SetProgressWindowFactory(previous);
    // Sending to a null entry reports FALSE.
    EXPECT_TRUE(CProgressWndSpider().SendTo(nullptr) == FALSE);
}

TEST_F(VisitorsTest, CollectReferenceRenumbersAPastedSubtree)
{
    CTestFolder* source = root->Add<CTestFolder>("Source");
    source->Add<CTestLeaf>("A");
    source->Add<CTestLeaf>("B");
    // The clone is owned by the test through unique_ptr and is never added to the document.
    std::unique_ptr<CTreeEntry> pasted(source->CloneDeep());
    auto* folder = DynamicDownCast<CTestFolder>(pasted.get());
    ASSERT_NE(folder, nullptr);
    // The clipboard form carries the notes of the source; give the copies their source ids.
    folder->SetDataNote(source->GetDataNote()->Clone());
    static_cast<CTreeEntry*>(folder->m_pLeft->GetAt(0))->SetDataNote(new CDataNote);
    static_cast<CTreeEntry*>(folder->m_pLeft->GetAt(0))->GetDataNote()->SetId(0);

    const int highest = document->GetHighestId();
    CObArray pairs;
    CspCollectReference collect(document, &pairs);
    folder->AcceptSpider(&collect);

    // Every entry has a fresh id from the counter; a pair only for the entry that had a non-zero id.
    EXPECT_EQ(document->GetHighestId(), highest + 3);
    ASSERT_EQ(pairs.GetSize(), 1);
    auto* pair = static_cast<CCollectTreeReference*>(pairs.GetAt(0));
    // The pair maps the source folder's id, carried by the cloned note, to the id the copy
    // received. The caller owns the pair and deletes it.
    EXPECT_EQ(pair->GetOldId(), source->GetDataNote()->GetId());
    EXPECT_EQ(pair->GetNewId(), folder->GetDataNote()->GetId());
    delete pair;
}

TEST_F(VisitorsTest, ContainsFindsTheTargetInsideTheDraggedSubtree)
{
    CTestFolder* dragged = root->Add<CTestFolder>("Dragged");
    CTestLeaf* own = dragged->Add<CTestLeaf>("Own");
    CTestLeaf* elsewhere = root->Add<CTestLeaf>("Elsewhere");
    // GetFound is 1 when the target lies inside the subtree the visitor is sent through, and 0
    // when it lies elsewhere.
    CEnthaelt inside(0, own);
    dragged->AcceptSpider(&inside);
    EXPECT_EQ(inside.GetFound(), 1);
    CEnthaelt outside(0, elsewhere);
    dragged->AcceptSpider(&outside);
    EXPECT_EQ(outside.GetFound(), 0);
}

TEST_F(VisitorsTest, AjaxChildListsTheDirectChildrenOnly)
{
    CTestFolder* folder = root->Add<CTestFolder>("Folder");
    CTestFolder* withColumns = folder->Add<CTestFolder>("Export 1");
    withColumns->Add<CTestLeaf>("Column");
    CTestFolder* empty = folder->Add<CTestFolder>("Export 2");
    CspAjaxChild ajax;
    // Only the folder's direct children are listed. The grandchild "Column" appears only in the
    // first child's NumberChilds count of 1.
    folder->SpiderChildren(&ajax);
    // Each child gives one line that starts with a newline and two spaces and ends with a comma,
    // including the last one.
    const CString expected = "\n  {ID: \"" + IntToStr(withColumns->GetDataNote()->GetId()) +
                             "\", Bezeichnung: \"Export 1\", icon:\"default.jpg\", NumberChilds:1}," + "\n  {ID: \"" +
                             IntToStr(empty->GetDataNote()->GetId()) +
                             "\", Bezeichnung: \"Export 2\", icon:\"default.jpg\", NumberChilds:0},";
    EXPECT_EQ(ajax.GetText(), expected);
}
