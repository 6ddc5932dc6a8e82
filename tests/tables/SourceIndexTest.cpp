#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../model/ModelFixtures.h"
#include "model/TreeDocument.h"
#include "support/TestSupport.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/SourceIndex.h"
#include "tables/SourceValues.h"
#include "tables/TableReadError.h"

using modeltest::ModelEnvironment;

namespace
{
// The same cells, columns and rows in the same order.
bool SameRuns(const CSourceValues& a, const CSourceValues& b)
{
    const auto& x = a.GetRuns();
    const auto& y = b.GetRuns();
    return std::equal(
        x.begin(), x.end(), y.begin(), y.end(),
        [](const CSourceValues::Run& r, const CSourceValues::Run& s)
        { return r.cells == s.cells && r.column == s.column && r.firstRow == s.firstRow && r.rowCount == s.rowCount; });
}

std::string JoinedValues(const CSourceValues& values)
{
    std::string text;
    values.ForEach([&text](std::string_view value) { (text += value) += ','; });
    return text;
}
}  // namespace

// Every lookup through the index gives what a walk over the whole project gives, with tables of the same name,
// repeated column names, positions, a table in a folder, a table without header and one without a file name yet.
TEST(SourceIndexTest, AnswersAsTheWalkOverTheProject)
{
    ModelEnvironment env;
    qvtest::TempDir dir;
    modeltest::CTestFolder* root = env.document->Root();
    auto addTable = [&](CObArray** list, CTreeEntry* parent, const CString& name, const std::string& file,
                        const char* content, BOOL header)
    {
        auto* table = new CAsciiTable;
        table->SetName(name);
        table->SetHasHeader(header);
        table->SetFilename(CFilename((dir / file).string()));
        if (content)
            qvtest::WriteFile(dir / file, content);
        table->AddToList(list, parent, FALSE);
        table->TakeOverColumnNames();
        return table;
    };
    addTable(&root->m_pLeft, root, "Kunden", "a.csv", "Nr;Name;Name\n1;x;y\n2;u;v\n", TRUE);
    auto* folder = root->Add<modeltest::CTestFolder>("Ordner");
    addTable(&folder->m_pLeft, folder, "Kunden", "b.csv", "Name;Ort\nz;w\n", TRUE);
    addTable(&root->m_pLeft, root, "Kunden 2", "c.csv", "Ort\nK\xF6ln\n", TRUE);
    addTable(&root->m_pLeft, root, "Roh", "d.csv", "1;2\n3;4\n", FALSE);
    CAsciiTable* unnamed = addTable(&root->m_pLeft, root, "Weg", "e.csv", nullptr, TRUE);
    unnamed->SetFilename(CFilename());
    unnamed->GetColumnNames().Add("Spalte");
    auto* output = new CAsciiExportTable;
    output->AddToList(&root->m_pRight, root, FALSE);

    struct Case
    {
        const char* reference;
        const char* values;
    };
    const Case cases[] = {
        {"Kunden.Name", "x,u,y,v,z,"},  // both columns of the first table, then the table in the folder
        {"Kunden.Nr", "1,2,"},
        {"Kunden.Ort", "w,"},
        {"kunden.Name", ""},  // case counts
        {"Kunden_2.Ort", "K\xC3\xB6ln,"},
        {"Kunden 2.Ort", ""},  // the table part is the identifier form of the name
        {"Roh.A", "1,3,"},
        {"#0", "1,2,z,K\xC3\xB6ln,1,3,"},  // position 0 of every table
        {"#1", "x,u,w,2,4,"},
        {"#2", "y,v,"},
        {"#01", ""},
        {"Weg.Spalte", ""},
        {"Kunden.", ""},
        {"", ""},
    };
    CSourceIndex index;
    for (const Case& c : cases)
    {
        CSourceValues walked(c.reference);
        output->SendToAll(&walked);
        CSourceValues indexed(c.reference);
        index.Gather(output, indexed);
        EXPECT_EQ(JoinedValues(indexed), c.values) << c.reference;
        EXPECT_TRUE(SameRuns(indexed, walked)) << c.reference;
    }
}

TEST(SourceIndexTest, EntryOutsideADocumentFindsNothing)
{
    CAsciiExportTable loose;
    CSourceIndex index;
    CSourceValues values("#0");
    index.Gather(&loose, values);
    EXPECT_EQ(values.GetCount(), 0);
}

// A build that an input file fails leaves the index unbuilt: the same index, asked again once the file is there,
// answers as a new one does.
TEST(SourceIndexTest, ABuildThatFailedIsTriedAgain)
{
    ModelEnvironment env;
    qvtest::TempDir dir;
    modeltest::CTestFolder* root = env.document->Root();
    auto* table = new CAsciiTable;
    table->SetName("Kunden");
    table->SetFilename(CFilename((dir / "a.csv").string()));
    table->GetColumnNames().Add("Name");
    table->AddToList(&root->m_pLeft, root, FALSE);
    auto* output = new CAsciiExportTable;
    output->AddToList(&root->m_pRight, root, FALSE);

    CSourceIndex index;
    CSourceValues values("Kunden.Name");
    EXPECT_THROW(index.Gather(output, values), CTableReadError);
    EXPECT_EQ(values.GetCount(), 0);
    qvtest::WriteFile(dir / "a.csv", "Name\nMeier\n");
    index.Gather(output, values);
    EXPECT_EQ(JoinedValues(values), "Meier,");
}
