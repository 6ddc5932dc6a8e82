/*
 * Checks the per-document cache of entry names by type. The first lookup of a type walks the tree.
 * Later lookups are expected to give what was cached then. A type with no entries is still
 * recorded. Invalidation makes the next lookup walk the tree again. An entry that belongs to no
 * document gets no names.
 */
#include <gtest/gtest.h>

#include "foundation/numbers/NumberFormat.h"
#include "model/ModelFixtures.h"
#include "model/ReferenzComboboxCache.h"
#include "model/TopReferenzCombobox.h"

using namespace modeltest;

namespace
{
// Copies the names into std::string so that a failed EXPECT_EQ prints the whole list.
std::vector<std::string> Texts(const CStringArray& names)
{
    std::vector<std::string> texts;
    for (const CString& name : names)
        texts.push_back(name.str());
    return texts;
}
}  // namespace

TEST(ReferenzComboboxCache, FirstRequestCollectsLaterRequestsComeFromTheCache)
{
    ModelEnvironment env;
    CTestFolder* root = env.document->Root();
    root->Add<CTestLeaf>("Meier");
    root->Add<CTestFolder>("Folder")->Add<CTestLeaf>("Schulz");
    root->Add<CTestLeaf>("Meier", "Right");

    CStringArray first;
    EXPECT_TRUE(GetReferenceNames("TestLeaf", root, first));
    // Names come in tree order, the nested "Schulz" included, and the duplicate "Meier" is kept.
    EXPECT_EQ(Texts(first), (std::vector<std::string>{"Meier", "Schulz", "Meier"}));

    root->Add<CTestLeaf>("Added later");
    CStringArray second;
    CTopReferenzCombobox request("TestLeaf", "", &second);
    root->AcceptToTop(&request);
    // The entry added after the first lookup is expected to be missing, because this request is
    // answered from what was cached then.
    EXPECT_EQ(Texts(second), (std::vector<std::string>{"Meier", "Schulz"}));

    CStringArray none;
    EXPECT_TRUE(GetReferenceNames("NoSuchType", root, none));
    EXPECT_EQ(none.GetSize(), 0);

    auto* cache =
        DynamicDownCast<IReferenzComboboxCache>(env.document->QueryInterface(IReferenzComboboxCache::InterfaceId()));
    ASSERT_NE(cache, nullptr);
    CStringArray typeNames;
    cache->GetTypeNames(typeNames);
    // The unknown type appears too, even though it found no entries.
    EXPECT_EQ(Texts(typeNames), (std::vector<std::string>{"NoSuchType", "TestLeaf"}));

    InvalidateReferenceNames(root, "TestLeaf");
    CStringArray renewed;
    GetReferenceNames("TestLeaf", root, renewed);
    // After invalidation the walk runs again: 3 names from before plus "Added later" give 4.
    EXPECT_EQ(renewed.GetSize(), 4);
}

TEST(ReferenzComboboxCache, NoMainDocumentNoNames)
{
    CTestLeaf loose("Loose");
    CStringArray names;
    names.Add("stale");
    // The output array is emptied even when the lookup fails, so the "stale" entry added above
    // does not survive.
    EXPECT_FALSE(GetReferenceNames("TestLeaf", &loose, names));
    EXPECT_EQ(names.GetSize(), 0);
}
