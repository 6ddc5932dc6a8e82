#pragma once
// CCopyRenderings: the readable forms that an entry type which documents itself puts on the clipboard next to
// its private format: a Rich Text description (a bold title, then one "label: value" line per field) for word
// processors and the same lines as plain text for text editors. The entry's ancestors may add to both texts
// through the CClipboard_documentation and CClipboard_TXT_documentation requests.
//
//   CCopyRenderings renderings("Bedingung");
//   renderings.AddField("Beziehung", relation);
//   renderings.AddYesNo("Kopfzeile erstellen", withHeader);
//   COleDataSource* source = renderings.CreateDataSource(this, EntryClipboardFormat("KESTOBedingung"));

#include <vector>

#include "platform/String.h"
#include "platform/Types.h"

class COleDataSource;
class CTreeEntry;

class CCopyRenderings
{
public:
    // The format under which the Rich Text rendering is offered.
    static constexpr const char* kRichTextFormat = "Rich Text Format";

    explicit CCopyRenderings(const CString& title) : m_strTitle(title) {}

    void AddField(const CString& label, const CString& value);
    // A yes/no field, shown as "ja" or "nein".
    void AddYesNo(const CString& label, BOOL value);
    // A number field: the plain line has a blank after the colon instead of a tab.
    void AddNumber(const CString& label, const CString& value);
    // A piece of Rich Text taken as it stands (already escaped), with no plain line.
    void AddRichText(const CString& rtf);

    // The Rich Text rendering; the entry's ancestors are asked to add to it after the title. Labels and values
    // are escaped, so any text shows as it stands.
    CString RichText(CTreeEntry* entry) const;
    // The plain-text rendering (UTF-8, lines ending in "\r\n"), after what the ancestors add.
    CString PlainText(CTreeEntry* entry) const;
    // The entry's archive form under the format, then the Rich Text rendering and, when not empty, the plain
    // text. Null when the entry cannot be written. The caller owns the data source.
    COleDataSource* CreateDataSource(CTreeEntry* entry, UINT format) const;

    // Text as Rich Text: "\", "{" and "}" escaped; characters of Windows-1252 as \'xx, others as \uN?.
    static CString EscapeRichText(const CString& text);

private:
    struct Line
    {
        CString label;
        CString value;
        int yesNo;  // -1 for a text field, else 0 or 1
        enum class Kind
        {
            Field,
            Number,
            RichTextOnly,
        } kind = Kind::Field;
    };

    CString m_strTitle;
    std::vector<Line> m_lines;
};
