#include "shell/StringTable.h"

#include <algorithm>
#include <iterator>

namespace
{
struct StringTableRow
{
    UINT id;
    const char* text;
};

// Kept sorted by id: looked up by binary search.
constexpr StringTableRow kRows[] = {
    {19051, "Ja"},       {19052, "fünf"},     {19055, "Nein"},   {19056, "Wahr"},      {19057, "Falsch"},
    {19058, "eins"},     {19059, "null"},     {19060, "zwei"},   {19061, "drei"},      {19062, "vier"},
    {19063, "neun"},     {19064, "sechs"},    {19065, "sieben"}, {19066, "acht"},      {19067, "ein"},
    {19068, "zehn"},     {19069, "elf"},      {19070, "zwölf"},  {19071, "eine"},      {19072, "Datumsformat"},
    {19073, "Januar"},   {19074, "Februar"},  {19075, "März"},   {19076, "April"},     {19077, "Mai"},
    {19078, "Juni"},     {19079, "Juli"},     {19080, "August"}, {19081, "September"}, {19082, "Oktober"},
    {19083, "Dezember"}, {19084, "November"},
    {19085, "Sa"},       {19086, "So"},       {19087, "Mo"},     {19088, "Di"},        {19089, "Mi"},
    {19090, "Do"},       {19091, "Fr"},       {19092, "Samstag"}, {19093, "Sonntag"},  {19094, "Montag"},
    {19095, "Dienstag"}, {19096, "Mittwoch"}, {19097, "Donnerstag"}, {19098, "Freitag"},
};

constexpr bool IsSortedById()
{
    for (std::size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].id >= kRows[i].id)
            return false;
    return true;
}
static_assert(IsSortedById(), "string table rows must stay sorted by id, without duplicates");
}  // namespace

const char* FindStringTableText(UINT id)
{
    auto it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                               [](const StringTableRow& row, UINT key) { return row.id < key; });
    if (it == std::end(kRows) || it->id != id)
        return nullptr;
    return it->text;
}
