/*
 * Checks the string containers. CDictionary trims keys and values on Add, keeps the first value
 * given for a key, and translates whole texts while keeping the blanks around them. CUniqueStr and
 * CUniqueList keep distinct entries in adding order. The UniqueList test walks through a sequence
 * of inserts and removals and checks the contents after each step, because positions shift as
 * values are removed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/containers/Dictionary.h"
#include "foundation/containers/InvalidArgException.h"
#include "foundation/containers/UniqueList.h"
#include "foundation/containers/UniqueStr.h"

namespace
{
TEST(Dictionary, AddTrimsAndKeepsTheFirstValue)
{
    CDictionary dictionary;
    dictionary.Add("  ABC ", "\tx  ");
    dictionary.Add("ABC", "y");
    ASSERT_TRUE(dictionary.HasKey("ABC"));
    // Lookups do not trim, and the Lookup("abc") check below shows that they are case-sensitive
    // too.
    EXPECT_FALSE(dictionary.HasKey(" ABC "));
    EXPECT_EQ(dictionary.GetCount(), 1);
    EXPECT_EQ(dictionary.Lookup("ABC")->GetValue(), "x");
    EXPECT_EQ(dictionary.Lookup("ABC")->GetKey(), "ABC");
    EXPECT_EQ(dictionary.Lookup("abc"), nullptr);
}

TEST(Dictionary, Translate)
{
    CDictionary dictionary;
    dictionary.Add("ABC", "Text für ABC");
    // Translate("") below is still expected to return "", so this entry is never used for a blank
    // text.
    dictionary.Add("", "leer");
    const std::pair<const char*, const char*> cases[] = {
        {"ABC", "Text für ABC"},
        {"  ABC", "  Text für ABC"},
        {"ABC \t", "Text für ABC \t"},
        {"abc", "abc"},
        {"ABCD", "ABCD"},
        {"  ", "  "},
        {"", ""},
    };
    // Each text is trimmed for the lookup, and its blanks are put back around the translation.
    // "ABCD" and "abc" stay as they are, since neither a prefix nor a case-blind match counts.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(dictionary.Translate(text), expected) << "'" << text << "'";
}

TEST(Dictionary, RemovingAndIterating)
{
    CDictionary dictionary;
    dictionary.Add("B", "2");
    dictionary.Add("A", "1");
    dictionary.Add("C", "3");

    CStringArray keys;
    keys.Add("existing");
    dictionary.GetKeys(keys);
    ASSERT_EQ(keys.GetSize(), 4);  // appended
    EXPECT_EQ(keys[0], "existing");

    std::vector<CString> visited;
    dictionary.ForEach([&visited](CDictionaryItem* item, const CString& key)
                       { visited.push_back(key + "=" + item->GetValue()); });
    EXPECT_EQ(visited.size(), 3u);

    CDictionaryItem* kept = dictionary.Lookup("B");
    // Passing FALSE leaves the removed item alive, so kept can still be read and handed back. The
    // second Remove finds no key and returns false.
    EXPECT_TRUE(dictionary.Remove("B", FALSE));
    EXPECT_FALSE(dictionary.Remove("B", TRUE));
    EXPECT_EQ(kept->GetValue(), "2");
    dictionary.SetAt("B", kept);  // the dictionary owns it again
    EXPECT_EQ(dictionary.Lookup("B"), kept);

    EXPECT_TRUE(dictionary.RemoveFirst(TRUE));
    EXPECT_EQ(dictionary.GetCount(), 2);
    dictionary.RemoveAll(TRUE);
    EXPECT_EQ(dictionary.GetCount(), 0);
    // RemoveFirst on an empty dictionary reports false.
    EXPECT_FALSE(dictionary.RemoveFirst(TRUE));
}

TEST(UniqueStr, ExactMembershipInAddingOrder)
{
    CUniqueStr texts;
    // The second "Apple" is dropped, while "apple" and "Äpfel" count as distinct texts.
    for (const char* text : {"Zebra", "Apple", "apple", "Äpfel", "Apple"})
        texts.Add(text);
    EXPECT_TRUE(texts.Contains("apple"));
    EXPECT_FALSE(texts.Contains("APPLE"));
    std::vector<CString> order;
    texts.ForEach([&order](const CString& text) { order.push_back(text); });
    EXPECT_EQ(order, (std::vector<CString>{"Zebra", "Apple", "apple", "Äpfel"}));
}

TEST(UniqueList, PositionsStayConsistent)
{
    CUniqueList<int> list;
    auto contents = [&list]()
    {
        std::vector<int> values;
        list.ForEach([&values](const int& v) { values.push_back(v); });
        return values;
    };
    for (int v : {10, 20, 30})
        list.Add(v);
    list.InsertAt(20, 0);  // present: nothing changes
    EXPECT_EQ(contents(), (std::vector<int>{10, 20, 30}));
    list.InsertAt(5, 0);
    list.InsertAt(40, 4);  // at the end
    EXPECT_EQ(contents(), (std::vector<int>{5, 10, 20, 30, 40}));
    // With five values the valid insert positions are 0 to 5, so 6 and -1 throw.
    EXPECT_THROW(list.InsertAt(50, 6), CInvalidArgException);
    EXPECT_THROW(list.InsertAt(50, -1), CInvalidArgException);

    // Removing renumbers the later values, so removing and re-adding them still works.
    list.RemoveAt(1);
    EXPECT_FALSE(list.Contains(10));
    // After 10 is removed the list is {5, 20, 30, 40}, so index 2 removes 30.
    list.RemoveAt(2);
    EXPECT_EQ(contents(), (std::vector<int>{5, 20, 40}));
    list.Add(30);
    // Index 3 is the 30 just added again, so it was numbered after the earlier removals.
    list.RemoveAt(3);
    list.Add(10);
    EXPECT_EQ(contents(), (std::vector<int>{5, 20, 40, 10}));
    EXPECT_THROW(list.RemoveAt(4), CInvalidArgException);

    list.Clear();
    EXPECT_FALSE(list.Contains(5));
    list.Add(5);
    EXPECT_EQ(contents(), (std::vector<int>{5}));
}
}  // namespace
