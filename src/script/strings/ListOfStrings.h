#pragma once
// CListOfStrings: the list of string expressions that the IN condition compares with.

#include <memory>
#include <vector>

#include "script/core/Sprachelement.h"

class CStringAusdruck;

class CListOfStrings : public CSprachelement
{
public:
    CListOfStrings();
    ~CListOfStrings() override;

    void Add(std::unique_ptr<CStringAusdruck> expression);
    int GetCount() const { return static_cast<int>(m_expressions.size()); }
    const CStringAusdruck& GetAt(int index) const { return *m_expressions[static_cast<std::size_t>(index)]; }

private:
    std::vector<std::unique_ptr<CStringAusdruck>> m_expressions;
};
