/*
 * Pins the behaviour of the string class and the helpers around it. Out-of-range arguments to the
 * piece functions are clamped instead of failing, and searches return -1 when nothing is found.
 * Case mapping and reversal treat multibyte UTF-8 characters as units. Format writes a point as
 * decimal mark whatever the C numeric locale is. The code-point functions count and cut by
 * character instead of by byte, and the last two tests cover the string array's growing, its
 * clamped removal, its checked access and its runtime class lookup.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/String.h"

TEST(CString, PiecesClampOutOfRangeArguments)
{
    CString s("Hallo");
    EXPECT_EQ(s.Left(10), "Hallo");
    // A negative count gives an empty string, while Mid(-2, 2) starts at 0 and still returns "Ha".
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(3), "lo");
    EXPECT_EQ(s.Mid(-2, 2), "Ha");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Mid(2, 99), "llo");
    EXPECT_EQ(s.Right(2), "lo");
    EXPECT_EQ(s.Right(99), "Hallo");
    // GetAt past the end returns the zero character instead of throwing, unlike the array's GetAt
    // below.
    EXPECT_EQ(s.GetAt(99), '\0');
}

TEST(CString, SearchFunctions)
{
    CString s("a;b;;c");
    EXPECT_EQ(s.Find(';'), 1);
    EXPECT_EQ(s.Find(';', 2), 3);
    // A start at the length finds nothing; an empty needle matches at 0, while FindOneOf with an
    // empty set matches nowhere.
    EXPECT_EQ(s.Find(';', 6), -1);
    EXPECT_EQ(s.Find(";;"), 3);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.ReverseFind(';'), 4);
    // FindOneOf returns the first position holding any of the characters: 'b' at 2 comes before
    // 'c' at 5.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.FindOneOf(""), -1);
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_EQ(CString("abc;def").SpanExcluding(";"), "abc");
}

TEST(CString, ChangingFunctions)
{
    CString s("aXbXXc");
    // Replace returns the number of replacements: three X give 3 and the text grows to
    // "a--b----c".
    EXPECT_EQ(s.Replace("X", "--"), 3);
    EXPECT_EQ(s, "a--b----c");
    // An empty search text replaces nothing and returns 0 instead of looping.
    EXPECT_EQ(s.Replace("", "y"), 0);
    EXPECT_EQ(s.Replace("-", ""), 6);
    EXPECT_EQ(s, "abc");
    // A replacement that contains the searched text must not be searched again.
    CString grow("aa");
    // Scanning resumes after each inserted text, so "aa" becomes "aaaa" with 2 replacements.
    EXPECT_EQ(grow.Replace("a", "aa"), 2);
    EXPECT_EQ(grow, "aaaa");
    CString r("x.y.z");
    EXPECT_EQ(r.Remove('.'), 2);
    EXPECT_EQ(r, "xyz");
    r.Insert(1, "12");
    // A position past the end appends, giving "x12yz!".
    r.Insert(99, '!');
    EXPECT_EQ(r, "x12yz!");
    r.Delete(1, 2);
    EXPECT_EQ(r, "xyz!");
    // A count past the end deletes up to the end; a start past the end deletes nothing.
    r.Delete(3, 99);
    EXPECT_EQ(r, "xyz");
    r.Delete(10, 1);
    EXPECT_EQ(r, "xyz");
}

TEST(CString, Trimming)
{
    struct Case
    {
        const char* in;
        const char* both;
        const char* left;
        const char* right;
    } cases[] = {
        {"  a b \t\r\n", "a b", "a b \t\r\n", "  a b"},
        {"", "", "", ""},
        {" \t ", "", "", ""},
        {"x", "x", "x", "x"},
    };
    // Default trimming removes spaces, tabs, carriage returns and line ends, and blank input trims
    // to empty.
    for (const auto& c : cases)
    {
        EXPECT_EQ(CString(c.in).Trim(), c.both) << c.in;
        EXPECT_EQ(CString(c.in).TrimLeft(), c.left) << c.in;
        EXPECT_EQ(CString(c.in).TrimRight(), c.right) << c.in;
    }
    EXPECT_EQ(CString("xxaxx").Trim('x'), "a");
    // With a set of characters TrimRight removes any mix of them from the end: first ';', then
    // '"'.
    EXPECT_EQ(CString("\"a\";").TrimRight(";\""), "\"a");
}

TEST(CString, CaseMappingCoversUmlautsAndKeepsSharpS)
{
    // Umlauts change case in both directions, while ß stays as it is in upper case.
    EXPECT_EQ(CString("Müller Öl ärger straße").MakeUpper(), "MÜLLER ÖL ÄRGER STRAßE");
    EXPECT_EQ(CString("ÄÖÜ ÉÈ ABC").MakeLower(), "äöü éè abc");
    EXPECT_EQ(CString("abc").MakeUpper(), "ABC");
    EXPECT_EQ(CString("müller").CompareNoCase("MÜLLER"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abcd").CompareNoCase("ABC"), 0);
    // Compare returns exactly 1 for a greater string.
    EXPECT_EQ(CString("b").Compare("a"), 1);
    // Invalid bytes survive case mapping untouched.
    CString broken(
        "a\xFF"
        "b");
    // Bytes that form no valid UTF-8 pass through unchanged while the letters around them still
    // change case.
    broken.MakeUpper();
    EXPECT_EQ(broken,
              "A\xFF"
              "B");
}

TEST(CString, ReverseKeepsMultibyteCharacters)
{
    // Reversal moves whole characters, so the bytes inside "ä" and "€" keep their order.
    EXPECT_EQ(CString("aäb€").MakeReverse(), "€bäa");
}

TEST(CString, FormatIgnoresTheCLocaleDecimalMark)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The old locale is copied into a string because the next setlocale call may overwrite the
    // text the returned pointer refers to.
    std::string saved = old ? old : "C";
    // Any locale with a comma decimal mark that the machine has; without one the test still checks the default.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    CString s;
    s.Format("%.2f|%d|%s", 1234.5, 42, "x");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(s, "1234.50|42|x");
    std::string longText(1000, 'z');
    // A 1000-byte argument shows Format is not bound to a short buffer: the result is 1001 bytes.
    s.Format("%s!", longText.c_str());
    EXPECT_EQ(s.GetLength(), 1001);
    // AppendFormat adds to the existing text instead of replacing it, so the last four bytes are
    // "!007".
    s.AppendFormat("%03d", 7);
    EXPECT_EQ(s.Right(4), "!007");
}

TEST(CodePoints, CountingAndCuttingNeverSplitACharacter)
{
    CString text("aäb€c𝄞");
    // GetLength counts bytes: 1 + 2 + 1 + 3 + 1 + 4 = 12 bytes for six characters.
    EXPECT_EQ(text.GetLength(), 1 + 2 + 1 + 3 + 1 + 4);
    EXPECT_EQ(CharCount(text), 6);
    EXPECT_EQ(CharLeft(text, 2), "aä");
    EXPECT_EQ(CharMid(text, 3, 2), "€c");
    EXPECT_EQ(CharMid(text, 5), "𝄞");
    EXPECT_EQ(CharRight(text, 2), "c𝄞");
    EXPECT_EQ(CharAt(text, 1), "ä");
    EXPECT_EQ(CharAt(text, 6), "");
    // Character 2 ('b') starts at byte 3, after 'a' and the two bytes of 'ä'; byte 2 lies inside
    // 'ä' and maps back to character 1.
    EXPECT_EQ(CharToByteIndex(text, 2), 3);
    EXPECT_EQ(ByteToCharIndex(text, 2), 1);  // inside "ä"
    // n runs one past the six characters, so counts beyond the end must still give whole
    // characters.
    for (int n = 0; n <= 7; ++n)
    {
        EXPECT_TRUE(IsValidUtf8(CharLeft(text, n).view())) << n;
        EXPECT_TRUE(IsValidUtf8(CharRight(text, n).view())) << n;
        EXPECT_TRUE(IsValidUtf8(CharMid(text, n, 1).view())) << n;
    }
}

TEST(CodePoints, ValidationRejectsMalformedSequences)
{
    struct Case
    {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"\xC3\xA4", true},
        {"\xEF\xBF\xBD", true},
        {"\xC3", false},
        {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\x80", false},
        {"a\xFF", false},
        // Long runs of ASCII are passed in words; what follows them is still checked.
        {"0123456789abcdefghij\xFF", false},
        {"01234567\xC3\xA4"
         "0123456789",
         true},
        {"01234567\xC3"
         "0123456789",
         false},
    };
    // The last three cases put eight or more ASCII bytes first, so a broken sequence after a long
    // ASCII run must still fail the check.
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    // The invalid byte is replaced by the same three bytes that AppendUtf8 writes below, and the
    // bytes around it stay.
    EXPECT_EQ(SanitizeUtf8("a\xFF"
                           "b"),
              "a\xEF\xBF\xBD"
              "b");
    std::string out;
    // A code point that AppendUtf8 will not encode gets the replacement bytes instead of a
    // malformed sequence.
    AppendUtf8(out, 0xD800);
    EXPECT_EQ(out, "\xEF\xBF\xBD");
}

TEST(CStringArray, GrowsInsertsAndRemoves)
{
    CStringArray a;
    a.Add("b");
    a.InsertAt(0, "a");
    // SetAtGrow past the end pads with empty strings, so index 2 holds "" once index 3 is set.
    a.SetAtGrow(3, "d");
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[2], "");
    a.RemoveAt(2);
    EXPECT_EQ(a.GetUpperBound(), 2);
    EXPECT_EQ(a[2], "d");
    // RemoveAt clamps the count to the elements present and ignores an index past the end.
    a.RemoveAt(1, 99);
    EXPECT_EQ(a.GetSize(), 1);
    a.RemoveAt(5);
    EXPECT_EQ(a.GetSize(), 1);
    // Unlike removal, GetAt checks its index and throws.
    EXPECT_THROW(a.GetAt(3), std::out_of_range);
}

TEST(CStringArray, IsASerialObjectWithAKindTest)
{
    CStringArray a;
    CObject* object = &a;
    // DynamicDownCast gives back the same object when the runtime class matches.
    EXPECT_EQ(DynamicDownCast<CStringArray>(object), &a);
    // The class is registered under its name, so FromName finds the descriptor that RUNTIME_CLASS
    // yields.
    EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
}
