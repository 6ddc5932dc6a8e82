/*
 * Takes texts apart by byte position: fields between single-byte separators, splits at the first
 * delimiter, searches that skip bracketed parts, and CSV records that span lines. GetField relies
 * on FieldEnd, which skips quoted stretches while it counts separators. ReadCsvRecord feeds lines
 * to a CRecordJoiner until a record is complete. The split functions build all their parts before
 * writing any out parameter. Self-tests registered with REGISTER_SELFTEST check
 * FindOutsideBrackets and SplitOnce against fixed cases.
 */
#include "foundation/text/StringSearch.h"

#include <algorithm>
#include <vector>

#include "foundation/text/RecordJoiner.h"
#include "platform/Archive.h"

int FieldEnd(const CString& text, char separator, int n)
{
    if (n <= 0)
        return 1;
    std::string_view s = text.view();
    if (s.size() < 2)
        return 0;
    int counted = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
    {
        if (s[i] == '"')
        {
            // A quote moves i to its closing quote, so separators inside quotes are not counted.
            // An unclosed quote gives 0.
            std::size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos)
                return 0;
            i = close;
        }
        else if (s[i] == separator && ++counted == n)
        {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

CString GetField(const CString& text, int index, char separator)
{
    // Wrapping the text in separators puts every field between two of them. For "a,b,c" and index
    // 1, t is ",a,b,c,"; begin is 3 and end is 5, so Mid(3, 1) gives "b".
    CString t = separator + text + separator;
    int end = FieldEnd(t, separator, index + 1);
    int begin = FieldEnd(t, separator, index);
    int count = end - begin - 1;
    // A missing field leaves end at 0, which makes count negative.
    if (count < 0)
        return CString();
    return t.Mid(begin, count);
}

int CountFields(const CString& text, char separator)
{
    std::string_view s = text.view();
    return 1 + static_cast<int>(std::count(s.begin(), s.end(), separator));
}

BOOL SplitOnce(const CString& text, CString& left, CString& right, const CString& separator)
{
    if (separator.IsEmpty())
        return FALSE;
    int pos = text.Find(separator);
    if (pos < 0)
        return FALSE;
    // The separator is one character, which may take more than one byte.
    int skip = CharAt(separator, 0).GetLength();
    // left is assigned only after right is built, from a copy taken first, so text may be the same
    // object as either out parameter.
    CString l = text.Left(pos);
    right = text.Mid(pos + skip);
    left = l;
    return TRUE;
}

BOOL SplitAtDelimiters(const CString& text, const CString& startDelimiter, const CString& endDelimiter, CString& before,
                       CString& between, CString& after)
{
    int s = text.Find(startDelimiter);
    int e = text.Find(endDelimiter);
    // The end delimiter is searched from the start of the text, not after the start delimiter.
    if (s < 0 || e < 0 || e < s)
        return FALSE;
    int betweenStart = s + startDelimiter.GetLength();
    CString b = text.Left(s);
    // When the delimiters overlap, as with "|" for both, e lies before betweenStart and between is
    // empty.
    CString m = e > betweenStart ? text.Mid(betweenStart, e - betweenStart) : CString();
    CString a = text.Mid(e + endDelimiter.GetLength());
    before = b;
    between = m;
    after = a;
    return TRUE;
}

CString TextAfter(const CString& text, const CString& delimiter)
{
    int pos = text.Find(delimiter);
    if (delimiter.IsEmpty() || pos < 0)
        return CString();
    return text.Mid(pos + delimiter.GetLength());
}

int FindOutsideBrackets(const CString& text, const CString& needle, const CString& bracketPair, int start)
{
    std::string_view s = text.view();
    std::string_view pattern = needle.view();
    if (start < 0)
        start = 0;
    if (static_cast<std::size_t>(start) > s.size())
        return -1;
    // A missing bracket character becomes '\0', which the loop below never treats as a bracket.
    const char open = bracketPair.GetLength() > 0 ? bracketPair[0] : '\0';
    const char close = bracketPair.GetLength() > 1 ? bracketPair[1] : '\0';

    // outside[i]: the character at start + i was met at depth 0 and is not an opening bracket.
    std::vector<char> outside(s.size() - start);
    int depth = 0;
    for (std::size_t i = start; i < s.size(); ++i)
    {
        char c = s[i];
        bool ok = false;
        // Depth starts at 0 at start, so brackets before start are not seen. A closing bracket at
        // depth 0 falls to the last branch and counts as outside. In "(())abc))abc" this lets "))"
        // be found at 7.
        if (open != '\0' && c == open)
            ++depth;
        else if (close != '\0' && c == close && depth > 0)
            --depth;
        else
            ok = depth == 0;
        outside[i - start] = ok;
    }
    // An empty needle matches at start itself.
    for (std::size_t p = start; p + pattern.size() <= s.size(); ++p)
    {
        bool match = true;
        for (std::size_t k = 0; k < pattern.size() && match; ++k)
            match = outside[p + k - start] && s[p + k] == pattern[k];
        if (match)
            return static_cast<int>(p);
    }
    return -1;
}

BOOL ReadCsvRecord(CArchive& archive, CString& text)
{
    text.Empty();
    CString line;
    if (!archive.ReadString(line))
        return FALSE;
    CRecordJoiner<kEveryQuoteRecords> joiner;
    // AddLine returns false while the record is still open, so lines are read until it reports the
    // record complete.
    while (!joiner.AddLine(line.view()))
    {
        // The file ended inside quotes: the record is refused, since where its field ends is unknown.
        if (!archive.ReadString(line))
            return FALSE;
    }
    text = CString(joiner.TakeRecord());
    return TRUE;
}

BOOL CTest_Find::Test_Find()
{
    struct
    {
        const char* text;
        const char* needle;
        int start;
        int expected;
    } cases[] = {
        {"Test( abc ) abc,aaa)", "abc", 0, 12},
        {"Test abc", "abc", 0, 5},
        {"(abc", "abc", 0, -1},
        {"((abc),(abc)) abc", "abc", 0, 14},
        {"((abc),(abc)) abc", "abc", 12, 14},
        {"(())abc))abc", "))", 0, 7},
    };
    for (const auto& c : cases)
    {
        // Every case uses "()" as the bracket pair.
        int got = FindOutsideBrackets(c.text, c.needle, "()", c.start);
        if (got != c.expected)
        {
            CString error;
            error.Format("FindOutsideBrackets(\"%s\", \"%s\", \"()\", %d) ergab %d statt %d", c.text, c.needle, c.start,
                         got, c.expected);
            SetErrorText(error);
            return FALSE;
        }
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_Find, Test_Find)

BOOL CTest_Split::Test_Split()
{
    CString left, right;
    if (!SplitOnce("1 Das ist rechts", left, right, " ") || left != "1" || right != "Das ist rechts")
    {
        SetErrorText("SplitOnce(\"1 Das ist rechts\", \" \") ergab \"" + left + "\" und \"" + right + "\"");
        return FALSE;
    }
    if (FindOutsideBrackets("Test( abc ) abc,aaa)", "abc", "()", 0) != 12)
    {
        SetErrorText("FindOutsideBrackets(\"Test( abc ) abc,aaa)\", \"abc\", \"()\", 0) ist nicht 12");
        return FALSE;
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_Split, Test_Split)
