/*
 * Stores the settings of an import definition and runs the import. RunImport checks the file with
 * stat and marks the run and the document through RunningScope. It then sends CImport_Begin, lets
 * ReadRecords read, sends CImport_End and refreshes the views. ReadRecords reads records with
 * CImportRecordReader, splits each one and fills a new record through ApplyFields. When
 * CImport_Find_Identity names another record, that record is updated and the new one deleted;
 * otherwise the new one goes into the list the ancestors name. Every request climbs through
 * AcceptToTop, which itself answers CDateiInfo.
 */
#include "importexport/Import_aus_Textdatei.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "foundation/desktop/ProgressWindow.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/QuotedFieldFailure.h"
#include "foundation/text/ResourceText.h"
#include "foundation/text/Separators.h"
#include "importexport/DefinitionFields.h"
#include "importexport/ImportColumns.h"
#include "importexport/ImportExportProgram.h"
#include "importexport/ImportExportRequests.h"
#include "importexport/Import_Feld.h"
#include "model/EntryFields.h"
#include "model/ModelLog.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "model/after_Open_Project.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/SystemErrorText.h"

IMPLEMENT_SERIAL(CImport_aus_Textdatei, CTextFileDefinition, 1)
REGISTER_TREE_ENTRY(CImport_aus_Textdatei, .typeName = "Import_aus_Textdatei", .image = 5076,
                    .children = {{"CImport_Feld", "Import-Feld"}}, .editorView = "CImport_aus_Textdatei_Dialog");

namespace
{
// A separator name that is none of the three splits nowhere: the run then takes each record as one field.
constexpr char kUnknownImportSeparator = kNoSeparator;
// Resource number of the progress window's title, loaded with LoadStr.
constexpr UINT kStrImportiere = 10322;

void LogImport(const CString& pattern, const CString& fileName, const CString& reason = CString())
{
    // The patterns take the file name as %1 and the reason as %2; the reason is empty when none is
    // given.
    LogModelEvent(kImportExportLogType, FormatStr(pattern, fileName, reason));
}

constexpr const char* kImportFileNotFound = "Die Importdatei %1 wurde nicht gefunden.";
constexpr const char* kImportFileNotRegular = "Die Importdatei %1 ist keine gewöhnliche Datei, sondern %2.";

// Logs why the import file could not be opened or read, from the system's error number. The run looks at the file
// before it reads it; a file taken away since, or a folder put in its place, is the failure that look finds, and is
// said in its words rather than in the system's.
void LogUnreadableImport(const CString& pattern, const CString& fileName, int error, const CString& reason)
{
    if (error == ENOENT)
        LogImport(kImportFileNotFound, fileName);
    else if (error == EISDIR)
        LogImport(kImportFileNotRegular, fileName, CString(FileTypeName(S_IFDIR)));
    else
        LogImport(pattern, fileName, reason);
}

// Marks a definition as running, and its document as busy, for the time of a run.
class RunningScope
{
public:
    RunningScope(BOOL& running, CTreeEntry& entry) : m_running(running), m_entry(entry)
    {
        m_running = TRUE;
        // A definition outside any document counts as already busy, so the destructor leaves the
        // busy mark alone; m_running is set in either case.
        m_wasBusy = m_entry.FindDocument() ? m_entry.IsDocumentBusy() : TRUE;
        if (!m_wasBusy)
            m_entry.SetDocumentBusy(TRUE);
    }
    ~RunningScope()
    {
        // After Abandon neither m_running nor the entry is touched, since m_running is a member of
        // the entry that has gone away.
        if (m_abandoned)
            return;
        m_running = FALSE;
        if (!m_wasBusy)
            m_entry.SetDocumentBusy(FALSE);
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
    // The entry is gone: nothing of it may be touched any more.
    void Abandon() { m_abandoned = TRUE; }

private:
    BOOL& m_running;
    CTreeEntry& m_entry;
    BOOL m_wasBusy = TRUE;
    BOOL m_abandoned = FALSE;
};
}  // namespace

CImport_aus_Textdatei::CImport_aus_Textdatei() : CTextFileDefinition(8)
{
    // Every stored field starts at its default, for example Warten at 1 and Trennzeichen from the
    // table text kStrSemikolon.
    GetFields().ResetToDefaults(*this);
}

CImport_aus_Textdatei::~CImport_aus_Textdatei()
{
    DeleteChildLists();
}

const EntryFieldList& CImport_aus_Textdatei::GetFields() const
{
    using T = CImport_aus_Textdatei;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Dateiname", "Dateiname", &T::m_strDateiname),
        ImportExportText("Trennzeichen", "Trennzeichen", &T::m_strTrennzeichen).DefaultFromTable(kStrSemikolon),
        ImportExportFlag("Textdatei_enthalt_eine_Kopfzeile", "Textdatei enthält eine Kopfzeile", &T::m_nKopfzeile, 0),
        ImportExportFlag("immer_beim_Offnen_des_Projektes_importieren", "immer beim Öffnen des Projektes importieren",
                         &T::m_nBeimOffnen, 0)
            .Since(2),
        ImportExportFlag("Programm_vor_Import_starten", "Programm vor Import starten", &T::m_nProgrammStarten, 0)
            .Since(3),
        ImportExportText("Programm", "Programm", &T::m_strProgramm).Since(3),
        ImportExportFlag("Warten_nach_Programmausfuhrung", "Warten nach Programmausführung", &T::m_nWarten, 1).Since(3),
        ImportExportFlag("Datei_nach_Import_loschen", "Datei nach Import löschen", &T::m_nLoschen, 0).Since(7),
        ImportExportFlag("Oben_einfugen", "Oben einfügen", &T::m_nObenEinfugen, 0).Since(8),
    });
    return fields;
}

const EntryChildLists& CImport_aus_Textdatei::GetChildLists() const
{
    static const EntryChildLists lists = {
        EntryChildList::Of("Import-Feld", "CImport_Feld", &CImport_aus_Textdatei::m_importFelder).Appends(),
    };
    return lists;
}

BOOL CImport_aus_Textdatei::AcceptToTop(CToTop* request)
{
    if (auto* info = AsVisitor<CDateiInfo>(request))
    {
        info->SetDateiname(m_strDateiname);
        // A separator name that matches none of the known names gives kUnknownImportSeparator, so
        // each record is read as one field.
        info->SetTrennzeichen(SeparatorOfName(m_strTrennzeichen, kUnknownImportSeparator));
    }
    return CImportExportEntry::AcceptToTop(request);
}

void CImport_aus_Textdatei::OnInserted()
{
    // Only a definition without fields asks for them, so fields already present are never asked
    // for a second time.
    if (m_importFelder.GetSize() == 0)
        FillImportFields();
}

CTreeEntry* CImport_aus_Textdatei::RequestNewRecord()
{
    CImport_NewTreeEntry request;
    AcceptToTop(&request);
    return request.GetRecord();
}

CObArray* CImport_aus_Textdatei::RequestImportList()
{
    CImport_Info request;
    AcceptToTop(&request);
    return request.GetRecordList();
}

BOOL CImport_aus_Textdatei::RequestImportFields()
{
    CImport_AddImportfield request;
    request.SetFieldList(&m_importFelder);
    request.SetImport(this);
    return AcceptToTop(&request);
}

CTreeEntry* CImport_aus_Textdatei::RequestImportParent()
{
    // A new CImport_Info is sent for each call, so the parent and the list are each asked for
    // separately.
    CImport_Info request;
    AcceptToTop(&request);
    return request.GetParent();
}

BOOL CImport_aus_Textdatei::FillImportFields()
{
    return RequestImportFields();
}

BOOL CImport_aus_Textdatei::AcceptOwnVisitor(CSpider* visitor)
{
    // Only the after-open visitor, with the flag set, runs the import; every visitor is answered
    // TRUE.
    if (AsVisitor<Cafter_Open_Project>(visitor) && m_nBeimOffnen)
        RunImport();
    return TRUE;
}

BOOL CImport_aus_Textdatei::IsIdle()
{
    // While a run is going on the definition is never idle, whatever the base says.
    return m_bRunning ? FALSE : CImportExportEntry::IsIdle();
}

BOOL CImport_aus_Textdatei::RunImport()
{
    // A second run started while the first pumps messages is refused before anything is done.
    if (m_bRunning)
        return FALSE;
    std::unique_ptr<IProgressWindow> progress = CreateProgressWindow(LoadStr(kStrImportiere));
    if (m_nProgrammStarten)
        StartDefinitionProgram(m_strProgramm, m_nWarten);
    CDateiInfo info;
    AcceptToTop(&info);
    const CString fileName = info.GetDateiname();
    struct stat status
    {
    };
    // An empty name, or a stat that fails for any reason, is logged as not found. The run ends
    // before CImport_Begin, so nothing is marked as running.
    if (fileName.IsEmpty() || ::stat(fileName.c_str(), &status) != 0)
    {
        LogImport(kImportFileNotFound, fileName);
        return FALSE;
    }
    // A pipe or a device might never end, and a folder has no lines: none of them is read.
    if (!S_ISREG(status.st_mode))
    {
        // The type name comes from the type bits of st_mode only.
        LogImport(kImportFileNotRegular, fileName, CString(FileTypeName(status.st_mode & S_IFMT)));
        return FALSE;
    }

    // Taken before the run; after ReadRecords it is used only when the outcome is not Abandoned.
    CTreeDocument* document = FindDocument();
    // From here on every return passes through the scope's destructor, which clears m_bRunning and
    // the busy mark unless the run is abandoned.
    RunningScope running(m_bRunning, *this);
    CImport_Begin begin;
    AcceptToTop(&begin);
    const ReadOutcome outcome = ReadRecords(fileName, info.GetTrennzeichen(), *progress);
    if (outcome == ReadOutcome::Abandoned)
    {
        // The definition may be gone, so no member is touched and neither CImport_End nor a view
        // refresh follows.
        running.Abandon();
        return FALSE;
    }
    // The file is deleted only after Complete; a cancelled or failed run keeps it. A failed delete
    // is logged but does not change the result.
    if (outcome == ReadOutcome::Complete && m_nLoschen && std::remove(fileName.c_str()) != 0)
        LogImport("Die Importdatei %1 konnte nicht gelöscht werden: %2.", fileName, CString(SystemErrorText(errno)));
    CImport_End end;
    AcceptToTop(&end);
    if (document)
    {
        document->UpdateAllViews(nullptr, 6, nullptr);
        MarkInViews(0);
    }
    // Cancelled counts as success. Failed answers FALSE but still sends CImport_End and refreshes
    // the views.
    return outcome == ReadOutcome::Complete || outcome == ReadOutcome::Cancelled ? TRUE : FALSE;
}

CImport_aus_Textdatei::ReadOutcome CImport_aus_Textdatei::ReadRecords(const CString& fileName, char separator,
                                                                      IProgressWindow& progress)
{
    // The file is read once to count lines before the reader opens it. A negative count is treated
    // like a failed open, and errno gives the logged reason.
    const long long lines = CImportRecordReader::CountLines(fileName, separator);
    CImportRecordReader reader;
    if (lines < 0 || !reader.Open(fileName, separator))
    {
        const int error = errno;
        LogUnreadableImport("Die Importdatei %1 kann nicht geöffnet werden: %2.", fileName, error,
                            CString(SystemErrorText(error)));
        return ReadOutcome::Failed;
    }
    // The range is capped at the largest int: 3000000000 lines give a range of 2147483647. Empty
    // lines are counted but never stepped.
    progress.SetRange(0, static_cast<int>(std::min<long long>(lines, std::numeric_limits<int>::max())), 1);

    CTreeDocument* document = FindDocument();
    // A definition in a document is checked after every pump: the user may have closed the document meanwhile.
    const auto gone = [this, document]()
    { return document && (!CTreeDocument::IsExistingDocument(document) || !IsLiveTreeEntry(this)); };
    // Owns the record being built: any return or exception deletes it, unless it was released into
    // the list or dropped after an identity match.
    std::unique_ptr<CTreeEntry> pending;
    CStringArray fields;
    CString record;
    try
    {
        BOOL more = reader.ReadRecord(record);
        // With a header line the first record read is dropped; a file holding only the header
        // imports nothing.
        if (more && m_nKopfzeile)
            more = reader.ReadRecord(record);
        for (; more; more = reader.ReadRecord(record))
        {
            // Pumping lets the user cancel or close the document, so both are checked at once,
            // before anything of this definition is used.
            progress.PeekAndPump(TRUE);
            if (gone())
            {
                // Whatever the record belonged to is gone with the document; it is deleted without it.
                if (pending)
                    pending->SetDocument(nullptr);
                return ReadOutcome::Abandoned;
            }
            if (progress.IsCancelled())
                return ReadOutcome::Cancelled;
            if (record.IsEmpty())
                continue;
            progress.StepIt();
            pending.reset(RequestNewRecord());
            if (!pending)
            {
                LogImport("Für die Importdatei %1 nimmt kein übergeordneter Eintrag Datensätze auf.", fileName);
                return ReadOutcome::Failed;
            }
            // The record is attached and set up before its fields are filled, so the identity
            // search below sees the imported values.
            pending->AttachToDocument(document);
            pending->OnAfterInsert();
            SplitImportRecord(record, separator, fields);
            ApplyFields(*pending, fields, FALSE);

            CImport_Find_Identity find;
            find.SetRecord(pending.get());
            AcceptToTop(&find);
            // A match that is the new record itself counts as none. Otherwise the found record
            // gets only the fields with their own column, and the new one is deleted.
            if (find.GetFound() && find.GetRecord() && find.GetRecord() != pending.get())
            {
                ApplyFields(*find.GetRecord(), fields, TRUE);
                pending.reset();
                continue;
            }
            // Asked only after the identity search, so a record that matches an existing one needs
            // no list.
            CObArray* list = RequestImportList();
            if (!list)
            {
                LogImport("Für die Importdatei %1 nimmt kein übergeordneter Eintrag Datensätze auf.", fileName);
                return ReadOutcome::Failed;
            }
            // From here the list owns the record, and a later failure no longer deletes it.
            CTreeEntry* created = pending.release();
            // Each new record goes to index 0, so lines a, b, c end up in the list as c, b, a.
            if (m_nObenEinfugen)
                list->InsertAt(0, created);
            else
                list->Add(created);
            if (document)
                document->SetModifiedFlag(TRUE);
            created->SetParent(RequestImportParent());
            created->AttachToDocument(document);
            created->SetOwnerList(list);
            created->EnsureDataNotes();
        }
        // A quote still open at the end, or one over lines that closes inside its field, leaves the record without
        // a known end: it is not imported, and the file, not read to its end in good order, is not deleted.
        if (reader.StrayCloseLine() != 0 || reader.EndedInOpenQuote())
        {
            LogImport("Die Importdatei %1 wurde nicht vollständig gelesen: %2.", fileName,
                      QuotedFieldFailureText(reader.OpenQuoteLine(), reader.StrayCloseLine()));
            return ReadOutcome::Failed;
        }
    }
    catch (const CFileException& error)
    {
        // The file exception carries the system error, so a file removed or replaced by a folder
        // meanwhile is logged in the same words RunImport uses.
        LogUnreadableImport("Die Importdatei %1 konnte nicht gelesen werden: %2", fileName, error.m_lOsError,
                            error.GetErrorText());
        return ReadOutcome::Failed;
    }
    catch (const CException& error)
    {
        // Any other exception also ends the run as Failed with its text; the record being built is
        // deleted with pending.
        LogImport("Die Importdatei %1 konnte nicht gelesen werden: %2", fileName, error.GetErrorText());
        return ReadOutcome::Failed;
    }
    catch (const std::exception& error)
    {
        LogImport("Die Importdatei %1 konnte nicht gelesen werden: %2", fileName, CString(error.what()));
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Complete;
}

void CImport_aus_Textdatei::ApplyFields(CTreeEntry& record, const CStringArray& fields, BOOL existing)
{
    for (int i = 0; i < m_importFelder.GetSize(); ++i)
    {
        auto* field = DynamicDownCast<CImport_Feld>(m_importFelder.GetAt(i));
        if (!field)
            continue;
        const int column = field->GetSpalte();
        // With 3 fields, a new record takes an active field with column 3 but not one with column
        // 4. It also takes an active field with column 0 that has transforms. An existing record
        // skips column 0 and takes only columns 1 to 3.
        if (existing ? column < 1 || column > fields.GetSize()
                     : !field->IsImportActive() || column - 1 >= fields.GetSize())
            continue;
        CString value = field->ComputeValue(fields);
        // A backslash followed by n in a value becomes CR LF, so one line of the file can carry
        // line breaks.
        value.Replace("\\n", "\r\n");
        record.SetProperty(field->GetImportname(), value);
    }
}

const CImportExportEntry::CommandTable& CImport_aus_Textdatei::GetCommandTable() const
{
    static const CommandTable table = {{2000, 2001, 2003},
                                       {{3, "Import_aus_Textdatei"}, {4, "Import_Feld"}},
                                       {13005, 13006},
                                       {13003},
                                       {{2000, "&Löschen"},
                                        {2001, "&Kopieren"},
                                        {2003, "&Einfügen"},
                                        {0, ""},
                                        {13004, "neues &Importfeld"},
                                        {0, ""},
                                        {13006, "&Importieren"}},
                                       {"Import_aus_Textdatei"}};
    return table;
}

std::vector<std::pair<const char*, const char*>> CImport_aus_Textdatei::GetConditionalRows() const
{
    return {{"Programm", "Programm vor Import starten"},
            {"Warten nach Programmausführung", "Programm vor Import starten"}};
}
