/*
 * Wraps PCRE2 with ECMAScript-like options to replace, match the whole text, find and dump
 * matches. Compile keeps compiled patterns, failures too, in a mutex-guarded map keyed by options
 * and pattern text, emptied whole at kCacheLimit entries. Matcher decodes a pattern, takes it from
 * the cache and runs it on a subject that PrepareSubject has freed of "\r" and invalid UTF-8; each
 * thread reuses one match-data block. Replacement formats are parsed into FormatPart lists and
 * expanded per match, and CRegExReplacer keeps matcher, parsed format and a subject buffer across
 * calls.
 */
#include "foundation/text/RegEx.h"

// Must come before the include so pcre2.h maps its generic names to the 8-bit library, which works
// on UTF-8 bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Placeholders.h"

namespace
{
// ECMAScript behaviour on top of PCRE2: "$" only at the very end, "[]" and "[^]" allowed, "\u" and "\x" as in
// ECMAScript, a reference to a group that took part in no match matches the empty text.
constexpr uint32_t kBaseOptions = PCRE2_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_ALT_BSUX |
                                  PCRE2_MATCH_UNSET_BACKREF | PCRE2_NEVER_BACKSLASH_C;
// Used only by RegExMatch: the match must begin at the subject's start and end at its end.
constexpr uint32_t kWholeTextOptions = PCRE2_ANCHORED | PCRE2_ENDANCHORED;
// The map is emptied entirely at this size; single entries are never evicted.
constexpr std::size_t kCacheLimit = 256;

// Owns the compiled code and frees it on destruction, so copying is deleted; shared through
// shared_ptr, it outlives its cache entry while a matcher still holds it.
struct CompiledPattern
{
    pcre2_code* code = nullptr;  // null when the pattern did not compile
    uint32_t groupCount = 0;
    bool jit = false;  // compiled to machine code
    CString message;
    int offset = -1;

    CompiledPattern() = default;
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;
    ~CompiledPattern() { pcre2_code_free(code); }
};

CString ErrorMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    // PCRE2 writes the text for the code into the buffer and returns its length, or a negative
    // value when it cannot.
    int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    if (length < 0)
        return CString("unknown error");
    return CString(reinterpret_cast<const char*>(buffer), length);
}

std::shared_ptr<const CompiledPattern> CompileUncached(const std::string& pattern, uint32_t options)
{
    // A failed compile still yields an object, with null code, message and offset, so it can be
    // cached like a success.
    auto result = std::make_shared<CompiledPattern>();
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    result->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), kBaseOptions | options,
                                 &errorCode, &errorOffset, nullptr);
    if (!result->code)
    {
        result->message = ErrorMessage(errorCode);
        result->offset = static_cast<int>(errorOffset);
        return result;
    }
    // Without JIT the interpreter does the same work, only slower.
    result->jit = pcre2_jit_compile(result->code, PCRE2_JIT_COMPLETE) == 0;
    // Sizes the match data and bounds Group and RegExDump.
    pcre2_pattern_info(result->code, PCRE2_INFO_CAPTURECOUNT, &result->groupCount);
    return result;
}

// Compiled patterns by options and pattern text; failures are kept too, so a bad pattern applied to every
// cell is compiled only once.
std::shared_ptr<const CompiledPattern> Compile(const std::string& pattern, uint32_t options)
{
    static std::mutex s_mutex;
    static std::unordered_map<std::string, std::shared_ptr<const CompiledPattern>> s_cache;

    // Options come first, so one pattern under 0 and under the whole-text options gets two
    // entries.
    std::string key = std::to_string(options) + ':' + pattern;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto found = s_cache.find(key);
        if (found != s_cache.end())
            return found->second;
    }
    // Compiled outside the lock so other threads are not held up; two threads missing the same key
    // both compile, emplace keeps the first entry, and each returns its own result.
    auto compiled = CompileUncached(pattern, options);
    std::lock_guard<std::mutex> lock(s_mutex);
    // Patterns still held by matchers stay alive through their shared pointers when the map is
    // dropped.
    if (s_cache.size() >= kCacheLimit)
        s_cache.clear();
    s_cache.emplace(std::move(key), compiled);
    return compiled;
}

// Match data for the calling thread, reused from call to call.
pcre2_match_data* MatchData(uint32_t groupCount)
{
    struct Holder
    {
        pcre2_match_data* data = nullptr;
        uint32_t pairs = 0;
        ~Holder() { pcre2_match_data_free(data); }
    };
    // One block per thread, so concurrent matches never share offsets; Group reads it, so it must
    // be read before another Find on the same thread.
    thread_local Holder holder;
    // A match needs one pair for the whole match plus one per group, e.g. 3 groups need 4 pairs;
    // the block only grows, starting at 16 pairs.
    if (holder.pairs < groupCount + 1)
    {
        pcre2_match_data_free(holder.data);
        holder.pairs = groupCount + 1 < 16 ? 16 : groupCount + 1;
        holder.data = pcre2_match_data_create(holder.pairs, nullptr);
    }
    return holder.data;
}

// A subject prepared for matching: without "\r" and with any invalid byte made a replacement character, since
// the matcher reads whole characters.
std::string PrepareSubject(const CString& text)
{
    std::string subject = text.str();
    // Removed before matching, so offsets refer to the text without carriage returns and any
    // output built from it has none either.
    std::erase(subject, '\r');
    // Sanitizing only invalid text spares a second copy for the usual valid subject.
    if (!IsValidUtf8(subject))
        subject = SanitizeUtf8(subject);
    return subject;
}

struct MatchSpan
{
    std::size_t begin = 0;
    std::size_t end = 0;
    bool found = false;
};

// One pattern applied to one prepared subject.
class Matcher
{
public:
    // Decoding comes before compiling, so the cache key and an error offset refer to the decoded
    // pattern; a failed compile leaves the matcher not Ok and every Find returns false at once.
    Matcher(const CString& pattern, uint32_t options, CRegExError* error) : m_error(error)
    {
        m_pattern = DecodeRegexPattern(pattern);
        m_compiled = Compile(m_pattern.str(), options);
        if (!m_compiled->code)
            Fail(m_compiled->message, m_compiled->offset);
    }

    bool Ok() const { return m_ok; }
    const CString& Failure() const { return m_failure; }
    uint32_t GroupCount() const { return m_compiled->groupCount; }

    // Searches the subject from the offset; false with Ok() still true when nothing matches.
    bool Find(std::string_view subject, std::size_t offset, uint32_t options, MatchSpan& span)
    {
        if (!m_ok)
            return false;
        // Fetched on every call, since another matcher on this thread may have replaced the block
        // with a larger one.
        m_data = MatchData(m_compiled->groupCount);
        options |= PCRE2_NO_UTF_CHECK;  // prepared subjects are valid UTF-8
        int rc = Run(subject, offset, options);
        // A JIT stack too small for this subject is not a failure: the same search is repeated by
        // the interpreter.
        if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
            rc = Run(subject, offset, options | PCRE2_NO_JIT);
        if (rc == PCRE2_ERROR_NOMATCH)
            return false;
        // Any other error marks the matcher failed for good, so every later Find returns false
        // too.
        if (rc < 0)
        {
            Fail(ErrorMessage(rc), -1);
            return false;
        }
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_data);
        span.begin = ov[0];
        span.end = ov[1];
        span.found = true;
        return true;
    }

    // The text of group i of the last match; empty for a group that took no part.
    std::string_view Group(std::string_view subject, uint32_t i) const
    {
        // A group number above the pattern's count, e.g. "$9" with two groups, gives empty text.
        if (i > m_compiled->groupCount)
            return {};
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_data);
        // PCRE2_UNSET marks a group that took no part; an end before its start is also taken as
        // empty.
        if (ov[2 * i] == PCRE2_UNSET || ov[2 * i + 1] < ov[2 * i])
            return {};
        return subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]);
    }

private:
    int Run(std::string_view subject, std::size_t offset, uint32_t options)
    {
        // The machine code is entered directly: pcre2_match would check the subject and the options again for
        // every value before it gets there.
        if (m_compiled->jit && !(options & PCRE2_NO_JIT))
            return pcre2_jit_match(m_compiled->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                                   offset, options & ~PCRE2_NO_UTF_CHECK, m_data, nullptr);
        // The interpreter path: no machine code, or the retry after a JIT stack overflow.
        return pcre2_match(m_compiled->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), offset,
                           options, m_data, nullptr);
    }

    // The error record gets the plain message, the failure text the offset too, e.g. "... (at
    // offset 4)"; matching errors pass -1 and get no suffix.
    void Fail(const CString& message, int offset)
    {
        m_ok = false;
        m_failure = message;
        if (offset >= 0)
            m_failure.AppendFormat(" (at offset %d)", offset);
        if (m_error)
        {
            m_error->pattern = m_pattern;
            m_error->message = message;
            m_error->offset = offset;
        }
    }

    CString m_pattern;
    std::shared_ptr<const CompiledPattern> m_compiled;
    pcre2_match_data* m_data = nullptr;
    CRegExError* m_error;
    bool m_ok = true;
    CString m_failure;
};

CString CaughtText(const CString& reason)
{
    // The reason is inserted as it stands, so a "%" in a library message is never read as a
    // directive.
    return FormatStr1("regex_error caught: %1", reason, TRUE);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A replacement format read once into its parts: literal text, and "$&", "$`", "$'" and "$n" references.
struct FormatPart
{
    enum Kind
    {
        Literal,
        Whole,
        Before,
        After,
        Group
    };
    Kind kind = Literal;
    std::string literal;
    uint32_t group = 0;
};

std::vector<FormatPart> ParseFormat(std::string_view format)
{
    std::vector<FormatPart> parts;
    // Consecutive literal characters build up one Literal part; each reference is a part of its
    // own.
    const auto literal = [&parts](char c)
    {
        if (parts.empty() || parts.back().kind != FormatPart::Literal)
            parts.emplace_back();
        parts.back().literal += c;
    };
    const auto reference = [&parts](FormatPart::Kind kind, uint32_t group = 0)
    {
        parts.emplace_back();
        parts.back().kind = kind;
        parts.back().group = group;
    };
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        char c = format[i];
        // A "$" as last character stays literal, e.g. "cost$" keeps its dollar.
        if (c != '$' || i + 1 == format.size())
        {
            literal(c);
            continue;
        }
        char next = format[i + 1];
        if (next == '$')
        {
            literal('$');
            ++i;
        }
        else if (next == '&')
        {
            reference(FormatPart::Whole);
            ++i;
        }
        else if (next == '`')
        {
            reference(FormatPart::Before);
            ++i;
        }
        else if (next == '\'')
        {
            reference(FormatPart::After);
            ++i;
        }
        else if (IsDigit(next))
        {
            // Two digits are taken when they follow: "$12" means group 12 even when the pattern
            // has only one, giving empty text rather than group 1 and "2".
            uint32_t group = static_cast<uint32_t>(next - '0');
            ++i;
            if (i + 1 < format.size() && IsDigit(format[i + 1]))
            {
                group = group * 10 + static_cast<uint32_t>(format[i + 1] - '0');
                ++i;
            }
            reference(FormatPart::Group, group);
        }
        else
        {
            // Any other character after "$", e.g. "$x", keeps the "$" as text, and the x is read
            // next as ordinary text.
            literal(c);
        }
    }
    return parts;
}

// Expands a parsed replacement format for the current match of the matcher.
void AppendFormatted(std::string& out, const std::vector<FormatPart>& format, const Matcher& matcher,
                     std::string_view subject, std::size_t previousEnd, const MatchSpan& span)
{
    for (const FormatPart& part : format)
    {
        switch (part.kind)
        {
            case FormatPart::Literal:
                out += part.literal;
                break;
            case FormatPart::Whole:
                out += subject.substr(span.begin, span.end - span.begin);
                break;
            // previousEnd is where the last match ended, so "$`" gives only the text between
            // matches, not the whole prefix.
            case FormatPart::Before:
                out += subject.substr(previousEnd, span.begin - previousEnd);
                break;
            case FormatPart::After:
                // Everything after this match to the subject's end, including text that later
                // matches handle again.
                out += subject.substr(span.end);
                break;
            case FormatPart::Group:
                out += matcher.Group(subject, part.group);
                break;
        }
    }
}

// The length in bytes of the character at pos.
std::size_t CharLength(std::string_view s, std::size_t pos)
{
    std::size_t next = pos;
    // The distance next moves is taken as the character's byte length, so an empty match is
    // stepped over without splitting a multibyte character.
    DecodeUtf8At(s, next);
    return next - pos;
}
}  // namespace

CString DecodeRegexPattern(const CString& pattern)
{
    CString result(pattern);
    result.Replace(":slash:", "\\/");
    result.Replace(":backslash:", "\\\\");
    result.Replace(":minus:", "\\-");
    // Removing "\r" last lets a pattern stored with CRLF line ends behave like one with plain line
    // feeds.
    result.Remove('\r');
    return result;
}

// Members are built in declaration order, so error exists before the matcher's constructor may
// write into it.
struct CRegExReplacer::Impl
{
    explicit Impl(const CString& pattern) : source(pattern), matcher(pattern, 0, &error) {}

    CString source;
    CRegExError error;
    Matcher matcher;
    // Views of the subject point into this buffer until the next Replace prepares another text.
    std::string prepared;  // the subject, when it had to be prepared
    // The format of the last Replace, read into its parts: a column applies one format to every value.
    std::string format;
    std::vector<FormatPart> formatParts;
    bool formatParsed = false;
};

CRegExReplacer::CRegExReplacer(const CString& pattern) : m_impl(std::make_unique<Impl>(pattern)) {}

CRegExReplacer::~CRegExReplacer() = default;

const CString& CRegExReplacer::GetPattern() const
{
    return m_impl->source;
}

bool CRegExReplacer::Ok() const
{
    return m_impl->matcher.Ok();
}

const CRegExError& CRegExReplacer::GetError() const
{
    return m_impl->error;
}

const CString& CRegExReplacer::GetFailure() const
{
    return m_impl->matcher.Failure();
}

bool CRegExReplacer::Replace(std::string_view text, std::string_view format, bool onlyReplacements, std::string& out)
{
    out.clear();
    Matcher& matcher = m_impl->matcher;
    if (!matcher.Ok())
        return false;
    // Most texts need no preparing and are matched where they lie.
    std::string_view subject = text;
    // A carriage return or invalid UTF-8 forces the prepared copy, since Find tells PCRE2 to skip
    // its UTF check.
    if (subject.find('\r') != std::string_view::npos || !IsValidUtf8(subject))
    {
        m_impl->prepared = PrepareSubject(CString(text));
        subject = m_impl->prepared;
    }
    // formatParsed makes the first call parse even an empty format; later calls parse only a
    // changed one.
    if (!m_impl->formatParsed || format != m_impl->format)
    {
        m_impl->format.assign(format);
        m_impl->formatParts = ParseFormat(format);
        m_impl->formatParsed = true;
    }
    const std::vector<FormatPart>& formatParts = m_impl->formatParts;
    std::size_t copied = 0;  // end of the text already handled
    std::size_t offset = 0;
    uint32_t options = 0;
    MatchSpan span;
    // The offset may equal the size, so an empty match at the end is still found: "x*" with format
    // "-" on "ab" matches empty at 0, 1 and 2, giving "-a-b-".
    while (offset <= subject.size())
    {
        if (!matcher.Find(subject, offset, options, span))
        {
            if (!matcher.Ok())
                return false;
            break;
        }
        // With onlyReplacements the text between matches is left out, though "$`" still reads it
        // from copied.
        if (!onlyReplacements)
            out.append(subject, copied, span.begin - copied);
        AppendFormatted(out, formatParts, matcher, subject, copied, span);
        copied = span.end;
        offset = span.end;
        // After an empty match the next one may not be empty at the same place, or the search would stand still.
        options = span.begin == span.end ? PCRE2_NOTEMPTY_ATSTART : 0;
        // An empty match at the very end is the last one possible, so the search stops rather than
        // looping there.
        if (span.begin == span.end && span.end == subject.size())
            break;
    }
    // The text after the last match is kept only in full mode.
    if (!onlyReplacements)
        out.append(subject.substr(copied));
    return true;
}

CString RegExReplace(const CString& text, const CString& pattern, const CString& format, BOOL onlyReplacements,
                     CRegExError* error)
{
    // A new replacer per call: the cache spares recompiling, but the format is parsed each time.
    // On failure the result is the "regex_error caught:" text, not the input.
    CRegExReplacer replacer(pattern);
    std::string out;
    if (!replacer.Replace(text.view(), format.view(), onlyReplacements, out))
    {
        if (error)
            *error = replacer.GetError();
        return CaughtText(replacer.GetFailure());
    }
    return CString(std::move(out));
}

CString RegExRebuild(const CString& text, const CString& pattern, const CString& format, CRegExError* error)
{
    return RegExReplace(text, pattern, format, TRUE, error);
}

BOOL RegExMatch(const CString& text, const CString& pattern, CRegExError* error)
{
    // Compiled with both anchors, so a find at offset 0 succeeds only for the whole text; a
    // pattern that does not compile gives FALSE.
    Matcher matcher(pattern, kWholeTextOptions, error);
    const std::string subject = PrepareSubject(text);
    MatchSpan span;
    return matcher.Find(subject, 0, 0, span) ? TRUE : FALSE;
}

BOOL RegExFind(const CString& text, const CString& pattern, CStringArray* matches, CRegExError* error)
{
    // Without an array nothing is compiled and error stays untouched.
    if (!matches)
        return FALSE;
    Matcher matcher(pattern, 0, error);
    if (!matcher.Ok())
        return FALSE;
    const std::string subject = PrepareSubject(text);
    // rest is cut after each match and searched as a new text, so "^" and "\b" see its first
    // character as a text start.
    std::string_view rest(subject);
    MatchSpan span;
    // An empty rest ends the loop, so an empty text gives FALSE even for a pattern that matches
    // empty text.
    while (!rest.empty() && matcher.Find(rest, 0, 0, span))
    {
        // An empty match is skipped one whole character further: "x*" on "ab" matches empty, drops
        // "a", matches empty, drops "b", and returns FALSE.
        if (span.begin == span.end)
        {
            rest.remove_prefix(span.begin + CharLength(rest, span.begin));
            continue;
        }
        matches->Add(CString(rest.substr(span.begin, span.end - span.begin)));
        rest.remove_prefix(span.end);
    }
    // A matcher that gave up makes the result FALSE; matches appended before stay in the array.
    if (!matcher.Ok())
        return FALSE;
    return matches->IsEmpty() ? FALSE : TRUE;
}

CString RegExDump(const CString& text, const CString& pattern, CRegExError* error)
{
    if (text.IsEmpty() || pattern.IsEmpty())
        return CString();
    Matcher matcher(pattern, 0, error);
    if (!matcher.Ok())
        return CaughtText(matcher.Failure());
    const std::string subject = PrepareSubject(text);
    std::string_view rest(subject);
    CString report;
    MatchSpan span;
    // m numbers the matches from 1; each pass searches what follows the previous match as a new
    // text.
    for (int m = 1; !rest.empty(); ++m)
    {
        if (!matcher.Find(rest, 0, 0, span))
            break;
        for (uint32_t i = 0; i <= matcher.GroupCount(); ++i)
        {
            CString group(matcher.Group(rest, i));
            // The first empty match or group ends the report at once, e.g. an optional group that
            // took no part; this also stops an empty match from repeating forever.
            if (group.IsEmpty())
                return report;
            // Group 0 is the whole match and gets the "Match" line; the printf pass inserts the
            // matched text as it stands.
            if (i == 0)
                report += FormatStr2("Match %1: \"%2\"\r\n", IntStr(m, 0), group, TRUE);
            else
                report += FormatStr2("Group %1: \"%2\"\r\n", IntStr(static_cast<int>(i), 0), group, TRUE);
        }
        rest.remove_prefix(span.end);
    }
    if (!matcher.Ok())
        return CaughtText(matcher.Failure());
    return report;
}

BOOL CTest_RegExFind::Test_RegExFind()
{
    CStringArray found;
    // "4sdd asdasd" lacks the capital letters, so exactly two names must be found.
    BOOL ok = RegExFind("Herbert Heimat, Hugo Hut, 4sdd asdasd", "\\b([A-Z]\\w+ [A-Z]\\w+)\\b", &found);
    if (!ok || found.GetSize() != 2 || found[0] != "Herbert Heimat" || found[1] != "Hugo Hut")
    {
        SetErrorText("RegExFind fand nicht genau \"Herbert Heimat\" und \"Hugo Hut\"");
        return FALSE;
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_RegExFind, Test_RegExFind)

BOOL CTest_RegExMatch::Test_RegExMatch()
{
    // RegExMatch anchors both ends, so this checks that all of "123" matches.
    if (!RegExMatch("123", "(\\+|-)?[\\d]+"))
    {
        SetErrorText("\"123\" passt nicht auf \"(\\+|-)?[\\d]+\"");
        return FALSE;
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_RegExMatch, Test_RegExMatch)

BOOL CTest_RegExRebuild::Test_RegExRebuild()
{
    // The lazy quantifiers still reach the word boundary; only the "name|" pieces remain, the
    // commas between them dropped.
    CString got = RegExRebuild("Hemult Mut, Max Imum, Toll Haus", "\\b([A-Z][a-z]*? [A-Z][a-z]*?)\\b", "$1|");
    if (got != "Hemult Mut|Max Imum|Toll Haus|")
    {
        SetErrorText("RegExRebuild ergab \"" + got + "\"");
        return FALSE;
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_RegExRebuild, Test_RegExRebuild)

BOOL CTest_RegExReplace::Test_RegExReplace()
{
    // "$2" carries the rest of each word after "sub"; the closing line feed passes through
    // unchanged.
    CString got = RegExReplace("there is a subsequence in the string and a extra subsequence\n", "\\b(sub)([^ ]*)",
                               "sub-$2", FALSE);
    if (got != "there is a sub-sequence in the string and a extra sub-sequence\n")
    {
        SetErrorText("RegExReplace ergab \"" + got + "\"");
        return FALSE;
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_RegExReplace, Test_RegExReplace)
