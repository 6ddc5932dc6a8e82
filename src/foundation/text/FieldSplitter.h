#pragma once
// The splitter for delimited text held in memory: the CSV file class splits its lines into fields with it, the
// whole-file text and the output of child processes are cut into lines, the search path into folders and typed
// dates and times into their parts. Input tables read their files with their own reader (tables/TableFileReader.h),
// which splits a file as it streams in. The rules:
//  - a double quote opens a quoted part only as the first character of a field; inside it every character,
//    the separator included, belongs to the field, and the next double quote closes it (both quotes are dropped,
//    the field goes on after the closing one); doubled quotes are no escape;
//  - once a field holds more than `maximum` characters, a blank outside quotes ends it like a separator (the
//    blank is dropped);
//  - after the last character the current field is always emitted, so an empty text gives one empty field and
//    a trailing separator gives a trailing empty field.
// Characters are counted as code points for the length limit; separators and quotes are single bytes.

#include <string>
#include <string_view>

#include "platform/String.h"

namespace fieldsplitter_detail
{
inline bool IsLeadByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}
}  // namespace fieldsplitter_detail

// Walks the text once and calls sink(std::string_view field) for every field, in order. The view handed to the
// sink is valid only during the call. A field that is one unbroken stretch of the text is handed out as a view
// into the text; only fields with quotes or a dropped blank are pieced together, in one buffer reused for all.
template <typename Sink>
void ForEachField(std::string_view text, char separator, int maximum, Sink&& sink)
{
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::string pieced;  // the field so far when it is no longer one stretch of the text
    bool isPieced = false;
    std::size_t runStart = 0;  // start of the stretch of the text that belongs to the current field
    long long count = 0;       // characters appended to the current field
    bool inQuotes = false;

    auto endField = [&](std::size_t end)
    {
        if (isPieced)
        {
            pieced.append(data + runStart, end - runStart);
            sink(std::string_view(pieced));
            pieced.clear();
            isPieced = false;
        }
        else
        {
            sink(std::string_view(data + runStart, end - runStart));
        }
        runStart = end + 1;
        count = 0;
    };
    auto dropChar = [&](std::size_t at)
    {
        pieced.append(data + runStart, at - runStart);
        isPieced = true;
        runStart = at + 1;
    };

    for (std::size_t i = 0; i < size; ++i)
    {
        const char c = data[i];
        if (inQuotes)
        {
            if (c == '"')
            {
                dropChar(i);
                inQuotes = false;
            }
            else
            {
                count += fieldsplitter_detail::IsLeadByte(c);
            }
        }
        else if (c == separator)
        {
            endField(i);
        }
        else if (c == '"' && count == 0)
        {
            dropChar(i);
            inQuotes = true;
        }
        else if (c == ' ' && count > maximum)
        {
            endField(i);
        }
        else
        {
            count += fieldsplitter_detail::IsLeadByte(c);
        }
    }
    endField(size);
}

// Appends the fields of the text to the array; the array is not emptied first. Callers pass 32000 as the
// maximum almost everywhere.
void SplitFields(const CString& text, CStringArray* fields, char separator, int maximum);
