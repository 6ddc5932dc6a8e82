/*
 * Tests the project document through files in a temporary folder. Covered: reading a stored
 * project and writing it back byte for byte, unknown parts kept; new ids after the highest one;
 * backup rotation and failed saves; properties, placeholders, clones, context menus, deletion and
 * the tree fill. The fixture swaps in a scripted user interface and a log sink that collects the
 * log sentences, and TearDown restores both. Each document made by NewDocument gets the recording
 * view and is deleted at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "model/DataNote.h"
#include "model/DocTemplate.h"
#include "model/Folder.h"
#include "model/ModelFixtures.h"
#include "model/ModelLog.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Menu.h"
#include "platform/UserInterface.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// An open project document with a recording view, a scripted user interface and a captured log.
class ProjectDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous user interface and sink are kept, so TearDown can put them back.
        m_previousUi = SetUserInterface(&ui);
        m_previousSink = SetModelLogSink([this](const CString&, const CString& text) { log.push_back(text); });
        document = NewDocument();
    }

    void TearDown() override
    {
        // Each document made by the fixture has its view removed, then is deleted.
        for (CXML_Quorvel_Dokument* doc : m_documents)
        {
            doc->RemoveView(&view);
            delete doc;
        }
        SetModelLogSink(m_previousSink);
        SetUserInterface(m_previousUi);
    }

    CXML_Quorvel_Dokument* NewDocument()
    {
        auto* doc = new CXML_Quorvel_Dokument;
        docTemplate.AddDocument(doc);
        doc->AddView(&view);
        // Checked with EXPECT, so a failed OnNewDocument marks the test but still returns the
        // document.
        EXPECT_TRUE(doc->OnNewDocument());
        m_documents.push_back(doc);
        return doc;
    }

    CFolder* AddFolder(const CString& name)
    {
        auto* folder = new CFolder;
        folder->SetName(name);
        CObArray* list = Root()->GetFolders();
        folder->AddToList(&list, Root(), FALSE);
        return folder;
    }

    CProjekt* Root() { return document->GetProjekt(); }
    std::string Path(const char* name) { return (temp / name).string(); }

    CDocTemplate docTemplate;
    modeltest::CRecordingView view;
    CScriptedUserInterface ui;
    std::vector<CString> log;
    qvtest::TempDir temp;
    CXML_Quorvel_Dokument* document = nullptr;

private:
    IUserInterface* m_previousUi = nullptr;
    ModelLogSink m_previousSink;
    std::vector<CXML_Quorvel_Dokument*> m_documents;
};

// A project file as the program has always written it: encoded texts, entries of types this build may not
// know, and fields of a newer version.
const char* const kStoredProject =
    "<?xml version=\"1.0\" ?>\n"
    "<Root>\n"
    "    <Projekt>\n"
    "        <Projektname>M&amp;#252;ller &amp;#38; S&amp;#246;hne</Projektname>\n"
    "        <Folder>\n"
    "            <Name>Eing&amp;#228;nge</Name>\n"
    "            <Zukunft Wert=\"3\"/>\n"
    "        </Folder>\n"
    "        <Folder/>\n"
    "        <Folder TypeOf=\"KommtSpaeter\">\n"
    "            <Name>bleibt</Name>\n"
    "        </Folder>\n"
    "        <Import_aus_Textdatei>\n"
    "            <Bezeichnung>Kunden</Bezeichnung>\n"
    "        </Import_aus_Textdatei>\n"
    "    </Projekt>\n"
    "</Root>\n";
}  // namespace

TEST_F(ProjectDocumentTest, ReadsTheStoredFormAndKeepsWhatItDoesNotKnow)
{
    const std::string original = Path("alt.quorv");
    qvtest::WriteFile(original, kStoredProject);
    ASSERT_TRUE(document->OnOpenDocument(original.c_str()));

    // The stored text carries &amp;#252;: the XML parser turns it into &#252;, which the project
    // then reads as ü.
    EXPECT_EQ(Root()->GetName(), "Müller & Söhne");
    // Three Folder elements are stored, but only two are counted as folders; the one with the
    // unknown TypeOf is kept for writing back.
    ASSERT_EQ(Root()->GetFolders()->GetSize(), 2);
    EXPECT_EQ(static_cast<CFolder*>(Root()->GetFolders()->GetAt(0))->GetName(), "Eingänge");
    // The empty Folder element gives a folder with an empty name.
    EXPECT_EQ(static_cast<CFolder*>(Root()->GetFolders()->GetAt(1))->GetName(), "");
    EXPECT_EQ(log.back(), "Projekt " + CString(original) + " geladen.");

    // Saving writes back every subtree, the unknown ones included, and saving again changes nothing.
    const std::string first = Path("eins.quorv");
    const std::string second = Path("zwei.quorv");
    ASSERT_TRUE(document->OnSaveDocument(first.c_str()));
    const std::string saved = qvtest::ReadFile(first);
    EXPECT_NE(saved.find("<Zukunft Wert=\"3\"/>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Folder TypeOf=\"KommtSpaeter\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Bezeichnung>Kunden</Bezeichnung>"), std::string::npos) << saved;
    // The saved form equals the stored text byte for byte, indentation and entity encoding
    // included.
    EXPECT_EQ(saved, kStoredProject);

    CXML_Quorvel_Dokument* reopened = NewDocument();
    ASSERT_TRUE(reopened->OnOpenDocument(first.c_str()));
    ASSERT_TRUE(reopened->OnSaveDocument(second.c_str()));
    // A second round trip through a fresh document gives the same bytes.
    EXPECT_EQ(qvtest::ReadFile(second), saved);
}

TEST_F(ProjectDocumentTest, AProjectHoldingTheHighestIdGivesNewEntriesFreeIds)
{
    // The project file of the fuzz seeds: a form layout with the highest id there is and children that carry no
    // id or a small one.
    const std::string project = Path("oben.quorv");
    // The seed file is read from the source tree through QUORVEL_SOURCE_DIR and copied into the
    // temporary folder.
    qvtest::WriteFile(project, qvtest::ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "fuzz" / "corpus" / "project_loader" /
                                                "highest-entry-id.quorv"));
    ASSERT_TRUE(document->OnOpenDocument(project.c_str()));
    const CFolder* added = AddFolder("neu");

    std::map<int, int> holders;
    // The root's id is counted here, apart from its descendants.
    holders[Root()->GetDataNote()->GetId()]++;
    ForEachDescendant(Root(),
                      [&](CTreeEntry* entry)
                      {
                          // The new folder is left out, so holders holds only the loaded entries.
                          if (entry != added && entry->GetDataNote())
                              holders[entry->GetDataNote()->GetId()]++;
                          return TRUE;
                      });
    ASSERT_EQ(holders.size(), 6u);
    // The ids come in ascending map order, so lowestFree climbs while the ids run 1, 2, 3 without
    // a gap. Example: ids 1, 2, 5, … stop it at 3.
    int lowestFree = 1;
    for (const auto& [id, count] : holders)
    {
        EXPECT_GT(id, 0);
        EXPECT_EQ(count, 1) << id;
        if (id == lowestFree)
            ++lowestFree;
    }
    // The highest id is INT_MAX, so the next id cannot be the highest plus one; the new folder
    // gets the lowest free id instead.
    EXPECT_EQ(holders.rbegin()->first, INT_MAX);
    EXPECT_EQ(document->GetHighestId(), INT_MAX);
    ASSERT_TRUE(added->GetDataNote());
    EXPECT_EQ(added->GetDataNote()->GetId(), lowestFree);
}

TEST_F(ProjectDocumentTest, EmptyProjectAndNamelessFolderWriteNoTexts)
{
    AddFolder("");
    // A nameless folder writes an empty element, and an empty project name writes no Projektname
    // element.
    EXPECT_EQ(document->BuildProjectXml(),
              "<?xml version=\"1.0\" ?>\n<Root>\n    <Projekt>\n        <Folder/>\n    </Projekt>\n</Root>\n");
}

TEST_F(ProjectDocumentTest, AnyDocumentElementNameAndAMissingProjectOpen)
{
    const std::string other = Path("anders.quorv");
    // The document element's name is not checked: Wurzel opens like Root.
    qvtest::WriteFile(other, "<Wurzel><Projekt><Projektname>x</Projektname></Projekt></Wurzel>");
    ASSERT_TRUE(document->OnOpenDocument(other.c_str()));
    EXPECT_EQ(Root()->GetName(), "x");

    CXML_Quorvel_Dokument* empty = NewDocument();
    qvtest::WriteFile(other, "<Root><Anderes/></Root>");
    // A document element without Projekt opens with an empty project.
    ASSERT_TRUE(empty->OnOpenDocument(other.c_str()));
    EXPECT_FALSE(empty->GetProjekt()->HasFolders());

    CXML_Quorvel_Dokument* broken = NewDocument();
    qvtest::WriteFile(other, "<Root><Projekt>");
    // Unclosed XML and a missing file both fail to open, and the failed open leaves the file's
    // bytes as they were.
    EXPECT_FALSE(broken->OnOpenDocument(other.c_str()));
    EXPECT_FALSE(broken->OnOpenDocument(Path("fehlt.quorv").c_str()));
    EXPECT_EQ(qvtest::ReadFile(other), "<Root><Projekt>");
}

TEST_F(ProjectDocumentTest, SavingRotatesTheBackup)
{
    const std::string project = Path("demo.quorv");
    const std::string backup = Path("demo.xbak");
    Root()->SetName("eins");
    document->SetModifiedFlag(TRUE);

    ASSERT_TRUE(document->OnSaveDocument(project.c_str()));
    EXPECT_FALSE(fs::exists(backup));  // a first save makes no backup
    EXPECT_TRUE(document->IsHoldingFile());
    EXPECT_FALSE(document->IsSaving());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(log.back(), "Projekt " + CString(project) + " gespeichert.");
    const std::string firstContent = qvtest::ReadFile(project);

    // A stale backup is planted, so the next save must replace it with the first saved content.
    qvtest::WriteFile(backup, "altes Backup");
    Root()->SetName("zwei");
    ASSERT_TRUE(document->OnSaveDocument(project.c_str()));
    EXPECT_EQ(qvtest::ReadFile(backup), firstContent);
    EXPECT_NE(qvtest::ReadFile(project).find("zwei"), std::string::npos);
    EXPECT_EQ(CXML_Quorvel_Dokument::BackupPathOf(project.c_str()), CString(backup));

    // No temporary file is left beside the project.
    int files = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(temp.Path()))
        ++files;
    // Only demo.quorv and demo.xbak remain; a temporary file left behind would make the count 3.
    EXPECT_EQ(files, 2);
}

TEST_F(ProjectDocumentTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    const std::string project = Path("demo.quorv");
    qvtest::WriteFile(project, kStoredProject);
    // A backup place that cannot be replaced: a folder with something in it.
    fs::create_directory(Path("demo.xbak"));
    qvtest::WriteFile(temp / "demo.xbak" / "x", "x");
    document->SetModifiedFlag(TRUE);

    // The save fails, the project keeps its old bytes, and the document stays modified with saving
    // ended.
    EXPECT_FALSE(document->OnSaveDocument(project.c_str()));
    EXPECT_EQ(qvtest::ReadFile(project), kStoredProject);
    EXPECT_FALSE(document->IsSaving());
    EXPECT_TRUE(document->IsModified());
    ASSERT_FALSE(ui.Requests().empty());
    // The failure also reaches the user interface as an error report.
    EXPECT_EQ(ui.Requests().back().kind, CScriptedUserInterface::RequestKind::reportError);
    // The step that failed is the backup's: the sentence names the backup, not the project file.
    EXPECT_EQ(log.back(), "Projekt " + CString(project) + " konnte nicht gespeichert werden: " +
                              CString(Path("demo.xbak")) + " bezeichnet einen Ordner, keine Datei.");

    // A folder that is not there is named.
    EXPECT_FALSE(document->OnSaveDocument((temp / "fehlt" / "p.quorv").string().c_str()));
    EXPECT_EQ(log.back(), "Projekt " + CString((temp / "fehlt" / "p.quorv").string()) +
                              " konnte nicht gespeichert werden: Der Ordner " + CString((temp / "fehlt").string()) +
                              " ist nicht vorhanden.");

    // A folder that is a file.
    qvtest::WriteFile(temp / "datei", "");
    // A path whose folder is a regular file fails as well, and IsSaving is still reset.
    EXPECT_FALSE(document->OnSaveDocument((temp / "datei" / "p.quorv").string().c_str()));
    EXPECT_FALSE(document->IsSaving());
}

TEST_F(ProjectDocumentTest, PropertiesAndPlaceholders)
{
    CProjekt loose;
    // A project outside any document has no data note, so DataNoteId reads "-".
    EXPECT_EQ(loose.GetProperty("DataNoteId"), "-");
    EXPECT_TRUE(Root()->SetProperty("Projektname", "P"));
    // The value "3x" is accepted, and the placeholder below gives 3.
    EXPECT_TRUE(Root()->SetProperty("CurrentVersion_Projekt", "3x"));
    EXPECT_FALSE(Root()->SetProperty("DataNoteId", "5"));
    // Property names are case sensitive: projektname is refused and reads as empty; DataNoteId
    // cannot be set.
    EXPECT_FALSE(Root()->SetProperty("projektname", "Q"));
    EXPECT_EQ(Root()->GetProperty("projektname"), "");
    EXPECT_NE(Root()->GetProperty("DataNoteId"), "-");
    CString text = "[Projektname]/[CurrentVersion_Projekt]/[StoreVersion_Projekt]/[Name]";
    Root()->ReplacePlaceholders(text);
    // [Name] is not a project placeholder, so it stays in the text.
    EXPECT_EQ(text, "P/3/1/[Name]");

    CFolder* folder = AddFolder("F");
    text = "[Name] [StoreVersion_Folder]";
    folder->ReplacePlaceholders(text);
    EXPECT_EQ(text, "F 1");
    EXPECT_EQ(folder->GetHelpPage(), "FormCFolder.htm");
    EXPECT_EQ(Root()->GetHelpPage(), "FormCProjekt.htm");
}

TEST_F(ProjectDocumentTest, ClonesAndComparisonsGoThroughPartialArchives)
{
    CFolder* a = AddFolder("gleich");
    CFolder* b = AddFolder("gleich");
    std::unique_ptr<CTreeEntry> clone(a->CloneShallow());
    auto* copy = DynamicDownCast<CFolder>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "gleich");
    EXPECT_TRUE(a->IsEqual(b));
    b->SetName("anders");
    EXPECT_FALSE(a->IsEqual(b));

    // The project's archive form carries the name alone, even in a full archive.
    Root()->SetName("R");
    std::unique_ptr<CTreeEntry> deep(Root()->CloneDeep());
    auto* project = DynamicDownCast<CProjekt>(deep.get());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetName(), "R");
    // Even a deep clone of the project carries no folders.
    EXPECT_FALSE(project->HasFolders());

    // The rest needs the AsciiTable type; builds without it skip.
    if (!IsTreeEntryTypeRegistered("AsciiTable"))
        GTEST_SKIP() << "no input table type in this build";
    CObArray* tables = a->GetInputTables();
    CTreeEntry* table = CreateTreeEntry("AsciiTable");
    table->AddToList(&tables, a, FALSE);
    std::unique_ptr<CTreeEntry> shallow(a->CloneShallow());
    std::unique_ptr<CTreeEntry> full(a->CloneDeep());
    // The shallow clone leaves the input tables out; the deep one copies the one table.
    EXPECT_FALSE(static_cast<CFolder*>(shallow.get())->HasInputTables());
    EXPECT_EQ(static_cast<CFolder*>(full.get())->GetInputTables()->GetSize(), 1);
    b->SetName("gleich");
    // The test expects a and b to compare equal again once the names match, although only a holds
    // a table.
    EXPECT_TRUE(a->IsEqual(b));
}

TEST_F(ProjectDocumentTest, ContextMenusAndNewChildren)
{
    CMenu* menu = Root()->LoadContextMenu();
    // One top-level item whose popup holds the project's commands; the ID 0 is the separator.
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    std::vector<UINT> ids;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        ids.push_back(popup->GetMenuItemID(i));
    EXPECT_EQ(ids, (std::vector<UINT>{10012, 10013, 10014, 10015, 0, 10016, 10017}));

    CFolder* existing = AddFolder("alt");
    // The new folder goes in front of the existing one, marks the document modified and reaches
    // the view as hints.
    Root()->OnContextCommand(CProjekt::kCmdNewFolder);
    ASSERT_EQ(Root()->GetFolders()->GetSize(), 2);
    EXPECT_NE(Root()->GetFolders()->GetAt(0), existing);  // the new folder comes first
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(view.hints.empty());

    // A view that refuses to give up its pending edits stops the creation.
    view.refuseCommit = TRUE;
    // The view throws on the commit hint, and the folder count stays at 2.
    Root()->OnContextCommand(CProjekt::kCmdNewFolder);
    EXPECT_EQ(Root()->GetFolders()->GetSize(), 2);
}

TEST_F(ProjectDocumentTest, DeleteAsksAndNeverRemovesTheRoot)
{
    CFolder* folder = AddFolder("weg");
    // IDNO answers the question, so the folder stays.
    ui.PushAnswer(IDNO);
    folder->OnContextCommand(CFolder::kCmdDelete);
    ASSERT_EQ(Root()->GetFolders()->GetSize(), 1);
    EXPECT_EQ(ui.Requests().back().text, "Eintrag wirklich löschen?");

    ui.PushAnswer(IDYES);
    folder->OnContextCommand(CFolder::kCmdDelete);
    EXPECT_EQ(Root()->GetFolders()->GetSize(), 0);

    ui.ClearRequests();
    // Deleting the root asks nothing at all.
    Root()->OnContextCommand(CProjekt::kCmdDelete);
    EXPECT_TRUE(ui.Requests().empty());
}

TEST_F(ProjectDocumentTest, TreeShowsTheRootOpenAndFoldersOnDemand)
{
    CFolder* full = AddFolder("voll");
    AddFolder("leer");
    auto* inner = new CFolder;  // a folder never holds folders; any entry shows the placeholder
    CObArray* tables = full->GetInputTables();
    inner->AddToList(&tables, full, FALSE);
    Root()->SetName("Wurzel");

    modeltest::CFakeTreeControl tree;
    document->FillTree(&tree);
    EXPECT_EQ(tree.ChildTexts(nullptr), (std::vector<std::string>{"Wurzel"}));
    HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(tree.ChildTexts(root), (std::vector<std::string>{"voll", "leer"}));
    // voll holds an entry, so it shows one placeholder item with an empty text; leer holds none
    // and shows no children.
    EXPECT_EQ(tree.ChildTexts(tree.GetChildItem(root)), (std::vector<std::string>{""}));
    EXPECT_TRUE(tree.ChildTexts(tree.GetNextSiblingItem(tree.GetChildItem(root))).empty());
}
