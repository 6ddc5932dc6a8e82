#pragma once
// CBericht_Textdef: a text entry of a report and the base of its five kinds (plain, bold and small text, heading
// and second-level heading), which differ in font size, weight, the lines kept together and their output forms.
//
// A text may begin with a size prefix, "(Size+1)" to "(Size+3)" or "(Size-1)" to "(Size-3)", which scales its font
// and is never printed. Drawn on a page the text is broken into lines at blanks; only whole words move to the
// next line.

#include "layout/DC.h"
#include "report/Berichteintrag.h"

class CBericht_Textdef : public CBerichteintrag
{
public:
    void Measure(CDC& dc) override;
    void Draw(CDC& dc) override;
    void AppendRtf(CString& rtf) override;
    void AppendLatex(CString& latex) override;
    void AppendPlainHtml(CString& html) override;
    void AppendTextLines(CStringArray& lines, int unused) override;

    virtual int GetPositioned() const { return m_positioned; }
    virtual void SetPositioned(int v) { m_positioned = v; }
    virtual int GetIndent() const { return m_indent; }
    virtual void SetIndent(int v) { m_indent = v; }
    virtual int GetOpensDiv() const { return m_opensDiv; }
    virtual void SetOpensDiv(int v) { m_opensDiv = v; }
    virtual int GetClosesDiv() const { return m_closesDiv; }
    virtual void SetClosesDiv(int v) { m_closesDiv = v; }
    // A value the report hands over with the text; no output reads it.
    virtual int GetUserValue() const { return m_userValue; }
    virtual void SetUserValue(int v) { m_userValue = v; }
    // Added above the entry unless the report is at the start of a page.
    virtual int GetSpaceBefore() const { return m_spaceBefore; }
    virtual void SetSpaceBefore(int v) { m_spaceBefore = v; }
    virtual int GetSpaceAfter() const { return m_spaceAfter; }
    virtual void SetSpaceAfter(int v) { m_spaceAfter = v; }
    // Width and height of the whole text on one line, from the last Measure.
    virtual void GetMeasuredSize(int& width, int& height) const;
    virtual void SetMeasuredSize(int width, int height);
    virtual CString GetStyleClass() const { return m_styleClass; }
    virtual void SetStyleClass(const CString& v) { m_styleClass = v; }
    virtual CString GetText() const { return m_text; }
    virtual void SetText(const CString& v) { m_text = v; }
    // Position in centimetres, used when the entry is positioned.
    virtual double GetX() const { return m_x; }
    virtual void SetX(double v) { m_x = v; }
    virtual double GetY() const { return m_y; }
    virtual void SetY(double v) { m_y = v; }
    virtual int GetZero() const { return 0; }
    // The kind's font size in whole points.
    virtual int GetEntryFontSize() const;
    // How many lines of the text must fit below the position before it starts.
    virtual int GetKeepLines() const { return 1; }
    // The text without its size prefix.
    virtual CString GetPlainText() const;
    virtual bool IsBold() const { return false; }

protected:
    // With a style class: the plain text in a division of that class, written as markup. False without one.
    bool WriteStyledDiv(CHTML_Seite& page) const;
    // The rule and indent of a text's RTF paragraph: "\pard" + format + "\li" + the report's indent + " ".
    CString RtfParagraphStart(const CString& format) const;
    // The plain text escaped for HTML content.
    CString GetHtmlText() const;
    // The text escaped for RTF.
    CString GetRtfText() const;
    // The stored text, size prefix included, escaped as LaTeX data.
    CString GetLatexData() const;
    // The plain text broken into lines of about 80 characters, each indented.
    void AppendIndentedLines(CStringArray& lines) const;
    // Blanks for the report's left indent.
    CString GetReportIndent() const;

private:
    // The font of the entry; the size prefixes are removed from the text.
    CFontSpec PrepareFont(const CDC& dc, CString& text) const;

    int m_positioned = 0;
    int m_indent = 5;
    int m_opensDiv = 1;
    int m_closesDiv = 1;
    int m_userValue = 0;
    int m_spaceBefore = 0;
    int m_spaceAfter = 20;
    int m_measuredWidth = 0;
    int m_measuredHeight = 0;
    CString m_styleClass;
    CString m_text;
    double m_x = 0.0;
    double m_y = 0.0;
};
