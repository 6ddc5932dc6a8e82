/*
 * Implements the report-preview entry type and registers it for serialization and with the
 * tree-entry factory. The preview owns m_pBericht through a raw pointer, which the destructor and
 * ResetToDefaults delete. Selecting the entry rebuilds the report through SetUpReport before
 * listeners hear of it. Copy goes through CopyReportToClipboard, and the print command posts the
 * main window's print command.
 */
#include "forms/Bericht_Vorschau.h"

#include <vector>

#include "forms/FormFields.h"
#include "forms/Setup_Bericht.h"
#include "foundation/desktop/ClipboardFunctions.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "model/CopyRenderings.h"
#include "model/MainWindowCommands.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"
#include "platform/OleData.h"
#include "report/Bericht.h"

IMPLEMENT_SERIAL(CBericht_Vorschau, CFormEntry, 1)
REGISTER_TREE_ENTRY(CBericht_Vorschau, .typeName = "Bericht_Vorschau", .image = 5070,
                    .editorView = "CBericht_Vorschau_Dialog");

namespace
{
// Resource id of the default title, loaded with LoadStr.
constexpr UINT kStrDefaultTitle = 10543;

std::vector<BYTE> ZeroTerminated(const CString& text)
{
    // Copies the string's characters up to its length and appends a terminating zero byte.
    std::vector<BYTE> bytes(text.GetString(), text.GetString() + text.GetLength());
    bytes.push_back(0);
    return bytes;
}
}  // namespace

BOOL CopyReportToClipboard(CBericht* report)
{
    COleDataSource source;
    if (report)
    {
        CString rtf;
        report->WriteRtf(rtf);
        // Empty renderings are left out, so a report without RTF still offers its text.
        if (!rtf.IsEmpty())
            source.CacheData(CCopyRenderings::kRichTextFormat, ZeroTerminated(rtf));
        CStringArray lines;
        report->AppendTextLines(lines, 1);
        CString text;
        for (int i = 0; i < lines.GetSize(); ++i)
            text += lines.GetAt(i) + "\n";
        if (!text.IsEmpty())
            source.CacheData(kClipboardFormatText, ZeroTerminated(text));
    }
    // Called even without a report, so the clipboard is replaced by an empty source.
    return source.SetClipboard();
}

CBericht_Vorschau::CBericht_Vorschau() : m_strTitel(LoadStr(kStrDefaultTitle)), m_pBericht(CreateReport()) {}

CBericht_Vorschau::~CBericht_Vorschau()
{
    delete m_pBericht;
    m_pBericht = nullptr;
}

CBericht* CBericht_Vorschau::CreateReport()
{
    return new CBericht;
}

void CBericht_Vorschau::Serialize(CArchive& ar)
{
    // Loading version 1 stops before the data note, and version 4 stops after it. Versions 2 and 3
    // read the title into a discarded string, so the loaded preview keeps the title it already
    // had.
    const int version = SerializeHead(ar, m_nStoreVersion, {1, 2, 3, 4});
    if (version == 1)
        return;
    SerializeDataNote(ar);
    if (version == 4)
        return;
    if (ar.IsStoring())
        ar << m_strTitel;
    else
    {
        CString unused;
        ar >> unused;
    }
}

void CBericht_Vorschau::ResetToDefaults()
{
    // The old report is deleted and the pointer nulled before the defaults are set, then a fresh
    // report is made.
    delete m_pBericht;
    m_pBericht = nullptr;
    SetDataNote(nullptr);
    m_strTitel = LoadStr(kStrDefaultTitle);
    m_strPreview.Empty();
    m_pBericht = CreateReport();
}

const EntryFieldList& CBericht_Vorschau::GetFields() const
{
    using T = CBericht_Vorschau;
    // Built once and shared by all previews.
    static const EntryFieldList fields = {
        EntryField::Text("Titel", &T::m_strTitel).PropertyOnly().ReadAlsoAsKey(),
        EntryField::Text("Preview", &T::m_strPreview).PropertyOnly().ReadAlsoAsKey(),
        EntryField::DataNoteId(),
    };
    return fields;
}

CString CBericht_Vorschau::GetProperty(const CString& name) const
{
    if (name == "Seite")
        return m_pBericht ? IntToStr(m_pBericht->GetCurrentPage()) : CString();
    if (name == "Seiten")
        return m_pBericht ? IntToStr(m_pBericht->GetMaxPage()) : CString();
    return CFormEntry::GetProperty(name);
}

void CBericht_Vorschau::ReplacePlaceholders(CString& text)
{
    CFormEntry::ReplacePlaceholders(text);
    // Runs after the base placeholders. For example, on page 3 of 7, "[Seite]/[Seiten]" becomes
    // "3/7".
    for (const char* name : {"Seite", "Seiten"})
    {
        const CString placeholder = CString("[") + name + "]";
        if (text.Find(placeholder) >= 0)
            text.Replace(placeholder, GetProperty(name));
    }
}

COleDataSource* CBericht_Vorschau::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    renderings.AddField("Titel", m_strTitel);
    renderings.AddField("Preview", m_strPreview);
    // The private preview format carries only the title and preview text, not the report.
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Preview));
}

void CBericht_Vorschau::CopyToClipboard()
{
    // Unlike CreateDataSource, this offers the report's RTF and text, not the entry.
    CopyReportToClipboard(m_pBericht);
}

void CBericht_Vorschau::OnSelected()
{
    // The report is rebuilt before the base class tells listeners of the selection, so they see
    // the fresh report.
    SetUpReport();
    CFormEntry::OnSelected();
}

void CBericht_Vorschau::PrintReport()
{
    PostMainWindowCommand(kCmdFilePrint, 0);
}

void CBericht_Vorschau::SetUpReport()
{
    // Makes a report when none is held; otherwise empties the existing one so it is refilled.
    if (!m_pBericht)
        m_pBericht = CreateReport();
    else
        m_pBericht->Clear();
    CSetup_Bericht request;
    request.SetBericht(m_pBericht);
    request.SetTitel(m_strTitel);
    // The request travels up so ancestors can fill the report; only after that are its lines
    // taken.
    AcceptToTop(&request);
    // The old lines are dropped so they do not stay mixed with the new ones.
    m_lines.RemoveAll();
    m_pBericht->AppendTextLines(m_lines, 0);
}

const FormRules& CBericht_Vorschau::Rules() const
{
    static const FormRules rules = []
    {
        FormRules made;
        made.menu = {{kCmdCopy, "&Kopieren"}, {kCmdPrint, "&Drucken"}};
        made.enabled = {{kCmdCopy, kCmdCopy}, {kCmdPrint, kCmdPrint}};
        return made;
    }();
    return rules;
}

CMenu* CBericht_Vorschau::SharedMenu()
{
    // One menu object shared by every preview.
    static CMenu menu;
    return &menu;
}

BOOL CBericht_Vorschau::RunOwnCommand(UINT commandId)
{
    // Only print is handled here; any other command, Copy included, answers FALSE.
    if (commandId != kCmdPrint)
        return FALSE;
    PrintReport();
    return TRUE;
}
