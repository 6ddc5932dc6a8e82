/*
 * Tests the script variable classes. Number and text arrays grow when written past their end and
 * read as 0 or empty outside their range, where -1 means the current index. Number arrays can also
 * be addressed by key. Single variables convert between numbers and text with a decimal comma,
 * while the base CVariable keeps nothing. FindVariable searches a list by exact name, takes the
 * last match and falls back to the global list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "script/variables/ScriptBase.h"
#include "script/variables/Single_var_Zahl.h"
#include "script/variables/Single_var_string.h"
#include "script/variables/Variable.h"
#include "script/variables/var_Zahl_Array.h"
#include "script/variables/var_string_Array.h"

// Writing index 3 grows the array to 4 and fills indexes 0 through 2 with 0. GetText uses the
// decimals set, so 7.5 with one decimal is "7,5" and an out-of-range index gives "0,0".
TEST(VariableTest, NumberArrayGrowsAndReadsZeroOutside)
{
    Cvar_Zahl_Array array("a");
    array.SetValue(3, 7.5);
    ASSERT_EQ(array.GetCount(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(array.GetValue(i), 0) << i;
    EXPECT_EQ(array.GetValue(3), 7.5);
    array.SetDecimals(1);
    EXPECT_EQ(array.GetText(3), "7,5");
    // Outside 0 to count - 1, negative indexes included, the value is 0 and the text that of 0.
    for (int index : {10, 4, -2, -100})
    {
        EXPECT_EQ(array.GetValue(index), 0) << index;
        EXPECT_EQ(array.GetText(index), "0,0") << index;
        EXPECT_EQ(array.GetKey(index), "") << index;
    }
    // -1 is the current index.
    array.SetCurrentIndex(3);
    EXPECT_EQ(array.GetValue(-1), 7.5);
    array.SetText(-1, "1,25");
    EXPECT_EQ(array.GetValue(3), 1.25);
    // A negative index other than -1 writes nothing.
    array.SetValue(-5, 1);
    EXPECT_EQ(array.GetCount(), 4);

    // Clear empties the array and also resets the current index.
    array.Clear();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetCurrentIndex(), 0);
}

// A new key appends an entry, while a key already present is overwritten in place, so two writes
// to "b" leave 2 entries. SetTextByKey reads a decimal comma, and a missing key reads as 0. CopyTo
// returns the count copied and takes over the name but not the keys.
TEST(VariableTest, NumberArrayByKey)
{
    Cvar_Zahl_Array array("k");
    array.SetValueByKey("a", 1);
    array.SetValueByKey("b", 2);
    array.SetValueByKey("b", 5);
    EXPECT_EQ(array.GetCount(), 2);
    EXPECT_EQ(array.GetValue(1), 5);
    array.SetTextByKey("c", "2,5");
    ASSERT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array.GetKey(2), "c");
    EXPECT_EQ(array.GetValueByKey("c"), 2.5);
    EXPECT_EQ(array.GetValueByKey("B"), 0);  // keys compare with case
    EXPECT_EQ(array.GetTextByKey("none"), "0");

    double lower = -1;
    double upper = -1;
    array.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);

    Cvar_Zahl_Array copy("other");
    EXPECT_EQ(array.CopyTo(copy), 3);
    EXPECT_EQ(copy.GetName(), "k");
    EXPECT_EQ(copy.GetValue(2), 2.5);
    EXPECT_EQ(copy.GetKey(2), "");  // keys are not copied
}

// Without decimals set, a number written into a text variable becomes text with six decimals and
// reads back as the same number. A single number variable reports a count of 0. The base CVariable
// ignores the write and returns 0 and an empty text.
TEST(VariableTest, TextArrayAndSingleVariables)
{
    Cvar_string_Array texts("t");
    texts.SetText(2, "x");
    ASSERT_EQ(texts.GetCount(), 3);
    EXPECT_EQ(texts.GetText(0), "");
    EXPECT_EQ(texts.GetText(5), "");
    EXPECT_EQ(texts.GetText(-3), "");
    texts.SetValue(0, 2.5);
    EXPECT_EQ(texts.GetText(0), "2,500000");
    EXPECT_EQ(texts.GetValue(0), 2.5);
    EXPECT_EQ(texts.GetTypeName(), "string");

    CSingle_var_string text("s");
    text.SetValue(0, 2.5);
    EXPECT_EQ(text.GetText(0), "2,500000");
    EXPECT_EQ(text.GetValue(0), 2.5);

    CSingle_var_Zahl number("n");
    number.SetText(0, "3,75");
    number.SetDecimals(2);
    EXPECT_EQ(number.GetValue(0), 3.75);
    EXPECT_EQ(number.GetText(0), "3,75");
    EXPECT_EQ(number.GetTypeName(), "int");
    EXPECT_EQ(number.GetCount(), 0);

    CVariable abstract("v");
    abstract.SetValue(0, 1);
    EXPECT_EQ(abstract.GetTypeName(), "Abstrakt");
    EXPECT_EQ(abstract.GetValue(0), 0);
    EXPECT_EQ(abstract.GetText(0), "");
}

// The name match is case-sensitive, and of two variables named "x" the later one is found. A name
// missing from the list is looked up in GlobalVariables. The global entry is removed again so
// later tests see the list as before.
TEST(VariableTest, FindVariableTakesTheLastOfTheName)
{
    CScriptBase script;
    VariableList& variables = script.GetVariables();
    variables.push_back(std::make_unique<CSingle_var_Zahl>("x"));
    variables.push_back(std::make_unique<CSingle_var_string>("x"));
    EXPECT_EQ(FindVariable(variables, "x"), variables[1].get());
    EXPECT_EQ(FindVariable(variables, "X"), nullptr);

    GlobalVariables().push_back(std::make_unique<CSingle_var_Zahl>("g"));
    EXPECT_EQ(FindVariable(variables, "g"), GlobalVariables().back().get());
    GlobalVariables().pop_back();
    EXPECT_EQ(script.Execute(), 0);
}
