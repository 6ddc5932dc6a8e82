#pragma once
// CJsonArray: a JSON array.

#include <memory>
#include <vector>

#include "script/json/Json_Class.h"

class CJsonArray : public CJson_Class
{
public:
    CJsonArray();
    ~CJsonArray() override;

    int GetType() const override { return 3; }
    CJsonArray* GetArray() const override;

    int GetCount() const { return static_cast<int>(m_elements.size()); }
    // The element at the index, or null outside 0 to count - 1.
    CJson* GetAt(int index) const;
    void Add(std::unique_ptr<CJson> element);

private:
    std::vector<std::unique_ptr<CJson>> m_elements;
};
