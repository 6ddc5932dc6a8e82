/*
 * Tests the JSON reader, which takes one value from a scanner and gives an owning CJson, together
 * with the program's JSON self tests. Types are checked as numbers, which the value table pairs as
 * 0 null, 1 text, 2 object, 3 array, 4 bool and 5 number. A failed parse returns null, resets the
 * scanner to 0 and records an error position with the message Syntaxerror.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/text/Scanner.h"
#include "platform/SelfTest.h"
#include "script/json/Json.h"
#include "script/json/JsonArray.h"
#include "script/json/JsonObject.h"
#include "script/json/JsonParser.h"
#include "shell/SelfTestRunner.h"

namespace
{
// positionAfter, when given, receives where the scanner stopped, so a test can see what was left
// unread.
std::unique_ptr<CJson> ParseJson(const char* text, int* positionAfter = nullptr)
{
    CScanner scanner(text);
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    if (positionAfter)
        *positionAfter = scanner.GetPosition();
    return value;
}

CString TextOf(const CJson& value)
{
    CString text;
    return value.GetText(text);
}
}  // namespace

// Each self test is looked up by name and run; then the program's run order must place the eight
// JSON tests in a fixed order right after Test_Datumsreihe.
TEST(JsonTest, TheSelfTestsPass)
{
    const char* names[] = {"Test_Array",   "Test_ArrayGemischt", "Test_Null",  "Test_NurText",
                           "Test_NurZahl", "Test_Objekt",        "Test_false", "Test_true"};
    for (const char* name : names)
    {
        const SelfTestEntry* entry = CSelfTestRegistry::Instance().Find(name);
        ASSERT_NE(entry, nullptr) << name;
        SelfTestResult result = entry->run();
        EXPECT_TRUE(result.passed) << name << ": " << result.error.GetString();
    }
    // The program's self-test run takes them in its fixed order, after the date tests.
    std::vector<CString> run;
    for (const SelfTestEntry* entry : SelfTestsInOrder(CSelfTestRegistry::Instance()))
        run.push_back(entry->name);
    auto first = std::find(run.begin(), run.end(), "Test_NurText");
    ASSERT_NE(first, run.end());
    EXPECT_EQ(*(first - 1), "Test_Datumsreihe");
    EXPECT_EQ(std::vector<CString>(first, first + 8),
              (std::vector<CString>{"Test_NurText", "Test_NurZahl", "Test_true", "Test_false", "Test_Null",
                                    "Test_Objekt", "Test_Array", "Test_ArrayGemischt"}));
}

// The keywords null and true read in any case; a text keeps its backslash escapes as written; a
// number's text is rounded to six significant digits, so 0.1234567 reads back as 0.123457, and a
// leading + is dropped. true reads as the number 1, while GetBool is false for every non-bool
// value here.
TEST(JsonTest, ValuesAndTheirTexts)
{
    struct Case
    {
        const char* text;
        int type;
        const char* asText;
        double number;
        bool asBool;
    } cases[] = {
        {"null", 0, "", 0, false},
        {"Null", 0, "", 0, false},
        {"TRUE", 4, "true", 1, true},
        {"True", 4, "true", 1, true},
        {"false", 4, "false", 0, false},
        {"\"a\\nb\"", 1, "a\\nb", 0, false},
        {"\"ü\"", 1, "ü", 0, false},
        {"1.5", 5, "1.5", 1.5, false},
        {"2", 5, "2", 2, false},
        {"0", 5, "0", 0, false},
        {"0.1234567", 5, "0.123457", 0.1234567, false},
        {"-0.5", 5, "-0.5", -0.5, false},
        {"+3", 5, "3", 3, false},
        {"{}", 2, "", 0, false},
        {"[]", 3, "", 0, false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CJson> value = ParseJson(c.text);
        ASSERT_NE(value, nullptr) << c.text;
        EXPECT_EQ(value->GetType(), c.type) << c.text;
        EXPECT_EQ(TextOf(*value), c.asText) << c.text;
        EXPECT_DOUBLE_EQ(value->GetNumber(), c.number) << c.text;
        EXPECT_EQ(value->GetBool(), c.asBool) << c.text;
        EXPECT_EQ(value->GetObject() != nullptr, c.type == 2) << c.text;
        EXPECT_EQ(value->GetArray() != nullptr, c.type == 3) << c.text;
    }
}

// The reader accepts trailing commas, stops right after a keyword or number without needing a
// separator, keeps duplicate member names, and gives null for an array index outside 0 to count
// minus one.
TEST(JsonTest, Liberties)
{
    // A trailing comma is accepted.
    std::unique_ptr<CJson> array = ParseJson("[1,2,]");
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->GetArray()->GetCount(), 2);
    EXPECT_EQ(array->GetArray()->GetAt(1)->GetNumber(), 2);
    EXPECT_EQ(array->GetArray()->GetAt(2), nullptr);
    EXPECT_EQ(array->GetArray()->GetAt(-1), nullptr);
    std::unique_ptr<CJson> object = ParseJson("{\"a\": 1,}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetObject()->GetMemberNumber("a"), 1);

    // No word boundary: "truex" is true with "x" left unread.
    int positionAfter = 0;
    std::unique_ptr<CJson> truex = ParseJson("truex", &positionAfter);
    ASSERT_NE(truex, nullptr);
    EXPECT_TRUE(truex->GetBool());
    EXPECT_EQ(positionAfter, 4);
    ParseJson("1 2", &positionAfter);
    EXPECT_EQ(positionAfter, 1);

    // Duplicate members are kept; lookups find the first.
    std::unique_ptr<CJson> twice = ParseJson("{\"a\": 1, \"a\": 2}");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->GetObject()->GetMemberNumber("a"), 1);
    std::vector<CString> names;
    EXPECT_EQ(twice->GetObject()->GetMemberNames(names), 2);
    EXPECT_EQ(names, (std::vector<CString>{"a", "a"}));

    // "1e3" is one token handed to the number conversion; whatever it reads, it is a number.
    std::unique_ptr<CJson> exponent = ParseJson("1e3");
    ASSERT_NE(exponent, nullptr);
    EXPECT_EQ(exponent->GetType(), 5);
}

// A member of the wrong type counts as missing: asking for n as an object gives null, just as an
// absent name does.
TEST(JsonTest, Objects)
{
    std::unique_ptr<CJson> value =
        ParseJson("{ \"name\": \"Größe\", \"n\": 2.5, \"inner\": {\"x\": true}, \"list\": [null, \"s\"] }");
    ASSERT_NE(value, nullptr);
    CJsonObject* object = value->GetObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetMemberText("name"), "Größe");
    EXPECT_EQ(object->GetMemberNumber("n"), 2.5);
    EXPECT_EQ(object->GetMemberType("n"), 5);
    ASSERT_NE(object->GetMemberObject("inner"), nullptr);
    EXPECT_TRUE(object->GetMemberObject("inner")->GetMemberBool("x"));
    ASSERT_NE(object->GetMemberArray("list"), nullptr);
    EXPECT_EQ(object->GetMemberArray("list")->GetCount(), 2);
    // Names compare with case; a missing member gives the defaults.
    EXPECT_EQ(object->GetMemberText("NAME"), "");
    EXPECT_EQ(object->GetMemberNumber("none"), 0);
    EXPECT_EQ(object->GetMemberObject("n"), nullptr);
    EXPECT_EQ(object->GetMemberArray("none"), nullptr);
    EXPECT_FALSE(object->GetMemberBool("none"));
    EXPECT_EQ(object->GetMemberType("none"), 0);
}

// In "b\"c" the backslash does not shield the quote: the text ends there and the error lies at the
// c, position 12 with the leading newline at 0; in {"a" 1} it lies at the 1 where a colon is due,
// position 5.
TEST(JsonTest, TextsThatAreNoValue)
{
    struct Case
    {
        const char* text;
        int errorPosition;
    } cases[] = {
        {"nul", 3},        {"", 0}, {"[1,", 3}, {"{\"a\" 1}", 5}, {"\n {\"a\": \"b\\\"c\"}", 12},
        {"{\"ä\": x}", 7},  // in characters
    };
    for (const Case& c : cases)
    {
        CScanner scanner(c.text);
        EXPECT_EQ(ParseJsonValue(scanner), nullptr) << c.text;
        EXPECT_EQ(scanner.GetPosition(), 0) << c.text;
        EXPECT_EQ(scanner.GetErrorPosition(), c.errorPosition) << c.text;
        EXPECT_EQ(scanner.GetErrorMessage(), "Syntaxerror");
    }
}
