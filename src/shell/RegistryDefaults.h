#pragma once
// The settings every start makes sure of: each value of a fixed list that is missing is written with its
// default, so that after the first start the application's key holds a complete set. Values already present
// are never changed. A number counts as missing when it reads back as -99, a text when it reads back as
// "-99", raw bytes when they cannot be read.

#include <string>
#include <vector>

#include "platform/String.h"

struct RegistryDefault
{
    enum class Kind
    {
        number,
        text,
        bytes
    };
    CString section;
    CString name;
    Kind kind = Kind::number;
    int number = 0;
    CString text;
    std::string bytes;
};

// The main window's normal position among the defaults: left, top, right and bottom edge. A window that was
// never closed since the first start still has exactly these.
constexpr int kDefaultFramePlacement[4] = {239, 221, 1007, 731};

// The whole list in the order in which it is tested; programFolder (without its final separator) is the
// base of the folder defaults.
std::vector<RegistryDefault> RegistryDefaultList(const CString& programFolder);

// Writes every missing value of the list, all in one write of the settings file; failures are ignored (the
// values are missing again next time). Returns the number of values written, 0 when the file could not be written.
int WriteRegistryDefaults();
