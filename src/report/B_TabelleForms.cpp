// The export forms of a report table: HTML on a page and as a fragment, RTF paragraphs, a LaTeX tabular, and plain
// text laid out in characters on a character canvas.

#include <algorithm>
#include <numeric>

#include "foundation/markup/Escape.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/AsciiDrawing.h"
#include "report/B_Tabelle.h"
#include "report/Bericht.h"
#include "report/CellMarkers.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"
#include "report/WordWrap.h"

namespace
{
std::vector<CString> WrapToChars(const CString& text, int width)
{
    // A word starts a new line once the characters of the line so far plus the word exceed width.
    return WrapWords(
        text, [width](const CString& line, const CString& word) { return CharCount(line) + CharCount(word) > width; });
}

// The HTML forms take "{\b}" for their own bold and leave the other markers in the text.
bool IsBold(const CellMarkers::Marker& marker)
{
    return marker.kind == CellMarkers::Kind::Bold;
}
}  // namespace

void CB_Tabelle::WriteHtml(CHTML_Seite& page)
{
    page.WriteText("<table border=1 cellspacing=0>");
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
    {
        page.WriteRaw("<tr>\r\n");
        for (int column = 0; column < m_columnCount; ++column)
        {
            const CellMarkers markers(StoredCell(column, row));
            // Only bold markers are removed, and they decide the cell's CSS class; italic and size
            // markers stay in the text. Alignment is judged on GetCell, where line feeds are
            // blanks.
            const bool bold = markers.Has(CellMarkers::Kind::Bold);
            const CString text = markers.Without(IsBold);
            const bool right = IsRightAligned(column, GetCell(column, row));
            CString cell = "<td class= \"" + CString(bold ? "B_TabTitel" : "B_TabText") + "\">";
            if (right)
                cell += "<div align=\"right\">" + HtmlDataStr(text) + "</div></td>\r\n";
            else
                cell += HtmlDataStr(text) + "</td>\r\n";
            page.WriteRaw(cell);
        }
        page.WriteRaw("</tr>\r\n");
    }
    page.WriteRaw("</table>\r\n");
}

void CB_Tabelle::AppendPlainHtml(CString& html)
{
    html += "<table>";
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
    {
        html += "<tr>";
        // With a title row, its cells become header cells; otherwise every row uses td.
        const CString tag = m_hasTitleRow && row == 0 ? "th" : "td";
        for (int column = 0; column < m_columnCount; ++column)
        {
            const CellMarkers markers(StoredCell(column, row));
            const bool bold = markers.Has(CellMarkers::Kind::Bold);
            const CString text = HtmlStr(HtmlDataStr(markers.Without(IsBold)), FALSE, TRUE);
            if (!IsRightAligned(column, GetCell(column, row)))
                html += "<" + tag + ">" + text + "</" + tag + ">";
            else if (bold)
                html += "<" + tag + "><div align=\"right\"><b>" + text + "</b></div></" + tag + ">";
            else
                html += "<" + tag + "><div align=\"right\">" + text + "</div></" + tag + ">";
        }
        html += "</tr>";
    }
    html += "</table>\n";
}

void CB_Tabelle::AppendRtf(CString& rtf)
{
    const CString indent = IntToStr(GetReport() ? GetReport()->GetLeftIndent() : 0);
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
    {
        // An empty paragraph separates the title row from the data rows.
        if (m_hasTitleRow && row == 1)
            rtf += "\\par ";
        for (int column = 0; column < m_columnCount; ++column)
            rtf += RtfDataStr(GetCellPlainText(column, row)) + "\\tab ";
        rtf += "\\par ";
        const CString caption = GetRowCaption(row);
        if (caption.IsEmpty())
            continue;
        CStringArray lines;
        SplitReportLines(caption, lines);
        // Each caption line becomes its own paragraph, indented by the report's left indent, or by
        // 0 when there is no report.
        for (const CString& line : lines)
            rtf += "\\pard\\li" + indent + " " + RtfDataStr(line) + "\\par ";
    }
}

void CB_Tabelle::AppendLatex(CString& latex)
{
    latex += "\\begin{tabular}{";
    // Only the alignment lists decide this; unlike the other forms, a number in a cell does not
    // right-align its column.
    for (int column = 0; column < m_columnCount; ++column)
        latex += IsListed(m_rightAligned, column) && !IsListed(m_leftAligned, column) ? "r" : "l";
    latex += "}\n";
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < m_columnCount; ++column)
        {
            // The markers are the table's own formatting, not data: bold becomes the LaTeX series, the rest is
            // dropped before the text is escaped.
            const CString cell = GetCell(column, row);
            const CellMarkers markers(cell);
            CString text = LatexDataStr(markers.WithoutAll());
            ToLatex(text);
            if (markers.Has(CellMarkers::Kind::Bold))
                text = "{\\bfseries " + text + "}";
            if (column > 0)
                latex += " & ";
            latex += text;
        }
        latex += " \\\\\n";
    }
    latex += "\\end{tabular}\n";
}

CString CB_Tabelle::CellCharacters(int column, int row) const
{
    int weight = 0;
    int italic = 0;
    int size = 0;
    // Leading markers go through ParseCellFormat and markers anywhere else through CellMarkers, so
    // the plain-text form prints none of them. GetCell has already turned line feeds into blanks.
    CString text = ParseCellFormat(GetCell(column, row), weight, italic, size);
    const CellMarkers markers(text);
    if (markers.Markers().empty())
        return text;
    return markers.WithoutAll();
}

CSize CB_Tabelle::MeasureCellText(int column, int row) const
{
    const CString text = CellCharacters(column, row);
    const int chars = GetColumnChars(column);
    // Before layout a column has width 0. The cell then asks for its full text plus one character
    // of gap, and for one line, or two when the row has a caption.
    if (chars == 0)
        return {CharCount(text) + 1, GetRowCaption(row).IsEmpty() ? 1 : 2};
    // Once a width is set, the text wraps to one character less than the column to keep that gap,
    // and the line count is the number of wrapped lines.
    return {chars, static_cast<int>(WrapToChars(text, chars - 1).size())};
}

void CB_Tabelle::LayoutText()
{
    const int rows = GetRowCount();
    const int columns = std::max(m_columnCount, 0);
    // Zeroing the widths first makes the first measurement take the unwrapped path of
    // MeasureCellText.
    m_rowLines.assign(rows, 0);
    m_columnChars.assign(columns, 0);
    auto measureRows = [this, rows]()
    {
        for (int row = 0; row < rows; ++row)
        {
            m_rowLines[row] = 0;
            for (int column = 0; column < m_columnCount; ++column)
                m_rowLines[row] = std::max(m_rowLines[row], static_cast<int>(MeasureCellText(column, row).cy));
        }
    };
    measureRows();
    for (int column = 0; column < columns; ++column)
    {
        int width = 0;
        for (int row = 0; row < rows; ++row)
            width = std::max(width, static_cast<int>(MeasureCellText(column, row).cx));
        // Example: texts of 9 and 4 characters give a column 10 characters wide.
        m_columnChars[column] = width;
    }
    if (m_columnChars.empty())
        return;
    const long long total = std::accumulate(m_columnChars.begin(), m_columnChars.end(), 0LL);
    if (total <= m_textWidth)
        return;
    // Only the widest column gives way; it keeps at least one character, so no width turns negative.
    auto widest = std::max_element(m_columnChars.begin(), m_columnChars.end());
    *widest = static_cast<int>(std::max<long long>(1, *widest - (total - m_textWidth)));
    // The rows are measured again because the narrowed column now wraps its text onto more lines.
    measureRows();
}

int CB_Tabelle::GetColumnOffsetChars(int column) const
{
    int offset = 0;
    // Columns past the laid-out widths add nothing, so the loop never reads beyond m_columnChars.
    for (int i = 0; i < column && i < static_cast<int>(m_columnChars.size()); ++i)
        offset += m_columnChars[i];
    return offset;
}

int CB_Tabelle::GetRowOffsetLines(int row) const
{
    int offset = 0;
    for (int i = 0; i < row && i < static_cast<int>(m_rowLines.size()); ++i)
        offset += m_rowLines[i];
    return offset;
}

void CB_Tabelle::RenderCellText(CAsciiDrawing& canvas, int column, int row) const
{
    RenderCellTextAt(canvas, column, row, GetRowOffsetLines(row));
}

void CB_Tabelle::RenderCellTextAt(CAsciiDrawing& canvas, int column, int row, int rowOffset) const
{
    const CString text = CellCharacters(column, row);
    const int x = GetColumnOffsetChars(column);
    // A row with a caption gives its first line to the caption, which RenderText puts at character
    // 0.
    int y = rowOffset + (GetRowCaption(row).IsEmpty() ? 0 : 1);
    const int width = GetColumnChars(column);
    // Right-aligned text is put unwrapped on one line, ending one character before the column's
    // right edge. For example, width 10 and "123.45" start at x + 3.
    if (IsRightAligned(column, text))
    {
        // A number longer than its narrowed column starts at the column's left edge rather than in the column
        // before it.
        canvas.PutText(std::max(x, x + width - CharCount(text) - 1), y, text);
        return;
    }
    // Other text wraps to the full column width, one line below the other.
    for (const CString& line : WrapToChars(text, width))
        canvas.PutText(x, y++, line);
}

void CB_Tabelle::RenderText(CAsciiDrawing& canvas)
{
    // Layout is redone on every render, so widths and row lines follow the current cells and text
    // width.
    LayoutText();
    const int rows = GetRowCount();
    int rowOffset = 0;
    for (int row = 0; row < rows; ++row)
    {
        const CString caption = GetRowCaption(row);
        if (!caption.IsEmpty())
            canvas.PutText(0, rowOffset, caption);
        for (int column = 0; column < m_columnCount; ++column)
            RenderCellTextAt(canvas, column, row, rowOffset);
        // The offsets add up here instead of through GetRowOffsetLines, which would sum all
        // earlier rows again for each cell.
        rowOffset += m_rowLines[row];
    }
}

void CB_Tabelle::AppendTextLines(CStringArray& lines, int)
{
    // Each call draws on a fresh canvas and appends its lines after those already in lines; the
    // second parameter is ignored.
    CAsciiDrawing canvas;
    RenderText(canvas);
    CStringArray drawn;
    canvas.GetLines(&drawn);
    lines.Append(drawn);
}
