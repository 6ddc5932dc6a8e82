#pragma once
// CB_Tabelle: a table entry of a report. A grid of text cells with an optional title row, optional row captions
// and per-column alignment lists. The report measures and draws it across pages, repeating its header rows at the
// top of every new page; it also writes itself as HTML, RTF, LaTeX and as plain text laid out in characters.
//
// Cells are filled row by row through the current row: column titles first (the first one makes row 0 the title
// row), then NewRow and the cell setters. A cell text may begin with format markers that are never printed:
// "{\b}" (bold), "{\i}" (italic), "{\b\i}" and "{\fs" + points + "}". Columns are addressed by index or by title;
// a column key is "[" + index + "]", and the alignment lists hold such keys.

#include <vector>

#include "layout/DC.h"
#include "report/Berichteintrag.h"

class CAsciiDrawing;

class CB_Tabelle : public CBerichteintrag
{
public:
    CB_Tabelle() = default;
    explicit CB_Tabelle(int columns) : m_columnCount(columns) {}

    // --- the entry's forms and layout
    void WriteHtml(CHTML_Seite& page) override;
    void AppendPlainHtml(CString& html) override;
    void AppendRtf(CString& rtf) override;
    void AppendLatex(CString& latex) override;
    void AppendTextLines(CStringArray& lines, int unused) override;
    void Measure(CDC& dc) override;
    void Draw(CDC& dc) override;
    // Draws the header rows again at the top of the new page.
    void OnNewPage(CDC& dc) override;

    // --- filling
    // Titles the column and puts the bold heading into the title row, which the first call creates.
    virtual void SetColumnTitle(int column, const CString& title, const CString& heading);
    virtual void NewRow();
    virtual void SetCellByTitle(const CString& title, const CString& text);
    virtual void SetBoldCellByTitle(const CString& title, const CString& text);
    virtual void SetBoldCell(int column, const CString& text);
    virtual void SetBoldCellAt(int column, int row, const CString& text);
    // A new row from a line of tab-separated fields; double quotes become apostrophes.
    virtual void AddTabRow(const CString& line);
    virtual void SetCell(int column, const CString& text);
    // Ignored for a column outside the table; grows the cells as needed and, with auto width, widens the
    // column's character width to the cell's plain text.
    virtual void SetCellAt(int column, int row, const CString& text);
    virtual void SetRowCaption(const CString& text);
    virtual void SetRowCaptionAt(int row, const CString& text);
    // -1 when no column has exactly that title.
    virtual int FindColumn(const CString& title) const;
    virtual int GetColumnChars(int column) const;
    // Reads the leading format markers: weight 400 or 900, italic, size in points (the report's base size when
    // none is given). Returns the text after the markers.
    virtual CString ParseCellFormat(const CString& text, int& weight, int& italic, int& size) const;
    virtual CString GetRowCaption(int row) const;
    virtual int GetRowCount() const;
    // Stores the width and switches auto width off.
    virtual void SetColumnChars(int column, int chars);
    // Sorts the data rows by the column: type 0 text, 1 number, 2 date, 3 date and time (time in the next column).
    virtual void Sort(int column, int type, BOOL ascending);
    // The stored text with line feeds as blanks; empty beyond the stored cells.
    virtual CString GetCell(int column, int row) const;
    // The cell without its format markers.
    virtual CString GetCellPlainText(int column, int row) const;
    virtual void SwapRows(int rowA, int rowB);

    // --- the character layout of the plain-text form
    virtual int GetTextWidth() const { return m_textWidth; }
    virtual void SetTextWidth(int width) { m_textWidth = width; }
    virtual void LayoutText();
    virtual CSize MeasureCellText(int column, int row) const;
    virtual int GetColumnOffsetChars(int column) const;
    virtual int GetRowOffsetLines(int row) const;
    virtual void RenderCellText(CAsciiDrawing& canvas, int column, int row) const;
    virtual void RenderText(CAsciiDrawing& canvas);

    // --- settings
    virtual int GetPositioned() const { return m_positioned; }
    virtual void SetPositioned(int v) { m_positioned = v; }
    // Leading rows repeated at the top of each new page.
    virtual int GetHeaderRows() const { return m_headerRows; }
    virtual void SetHeaderRows(int v) { m_headerRows = v; }
    virtual int GetColumnCount() const { return m_columnCount; }
    virtual void SetColumnCount(int v) { m_columnCount = v; }
    virtual int GetCurrentRow() const { return m_currentRow; }
    virtual void SetCurrentRow(int v) { m_currentRow = v; }
    virtual int GetSpareA() const { return m_spareA; }
    virtual void SetSpareA(int v) { m_spareA = v; }
    virtual int GetGridLines() const { return m_gridLines; }
    virtual void SetGridLines(int v) { m_gridLines = v; }
    virtual int GetHasTitleRow() const { return m_hasTitleRow; }
    virtual void SetHasTitleRow(int v) { m_hasTitleRow = v; }
    // Keys of columns whose cells are never right-aligned.
    virtual CString GetLeftAligned() const { return m_leftAligned; }
    virtual void SetLeftAligned(const CString& v) { m_leftAligned = v; }
    virtual int GetSpareB() const { return m_spareB; }
    virtual void SetSpareB(int v) { m_spareB = v; }
    virtual int GetSpareC() const { return m_spareC; }
    virtual void SetSpareC(int v) { m_spareC = v; }
    virtual int GetLeftOffset() const { return m_leftOffset; }
    virtual void SetLeftOffset(int v) { m_leftOffset = v; }
    virtual int GetTopOffset() const { return m_topOffset; }
    virtual void SetTopOffset(int v) { m_topOffset = v; }
    virtual int GetSpaceAfter() const { return m_spaceAfter; }
    virtual void SetSpaceAfter(int v) { m_spaceAfter = v; }
    // Keys of columns whose cells are always right-aligned.
    virtual CString GetRightAligned() const { return m_rightAligned; }
    virtual void SetRightAligned(const CString& v) { m_rightAligned = v; }
    virtual int GetRotateHeader() const { return m_rotateHeader; }
    virtual void SetRotateHeader(int v) { m_rotateHeader = v; }
    virtual int GetAutoWidth() const { return m_autoWidth; }
    virtual void SetAutoWidth(int v) { m_autoWidth = v; }
    virtual int GetSpareD() const { return m_spareD; }
    virtual void SetSpareD(int v) { m_spareD = v; }
    virtual double GetX() const { return m_x; }
    virtual void SetX(double v) { m_x = v; }
    virtual double GetY() const { return m_y; }
    virtual void SetY(double v) { m_y = v; }
    virtual int GetInnerLeft() const { return m_innerLeft; }
    virtual void SetInnerLeft(int v) { m_innerLeft = v; }
    virtual int GetInnerTop() const { return m_innerTop; }
    virtual void SetInnerTop(int v) { m_innerTop = v; }
    virtual int GetInnerRight() const { return m_innerRight; }
    virtual void SetInnerRight(int v) { m_innerRight = v; }
    virtual int GetInnerBottom() const { return m_innerBottom; }
    virtual void SetInnerBottom(int v) { m_innerBottom = v; }

    // --- the device layout
    virtual CSize MeasureCell(int column, int row, CDC& dc) const;
    // Left offset plus the device widths of the columns before the column.
    virtual int GetColumnX(int column) const;
    // Top offset plus the device heights of the rows before the row.
    virtual int GetRowY(int row) const;
    virtual void DrawCell(int column, int row, CDC& dc);

    // The device widths and heights from the last Measure.
    int GetColumnWidth(int column) const;
    int GetRowHeight(int row) const;

private:
    static CString ColumnKey(int column);
    bool IsListed(const CString& list, int column) const;
    // Right-aligned when the column is listed so or the text is a number, unless it is listed left-aligned.
    bool IsRightAligned(int column, const CString& text) const;
    bool IsHeaderRow(int row) const;
    // The stored text, unchanged.
    const CString& StoredCell(int column, int row) const;
    // The cell's font on the context and its text after the markers.
    CFontSpec CellFont(int column, int row, const CDC& dc, CString& text) const;
    // The cell's text as the plain-text form prints it: markers removed wherever they stand.
    CString CellCharacters(int column, int row) const;
    void DrawRow(int row, CDC& dc);
    // RenderCellText with the row's first line already known, so rendering a whole table stays linear.
    void RenderCellTextAt(CAsciiDrawing& canvas, int column, int row, int rowOffset) const;
    void DrawRowCaption(int row, CDC& dc);

    std::vector<int> m_columnChars;
    std::vector<int> m_rowLines;
    CStringArray m_titles;
    CStringArray m_cells;
    CStringArray m_captions;
    std::vector<int> m_columnWidths;
    std::vector<int> m_rowHeights;
    int m_textWidth = 100;
    int m_positioned = 0;
    int m_headerRows = 1;
    int m_columnCount = 0;
    int m_currentRow = -1;
    int m_spareA = 10;
    int m_gridLines = 0;
    int m_hasTitleRow = 0;
    CString m_leftAligned;
    int m_spareB = 0;
    int m_spareC = 0;
    int m_leftOffset = 40;
    int m_topOffset = 15;
    int m_spaceAfter = 15;
    CString m_rightAligned;
    int m_rotateHeader = 0;
    int m_autoWidth = 1;
    int m_spareD = 0;
    double m_x = 0.0;
    double m_y = 0.0;
    int m_innerLeft = 10;
    int m_innerTop = 10;
    int m_innerRight = 30;
    int m_innerBottom = 10;
};
