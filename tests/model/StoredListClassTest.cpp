// A project file may name any type in any list. A list whose entries the program uses as its own class takes only
// that class from the file: an element of another type is skipped like one of an unknown type, and the project
// loads, saves and converts as if the element were not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/DocTemplate.h"
#include "model/EntryClipboard.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Clipboard.h"
#include "shell/MainApp.h"
#include "shell/UnattendedRun.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// The project in the form the program writes it, with one slot "{list}" in front of the first entry of each list
// that keeps one class. The second column's replacement and the output of the columns show whether the
// conversion still reads the right source column through the right format.
const char* const kProjectWithListSlots = R"(<?xml version="1.0" ?>
<Root>
    <Projekt>
        <Folder>
            <Name>Ablage</Name>
            {Folder.AsciiTable}<AsciiTable>
                <Name>Alt</Name>
            </AsciiTable>
            {Folder.AsciiExportTable}<AsciiExportTable>
                <Filename>alt.csv</Filename>
            </AsciiExportTable>
        </Folder>
        <Folder TypeOf="SessionServer">
            <WebSessions>
                <Name>Sessions</Name>
                {WebSessions.WebSession}<WebSession>
                    <Benutzer>aberg</Benutzer>
                </WebSession>
            </WebSessions>
        </Folder>
        {Projekt.AsciiTable}<AsciiTable>
            <ColumnName>x</ColumnName>
            <ColumnName>y</ColumnName>
            <ColumnName>z</ColumnName>
            <Name>T</Name>
            <Filename>in.csv</Filename>
        </AsciiTable>
        {Projekt.AsciiExportTable}<AsciiExportTable>
            <Filename>out.csv</Filename>
            {AsciiExportTable.AsciiColumn}<AsciiColumn>
                <Name>A</Name>
                <Source>T.x</Source>
            </AsciiColumn>
            <AsciiColumn>
                <Name>B</Name>
                <Source>T.y</Source>
                {AsciiColumn.AbstractColumnFormat}<AbstractColumnFormat TypeOf="ColumnFormatReplace">
                    <Text>/</Text>
                    <ReplaceWith>-</ReplaceWith>
                </AbstractColumnFormat>
            </AsciiColumn>
            <AsciiColumn>
                <Name>C</Name>
                <Source>T.z</Source>
            </AsciiColumn>
        </AsciiExportTable>
    </Projekt>
</Root>
)";

const char* const kListInput = "x;y;z\n1;2/3;4\n";
const std::set<std::string> kColumnFormatTypes = {
    "ColumnFormatBool",    "ColumnFormatDate",       "ColumnFormatNumber", "ColumnFormatRegularExpression",
    "ColumnFormatReplace", "ColumnFormatSingleChar", "ColumnFormatText"};
const char* const kListOutput = "A;B;C\n1;2-3;4\n";

// The project with the element in the named slot (with the indentation of the line it opens) and the other slots
// empty.
std::string ProjectWithEntryIn(const std::string& slot, const std::string& element)
{
    std::string text = kProjectWithListSlots;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open))
    {
        const std::size_t close = text.find('}', open);
        const std::size_t lineStart = text.rfind('\n', open) + 1;
        const std::string indent = text.substr(lineStart, open - lineStart);
        const std::string insert =
            text.substr(open + 1, close - open - 1) == slot ? element + "\n" + indent : std::string();
        text.replace(open, close - open + 1, insert);
        open += insert.size();
    }
    return text;
}

// The project file saved again after it was opened; empty when it could not be opened or saved.
std::string ReopenedAndSaved(const fs::path& file, const fs::path& savedFile)
{
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    const bool done =
        document->OnOpenDocument(qvtest::PathString(file)) && document->OnSaveDocument(qvtest::PathString(savedFile));
    delete document;
    return done ? qvtest::ReadFile(savedFile) : std::string();
}

TEST(StoredListClass, AnEntryOfAnotherTypeIsSkippedAndTheProjectLoadsSavesAndConvertsAsWithoutIt)
{
    struct ListCase
    {
        const char* slot;
        std::set<std::string> ownTypes;  // the types the list takes
        bool projectOrFolder;            // the project and its folders keep what they skip and write it back
    };
    const ListCase lists[] = {
        {"Projekt.AsciiTable", {"AsciiTable"}, true},
        {"Projekt.AsciiExportTable", {"AsciiExportTable"}, true},
        {"Folder.AsciiTable", {"AsciiTable"}, true},
        {"Folder.AsciiExportTable", {"AsciiExportTable"}, true},
        {"AsciiExportTable.AsciiColumn", {"AsciiColumn"}, false},
        {"AsciiColumn.AbstractColumnFormat", kColumnFormatTypes, false},
        {"WebSessions.WebSession", {"WebSession"}, false},
    };
    CStringArray registered;
    GetRegisteredTreeEntryTypes(registered);

    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", kListInput);
    const UnattendedRequest request = {qvtest::PathString(dir / "p.quorv"), qvtest::PathString(dir / "in.csv"),
                                       qvtest::PathString(dir / "out.csv")};
    const std::string plain = ProjectWithEntryIn("", "");
    qvtest::WriteFile(dir / "p.quorv", plain);
    ASSERT_EQ(ReopenedAndSaved(dir / "p.quorv", dir / "saved.quorv"), plain);

    // The conversion opens the project through the program's template, which has to go before the program ends.
    struct TemplateDroppedAtEnd
    {
        ~TemplateDroppedAtEnd() { theApp.ExitInstance(); }
    } templateDroppedAtEnd;
    int cases = 0;
    for (const ListCase& list : lists)
    {
        const std::string listName = std::string(list.slot).substr(std::string(list.slot).find('.') + 1);
        for (const CString& typeName : registered)
        {
            const std::string type = typeName.str();
            // The tests register types of their own.
            if (list.ownTypes.count(type) || type.starts_with("Test"))
                continue;
            ++cases;
            const std::string project = ProjectWithEntryIn(list.slot, "<" + listName + " TypeOf=\"" + type + "\"/>");
            const std::string where = std::string(list.slot) + " with " + type;
            qvtest::WriteFile(dir / "p.quorv", project);
            EXPECT_EQ(ReopenedAndSaved(dir / "p.quorv", dir / "saved.quorv"), list.projectOrFolder ? project : plain)
                << where;

            fs::remove(dir / "out.csv");
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(RunUnattendedConversion(request, out, err), kUnattendedOk) << where << ": " << err.str();
            // The run leaves the project open, since the program ends right after it; an open project of the same
            // name would be taken as it stands.
            theApp.CloseAllDocuments();
            EXPECT_EQ(qvtest::ReadFile(dir / "out.csv"), kListOutput) << where;
        }
    }
    // Every type of the program but the list's own, in each list.
    EXPECT_GE(cases, 7 * 29);
}

// The entries of the project below its root, by runtime-class name, in tree order.
std::vector<std::string> EntryClassesBelow(CTreeEntry* root)
{
    std::vector<std::string> classes;
    ForEachDescendant(root,
                      [&classes](CTreeEntry* entry)
                      {
                          classes.push_back(entry->GetRuntimeClass()->m_lpszClassName);
                          return TRUE;
                      });
    return classes;
}

// The clipboard carries the same lists in its own form: a copied entry whose list holds an entry of another type
// pastes nothing, while one whose list holds its own class pastes as usual.
TEST(StoredListClass, APasteWhoseListHoldsAnEntryOfAnotherTypeInsertsNothing)
{
    struct ClipboardCase
    {
        const char* container;
        const char* list;
        std::set<std::string> ownTypes;
    };
    const ClipboardCase lists[] = {
        {"Folder", "AsciiTable", {"AsciiTable"}},
        {"Folder", "AsciiExportTable", {"AsciiExportTable"}},
        {"AsciiExportTable", "AsciiColumn", {"AsciiColumn"}},
        {"AsciiColumn", "AbstractColumnFormat", kColumnFormatTypes},
        {"WebSessions", "WebSession", {"WebSession"}},
    };
    CStringArray registered;
    GetRegisteredTreeEntryTypes(registered);

    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "p.quorv", ProjectWithEntryIn("", ""));
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    ASSERT_TRUE(document->OnOpenDocument(qvtest::PathString(dir / "p.quorv")));
    for (const ClipboardCase& list : lists)
    {
        CTreeEntry* target = nullptr;
        ForEachDescendant(document->GetProjekt(),
                          [&](CTreeEntry* entry)
                          {
                              if (!target && entry->GetTypeName() == list.container)
                                  target = entry;
                              return TRUE;
                          });
        ASSERT_NE(target, nullptr) << list.container;
        for (const CString& typeName : registered)
        {
            const std::string type = typeName.str();
            if (type.starts_with("Test"))
                continue;
            std::unique_ptr<CTreeEntry> copied(CreateTreeEntry(list.container));
            CObArray* children = copied->GetChildList(list.list);
            CTreeEntry* child = CreateTreeEntry(typeName);
            ASSERT_TRUE(children && child) << list.container << " " << type;
            children->Add(child);
            child->SetParent(copied.get());
            child->SetOwnerList(children);
            std::vector<BYTE> bytes;
            const bool written = WriteEntryBytes(copied.get(), bytes);
            // Out of the list again before the container goes: a list that keeps one class deletes its entries as
            // that class.
            children->RemoveAll();
            const std::string childClass = child->GetRuntimeClass()->m_lpszClassName;
            delete child;
            ASSERT_TRUE(written) << list.container << " with " << type;
            GetClipboard().Empty();
            GetClipboard().SetData(list.container, bytes);

            const std::vector<std::string> before = EntryClassesBelow(document->GetProjekt());
            target->PasteFromClipboard();
            std::vector<std::string> expected = before;
            if (list.ownTypes.count(type))
            {
                // Behind the target, the copy and its child.
                const auto at = std::find(expected.begin(), expected.end(), target->GetRuntimeClass()->m_lpszClassName);
                std::vector<std::string> subtree = EntryClassesBelow(target);
                subtree.insert(subtree.begin(), target->GetRuntimeClass()->m_lpszClassName);
                expected.insert(at + static_cast<std::ptrdiff_t>(subtree.size()),
                                {copied->GetRuntimeClass()->m_lpszClassName, childClass});
            }
            EXPECT_EQ(EntryClassesBelow(document->GetProjekt()), expected) << list.container << " with " << type;
        }
    }
    GetClipboard().Empty();
    delete document;
}

// The real program, run as a script runs it, on a column whose formats hold an entry of another type.
TEST(CliStoredListClass, AnEntryOfAnotherTypeAmongAColumnsFormatsLeavesTheColumnAsItsFormatsMakeIt)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", kListInput);
    for (const char* type : {"WebUser", "Folder", "AsciiExportTable", "Formular_Text"})
    {
        qvtest::WriteFile(dir / "p.quorv",
                          ProjectWithEntryIn("AsciiColumn.AbstractColumnFormat",
                                             "<AbstractColumnFormat TypeOf=\"" + std::string(type) + "\"/>"));
        fs::remove(dir / "out.csv");
        const qvtest::ProcessResult result =
            qvtest::RunProgram(QUORVEL_EXE, {"p.quorv", "-s", "in.csv", "-d", "out.csv", "-r"}, dir.Path(),
                               {"-DISPLAY", "-WAYLAND_DISPLAY", "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                "XDG_DATA_HOME=" + (dir / "data").string()});
        EXPECT_EQ(result.exitCode, 0) << type << "\nstdout:\n" << result.out << "\nstderr:\n" << result.err;
        EXPECT_EQ(result.out, "in.csv->out.csv\n") << type;
        EXPECT_EQ(qvtest::ReadFile(dir / "out.csv"), kListOutput) << type;
    }
}
}  // namespace
