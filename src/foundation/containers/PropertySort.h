#pragma once
// An array of project-tree entries that sorts itself by the text of one named property, read as text,
// number, date, time or day of the year. Elements are read through IPropertySource; an element that does not
// implement it reads as an empty text. The array does not own its entries. Only the entries are stored (as an
// object array); the property name and the flags are not.

#include "platform/ObArray.h"
#include "platform/String.h"

class CPropertySort : public CObArray
{
    DECLARE_SERIAL(CPropertySort)

public:
    // The low four bits of the flags: how the two property texts are compared.
    enum Kind
    {
        kindText = 0,       // upper-cased, byte for byte
        kindNumber = 1,     // read with StrToDouble
        kindDate = 2,       // read as typed date input; an invalid date equals everything
        kindTime = 3,       // time of day in the user's form; empty texts equal each other
        kindDateTime = 4,   // date and time in the user's form
        kindDayOfYear = 5,  // only month and day of a typed date
        kindMask = 0xF
    };
    // Sorts in descending order.
    static constexpr int kReverse = 0x1000;

    CPropertySort() = default;
    // Reads the source's entries as new objects; property name and flags stay this array's.
    CPropertySort(const CPropertySort& other);
    CPropertySort& operator=(const CPropertySort& other);
    // Equal when both write the same bytes into a partial archive.
    bool operator==(const CPropertySort& other) const;
    bool operator!=(const CPropertySort& other) const { return !(*this == other); }

    virtual CString GetProperty() const { return m_strProperty; }
    virtual void SetProperty(const CString& name) { m_strProperty = name; }
    virtual int GetFlags() const { return m_nFlags; }
    virtual void SetFlags(int flags) { m_nFlags = flags; }
    // Sorts count entries from start; a count of 0 or less does nothing.
    virtual void SortRange(int start, int count);
    // Property name empty, flags 0.
    virtual void Reset();
    // A new array of copies of the entries, written without their children; name and flags are the defaults.
    // The caller owns the array and the copies.
    virtual CPropertySort* Clone() const;

    void Sort();
    // Below 0 when a goes before b, 0 when they are equal, above 0 when a goes after b.
    int Compare(const CObject* a, const CObject* b) const;

private:
    CString m_strProperty;
    int m_nFlags = 0;
};

// Reads a property sort that the archive's object writer stored.
void ReadPropertySort(CArchive& ar, CPropertySort*& sort);
