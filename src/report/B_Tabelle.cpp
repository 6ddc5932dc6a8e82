/*
 * Stores a report table's cells in one flat array, row by row, at index column + columnCount ×
 * row. Cells are filled through a current row that NewRow advances and the cell setters write
 * into. Column titles sit in a separate array that is searched by exact match, and the first title
 * also creates the title row. While auto width is on, setting a cell can widen its column's
 * character width. Plain text, alignment and sorting all read cells through StoredCell, which
 * gives an empty text for any position outside the stored cells.
 */
#include "report/B_Tabelle.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "foundation/dates/DateParse.h"
#include "foundation/numbers/NumberFormat.h"
#include "platform/OleDateTime.h"
#include "report/Bericht.h"
#include "report/CellMarkers.h"

namespace
{
// The plain text drops only the sizes "{\fs0}" to "{\fs31}"; a larger size, or one written with a leading zero,
// stays in it.
bool IsPlainTextSize(std::string_view digits)
{
    // Example: "7" and "31" pass, while "32", "07" and "100" do not.
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0'))
        return false;
    const int value = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
    return value <= 31;
}

// A day number for comparing; dates before the epoch are mirrored so that their time of day counts forwards.
double ComparableDay(double day)
{
    // Example: -1.25 has whole -1 and becomes -1 - (-0.25) = -0.75, while -1.75 becomes -0.25, so
    // the later time on that day compares greater.
    if (day <= -5.787037037037037e-6)
    {
        const double whole = std::ceil(day);
        return whole - (day - whole);
    }
    return day;
}

// A date in any form the date input accepts, then a time of day as hours, minutes and optional seconds.
bool ParseDateAndTime(const CString& date, const CString& time, double& day)
{
    const COleDateTime parsed = ParseDateInput(date);
    OleDateParts parts;
    if (parsed.GetStatus() != COleDateTime::valid || !parsed.GetParts(parts))
        return false;
    int values[3] = {0, 0, 0};
    int count = 0;
    int start = 0;
    const CString trimmed = CString(time).Trim();
    // The time is split at colons into at most three pieces, each non-empty and all digits. "8:05"
    // gives 8, 5, 0 with count 2, while "8" alone fails the count check below.
    while (count < 3)
    {
        const int colon = trimmed.Find(':', start);
        const CString piece = colon < 0 ? trimmed.Mid(start) : trimmed.Mid(start, colon - start);
        if (piece.IsEmpty() || piece.SpanIncluding("0123456789") != piece)
            return false;
        values[count++] = StrToInt(piece);
        if (colon < 0)
            break;
        start = colon + 1;
    }
    if (count < 2 || values[0] > 23 || values[1] > 59 || values[2] > 59)
        return false;
    // Only the parsed date's year, month and day are kept; its own time of day is replaced by the
    // parsed time.
    const COleDateTime combined(parts.year, parts.month, parts.day, values[0], values[1], values[2]);
    if (combined.GetStatus() != COleDateTime::valid)
        return false;
    day = combined.m_dt;
    return true;
}
}  // namespace

CString CB_Tabelle::ColumnKey(int column)
{
    return "[" + IntStr(column, 0) + "]";
}

bool CB_Tabelle::IsListed(const CString& list, int column) const
{
    return list.Find(ColumnKey(column)) >= 0;
}

bool CB_Tabelle::IsRightAligned(int column, const CString& text) const
{
    return (IsListed(m_rightAligned, column) || IsNumberStr(text)) && !IsListed(m_leftAligned, column);
}

bool CB_Tabelle::IsHeaderRow(int row) const
{
    return row < m_headerRows;
}

const CString& CB_Tabelle::StoredCell(int column, int row) const
{
    static const CString empty;
    if (column < 0 || column >= m_columnCount || row < 0)
        return empty;
    // The index is computed in long long so that the row times the column count cannot overflow
    // before the bound check.
    const long long index = column + static_cast<long long>(m_columnCount) * row;
    return index < m_cells.GetSize() ? m_cells[static_cast<int>(index)] : empty;
}

void CB_Tabelle::SetColumnTitle(int column, const CString& title, const CString& heading)
{
    if (column < 0 || column >= m_columnCount)
        return;
    m_titles.SetAtGrow(column, title);
    // The first title turns on the title row and advances the current row, from its initial -1 to
    // 0 on a fresh table. Later headings go into whatever row is current.
    if (!m_hasTitleRow)
    {
        m_hasTitleRow = 1;
        NewRow();
    }
    SetCellAt(column, m_currentRow, "{\\b}" + heading);
}

void CB_Tabelle::NewRow()
{
    ++m_currentRow;
}

void CB_Tabelle::SetCellByTitle(const CString& title, const CString& text)
{
    const int column = FindColumn(title);
    if (column >= 0)
        SetCell(column, text);
}

void CB_Tabelle::SetBoldCellByTitle(const CString& title, const CString& text)
{
    const int column = FindColumn(title);
    if (column >= 0)
        SetCell(column, "{\\b}" + text);
}

void CB_Tabelle::SetBoldCell(int column, const CString& text)
{
    SetCell(column, "{\\b}" + text);
}

void CB_Tabelle::SetBoldCellAt(int column, int row, const CString& text)
{
    SetCellAt(column, row, "{\\b}" + text);
}

void CB_Tabelle::AddTabRow(const CString& line)
{
    NewRow();
    CString text = line;
    text.Replace('"', '\'');
    int column = 0;
    int start = 0;
    // Fields beyond the column count are dropped, and a shorter line leaves the rest of the row
    // unset: "a\tb" in three columns fills columns 0 and 1.
    while (column < m_columnCount)
    {
        const int tab = text.Find('\t', start);
        SetCell(column++, tab < 0 ? text.Mid(start) : text.Mid(start, tab - start));
        if (tab < 0)
            break;
        start = tab + 1;
    }
}

void CB_Tabelle::SetCell(int column, const CString& text)
{
    SetCellAt(column, m_currentRow, text);
}

void CB_Tabelle::SetCellAt(int column, int row, const CString& text)
{
    if (column < 0 || column >= m_columnCount || row < 0)
        return;
    m_cells.SetAtGrow(column + m_columnCount * row, text);
    if (m_autoWidth)
    {
        const int length = CharCount(GetCellPlainText(column, row));
        if (GetColumnChars(column) < length)
        {
            SetColumnChars(column, length);
            // SetColumnChars switches auto width off, so it is set back on here and later cells
            // keep widening columns.
            m_autoWidth = 1;
        }
    }
}

void CB_Tabelle::SetRowCaption(const CString& text)
{
    SetRowCaptionAt(m_currentRow, text);
}

void CB_Tabelle::SetRowCaptionAt(int row, const CString& text)
{
    if (row >= 0)
        m_captions.SetAtGrow(row, text);
}

int CB_Tabelle::FindColumn(const CString& title) const
{
    for (int i = 0; i < m_titles.GetSize(); ++i)
    {
        if (m_titles[i] == title)
            return i;
    }
    return -1;
}

int CB_Tabelle::GetColumnChars(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columnChars.size()) ? m_columnChars[column] : 0;
}

void CB_Tabelle::SetColumnChars(int column, int chars)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(m_columnChars.size()))
        m_columnChars.resize(column + 1, 0);
    // Negative widths are stored as 0, and columns past the end are added with width 0.
    m_columnChars[column] = chars < 0 ? 0 : chars;
    m_autoWidth = 0;
}

CString CB_Tabelle::ParseCellFormat(const CString& text, int& weight, int& italic, int& size) const
{
    const CellFormat format =
        ReadCellFormat(text.view(), GetReport() ? static_cast<int>(GetReport()->GetFontSize()) : 10);
    weight = format.weight;
    italic = format.italic;
    size = format.size;
    return format.textStart == 0 ? text : CString(text.view().substr(format.textStart));
}

CString CB_Tabelle::GetRowCaption(int row) const
{
    return row >= 0 && row < m_captions.GetSize() ? m_captions[row] : CString();
}

int CB_Tabelle::GetRowCount() const
{
    if (m_columnCount <= 0)
        return 0;
    // Rounds up so that a partly filled last row counts: 7 cells in 3 columns make 3 rows.
    return (m_cells.GetSize() + m_columnCount - 1) / m_columnCount;
}

CString CB_Tabelle::GetCell(int column, int row) const
{
    CString text = StoredCell(column, row);
    text.Replace('\n', ' ');
    return text;
}

CString CB_Tabelle::GetCellPlainText(int column, int row) const
{
    // A cell that starts with "{\b}" or "{\b\i}" loses only that first one of the bold and italic markers, any other
    // cell loses them all; sizes go from every cell.
    const CellMarkers cell(StoredCell(column, row));
    const std::vector<CellMarkers::Marker>& markers = cell.Markers();
    const bool startsBold =
        !markers.empty() && markers.front().start == 0 &&
        (markers.front().kind == CellMarkers::Kind::Bold || markers.front().kind == CellMarkers::Kind::BoldItalic);
    return cell.Without(
        [&](const CellMarkers::Marker& marker)
        {
            if (marker.kind == CellMarkers::Kind::Size)
                return IsPlainTextSize(cell.SizeDigits(marker));
            // The address comparison singles out the very first marker. A later "{\b}" in a cell
            // that starts bold therefore stays in the text.
            return !startsBold || &marker == &markers.front();
        });
}

void CB_Tabelle::SwapRows(int rowA, int rowB)
{
    // The stored texts change places as they are, line feeds included.
    for (int column = 0; column < m_columnCount; ++column)
    {
        // These are copies, because StoredCell returns a reference into the cells that the first
        // SetCellAt would change. With auto width on, a swap can widen columns like any other set.
        const CString a = StoredCell(column, rowA);
        const CString b = StoredCell(column, rowB);
        SetCellAt(column, rowA, b);
        SetCellAt(column, rowB, a);
    }
}

void CB_Tabelle::Sort(int column, int type, BOOL ascending)
{
    // The title row, when there is one, is row 0 and stays first.
    const int first = m_hasTitleRow ? 1 : 0;
    const int last = GetRowCount() - 1;
    // Compares a row with the next one in the sort column. A pair where either date fails to parse
    // counts as not greater, so in ascending order it is left in place.
    auto greater = [this, column, type](int row) -> bool
    {
        const CString a = GetCell(column, row);
        const CString b = GetCell(column, row + 1);
        switch (type)
        {
            case 0:
                return a.Compare(b) > 0;
            case 1:
                return StrToDouble(a.view()) > StrToDouble(b.view());
            case 2:
            {
                const COleDateTime da = ParseDateInput(a);
                const COleDateTime db = ParseDateInput(b);
                if (da.GetStatus() != COleDateTime::valid || db.GetStatus() != COleDateTime::valid)
                    return false;
                return ComparableDay(da.m_dt) > ComparableDay(db.m_dt);
            }
            case 3:
            {
                // Type 3 reads the time from the column to the right, and an empty time counts as
                // midnight.
                auto timeOf = [this, column](int r)
                {
                    const CString time = GetCell(column + 1, r);
                    return time.IsEmpty() ? CString("0:00") : time;
                };
                double da = 0;
                double db = 0;
                if (!ParseDateAndTime(a, timeOf(row), da) || !ParseDateAndTime(b, timeOf(row + 1), db))
                    return false;
                return ComparableDay(da) > ComparableDay(db);
            }
            default:
                return false;
        }
    };
    // This is a bubble sort. Each pass carries the greatest remaining row down to i, and
    // descending order swaps whenever the upper row is not greater. Each swap rewrites every
    // column of both rows.
    for (int i = last; i >= first; --i)
    {
        for (int row = first; row + 1 <= i; ++row)
        {
            const bool isGreater = greater(row);
            if (ascending ? isGreater : !isGreater)
                SwapRows(row, row + 1);
        }
    }
}
