#pragma once
// The byte order marks that tell a text file's encoding whatever code page the reader was given: the input table's
// reader and the import read a file that starts with one in the encoding it names, and never give the mark as text.
//   FF FE 00 00  UTF-32, little-endian (12000)      00 00 FE FF  UTF-32, big-endian (12001)
//   FF FE        UTF-16, little-endian (1200)       FE FF        UTF-16, big-endian (1201)
//   EF BB BF     UTF-8 (65001)
// FF FE 00 00 could also be the UTF-16 mark before a NUL character, which no text file holds.

#include <cstddef>
#include <string_view>

struct ByteOrderMark
{
    int codePage = 0;      // the encoding the mark names; 0 without a mark
    std::size_t size = 0;  // the mark's bytes

    explicit operator bool() const { return size != 0; }
};

// How many bytes of the file's start the marks need to be told apart.
inline constexpr std::size_t kByteOrderMarkBytes = 4;

// The mark at the start of a file; start holds its first kByteOrderMarkBytes bytes, or all of a shorter file.
inline ByteOrderMark FindByteOrderMark(std::string_view start)
{
    using namespace std::string_view_literals;
    if (start.starts_with("\xFF\xFE\0\0"sv))
        return {12000, 4};
    if (start.starts_with("\0\0\xFE\xFF"sv))
        return {12001, 4};
    if (start.starts_with("\xFF\xFE"sv))
        return {1200, 2};
    if (start.starts_with("\xFE\xFF"sv))
        return {1201, 2};
    if (start.starts_with("\xEF\xBB\xBF"sv))
        return {65001, 3};
    return {};
}
