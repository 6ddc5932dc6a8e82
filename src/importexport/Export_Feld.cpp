/*
 * Defines one export column entry with its stored fields, its children (conditions and text
 * replacements), its tree image and its command table. On a visit it hands its field name to an
 * export check, writes its header name for a CExportKopfzeile and its record value for a
 * CExportTreeEntry into the visitor's archive. Both writers share the visitor's first-field flag
 * to place separators, and both skip a column whose exportieren flag is off.
 */
#include "importexport/Export_Feld.h"

#include "importexport/DefinitionFields.h"
#include "importexport/ImportExportVisitors.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "model/TreeImageList.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CExport_Feld, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CExport_Feld, .typeName = "Export_Feld", .image = 5073, .secondImage = 5074,
                    .children = {{"CBedingung", "Bedingung"}, {"CExport_Textaustausch", "Export Textaustausch"}},
                    .editorView = "CExport_Feld_Dialog");

CExport_Feld::CExport_Feld() : CImportExportEntry(8) {}

CExport_Feld::~CExport_Feld()
{
    DeleteChildLists();
}

const EntryFieldList& CExport_Feld::GetFields() const
{
    using T = CExport_Feld;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Feldname", "Feldname", &T::m_strFeldname),
        ImportExportText("Exportname", "Exportname", &T::m_strExportname),
        ImportExportFlag("exportieren", "exportieren", &T::m_nExportieren, 1).Since(3),
        ImportExportFlag("Zeichenanzahl_begrenzen", "Zeichenanzahl begrenzen", &T::m_nZeichenanzahlBegrenzen, 0)
            .Since(7),
        ImportExportNumber("Anzahl_Zeichen", "Anzahl Zeichen", &T::m_nAnzahlZeichen, 30).Since(7),
        ImportExportFlag("Exportinhalt_vorgeben", "Exportinhalt vorgeben", &T::m_nExportinhaltVorgeben, 0).Since(8),
        ImportExportText("Exporttext", "Exporttext", &T::m_strExporttext).Since(8),
    });
    return fields;
}

const EntryChildLists& CExport_Feld::GetChildLists() const
{
    using T = CExport_Feld;
    static const EntryChildLists lists = {
        EntryChildList::Of("Bedingung", "CBedingung", &T::m_bedingungen).Appends(),
        EntryChildList::Of("Export Textaustausch", "CExport_Textaustausch", &T::m_textaustausche).Appends(),
    };
    return lists;
}

int CExport_Feld::GetImageIndex() const
{
    // The second argument picks between the two images registered for the type.
    return GetTreeImageIndex(GetXmlName(), m_nExportieren ? TRUE : FALSE);
}

void CExport_Feld::RaiseStateFlag()
{
    // Any nonzero value counts as set and becomes 0; 0 becomes 1.
    m_nExportieren = m_nExportieren ? 0 : 1;
    SendModifyHint(nullptr);
}

BOOL CExport_Feld::AcceptOwnVisitor(CSpider* visitor)
{
    // The check learns which field its conditions compare, since CBedingung reads the name back
    // from it.
    if (auto* check = AsVisitor<CExportCheck>(visitor))
        check->SetFeldname(m_strFeldname);
    if (auto* header = AsVisitor<CExportKopfzeile>(visitor))
        WriteHeaderName(header);
    if (auto* record = AsVisitor<CExportTreeEntry>(visitor))
        WriteRecordValue(record);
    return TRUE;
}

namespace
{
// Doubles inner quotes and wraps the text: a"b becomes "a""b".
CString QuotedText(const CString& text)
{
    CString doubled = text;
    doubled.Replace("\"", "\"\"");
    return "\"" + doubled + "\"";
}
}  // namespace

void CExport_Feld::WriteHeaderName(CExportKopfzeile* visitor)
{
    CArchive* ar = visitor->GetArchive();
    if (!m_nExportieren || !ar)
        return;
    // ErstesFeld 0 means a column is already written, so a separator goes first, and it is cleared
    // for the columns after: A, B and C with ";" give A;B;C.
    if (visitor->GetErstesFeld() == 0)
        ar->WriteString(visitor->GetTrennzeichen());
    visitor->SetErstesFeld(0);
    const CString name = m_strExportname.IsEmpty() ? m_strFeldname : m_strExportname;
    ar->WriteString(visitor->GetAnfuhrungsstriche() ? QuotedText(name) : name);
}

void CExport_Feld::WriteRecordValue(CExportTreeEntry* visitor)
{
    CArchive* ar = visitor->GetArchive();
    if (!m_nExportieren || !ar)
        return;
    const CString separator = visitor->GetTrennzeichen();
    if (visitor->GetErstesFeld() == 0)
        ar->WriteString(separator);
    visitor->SetErstesFeld(0);
    CString value = visitor->GetRecord() ? visitor->GetRecord()->GetProperty(m_strFeldname) : CString();
    value.Remove('\r');
    // Keeps the value on one line: a CR LF inside becomes a backslash, an n and a blank.
    value.Replace("\n", "\\n ");
    // With the default limit 30 a 45-character value keeps its first 30; a negative limit gives an
    // empty text. The cut comes before the fixed text, so Exporttext is never cut.
    if (m_nZeichenanzahlBegrenzen && value.GetLength() > m_nAnzahlZeichen)
        value = value.Left(m_nAnzahlZeichen < 0 ? 0 : m_nAnzahlZeichen);
    if (m_nExportinhaltVorgeben)
        value = m_strExporttext;
    CspExport_Textaustausch replace;
    replace.SetText(value);
    // The replacement children run on the value, the fixed text included.
    AcceptSpider(&replace);
    value = replace.GetText();
    if (visitor->GetAnfuhrungsstriche())
    {
        ar->WriteString(QuotedText(value));
        return;
    }
    // Without quotes a comma separator turns commas into dots, "3,5" into "3.5"; any other
    // separator becomes a blank, and an empty one leaves the value alone.
    if (separator == ",")
        value.Replace(",", ".");
    else if (!separator.IsEmpty())
        value.Replace(separator, " ");
    ar->WriteString(value);
}

const CImportExportEntry::CommandTable& CExport_Feld::GetCommandTable() const
{
    static const CommandTable table = {
        {2000},
        {{0, "Export_Feld"}, {2, "Bedingung"}, {3, "Export_Textaustausch"}},
        {},
        {13000},
        {{2000, "&Löschen"}, {13002, "neue Bedingung"}, {13003, "Neu: 'Export Textaustausch'"}},
        {"Export_Feld"}};
    return table;
}

std::vector<std::pair<const char*, const char*>> CExport_Feld::GetConditionalRows() const
{
    return {{"Anzahl Zeichen", "Zeichenanzahl begrenzen"}, {"Exporttext", "Exportinhalt vorgeben"}};
}
