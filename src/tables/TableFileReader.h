#pragma once
// Reading an input file into cells in one pass. The file is read in blocks, each block converted from its
// code page to UTF-8 and split at once, so neither the raw file nor its converted text is ever held whole. The
// blocks go through the shared splitting loop (foundation/text/SplitLoop.h) with the rules for rows.
//
// Splitting rules:
//  - a double quote as the first character of a field opens a quoted part: separators, line feeds and every
//    other character up to the next double quote belong to the field, the quotes are dropped, and the field
//    goes on after the closing one; any other double quote is an ordinary character;
//  - inside a quoted part two double quotes stand for one, as spreadsheets and our own output write a quote
//    inside a quoted value: "5"" Rohr" is 5" Rohr;
//  - a quoted part that ran over a line feed must end its field: its closing quote is followed by the separator,
//    a line end or the end of the file. Otherwise the quote that opened it was a stray one in a file that quotes
//    nothing, and it swallowed the lines up to some later quote; the text then gives no cells at all;
//  - outside quotes the separator ends a field and a line feed ends a row; every carriage return is dropped. In a
//    file whose lines end in a carriage return alone (foundation/text/LineEnds.h says how the file decides that)
//    a carriage return, a CR LF and a line feed each end a row, and inside quotes each reaches the cell as one line
//    feed;
//  - a line with nothing on it gives no row, while "" on a line is a row of one empty cell; the last field of a row
//    is always there, so "a;" is two cells;
//  - once a field holds more than `limit` characters, a blank outside quotes ends it (the blank is dropped);
//    once a line does, such a blank also ends the row;
//  - a quoted part still open at the end of the text gives no cells at all: where its field ends is unknown, and
//    taking the rest of the file as one cell would hide the fault in every value after it.
// Lines are counted as they end: by line feeds, or in a file of carriage returns by its line ends.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/text/LineEnds.h"
#include "platform/String.h"
#include "tables/TextCells.h"

// Why a text gives no cells: the system could not read it, or a quoted field in it is never closed, or one that ran
// over lines is closed by a quote that does not end it.
struct TableReadFailure
{
    int osError = 0;               // errno of the failing step
    long long openQuoteLine = 0;   // else the file's line (from 1, by line ends) where the quoted field began
    long long strayCloseLine = 0;  // and, for a quote that does not end its field, the line of that quote
    unsigned fileType = 0;  // the S_IFMT bits of a folder, pipe or device that stands where the file should, else 0

    explicit operator bool() const { return osError != 0 || openQuoteLine != 0; }
    // The reason for the end of a sentence, without its full stop.
    CString Reason() const;
};

struct [[nodiscard]] TableReadResult
{
    std::shared_ptr<CTextCells> cells;  // null on failure
    TableReadFailure failure;
};

// How the reader cuts a file: the block it reads at a time, and the characters from the first line end that
// decide the line ends (LineEnds.h). Tests and the fuzz target make both small, so that small inputs cross them.
struct TableReadPieces
{
    std::size_t blockSize = std::size_t{4} << 20;
    std::size_t lineEndReach = CLineEndDecider::kReach;
};

// Splits text that is already UTF-8 (tests, previews), with its line ends decided as a file's are.
TableReadResult SplitTableText(std::string_view utf8, char separator, int limit = 32000,
                               const TableReadPieces& pieces = {});
// Reads the file in the code page (0 = the default code page of files). A file that starts with a byte order mark
// (foundation/text/ByteOrderMark.h: UTF-8, UTF-16 or UTF-32) is read in the encoding the mark names, whatever the
// code page; the mark is no part of the text. Something other than a file at the path fails with its kind in
// fileType.
TableReadResult ReadTableFile(const CString& path, int codePage, char separator, int limit = 32000,
                              const TableReadPieces& pieces = {});
