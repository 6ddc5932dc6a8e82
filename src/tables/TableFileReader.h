#pragma once
// Reading an input file into cells in one pass. The file is read in blocks, each block converted from its
// code page to UTF-8 and split at once, so neither the raw file nor its converted text is ever held whole. The
// blocks go through the shared splitting loop (foundation/text/SplitLoop.h) with the rules for rows.
//
// Splitting rules:
//  - a double quote as the first character of a field opens a quoted part: separators, line feeds and every
//    other character up to the next double quote belong to the field, the quotes are dropped, and the field
//    goes on after the closing one; any other double quote is an ordinary character;
//  - outside quotes the separator ends a field and a line feed ends a row; every carriage return is dropped;
//  - a line with nothing on it gives no row; the last field of a row is always there, so "a;" is two cells;
//  - once a field holds more than `limit` characters, a blank outside quotes ends it (the blank is dropped);
//    once a line does, such a blank also ends the row.

#include <memory>
#include <string>

#include "platform/String.h"
#include "tables/TextCells.h"

struct [[nodiscard]] TableReadResult
{
    std::shared_ptr<CTextCells> cells;  // null when the file could not be read
    int osError = 0;                    // errno of the failing step
};

// Splits text that is already UTF-8 (tests, previews).
std::shared_ptr<CTextCells> SplitTableText(std::string_view utf8, char separator, int limit = 32000);
// Reads the file in the code page (0 = the default code page of files). A file that starts with FF FE is
// read as UTF-16; in code page 65001 a leading EF BB BF is skipped.
TableReadResult ReadTableFile(const CString& path, int codePage, char separator, int limit = 32000);
