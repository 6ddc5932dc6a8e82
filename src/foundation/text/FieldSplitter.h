#pragma once
// The splitter for delimited text held in memory: the CSV file class splits its lines into fields with it, the
// whole-file text and the output of child processes are cut into lines, the search path into folders and typed
// dates and times into their parts. It runs the shared splitting loop (SplitLoop.h), as the input tables' file
// reader and the import do with rules of their own. The rules here:
//  - a double quote opens a quoted part only as the first character of a field; inside it every character,
//    the separator included, belongs to the field, and the next double quote closes it (both quotes are dropped,
//    the field goes on after the closing one); doubled quotes are no escape;
//  - once a field holds more than `maximum` characters, a blank outside quotes ends it like a separator (the
//    blank is dropped);
//  - after the last character the current field is always emitted, so an empty text gives one empty field and
//    a trailing separator gives a trailing empty field.
// Characters are counted as code points for the length limit; separators and quotes are single bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/text/SplitLoop.h"
#include "platform/String.h"

// The loop's target for a text split in one piece: it hands each field to the sink as a view. A field that is one
// unbroken stretch of the text is a view into the text; only fields with quotes or a dropped blank are pieced
// together, in one buffer reused for all. The view is valid only during the sink's call.
template <SplitRules Rules, typename Sink>
class CFieldViews
{
public:
    static constexpr SplitRules kRules = Rules;

    CFieldViews(long long maximum, Sink& sink) : m_maximum(maximum), m_sink(sink) {}

    std::nullptr_t Begin(std::string_view text)
    {
        m_runStart = text.data();
        m_end = text.data() + text.size();
        return nullptr;
    }
    std::nullptr_t Resume() { return nullptr; }
    std::nullptr_t Keep(std::nullptr_t, const char* p)
    {
        m_count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
        return nullptr;
    }
    std::nullptr_t Drop(std::nullptr_t, const char* p)
    {
        m_pieced.append(m_runStart, static_cast<std::size_t>(p - m_runStart));
        m_isPieced = true;
        m_runStart = p + 1;
        return nullptr;
    }
    std::nullptr_t EndField(std::nullptr_t, const char* p)
    {
        const std::string_view run(m_runStart, static_cast<std::size_t>(p - m_runStart));
        if (m_isPieced)
        {
            m_pieced.append(run);
            m_sink(std::string_view(m_pieced));
            m_pieced.clear();
            m_isPieced = false;
        }
        else
        {
            m_sink(run);
        }
        m_runStart = p + 1;
        m_count = 0;
        return nullptr;
    }
    void EndBlock(std::nullptr_t) {}
    void EndText(std::nullptr_t) { EndField(nullptr, m_end); }
    bool FieldIsEmpty(std::nullptr_t, const char* p) const
    {
        if constexpr (Rules.quoteNeedsNoByte)
            return m_pieced.empty() && p == m_runStart;
        else
            return m_count == 0;
    }
    SplitLimit PastLimit(std::nullptr_t, const char*) const
    {
        return m_count > m_maximum ? SplitLimit::Field : SplitLimit::Within;
    }

private:
    const long long m_maximum;
    Sink& m_sink;
    std::string m_pieced;  // the field so far when it is no longer one stretch of the text
    bool m_isPieced = false;
    const char* m_runStart = nullptr;  // start of the stretch of the text that belongs to the current field
    const char* m_end = nullptr;
    long long m_count = 0;  // characters kept in the current field
};

// Splits the text with the rules and calls sink(std::string_view field) for every field, in order.
template <SplitRules Rules, typename Sink>
void SplitTextFields(std::string_view text, std::optional<char> separator, long long maximum, Sink&& sink)
{
    CFieldViews<Rules, std::remove_reference_t<Sink>> fields(maximum, sink);
    CSplitLoop loop(fields, separator);
    loop.Feed(text);
    loop.Finish();
}

// Walks the text once with the field splitter's rules and calls sink(std::string_view field) for every field.
template <typename Sink>
void ForEachField(std::string_view text, char separator, int maximum, Sink&& sink)
{
    SplitTextFields<SplitRules{}>(text, separator, maximum, std::forward<Sink>(sink));
}

// Appends the fields of the text to the array; the array is not emptied first. Callers pass 32000 as the
// maximum almost everywhere.
void SplitFields(const CString& text, CStringArray* fields, char separator, int maximum);
