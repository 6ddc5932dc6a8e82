// Every visitor and request of the tree model, walked through a document with entries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/ModelFixtures.h"
// Downward visitors.
#include "model/CollectTreeEntry.h"
#include "model/DataToUser.h"
#include "model/DeleteDataNote.h"
#include "model/Enthaelt.h"
#include "model/ExpandAll.h"
#include "model/ExpandTreeEntry.h"
#include "model/FindTreeEntryAuswahl.h"
#include "model/ModifyID.h"
#include "model/OSpider.h"
#include "model/PrepareMove.h"
#include "model/ReCalculate.h"
#include "model/ReferenzCombobox.h"
#include "model/SaveAll.h"
#include "model/SetMainDocument.h"
#include "model/StrkTreeModify.h"
#include "model/TreeCheck.h"
#include "model/TreeEntryDeleted.h"
#include "model/VerweisChanged.h"
#include "model/afterOpenProject.h"
#include "model/afterSaveProject.h"
#include "model/after_Open_Project.h"
#include "model/after_Save_Project.h"
#include "model/spAjaxChild.h"
#include "model/spArchiv.h"
#include "model/spCheckId.h"
#include "model/spCollectReference.h"
#include "model/spCopyCreated.h"
#include "model/spCountElements.h"
#include "model/spInitReferences.h"
#include "model/spRenewReference.h"
// Upward requests.
#include "model/Clipboard_TXT_documentation.h"
#include "model/Clipboard_documentation.h"
#include "model/DataNote.h"
#include "model/Dok.h"
#include "model/DokTop.h"
#include "model/GetnextID.h"
#include "model/HTML_EDIT.h"
#include "model/HTML_HEADER.h"
#include "model/HTML_HIERARCHIEMENU.h"
#include "model/HTML_INFO.h"
#include "model/HTML_INSERT.h"
#include "model/HTML_MENU.h"
#include "model/HTML_SUBORDINATED.h"
#include "model/OToTop.h"
#include "model/ToTopPropertyValue.h"
#include "model/ToTopReplaceProperty.h"
#include "model/TopReferenzCombobox.h"
#include "model/Tree_modified.h"
#include "model/ttGetMyDocument.h"

using namespace modeltest;

namespace
{
// Builds the tree all tests share: root holds Folder, which holds Table 1 in its default list and
// Table 2 in its Right list, four entries in all. Trace is cleared after building so each test
// sees only its own records.
class TreeWideOperationsTest : public ::testing::Test
{
protected:
    TreeWideOperationsTest()
    {
        folder = root->Add<CTestFolder>("Folder");
        table1 = folder->Add<CTestLeaf>("Table 1");
        table2 = folder->Add<CTestLeaf>("Table 2", "Right");
        Trace().clear();
    }

    ModelEnvironment env;
    CTestDocument* document = env.document;
    CTestFolder* root = env.document->Root();
    CTestFolder* folder;
    CTestLeaf* table1;
    CTestLeaf* table2;
};
}  // namespace

TEST_F(TreeWideOperationsTest, EveryDownwardVisitorWalksTheWholeDocument)
{
    // Each case names a visitor, builds a fresh one, and may check its result afterwards; every
    // case, checked or not, must keep the highest id and table2's id unchanged.
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CSpider>()> make;
        // What the walk must have done; null when it must leave the tree as it was.
        std::function<void(CSpider&)> check;
    };
    // The counting visitors expect 4, one per entry in the fixture. CTreeCheck must log base:Table
    // 2 exactly once, CEnthaelt must find table2 once, and CFindTreeEntryAuswahl looking for Table
    // 1 must answer root.
    const Case cases[] = {
        {"CspCountElements", [] { return std::make_unique<CspCountElements>(); },
         [](CSpider& v) { EXPECT_EQ(static_cast<CspCountElements&>(v).GetCount(), 4); }},
        {"CCollectTreeEntry", [] { return std::make_unique<CCollectTreeEntry>(); },
         [](CSpider& v) { EXPECT_EQ(static_cast<CCollectTreeEntry&>(v).GetEntries().GetSize(), 4); }},
        {"CTreeCheck", [] { return std::make_unique<CTreeCheck>(); },
         [](CSpider&) { EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "base:Table 2"), 1); }},
        {"CEnthaelt", [this] { return std::make_unique<CEnthaelt>(0, table2); },
         [](CSpider& v) { EXPECT_EQ(static_cast<CEnthaelt&>(v).GetFound(), 1); }},
        {"CFindTreeEntryAuswahl", [this] { return std::make_unique<CFindTreeEntryAuswahl>("X", "Table 1", root); },
         [this](CSpider& v) { EXPECT_EQ(static_cast<CFindTreeEntryAuswahl&>(v).GetResult(), root); }},
        {"CReferenzCombobox", [] { return std::make_unique<CReferenzCombobox>("TestLeaf"); }, nullptr},
        {"CspRenewReference", [] { return std::make_unique<CspRenewReference>(); }, nullptr},
        {"CspCopyCreated", [] { return std::make_unique<CspCopyCreated>(); }, nullptr},
        {"CSaveAll", [] { return std::make_unique<CSaveAll>(); }, nullptr},
        {"CspInitReferences", [] { return std::make_unique<CspInitReferences>(); }, nullptr},
        {"CPrepareMove", [] { return std::make_unique<CPrepareMove>(); }, nullptr},
        {"CTreeEntryDeleted", [this] { return std::make_unique<CTreeEntryDeleted>(table1); }, nullptr},
        {"CVerweisChanged", [] { return std::make_unique<CVerweisChanged>("neu", "alt", "WebUserAuswahl"); }, nullptr},
        {"CExpandAll", [] { return std::make_unique<CExpandAll>(); }, nullptr},
        {"CExpandTreeEntry", [] { return std::make_unique<CExpandTreeEntry>(); }, nullptr},
        {"CspArchiv", [] { return std::make_unique<CspArchiv>(); }, nullptr},
        {"CspCheckId", [] { return std::make_unique<CspCheckId>(); }, nullptr},
        {"CModifyID", [] { return std::make_unique<CModifyID>(); }, nullptr},
        {"CSetMainDocument", [] { return std::make_unique<CSetMainDocument>(); }, nullptr},
        {"CStrkTreeModify", [] { return std::make_unique<CStrkTreeModify>(); }, nullptr},
        {"CDataToUser", [] { return std::make_unique<CDataToUser>(5); }, nullptr},
        {"CReCalculate", [] { return std::make_unique<CReCalculate>(); }, nullptr},
        {"CafterOpenProject", [] { return std::make_unique<CafterOpenProject>(); }, nullptr},
        {"CafterSaveProject", [] { return std::make_unique<CafterSaveProject>(); }, nullptr},
        {"Cafter_Open_Project", [] { return std::make_unique<Cafter_Open_Project>(); }, nullptr},
        {"Cafter_Save_Project", [] { return std::make_unique<Cafter_Save_Project>(); }, nullptr},
        {"CspAjaxChild", [] { return std::make_unique<CspAjaxChild>(); },
         // Sent to the root, it describes the root only and goes no further.
         [](CSpider& v) { EXPECT_EQ(static_cast<CspAjaxChild&>(v).GetText().Find("Table"), -1); }},
    };
    // Taken before any visitor runs. Table2, the last entry added, holds this id, and each case
    // must leave both as they were, so no visitor may allocate or renumber ids.
    const int highest = document->GetHighestId();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for every case so that CTreeCheck's count of base:Table 2 is not raised by
        // earlier visitors.
        Trace().clear();
        std::unique_ptr<CSpider> visitor = c.make();
        // SendToRoot hands the visitor to the root, and the walk descends from there; CspAjaxChild
        // stops at the root, as its check shows.
        document->SendToRoot(visitor.get());
        if (c.check)
            c.check(*visitor);
        EXPECT_EQ(document->GetHighestId(), highest);
        EXPECT_EQ(table2->GetDataNote()->GetId(), highest);
    }
}

TEST_F(TreeWideOperationsTest, DeleteDataNoteAndCollectReferenceReplaceTheNotes)
{
    CDeleteDataNote wipe;
    // The wipe removes the notes from the tables and from the root as well.
    document->SendToRoot(&wipe);
    EXPECT_EQ(table1->GetDataNote(), nullptr);
    EXPECT_EQ(root->GetDataNote(), nullptr);

    CObArray pairs;
    // After the wipe, the walk gives each of the four entries a new note and raises the highest id
    // by 4. This tree yields no reference pairs.
    CspCollectReference collect(document, &pairs);
    const int highest = document->GetHighestId();
    document->SendToRoot(&collect);
    EXPECT_EQ(document->GetHighestId(), highest + 4);
    EXPECT_EQ(pairs.GetSize(), 0);
    // The new id must resolve to table1, so the fresh notes are registered with the document.
    EXPECT_EQ(document->FindEntryById(table1->GetDataNote()->GetId()), table1);
}

TEST_F(TreeWideOperationsTest, EveryUpwardRequestReachesTheRoot)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CToTop>()> make;
    };
    // Sent from table2, every request must return TRUE and be logged by Table 2, Folder and Root
    // in that order, so unlike NotifyModified the climb includes the starting entry.
    const Case cases[] = {
        {"CTree_modified", [] { return std::make_unique<CTree_modified>(); }},
        {"CClipboard_documentation", [] { return std::make_unique<CClipboard_documentation>(); }},
        {"CClipboard_TXT_documentation", [] { return std::make_unique<CClipboard_TXT_documentation>(); }},
        {"CDok", [] { return std::make_unique<CDok>(); }},
        {"CDokTop", [] { return std::make_unique<CDokTop>(); }},
        {"CGetnextID", [] { return std::make_unique<CGetnextID>(); }},
        {"CttGetMyDocument", [] { return std::make_unique<CttGetMyDocument>(); }},
        {"CHTML_EDIT", [] { return std::make_unique<CHTML_EDIT>(); }},
        {"CHTML_HEADER", [] { return std::make_unique<CHTML_HEADER>(); }},
        {"CHTML_HIERARCHIEMENU", [] { return std::make_unique<CHTML_HIERARCHIEMENU>(); }},
        {"CHTML_INFO", [] { return std::make_unique<CHTML_INFO>(); }},
        {"CHTML_INSERT", [] { return std::make_unique<CHTML_INSERT>(); }},
        {"CHTML_MENU", [] { return std::make_unique<CHTML_MENU>(); }},
        {"CHTML_SUBORDINATED", [] { return std::make_unique<CHTML_SUBORDINATED>(); }},
        {"CToTopPropertyValue", [] { return std::make_unique<CToTopPropertyValue>("Unbekannt"); }},
        {"CToTopReplaceProperty", [] { return std::make_unique<CToTopReplaceProperty>("[Unbekannt]"); }},
        {"COToTop", [] { return std::make_unique<COToTop>([](CTreeEntry*) { return TRUE; }); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Trace().clear();
        std::unique_ptr<CToTop> request = c.make();
        EXPECT_TRUE(table2->AcceptToTop(request.get()));
        EXPECT_EQ(Trace(), (std::vector<std::string>{"up:Table 2", "up:Folder", "up:Root"}));
    }
    CClipboard_documentation documentation;
    // A documentation request sent from table1 is expected to end with empty text.
    table1->AcceptToTop(&documentation);
    EXPECT_EQ(documentation.GetText(), "");
}

TEST_F(TreeWideOperationsTest, ReferenceRequestIsAnsweredAtTheRoot)
{
    CStringArray names;
    // Sent from table1, the request is answered at the root with the names of all TestLeaf entries
    // in tree order, Table 1 before Table 2.
    CTopReferenzCombobox request("TestLeaf", "", &names);
    EXPECT_TRUE(table1->AcceptToTop(&request));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], "Table 1");
    EXPECT_EQ(names[1], "Table 2");
}

TEST_F(TreeWideOperationsTest, InitReferencesRunsOnTheMainDocument)
{
    // Called with a live entry, with null and with an entry outside any document; the last two
    // must return normally. After the three calls, the selection FormularlayoutAuswahl with value
    // Table 1 must resolve to root.
    CspInitReferences::RunOnDocument(table1);
    CspInitReferences::RunOnDocument(nullptr);
    CTestLeaf loose("Loose");
    CspInitReferences::RunOnDocument(&loose);
    EXPECT_EQ(document->FindSelection("FormularlayoutAuswahl", "Table 1"), root);
}
