// A project file that holds an entry of every registered type: it loads with each entry as itself and saves back
// byte for byte.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EveryEntryTypeProjectFile.h"
#include "model/DocTemplate.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "model/XML_Quorvel_Dokument.h"
#include "support/TestSupport.h"

namespace
{
TEST(EveryEntryTypeProjectFileTest, LoadsEveryTypeAsItselfAndSavesTheFileBackUnchanged)
{
    qvtest::TempDir folder;
    const std::string original = (folder / "alles.quorv").string();
    const std::string saved = (folder / "gespeichert.quorv").string();
    qvtest::WriteFile(original, shelltest::kEveryEntryTypeProjectFile);

    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    ASSERT_TRUE(document->OnOpenDocument(CString(original)));
    std::set<std::string> loaded = {document->GetProjekt()->GetRuntimeClass()->m_lpszClassName};
    ForEachDescendant(document->GetProjekt(),
                      [&loaded](CTreeEntry* entry)
                      {
                          loaded.insert(entry->GetRuntimeClass()->m_lpszClassName);
                          return TRUE;
                      });
    CStringArray registered;
    GetRegisteredTreeEntryTypes(registered);
    for (const CString& type : registered)
    {
        // The tests register types of their own.
        if (type.Left(4) == "Test")
            continue;
        EXPECT_EQ(loaded.count("C" + type.str()), 1u) << type.str();
    }

    ASSERT_TRUE(document->OnSaveDocument(CString(saved)));
    EXPECT_EQ(qvtest::ReadFile(saved), shelltest::kEveryEntryTypeProjectFile);
    delete document;
}
}  // namespace
