#pragma once
// CCompareParameter: what CompareListItems needs to sort a list by the texts of one column.

#include "platform/Object.h"

class wxListCtrl;

class CCompareParameter : public CObject
{
public:
    CCompareParameter(wxListCtrl* list, int column) : m_list(list), m_column(column) {}

    // The list to sort; not owned.
    virtual wxListCtrl* GetList() const { return m_list; }
    virtual void SetList(wxListCtrl* list) { m_list = list; }
    virtual int GetColumn() const { return m_column; }
    virtual void SetColumn(int column) { m_column = column; }

private:
    wxListCtrl* m_list;
    int m_column;
};
