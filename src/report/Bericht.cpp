/*
 * Builds a report as a list of entries and writes that list out in several forms. Each Add method
 * creates an entry, sets its text, spacing and style class, and passes it to AddEntry, which links
 * it to the report and takes ownership in m_entries. The HTML, RTF, text, measuring and print
 * begin/end passes all go through ForEachEntry, so an entry that throws is reported and skipped
 * while the rest are still written. The destructor and Clear free the entries through
 * DeleteEntries.
 */
#include "report/Bericht.h"

#include <exception>

#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "report/B_Tabelle.h"
#include "report/Bericht_Fetttext.h"
#include "report/Bericht_Kleiner_Text.h"
#include "report/Bericht_Text.h"
#include "report/Bericht_Ueberschrift.h"
#include "report/Bericht_Ueberschrift2.h"
#include "report/HTML_Seite.h"
#include "report/IScriptvar.h"
#include "report/ReportEscape.h"
#include "report/Style.h"

CBericht::CBericht() = default;

CBericht::~CBericht()
{
    DeleteEntries();
}

// Uses an index so the message can name the entry. The number shown is 1-based: the third entry
// failing in the RTF pass is reported as entry 3 with "RTF".
void CBericht::ForEachEntry(const char* pass, const std::function<void(CBerichteintrag&)>& action)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        try
        {
            action(*m_entries[i]);
        }
        catch (const std::exception& error)
        {
            CString message;
            message.Format("Der Berichtseintrag %d konnte nicht ausgegeben werden (%s): %s", static_cast<int>(i + 1),
                           pass, error.what());
            ReportError(message, CString(), 1);
        }
    }
}

// static_cast does not check the type, so the entry must be a CBericht_Textdef; every caller here
// passes a newly created text entry. The report's current style class is applied.
void CBericht::AppendText(CBerichteintrag* entry, const CString& text, int userValue, int indent, int spaceAfter)
{
    auto* textEntry = static_cast<CBericht_Textdef*>(entry);
    textEntry->SetText(text);
    textEntry->SetUserValue(userValue);
    textEntry->SetIndent(indent);
    textEntry->SetSpaceAfter(spaceAfter);
    textEntry->SetStyleClass(m_styleClass);
    AddEntry(entry);
}

void CBericht::AddHeading(const CString& text)
{
    auto* heading = new CBericht_Ueberschrift;
    heading->SetText(text);
    heading->SetSpaceBefore(60);
    heading->SetStyleClass(m_styleClass);
    AddEntry(heading);
}

// Second-level headings get 90 units of space before them, against 60 for AddHeading; AddTable
// uses this level for table headings.
void CBericht::AddHeading2(const CString& text)
{
    auto* heading = new CBericht_Ueberschrift2;
    heading->SetText(text);
    heading->SetSpaceBefore(90);
    heading->SetStyleClass(m_styleClass);
    AddEntry(heading);
}

void CBericht::AddHeadingAt(const CString& text, double x, double y)
{
    auto* heading = new CBericht_Ueberschrift;
    heading->SetPositioned(1);
    heading->SetX(x);
    heading->SetY(y);
    heading->SetText(text);
    heading->SetSpaceBefore(60);
    AddEntry(heading);
}

// The back-pointer is set before the entry is stored. The unique_ptr then owns it, so the entry
// must be heap-allocated and appended only once.
void CBericht::AddEntry(CBerichteintrag* entry)
{
    entry->SetReport(this);
    m_entries.emplace_back(entry);
}

void CBericht::AddText(const CString& text, int userValue, int indent, int spaceAfter)
{
    AppendText(new CBericht_Text, text, userValue, indent, spaceAfter);
}

void CBericht::AddBoldText(const CString& text, int userValue, int indent, int spaceAfter)
{
    AppendText(new CBericht_Fetttext, text, userValue, indent, spaceAfter);
}

void CBericht::AddSmallText(const CString& text, int userValue, int indent, int spaceAfter)
{
    AppendText(new CBericht_Kleiner_Text, text, userValue, indent, spaceAfter);
}

// Carriage returns are removed so that CRLF text splits at line feeds only.
void CBericht::AddMultilineText(const CString& text, int userValue, int indent, int spaceAfter)
{
    CString rest = text;
    rest.Remove('\r');
    CString prefix;
    // A text starting "(Size" loses its first 8 characters as a prefix repeated on each line. For
    // example, "(Size12)A\nB" becomes "(Size12)A" and "(Size12)B".
    if (rest.Left(5) == "(Size")
    {
        prefix = rest.Left(8);
        rest.Delete(0, 8);
    }
    // Lines are cut at every line feed; a double quote in a line is text like any other.
    CStringArray lines;
    SplitReportLines(rest, lines);
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        auto* line = new CBericht_Text;
        // Only the first line keeps its division opening and only the last keeps its closing, so
        // all lines share one division. A single line keeps both.
        if (i > 0)
            line->SetOpensDiv(0);
        if (i < lines.GetSize() - 1)
            line->SetClosesDiv(0);
        AppendText(line, prefix + lines[i], userValue, indent, spaceAfter);
    }
}

// Uses the given class instead of the current one, with a fixed indent and space of 20.
void CBericht::AddStyledText(const CString& styleClass, const CString& text)
{
    auto* entry = new CBericht_Text;
    entry->SetText(text);
    entry->SetIndent(20);
    entry->SetSpaceAfter(20);
    entry->SetUserValue(0);
    entry->SetStyleClass(styleClass);
    AddEntry(entry);
}

void CBericht::AddTextAt(const CString& text, double x, double y, int userValue, int indent, int spaceAfter)
{
    auto* entry = new CBericht_Text;
    entry->SetPositioned(1);
    entry->SetX(x);
    entry->SetY(y);
    entry->SetText(text);
    entry->SetIndent(indent);
    entry->SetSpaceAfter(spaceAfter);
    entry->SetUserValue(userValue);
    AddEntry(entry);
}

void CBericht::AddStyle(CStyle* style)
{
    m_styles.push_back(style);
}

// A table with a title row needs at least 2 rows to count as holding data. Either way the caller
// must not touch the pointer afterwards: the report owns it or it has been deleted.
void CBericht::AddTable(CB_Tabelle* table, BOOL hasTitleRow, const CString& heading, const CString& emptyText)
{
    const int rows = table->GetRowCount();
    if (rows >= (hasTitleRow ? 2 : 1))
    {
        if (!heading.IsEmpty())
            AddHeading2(heading);
        AddEntry(table);
        return;
    }
    delete table;
    if (!emptyText.IsEmpty())
        AddText(emptyText, 0, 20, 20);
}

void CBericht::SetScriptSource(CIScriptvar* source)
{
    // The guard stops reset from deleting the very source being set again.
    if (m_scriptSource.get() != source)
        m_scriptSource.reset(source);
}

void CBericht::WriteHtml(CHTML_Seite& page)
{
    // Style rules go into the page before any entry writes.
    for (CStyle* style : m_styles)
        page.AddStyle(style);
    ForEachEntry("HTML", [&page](CBerichteintrag& entry) { entry.WriteHtml(page); });
}

void CBericht::AppendPlainHtml(CString& html)
{
    ForEachEntry("HTML", [&html](CBerichteintrag& entry) { entry.AppendPlainHtml(html); });
}

void CBericht::WriteHtmlCell(CHTML_Seite& page)
{
    page.WriteRaw("<td>");
    ForEachEntry("HTML", [&page](CBerichteintrag& entry) { entry.WriteHtmlCell(page); });
    page.WriteText("</td>");
}

// Overwrites rtf with a fixed prolog: code page 1252 and a single font, Times New Roman, at \fs20
// (10 pt in half-points). The closing brace is added after all entries, and the text is both left
// in rtf and returned.
CString CBericht::WriteRtf(CString& rtf)
{
    rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
        "\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408";
    ForEachEntry("RTF", [&rtf](CBerichteintrag& entry) { entry.AppendRtf(rtf); });
    rtf += "}";
    return rtf;
}

void CBericht::AppendLatex(CString&) {}

void CBericht::AppendTextLines(CStringArray& lines, int unused)
{
    ForEachEntry("Text", [&lines, unused](CBerichteintrag& entry) { entry.AppendTextLines(lines, unused); });
}

// Only the entries and the position are reset.
void CBericht::Clear()
{
    DeleteEntries();
    m_positionX = 0;
    m_positionY = 0;
}

void CBericht::DeleteEntries()
{
    m_entries.clear();
}

void CBericht::MeasureEntries(CDC& dc)
{
    ForEachEntry("Messen", [&dc](CBerichteintrag& entry) { entry.Measure(dc); });
}

void CBericht::BeginPrinting()
{
    // Resetting the flag lets the first page-frame problem of this printing run be shown again.
    m_frameProblemReported = false;
    ForEachEntry("Druckbeginn", [](CBerichteintrag& entry) { entry.OnReportEventA(); });
}

void CBericht::EndPrinting()
{
    ForEachEntry("Druckende", [](CBerichteintrag& entry) { entry.OnReportEventC(); });
}

void CBericht::DrawFormLayout(CDC&) {}
