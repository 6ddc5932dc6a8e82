#pragma once
// CSourceIndex: where the output columns of one conversion find their values. Asking the whole project for
// every column (a CSourceValues sent through the tree) costs a walk over every entry per column, so a file of
// thousands of columns took a time that grew with the square of its width. The index is sent through the
// project once, when the first column asks; every entry that answers CSourceValues answers it too, entering
// each reference it knows with the values it names ("Table.Column" and "#n" for an input table). A column's
// lookup is then one hash lookup.
//
// The answer is the one the walk gives: every matching column of every source, sources in the order of the
// walk, the columns of a table from left to right.
//
// An input table whose file is named but not there has no values, and a conversion that took its columns as empty
// would replace a good output with one that lacks them. Its references are entered as missing; a lookup that
// names one keeps that table's file, and the conversion asks for it before it writes anything.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Spider.h"
#include "tables/SourceValues.h"
#include "tables/TextCells.h"

class CTreeEntry;

class CSourceIndex : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    // Appends to values what its reference names in the project of the asking entry. The project is walked on
    // the first call only; an entry outside any document finds nothing, as the walk does.
    void Gather(CTreeEntry* asking, CSourceValues& values);

    // The sources' answer while the index is sent through the project: the reference names these values.
    void Add(const CString& reference, const std::shared_ptr<const CTextCells>& cells, int column, int firstRow,
             int rowCount);
    // The answer of a source whose file is not there: the reference names that file.
    void AddMissing(const CString& reference, const CString& file);
    // The file of the first missing source that a lookup named; empty when every source looked up was there.
    const CString& GetMissingSourceRead() const { return m_missingSourceRead; }

private:
    std::unordered_map<std::string, std::vector<CSourceValues::Run>> m_runs;
    std::unordered_map<std::string, CString> m_missing;
    CString m_missingSourceRead;
    bool m_bBuilt = false;
};
