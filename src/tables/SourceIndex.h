#pragma once
// CSourceIndex: where the output columns of one conversion find their values. Asking the whole project for
// every column (a CSourceValues sent through the tree) costs a walk over every entry per column, so a file of
// thousands of columns took a time that grew with the square of its width. The index is sent through the
// project once, when it is built; every entry that answers CSourceValues answers it too, entering each reference
// it knows with the values it names ("Table.Column" and "#n" for an input table). A column's lookup is then one
// hash lookup.
//
// The answer is the one the walk gives: every matching column of every source, sources in the order of the
// walk, the columns of a table from left to right.
//
// Building the index is where the program decides whether the project's inputs can be converted at all. An input
// table that names a file which gives no cells, because nothing stands at its path or because it cannot be read,
// fails the build, whatever the columns read: a conversion that took its columns as empty would replace a good
// output with one that lacks them, and one column read by position ("#0") takes values from every table. A table
// without a file name yet is an empty table and no failure. The window's conversion and its previews, which
// gather what the conversion gathers, and the unattended run all build an index and take this answer.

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
    // Sends the index through the project of the asking entry, unless it is built already. Throws the
    // CTableReadError of the first input table in the walk whose named file gives no cells; the index is then
    // not built, and the next call tries again. An entry outside any document finds nothing, as the walk does.
    void Build(CTreeEntry* asking);
    // Appends to values what its reference names in the project of the asking entry, after building the index
    // (and failing as Build does) on the first call.
    void Gather(CTreeEntry* asking, CSourceValues& values);

    // The sources' answer while the index is sent through the project: the reference names these values.
    void Add(const CString& reference, const std::shared_ptr<const CTextCells>& cells, int column, int firstRow,
             int rowCount);

private:
    std::unordered_map<std::string, std::vector<CSourceValues::Run>> m_runs;
    bool m_bBuilt = false;
};
