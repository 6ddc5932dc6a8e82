#pragma once
// Regular expressions for the column formats and the library's own use. Patterns follow the ECMAScript
// grammar (case-sensitive, groups captured, "^" and "$" at the ends of the whole text) and may use the
// stored words ":slash:", ":backslash:" and ":minus:" for "\/", "\\" and "\-". Every "\r" is removed from
// subject texts first, so a line end is a single "\n".
//
// Replacement formats: "$&" the match, "$0" to "$99" the groups (two digits are read when they follow; a group
// the pattern does not have gives nothing), "$`" the text between the previous match and this one, "$'" the
// text after the match, "$$" a dollar sign.
//
// Compiled patterns are kept in a small process-wide cache, since the same pattern is applied to every cell
// of a column.

#include <memory>
#include <string>
#include <string_view>

#include "platform/SelfTest.h"
#include "platform/String.h"

// Why a pattern could not be used.
struct CRegExError
{
    CString pattern;  // the pattern after decoding
    CString message;  // the library's description
    int offset = -1;  // byte offset in the decoded pattern where compiling failed; -1 for errors while matching
};

// One pattern applied to many texts, as a column format does: compiled once, matched where the texts lie, the
// output written into a buffer the caller reuses.
class CRegExReplacer
{
public:
    explicit CRegExReplacer(const CString& pattern);
    CRegExReplacer(const CRegExReplacer&) = delete;
    CRegExReplacer& operator=(const CRegExReplacer&) = delete;
    ~CRegExReplacer();

    // The pattern as given (before decoding).
    const CString& GetPattern() const;
    // False when the pattern did not compile or the last Replace gave up.
    bool Ok() const;
    // Why not (GetError().offset is -1 when matching gave up on a text).
    const CRegExError& GetError() const;
    // The reason as one text, with the offset for a pattern that did not compile.
    const CString& GetFailure() const;
    // RegExReplace into out (cleared first); false when the pattern cannot be used or the matcher gave up.
    bool Replace(std::string_view text, std::string_view format, bool onlyReplacements, std::string& out);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// ":slash:" -> "\/", ":backslash:" -> "\\", ":minus:" -> "\-", then every "\r" removed.
CString DecodeRegexPattern(const CString& pattern);
// Replaces every match by the format. With onlyReplacements only the formatted replacements are given, one
// after the other. An unusable pattern gives "regex_error caught: " and the reason, and fills error.
CString RegExReplace(const CString& text, const CString& pattern, const CString& format, BOOL onlyReplacements,
                     CRegExError* error = nullptr);
// RegExReplace with onlyReplacements set.
CString RegExRebuild(const CString& text, const CString& pattern, const CString& format, CRegExError* error = nullptr);
// TRUE when the whole text matches.
BOOL RegExMatch(const CString& text, const CString& pattern, CRegExError* error = nullptr);
// Appends every match to the array; after each match the rest of the text is searched as a text of its own,
// so "^" matches again at its start. An empty match is not listed; the search goes on one character further.
// TRUE when the array is not empty afterwards.
BOOL RegExFind(const CString& text, const CString& pattern, CStringArray* matches, CRegExError* error = nullptr);
// Lists the matches and their groups as "Match m: ..." and "Group i: ..." lines, up to the first empty match
// or group. Empty for an empty text or pattern.
CString RegExDump(const CString& text, const CString& pattern, CRegExError* error = nullptr);

class CTest_RegExFind : public CSelfTestBase
{
public:
    BOOL Test_RegExFind();
};

class CTest_RegExMatch : public CSelfTestBase
{
public:
    BOOL Test_RegExMatch();
};

class CTest_RegExRebuild : public CSelfTestBase
{
public:
    BOOL Test_RegExRebuild();
};

class CTest_RegExReplace : public CSelfTestBase
{
public:
    BOOL Test_RegExReplace();
};
