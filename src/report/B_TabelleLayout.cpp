// The device layout of a report table: cells measured in the context's units, the table fitted into the page
// width, rows drawn across pages with the header rows repeated, captions and grid lines.

#include <algorithm>
#include <numeric>

#include "foundation/numbers/NumberFormat.h"
#include "report/B_Tabelle.h"
#include "report/Bericht.h"
#include "report/ReportFont.h"
#include "report/WordWrap.h"

namespace
{
// Counts a word as not fitting when the line plus that word measures wider than width in the font
// currently selected into dc, so callers select the cell font before wrapping.
std::vector<CString> WrapToWidth(const CString& text, const CDC& dc, int width)
{
    return WrapWords(text, [&dc, width](const CString& line, const CString& word)
                     { return dc.GetTextExtent(line + word).cx > width; });
}
}  // namespace

// An out-of-range column gives 0. Measure fills the vector with zeros before measuring, so during
// its first pass every column reads as width 0.
int CB_Tabelle::GetColumnWidth(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columnWidths.size()) ? m_columnWidths[column] : 0;
}

int CB_Tabelle::GetRowHeight(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rowHeights.size()) ? m_rowHeights[row] : 0;
}

// Sums the widths left of the column onto m_leftOffset, so GetColumnX(m_columnCount) is the
// table's right edge. For example, with offset 10 and widths 50 and 80, column 2 starts at 140.
int CB_Tabelle::GetColumnX(int column) const
{
    int x = m_leftOffset;
    for (int i = 0; i < column && i < static_cast<int>(m_columnWidths.size()); ++i)
        x += m_columnWidths[i];
    return x;
}

int CB_Tabelle::GetRowY(int row) const
{
    int y = m_topOffset;
    for (int i = 0; i < row && i < static_cast<int>(m_rowHeights.size()); ++i)
        y += m_rowHeights[i];
    return y;
}

// Strips the format markup from the cell into text. Numeric text is set in Courier New unless the
// column is listed in m_leftAligned; everything else is set in Helvetica. Only a markup weight of
// exactly 900 gives bold (700).
CFontSpec CB_Tabelle::CellFont(int column, int row, const CDC& dc, CString& text) const
{
    int weight = 400;
    int italic = 0;
    int size = 0;
    text = ParseCellFormat(GetCell(column, row), weight, italic, size);
    const bool numeric = IsNumberStr(text) && !IsListed(m_leftAligned, column);
    return MakeReportFont(dc, numeric ? "Courier New" : "Helvetica", size, weight == 900 ? 700 : 400, italic != 0);
}

// With width 0 the cell is measured unwrapped: the text extent plus the inner margins, with the
// axes swapped for rotated header rows and the height doubled when the row has a caption. Once a
// width is set, the text is wrapped to width - m_innerLeft. For example, 3 lines of height 12 with
// top and bottom margins of 2 give 40.
CSize CB_Tabelle::MeasureCell(int column, int row, CDC& dc) const
{
    CString text;
    CScopedReportFont font(dc, CellFont(column, row, dc, text));
    const int width = GetColumnWidth(column);
    if (width == 0)
    {
        CSize size = dc.GetTextExtent(text);
        if (m_rotateHeader && IsHeaderRow(row))
            std::swap(size.cx, size.cy);
        int height = m_innerTop + size.cy + m_innerBottom;
        if (!GetRowCaption(row).IsEmpty())
            height *= 2;
        return {m_innerLeft + size.cx + m_innerRight, height};
    }
    const int lines = static_cast<int>(WrapToWidth(text, dc, width - m_innerLeft).size());
    return {width, lines * dc.GetTextExtent("Ay").cy + m_innerTop + m_innerBottom};
}

// Takes each row's height from its tallest cell and each column's width from its widest unwrapped
// cell. When the sum exceeds MaxX minus both borders, only the widest column shrinks by the
// excess. For example, widths 100, 300 and 200 with 500 available turn 300 into 200.
void CB_Tabelle::Measure(CDC& dc)
{
    const int rows = GetRowCount();
    m_rowHeights.assign(rows, 0);
    m_columnWidths.assign(std::max(m_columnCount, 0), 0);
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < m_columnCount; ++column)
            m_rowHeights[row] = std::max(m_rowHeights[row], static_cast<int>(MeasureCell(column, row, dc).cy));
    }
    for (int column = 0; column < m_columnCount; ++column)
    {
        int width = 0;
        for (int row = 0; row < rows; ++row)
            width = std::max(width, static_cast<int>(MeasureCell(column, row, dc).cx));
        m_columnWidths[column] = width;
    }
    const CBericht* report = GetReport();
    if (!report || m_columnWidths.empty())
        return;
    const int available = report->GetMaxX() - report->GetBorderRight() - report->GetBorderLeft();
    // The sum is taken as long long so that many wide columns cannot overflow int.
    const long long total = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0LL);
    if (total <= available)
        return;
    // Only the widest column gives way; it keeps at least one unit, so no width turns negative.
    auto widest = std::max_element(m_columnWidths.begin(), m_columnWidths.end());
    *widest = static_cast<int>(std::max<long long>(1, *widest - (total - available)));
    // Row heights are measured again because the shrunken column now has a width, so its cells
    // wrap and can need more lines.
    for (int row = 0; row < rows; ++row)
    {
        m_rowHeights[row] = 0;
        for (int column = 0; column < m_columnCount; ++column)
            m_rowHeights[row] = std::max(m_rowHeights[row], static_cast<int>(MeasureCell(column, row, dc).cy));
    }
}

// Paints only while the report is on the page being output. The caption sits 2 * m_innerTop above
// the current position, in the report's body font size.
void CB_Tabelle::DrawRowCaption(int row, CDC& dc)
{
    CBericht* report = GetReport();
    const CString caption = GetRowCaption(row);
    if (caption.IsEmpty() || report->GetPageCounter() != report->GetCurrentPage())
        return;
    CScopedReportFont font(dc, MakeReportFont(dc, "Helvetica", static_cast<int>(report->GetFontSize()), 400));
    dc.DrawText(report->GetPositionX() + m_leftOffset, report->GetPositionY() - 2 * m_innerTop, caption);
}

void CB_Tabelle::DrawRow(int row, CDC& dc)
{
    for (int column = 0; column < m_columnCount; ++column)
        DrawCell(column, row, dc);
}

// Keeps PositionX so that a positioned table does not move the entries after it.
void CB_Tabelle::Draw(CDC& dc)
{
    CBericht* report = GetReport();
    if (!report)
        return;
    const int positionX = report->GetPositionX();
    if (m_positioned)
    {
        // m_x and m_y are centimetres: times 1000 gives HIMETRIC units (hundredths of a
        // millimetre).
        report->SetPositionX(HimetricToDeviceX(dc, m_x * 1000));
        report->SetPositionY(HimetricToDeviceY(dc, m_y * 1000));
    }
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
    {
        // May start a new page before the row, so a row is not split across pages.
        report->EnsureSpace(dc, GetRowHeight(row), this);
        DrawRowCaption(row, dc);
        DrawRow(row, dc);
        report->Advance(dc, GetRowHeight(row), this);
    }
    // The space after the table is advanced with no entry, unlike the rows.
    report->SetPositionX(positionX);
    report->Advance(dc, m_spaceAfter, nullptr);
}

// Repeats the first m_headerRows rows, capped at the row count, at the top of a page. Advance gets
// nullptr here rather than this table.
void CB_Tabelle::OnNewPage(CDC& dc)
{
    CBericht* report = GetReport();
    const int rows = std::min(m_headerRows, GetRowCount());
    for (int row = 0; row < rows; ++row)
    {
        DrawRow(row, dc);
        report->Advance(dc, GetRowHeight(row), nullptr);
    }
}

// Draws nothing unless PageCounter equals CurrentPage, though callers still advance the position.
void CB_Tabelle::DrawCell(int column, int row, CDC& dc)
{
    CBericht* report = GetReport();
    if (!report || report->GetPageCounter() != report->GetCurrentPage())
        return;
    CString text;
    CScopedReportFont font(dc, CellFont(column, row, dc, text));
    const int x = report->GetPositionX() + m_innerLeft + GetColumnX(column);
    int top = report->GetPositionY() + m_innerTop;
    // A rotated header row starts its text one row height further down.
    if (m_rotateHeader && IsHeaderRow(row))
        top = report->GetPositionY() + GetRowHeight(row) + m_innerTop;
    const CString caption = GetRowCaption(row);
    // A row with a caption pushes its cells below the caption line and its margins.
    if (!caption.IsEmpty())
        top += dc.GetTextExtent(caption).cy + m_innerBottom + m_innerTop;

    const int width = GetColumnWidth(column);
    if (IsRightAligned(column, text))
    {
        // x already includes m_innerLeft, so the text ends m_innerRight short of the column's
        // right edge.
        dc.DrawText(x + width - dc.GetTextExtent(text).cx - m_innerLeft - m_innerRight, top, text);
    }
    else
    {
        const int lineHeight = dc.GetTextExtent("Ay").cy;
        int y = top;
        for (const CString& line : WrapToWidth(text, dc, width))
        {
            dc.DrawText(x, y, line);
            y += lineHeight;
        }
    }

    // Each row but the first gets a rule across the whole table at PositionY. Each cell gets a
    // vertical rule at its column's right edge.
    if (m_gridLines)
    {
        const int positionX = report->GetPositionX();
        const int positionY = report->GetPositionY();
        if (row != 0)
            dc.DrawLine(positionX + m_leftOffset, positionY, positionX + GetColumnX(m_columnCount), positionY);
        const int right = positionX + GetColumnX(column + 1);
        dc.DrawLine(right, top + m_innerTop, right, positionY - GetRowHeight(row));
    }
}
