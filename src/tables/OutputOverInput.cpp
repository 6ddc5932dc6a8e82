/*
 * Refuses an output path that names the project file or the file of one of the project's input
 * tables, comparing paths as files through std::filesystem::equivalent, and words the refusal in
 * German. The project file is checked first, then each table a CGetAsciiTables collects from the
 * export table, in that order; the first match throws and nothing after it is checked.
 */
#include "tables/OutputOverInput.h"

#include <filesystem>
#include <system_error>

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "tables/AsciiTable.h"
#include "tables/GetAsciiTables.h"

IMPLEMENT_DYNAMIC(COutputOverInputError, CFileException)

namespace
{
// The same file, however the two paths name it; false when either is empty or names nothing.
bool SameFile(const CString& a, const CString& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    // The error_code overload does not throw: a path that is missing or unreadable yields false,
    // so a not yet written output passes.
    std::error_code error;
    return std::filesystem::equivalent(a.str(), b.str(), error);
}
}  // namespace

BOOL COutputOverInputError::GetErrorMessage(CString& message) const
{
    CString what = "die Projektdatei";
    // The table's name is used when known; an empty name falls back to the general phrase.
    if (m_input == Input::TableFile)
        what = m_tableName.IsEmpty() ? CString("die Datei einer Eingabetabelle")
                                     : "die Datei der Eingabetabelle " + m_tableName;
    message = m_strFileName + " ist " + what + " und wird nicht durch die Ausgabe ersetzt.";
    return TRUE;
}

void RefuseOutputOverInput(CTreeEntry& exportTable, const CString& output)
{
    // Without a document only the input tables are compared.
    if (CTreeDocument* document = exportTable.GetDocument(); document && SameFile(output, document->GetPathName()))
        throw COutputOverInputError(output, COutputOverInputError::Input::ProjectFile);
    CGetAsciiTables tables;
    exportTable.SendToAll(&tables);
    for (int i = 0; i < tables.GetCount(); ++i)
    {
        const CAsciiTable* table = tables.GetAt(i);
        if (SameFile(output, CString(table->GetFilename())))
            throw COutputOverInputError(output, COutputOverInputError::Input::TableFile, table->GetName());
    }
}
