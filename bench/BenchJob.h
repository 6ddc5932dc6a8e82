#pragma once
// The job both programs of the benchmark do: the input's layout, the formats of the output columns, and the
// output column names. The project that the benchmark writes and the hand-written pass read their settings from
// here, so the two cannot drift apart.

namespace bench
{
constexpr int kInputColumns = 10;
constexpr int kOutputColumns = 9;  // input columns 0 to 8; the last input column is not written
constexpr const char* kInputNames[kInputColumns] = {"Nr",      "Name",         "Vorname", "Strasse", "PLZ",
                                                    "Ort",     "Geburtsdatum", "Umsatz",  "Telefon", "Bemerkung"};

constexpr int kNameColumn = 1;    // upper-cased
constexpr int kStreetColumn = 3;  // rewritten by kStreetPattern
constexpr int kDateColumn = 6;    // rewritten by kDatePattern
constexpr int kAmountColumn = 7;  // through the number format (2 decimals, ","), then "," -> "."

// UTF-8, as the project stores them.
constexpr const char* kStreetPattern = "([A-Z][a-z\xC3\xA4\xC3\xB6\xC3\xBC]+)stra(?:\xC3\x9F|ss)e (\\d+)";
constexpr const char* kStreetFormat = "$1str. $2";
constexpr const char* kDatePattern = "^(\\d\\d)\\.(\\d\\d)\\.(\\d{4})$";
constexpr const char* kDateFormat = "$3-$2-$1";
constexpr int kAmountDecimals = 2;
}  // namespace bench
