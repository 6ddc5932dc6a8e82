#pragma once
// CBericht: a report. An ordered list of entries (texts, headings, tables) with the page values that place them on
// pages, the CSS rules of its HTML form, an optional picture for the first page and an optional page script. It
// appends entries, writes the whole report as HTML, RTF and plain text lines, and lays the entries out page by page
// on a device context.
//
// Positions, sizes, borders and spaces are ints in the device units of the context being drawn on ("report
// units"); font sizes are points. The layout walks the whole report for every page: the entries advance the
// position, start new pages through Advance and EnsureSpace, and paint only while PageCounter equals CurrentPage.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

class CB_Tabelle;
class CBerichteintrag;
class CDC;
class CHTML_Seite;
class CIScriptvar;
class CStyle;

class CBericht : public CObject
{
public:
    CBericht();
    ~CBericht() override;
    CBericht(const CBericht&) = delete;
    CBericht& operator=(const CBericht&) = delete;

    // --- the first-page picture
    virtual int GetPictureX() const { return m_pictureX; }
    virtual void SetPictureX(int x) { m_pictureX = x; }
    virtual int GetPictureY() const { return m_pictureY; }
    virtual void SetPictureY(int y) { m_pictureY = y; }
    virtual CString GetPictureFile() const { return m_pictureFile; }
    virtual void SetPictureFile(const CString& file) { m_pictureFile = file; }
    virtual void DrawPicture(CDC& dc);

    virtual double GetFontSize() const { return m_fontSize; }
    virtual void SetFontSize(double size) { m_fontSize = size; }
    // The indent the RTF and plain-text forms give every line.
    virtual int GetLeftIndent() const { return m_leftIndent; }
    virtual void SetLeftIndent(int indent) { m_leftIndent = indent; }

    // --- whole-report forms; an entry that fails is reported and the others are still written
    // Copies the style rules into the page, then lets every entry write itself.
    virtual void WriteHtml(CHTML_Seite& page);
    virtual void AppendPlainHtml(CString& html);
    virtual void WriteHtmlCell(CHTML_Seite& page);
    virtual CString WriteRtf(CString& rtf);
    // The report's own LaTeX form is empty; each entry answers its own (GetEntry).
    virtual void AppendLatex(CString& latex);
    virtual void AppendTextLines(CStringArray& lines, int unused);

    // --- page values
    virtual int GetSpaceAboveFooter() const { return m_spaceAboveFooter; }
    virtual void SetSpaceAboveFooter(int v) { m_spaceAboveFooter = v; }
    virtual int GetSpaceBeneathHeader() const { return m_spaceBeneathHeader; }
    virtual void SetSpaceBeneathHeader(int v) { m_spaceBeneathHeader = v; }
    virtual CString GetFooterLeft() const { return m_footerLeft; }
    virtual void SetFooterLeft(const CString& v) { m_footerLeft = v; }
    virtual CString GetFooterRight() const { return m_footerRight; }
    virtual void SetFooterRight(const CString& v) { m_footerRight = v; }
    virtual int GetHeightFooter() const { return m_heightFooter; }
    virtual void SetHeightFooter(int v) { m_heightFooter = v; }
    virtual int GetHeightHeader() const { return m_heightHeader; }
    virtual void SetHeightHeader(int v) { m_heightHeader = v; }
    virtual int GetHeaderOnFirstPage() const { return m_headerOnFirstPage; }
    virtual void SetHeaderOnFirstPage(int v) { m_headerOnFirstPage = v; }
    virtual CString GetHeaderLeft() const { return m_headerLeft; }
    virtual void SetHeaderLeft(const CString& v) { m_headerLeft = v; }
    virtual CString GetHeaderRight() const { return m_headerRight; }
    virtual void SetHeaderRight(const CString& v) { m_headerRight = v; }
    virtual int GetFooterLine() const { return m_footerLine; }
    virtual void SetFooterLine(int v) { m_footerLine = v; }
    virtual int GetHeaderLine() const { return m_headerLine; }
    virtual void SetHeaderLine(int v) { m_headerLine = v; }
    virtual int GetMaxX() const { return m_maxX; }
    virtual void SetMaxX(int v) { m_maxX = v; }
    virtual int GetMaxY() const { return m_maxY; }
    virtual void SetMaxY(int v) { m_maxY = v; }
    virtual int GetBorderLeft() const { return m_borderLeft; }
    virtual void SetBorderLeft(int v) { m_borderLeft = v; }
    virtual int GetBorderTop() const { return m_borderTop; }
    virtual void SetBorderTop(int v) { m_borderTop = v; }
    virtual int GetBorderRight() const { return m_borderRight; }
    virtual void SetBorderRight(int v) { m_borderRight = v; }
    virtual int GetBorderBottom() const { return m_borderBottom; }
    virtual void SetBorderBottom(int v) { m_borderBottom = v; }
    virtual int GetFontSizeHeaderFooter() const { return m_fontSizeHeaderFooter; }
    virtual void SetFontSizeHeaderFooter(int v) { m_fontSizeHeaderFooter = v; }

    // --- layout
    // Moves PositionY down by the height and starts a new page when it then lies below the bottom limit.
    virtual void Advance(CDC& dc, int height, CBerichteintrag* entry);

    // --- appending entries; the report owns every entry appended
    virtual void AddHeading(const CString& text);
    virtual void AddHeading2(const CString& text);
    // At a position in centimetres; the current style class is not used.
    virtual void AddHeadingAt(const CString& text, double x, double y);
    virtual void AddEntry(CBerichteintrag* entry);
    virtual void AddText(const CString& text, int userValue, int indent, int spaceAfter);
    virtual void AddBoldText(const CString& text, int userValue, int indent, int spaceAfter);
    // One text per line of the text, sharing one HTML division; a leading size prefix applies to every line.
    virtual void AddMultilineText(const CString& text, int userValue, int indent, int spaceAfter);
    virtual void AddSmallText(const CString& text, int userValue, int indent, int spaceAfter);
    virtual void AddStyledText(const CString& styleClass, const CString& text);
    virtual void AddTextAt(const CString& text, double x, double y, int userValue, int indent, int spaceAfter);
    // The class name later appends give their entries.
    virtual CString GetStyleClass() const { return m_styleClass; }
    virtual void SetStyleClass(const CString& name) { m_styleClass = name; }
    // The caller keeps ownership of the rule.
    virtual void AddStyle(CStyle* style);

    virtual int GetBeyondCurrentPage() const { return m_beyondCurrentPage; }
    virtual void SetBeyondCurrentPage(int v) { m_beyondCurrentPage = v; }
    virtual int GetPageCounter() const { return m_pageCounter; }
    virtual void SetPageCounter(int v) { m_pageCounter = v; }
    virtual int GetCurrentPage() const { return m_currentPage; }
    virtual void SetCurrentPage(int v) { m_currentPage = v; }
    virtual CIScriptvar* GetScriptSource() const { return m_scriptSource.get(); }
    // The report takes ownership and deletes the source it held before.
    virtual void SetScriptSource(CIScriptvar* source);
    virtual int GetMaxPage() const { return m_maxPage; }
    virtual void SetMaxPage(int v) { m_maxPage = v; }
    virtual int GetPreviewMode() const { return m_previewMode; }
    virtual void SetPreviewMode(int v) { m_previewMode = v; }
    virtual double GetFontSizeSmall() const { return m_fontSizeSmall; }
    virtual void SetFontSizeSmall(double v) { m_fontSizeSmall = v; }
    virtual double GetFontSizeHeader() const { return m_fontSizeHeader; }
    virtual void SetFontSizeHeader(double v) { m_fontSizeHeader = v; }
    virtual double GetFontSizeHeader2() const { return m_fontSizeHeader2; }
    virtual void SetFontSizeHeader2(double v) { m_fontSizeHeader2 = v; }
    virtual int GetPositionX() const { return m_positionX; }
    virtual void SetPositionX(int v) { m_positionX = v; }
    virtual int GetPositionY() const { return m_positionY; }
    virtual void SetPositionY(int v) { m_positionY = v; }

    // Starts a new page when the height no longer fits below PositionY; PositionY itself is not moved.
    virtual void EnsureSpace(CDC& dc, int height, CBerichteintrag* entry);
    virtual void MeasureEntries(CDC& dc);
    // Deletes the entries and puts the position back to 0, 0; page values, style rules and script source stay.
    virtual void Clear();
    // Tells every entry that printing begins; problems of the page frame are reported afresh from now on.
    virtual void BeginPrinting();
    virtual void DeleteEntries();
    virtual void EndPrinting();
    // Lays out the whole report once: the picture and page frame, then every entry measured and drawn.
    virtual void PrintPage(CDC& dc);
    // Draws the header, footer and rules of the current page (or runs the page script) and sets PositionY to the
    // first entry line.
    virtual void DrawPageFrame(CDC& dc);
    // "[Seite]", "[Seiten]", "[Druckdatum]" and "[Datum]" filled in.
    virtual CString ReplacePagePlaceholders(const CString& text) const;
    // True while PositionY is where PrintPage put it before the page frame.
    virtual bool IsAtPageStart() const;
    // Appends the table after its heading when it holds data rows, else deletes it and appends the empty text.
    virtual void AddTable(CB_Tabelle* table, BOOL hasTitleRow, const CString& heading, const CString& emptyText);
    // The hook of reports drawn on a form layout; empty here.
    virtual void DrawFormLayout(CDC& dc);

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    CBerichteintrag* GetEntry(int index) const { return m_entries.at(index).get(); }

private:
    // Calls the action for every entry in order. An exception is reported to the user with the entry's number and
    // the pass goes on with the next entry.
    void ForEachEntry(const char* pass, const std::function<void(CBerichteintrag&)>& action);
    void AppendText(CBerichteintrag* entry, const CString& text, int userValue, int indent, int spaceAfter);
    void StartNewPage(CDC& dc, CBerichteintrag* entry);
    int GetBottomLimit() const;
    // The header, footer and rules of the page, when no page script runs.
    void DrawFixedFrame(CDC& dc);
    // Runs the page script of the file on the page; false when it could not be read or parsed.
    bool RunPageScript(CDC& dc, const CString& path);
    // Shows a problem of the page frame the first time it happens in a printing run.
    void ReportFrameProblem(const CString& message);

    std::vector<CStyle*> m_styles;
    std::vector<std::unique_ptr<CBerichteintrag>> m_entries;
    int m_pictureX = 0;
    int m_pictureY = 0;
    CString m_pictureFile;
    double m_fontSize = 10.0;
    int m_leftIndent = 0;
    int m_spaceAboveFooter = 40;
    int m_spaceBeneathHeader = 40;
    CString m_footerLeft;
    CString m_footerRight = "[Seite]/[Seiten]";
    int m_heightFooter = 40;
    int m_heightHeader = 140;
    int m_headerOnFirstPage = 1;
    CString m_headerLeft;
    CString m_headerRight = "[Druckdatum]";
    int m_footerLine = 1;
    int m_headerLine = 1;
    int m_maxX = 600;
    int m_maxY = 0;
    int m_borderLeft = 40;
    int m_borderTop = 120;
    int m_borderRight = 40;
    int m_borderBottom = 40;
    int m_fontSizeHeaderFooter = 9;
    CString m_styleClass;
    int m_beyondCurrentPage = 0;
    int m_pageCounter = 0;
    int m_currentPage = 0;
    std::unique_ptr<CIScriptvar> m_scriptSource;
    int m_maxPage = 1;
    int m_previewMode = 0;
    double m_fontSizeSmall = 8.0;
    double m_fontSizeHeader = 13.0;
    double m_fontSizeHeader2 = 12.0;
    int m_positionX = 0;
    int m_positionY = 0;
    bool m_frameProblemReported = false;
};
