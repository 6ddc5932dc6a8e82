#pragma once
// CStringInListe: text IN [list]; true when the normalised text equals that of an element of the list.

#include <memory>

#include "script/conditions/VergleichFaktor_Class.h"

class CListOfStrings;
class CStringAusdruck;

class CStringInListe : public CVergleichFaktor_Class
{
public:
    CStringInListe(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CListOfStrings> list);
    ~CStringInListe() override;

    bool Evaluate(void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
    std::unique_ptr<CListOfStrings> m_list;
};
