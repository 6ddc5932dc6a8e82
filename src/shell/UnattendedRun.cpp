#include "shell/UnattendedRun.h"

#include <sys/stat.h>

#include <cerrno>
#include <new>
#include <ostream>

#include "foundation/files/Filename.h"
#include "foundation/system/CommandLine.h"
#include "foundation/text/Placeholders.h"
#include "model/Projekt.h"
#include "model/TreeDocument.h"
#include "platform/Exception.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"
#include "platform/MemoryException.h"
#include "shell/MainApp.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/SourceIndex.h"
#include "tables/TableReadError.h"

namespace
{
int Fail(std::ostream& err, int code, const CString& message)
{
    err << message.GetString() << '\n';
    err.flush();
    return code;
}

template <typename T>
T* FirstOf(CObArray* list)
{
    if (!list || list->GetSize() == 0)
        return nullptr;
    return DynamicDownCast<T>(list->GetAt(0));
}

// Nothing at all stands at the path (a dangling symbolic link counts as nothing).
bool IsMissing(const CString& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// The sentence the window's conversion logs for the same case.
CString SourceNotFound(const CString& path)
{
    return CTableReadError(path, TableReadFailure{.osError = ENOENT}).GetErrorText();
}
}  // namespace

UnattendedRequest ReadUnattendedRequest(const CCommandLine& line)
{
    UnattendedRequest request;
    CString first;
    if (line.GetFirstArgument(first))
    {
        first.Replace("\"", "");
        request.project = first;
    }
    request.source = line.StringParam("s", "");
    request.destination = line.StringParam("d", "");
    return request;
}

namespace
{
int RunConversion(const UnattendedRequest& request, std::ostream& out, std::ostream& err)
{
    if (request.project.IsEmpty())
        return Fail(err, kUnattendedNoProject, "Es wurde keine Projektdatei angegeben.");
    struct stat info
    {
    };
    if (::stat(request.project.c_str(), &info) != 0)
        return Fail(err, kUnattendedNoProject,
                    FormatStr1("Die Projektdatei %1 wurde nicht gefunden.", request.project));
    if (!S_ISREG(info.st_mode))
        return Fail(err, kUnattendedNoProject,
                    FormatStr2("Die Projektdatei %1 ist keine gewöhnliche Datei, sondern %2.", request.project,
                               FileTypeName(static_cast<unsigned>(info.st_mode & S_IFMT))));

    CString failure;
    bool outOfMemory = false;
    if (!theApp.OpenDocumentFile(request.project, &failure, &outOfMemory))
        return Fail(err, outOfMemory ? kUnattendedOutOfMemory : kUnattendedNoProject, failure);
    CTreeDocument* document = GetFirstTreeDocument();
    auto* project = document ? DynamicDownCast<CProjekt>(document->GetRootEntry()) : nullptr;
    if (!project)
        return Fail(err, kUnattendedNoProject,
                    FormatStr1("Die Projektdatei %1 enthält kein Projekt.", request.project));

    if (request.source.IsEmpty())
        return Fail(err, kUnattendedNoSource, "Es wurde keine Quelldatei angegeben (Schalter -s).");
    if (IsMissing(request.source))
        return Fail(err, kUnattendedNoSource, SourceNotFound(request.source));

    // Only the tables directly below the project take part; those in folders do not.
    auto* table = FirstOf<CAsciiTable>(project->GetInputTables());
    if (!table)
        return Fail(
            err, kUnattendedNoTables,
            FormatStr1("Das Projekt %1 enthält direkt unter dem Projekt keine Eingabetabelle.", request.project));
    auto* exportTable = FirstOf<CAsciiExportTable>(project->GetExportTables());
    if (!exportTable)
        return Fail(
            err, kUnattendedNoTables,
            FormatStr1("Das Projekt %1 enthält direkt unter dem Projekt keine Exporttabelle.", request.project));

    // The project file itself stays as it is: the changed names are never saved.
    table->SetFilename(request.source);
    // A source that is there but cannot be read fails the run here, even where no column reads it.
    if (const TableReadFailure failure = table->ReadContent())
        return Fail(err, failure.osError == ENOMEM ? kUnattendedOutOfMemory : kUnattendedNoSource,
                    CTableReadError(request.source, failure).GetErrorText());
    // Every other input table that names a file must give its cells (a new table has no file yet), whatever the
    // columns read: the run asks the conversion's source index, before it looks at the destination, and says so in
    // the words the window's conversion uses.
    try
    {
        CSourceIndex inputs;
        inputs.Build(project);
    }
    catch (const CTableReadError& e)
    {
        return Fail(err, e.m_lOsError == ENOMEM ? kUnattendedOutOfMemory : kUnattendedNoSource, e.GetErrorText());
    }
    if (!request.destination.IsEmpty())
        exportTable->SetFilename(request.destination);
    const CFilename output = exportTable->GetOutputFilename();
    if (output.IsEmpty())
        return Fail(err, kUnattendedNotWritten,
                    FormatStr1("Die Exporttabelle des Projekts %1 hat keinen Dateinamen, und es wurde keine "
                               "Zieldatei angegeben.",
                               request.project));
    try
    {
        exportTable->WriteExportFile();
    }
    catch (const CTableReadError& e)
    {
        // An input file that went or broke since the check above.
        return Fail(err, e.m_lOsError == ENOMEM ? kUnattendedOutOfMemory : kUnattendedNoSource, e.GetErrorText());
    }
    catch (const CMemoryException&)
    {
        return Fail(
            err, kUnattendedOutOfMemory,
            FormatStr1("Die Zieldatei %1 konnte nicht geschrieben werden: Der Arbeitsspeicher reicht nicht aus.",
                       output));
    }
    catch (const std::exception& e)
    {
        CString reason = WriteFailureText(e);
        if (reason.IsEmpty())
            reason = "unbekannter Fehler";
        return Fail(err, kUnattendedNotWritten,
                    FormatStr2("Die Zieldatei %1 konnte nicht geschrieben werden: %2", output, reason));
    }
    if (!output.Exists())
        return Fail(err, kUnattendedNotWritten, FormatStr1("Die Zieldatei %1 wurde nicht geschrieben.", output));

    out << request.source.GetString() << "->" << request.destination.GetString() << '\n';
    out.flush();
    return kUnattendedOk;
}
}  // namespace

int RunUnattendedConversion(const UnattendedRequest& request, std::ostream& out, std::ostream& err)
{
    // Whatever step runs out of memory, the run ends with a sentence rather than an abort; the destination is
    // only ever replaced by a complete file, so it stays as it was.
    try
    {
        return RunConversion(request, out, err);
    }
    catch (const std::bad_alloc&)
    {
        const CString& file = request.source.IsEmpty() ? request.project : request.source;
        return Fail(err, kUnattendedOutOfMemory,
                    FormatStr1("Für die Umwandlung von %1 reicht der Arbeitsspeicher nicht aus.", file));
    }
}
