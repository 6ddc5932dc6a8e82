// A project file with an entry of every registered type, opened in a project window: every entry has its item but
// the plain base of the import value transforms, which is never shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EveryEntryTypeProjectFile.h"
#include "importexport/Importfelderganzung.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "shell/views/ProjectWindowFixture.h"
#include "support/TestSupport.h"

namespace
{
class EveryEntryTypeProjectWindowTest : public projecttest::ProjectWindowFixture
{
protected:
    void TearDown() override { CloseWindow(); }
    qvtest::TempDir folder;
};

TEST_F(EveryEntryTypeProjectWindowTest, EveryEntryShowsInTheTree)
{
    const std::string path = (folder / "alles.quorv").string();
    qvtest::WriteFile(path, shelltest::kEveryEntryTypeProjectFile);
    document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    document->m_bAutoDelete = FALSE;
    ASSERT_TRUE(document->OnOpenDocument(CString(path)));
    OpenWindow();
    std::vector<CTreeEntry*> entries;
    ForEachDescendant(document->GetProjekt(),
                      [&entries](CTreeEntry* entry)
                      {
                          entries.push_back(entry);
                          return TRUE;
                      });
    tree->ExpandAll();
    for (CTreeEntry* entry : entries)
    {
        const bool plainTransform = entry->GetRuntimeClass() == RUNTIME_CLASS(CImportfelderganzung);
        EXPECT_EQ(Item(entry).IsOk(), !plainTransform) << entry->GetRuntimeClass()->m_lpszClassName;
    }
}
}  // namespace
