/*
 * Defines the export definition entry: its stored fields, its list of export-field children, its
 * command table and the run that writes the export file. RunExport gets the file name through a
 * climb to the top, writes into a temporary file from FileReplacement, lets the export fields
 * write the header line through a CExportKopfzeile spider and an ancestor write the data lines
 * through CDoExport, then commits the replacement and may start a program. The run comes through
 * RunDefinition or after a project save when that flag is set. Failures are logged and the earlier
 * file stays.
 */
#include "importexport/Export.h"

#include <cerrno>

#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"
#include "foundation/text/Separators.h"
#include "importexport/DefinitionFields.h"
#include "importexport/Export_Feld.h"
#include "importexport/ImportExportProgram.h"
#include "importexport/ImportExportRequests.h"
#include "importexport/ImportExportVisitors.h"
#include "model/EntryFields.h"
#include "model/ModelLog.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "model/after_Save_Project.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"

IMPLEMENT_SERIAL(CExport, CTextFileDefinition, 1)
REGISTER_TREE_ENTRY(CExport, .typeName = "Export", .image = 5072, .children = {{"CExport_Feld", "Export-Feld"}},
                    .editorView = "CExport_Dialog");

namespace
{
// An export whose separator name is neither "Semikolon" nor "Komma" writes tabs, as it does for "Tabulator".
constexpr char kUnknownExportSeparator = '\t';
}  // namespace

CExport::CExport() : CTextFileDefinition(8)
{
    // Sets every field to its default through the field list, e.g. Trennzeichen to the table text
    // kStrSemikolon and Warten to 1.
    GetFields().ResetToDefaults(*this);
}

CExport::~CExport()
{
    // Deletes the children held in m_exportFelder through the child lists.
    DeleteChildLists();
}

const EntryFieldList& CExport::GetFields() const
{
    using T = CExport;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Dateiname", "Dateiname", &T::m_strDateiname),
        ImportExportText("Trennzeichen", "Trennzeichen", &T::m_strTrennzeichen).DefaultFromTable(kStrSemikolon),
        ImportExportFlag("Kopfzeile_erstellen", "Kopfzeile erstellen", &T::m_nKopfzeileErstellen, 0),
        ImportExportFlag("bei_jedem_Speichern_des_Projektes_exportieren",
                         "bei jedem Speichern des Projektes exportieren", &T::m_nBeiJedemSpeichern, 0)
            .Since(2),
        ImportExportFlag("Textfelder_mit_Anfuhrungsstrichen", "Textfelder mit Anführungsstrichen",
                         &T::m_nAnfuhrungsstriche, 0)
            .Since(4),
        ImportExportFlag("Programm_nach_Export_starten", "Programm nach Export starten", &T::m_nProgrammStarten, 0)
            .Since(3),
        ImportExportText("Programm", "Programm", &T::m_strProgramm).Since(3),
        ImportExportFlag("Warten_nach_Programmausfuhrung", "Warten nach Programmausführung", &T::m_nWarten, 1).Since(3),
        ImportExportFlag("Extra1", "Extra1", &T::m_nExtra1, 0).Since(8),
        ImportExportFlag("Extra2", "Extra2", &T::m_nExtra2, 0).Since(8),
        ImportExportFlag("Extra3", "Extra3", &T::m_nExtra3, 0).Since(8),
    });
    return fields;
}

const EntryChildLists& CExport::GetChildLists() const
{
    static const EntryChildLists lists = {
        EntryChildList::Of("Export-Feld", "CExport_Feld", &CExport::m_exportFelder).Appends(),
    };
    return lists;
}

BOOL CExport::AcceptToTop(CToTop* request)
{
    if (auto* info = AsVisitor<CDateiInfo>(request))
        info->SetDateiname(m_strDateiname);
    return CImportExportEntry::AcceptToTop(request);
}

void CExport::OnInserted()
{
    // Only a definition without fields asks for them, so one inserted with fields keeps its own.
    if (m_exportFelder.GetSize() == 0)
        FillExportFields();
}

BOOL CExport::FillExportFields()
{
    return RequestExportFields();
}

BOOL CExport::RequestExportFields()
{
    CExport_AddExportfield request;
    // The request carries this definition and its field list, so whoever answers it on the climb
    // can append fields to it.
    request.SetExport(this);
    request.SetFieldList(&m_exportFelder);
    return AcceptToTop(&request);
}

BOOL CExport::AcceptOwnVisitor(CSpider* visitor)
{
    // Returns TRUE even when the export fails, so the visit of the saved project goes on.
    if (AsVisitor<Cafter_Save_Project>(visitor) && m_nBeiJedemSpeichern)
        RunExport();
    return TRUE;
}

CString CExport::GetSeparatorText() const
{
    // kUnknownExportSeparator is the fallback for a name the lookup does not know.
    return CString(SeparatorOfName(m_strTrennzeichen, kUnknownExportSeparator));
}

BOOL CExport::RunExport()
{
    CDateiInfo info;
    // The file name comes from the CDateiInfo climb, which this entry's AcceptToTop answers with
    // m_strDateiname.
    AcceptToTop(&info);
    const CString fileName = info.GetDateiname();
    const CString separator = GetSeparatorText();
    // The reason is the sentence, full stop included, that the unattended run gives for the same failure.
    const auto fail = [&fileName](const CString& reason)
    {
        LogModelEvent(kImportExportLogType,
                      FormatStr("Die Exportdatei %1 konnte nicht geschrieben werden: %2", fileName, reason));
        return FALSE;
    };
    FileReplacement replacement;
    // An empty file name becomes an ENOENT status, so it is logged through the same failure text
    // as a failed Begin.
    const ReplaceStatus begun = fileName.IsEmpty() ? ReplaceStatus{ENOENT} : replacement.Begin(fileName.str());
    if (!begun.Ok())
        return fail(begun.FailureText(fileName));
    try
    {
        // Everything goes into the temporary path; the named file is not touched until Commit.
        CFile file(replacement.TemporaryPath().c_str(), CFile::modeWrite);
        // A failed write names the file the user asked for, which also lets it pass the guards of the fields.
        file.SetFilePath(fileName);
        CArchive ar(&file, CArchive::store, 4096);
        if (m_nKopfzeileErstellen)
        {
            CExportKopfzeile header;
            header.SetTrennzeichen(separator);
            header.SetArchive(&ar);
            header.SetAnfuhrungsstriche(m_nAnfuhrungsstriche);
            header.SetExtra1(m_nExtra1);
            header.SetExtra2(m_nExtra2);
            header.SetExtra3(m_nExtra3);
            // The spider visits this definition's children, so each export field that is written
            // adds its name to the header line.
            AcceptSpider(&header);
            // The CRLF ends the header, so the data lines start on a line of their own.
            ar.WriteString("\r\n");
        }
        CDoExport lines;
        lines.SetExport(this);
        lines.SetTrennzeichen(separator);
        lines.SetArchive(&ar);
        lines.SetAnfuhrungsstriche(m_nAnfuhrungsstriche);
        lines.SetExtra1(m_nExtra1);
        lines.SetExtra2(m_nExtra2);
        lines.SetExtra3(m_nExtra3);
        // The climb reaches the ancestor that writes the records; with none, nothing follows the
        // header.
        AcceptToTop(&lines);
        // The archive is closed before the file so its buffered bytes reach the file.
        ar.Close();
        file.Close();
    }
    catch (const CException& error)
    {
        // Returning here skips Commit, so the old file stays in place.
        return fail(WriteFailureText(error));
    }
    const ReplaceStatus committed = replacement.Commit();
    if (!committed.Ok())
        return fail(committed.FailureText(fileName));
    // The program starts only once the new file is in place; m_nWarten goes along with it.
    if (m_nProgrammStarten)
        StartDefinitionProgram(m_strProgramm, m_nWarten);
    return TRUE;
}

const CImportExportEntry::CommandTable& CExport::GetCommandTable() const
{
    static const CommandTable table = {{2000, 2001, 2003},
                                       {{3, "Export"}, {4, "Export_Feld"}},
                                       {13005, 13006},
                                       {13003},
                                       {{2000, "&Löschen"},
                                        {2001, "&Kopieren"},
                                        {2003, "&Einfügen"},
                                        {0, ""},
                                        {13004, "neues &Exportfeld"},
                                        {0, ""},
                                        {13006, "&Exportieren"}},
                                       {"Export"}};
    return table;
}

// Each pair names a row and the flag row it depends on.
std::vector<std::pair<const char*, const char*>> CExport::GetConditionalRows() const
{
    return {{"Programm", "Programm nach Export starten"},
            {"Warten nach Programmausführung", "Programm nach Export starten"}};
}
