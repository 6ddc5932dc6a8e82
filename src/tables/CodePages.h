#pragma once
// CCodePages: the code pages that input and export tables may be written in, in the order the choice boxes
// show them: the default code page of files first, UTF-8 second, a divider that stands for the default code
// page third, then the others. Only code pages this machine can convert get a row.

#include <functional>
#include <memory>
#include <vector>

#include "platform/String.h"
#include "tables/CodePage.h"

class CCodePages
{
public:
    // Builds the full table.
    CCodePages();
    // An empty table (tests).
    explicit CCodePages(std::nullptr_t) {}
    CCodePages(const CCodePages&) = delete;
    CCodePages& operator=(const CCodePages&) = delete;
    virtual ~CCodePages() = default;

    // FALSE out of range; the row is deleted when asked, otherwise handed to nobody (the caller keeps it).
    virtual BOOL RemoveAt(int index, BOOL deleteIt);
    virtual BOOL Remove(CCodePage* row, BOOL deleteIt);
    // The count is read again after every call.
    virtual void ForEach(const std::function<void(CCodePage*)>& action);

    // Adds a row unless the machine cannot convert the code page; see the order above.
    void AddCodePage(const CString& name, int number);
    // Position of the first row with the number; -1 when none.
    int IndexOf(int number) const;
    // The number of the row; the default code page of files out of range.
    int CodePageAt(int position) const;
    // The number of the first row of exactly that name; the default code page of files when none.
    int CodePageByName(const CString& name) const;
    // Appends the names of all rows in display order.
    void GetNames(CStringArray& names) const;
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Null out of range.
    CCodePage* GetAt(int position) const;

    // The test of whether a code page gets a row; tests replace it.
    std::function<bool(int)> isKnown;
    // The default code page of files as this table sees it; tests replace it.
    std::function<int()> defaultCodePage;

private:
    int DefaultCodePage() const;
    void Insert(int position, std::unique_ptr<CCodePage> row);

    std::vector<std::unique_ptr<CCodePage>> m_rows;
};

// The one table of the program, built on first use.
CCodePages& GetCodePages();
