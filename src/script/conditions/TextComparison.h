#pragma once
// TextComparison: the comparisons of two string expressions, made on their normalised texts.

#include <memory>

#include "platform/String.h"
#include "script/conditions/VergleichFaktor_Class.h"

class CStringAusdruck;

class TextComparison : public CVergleichFaktor_Class
{
public:
    TextComparison(std::unique_ptr<CStringAusdruck> left, std::unique_ptr<CStringAusdruck> right);
    ~TextComparison() override;

    bool Evaluate(void* context) const override;

    // The text upper-cased and without whitespace at both ends: comparisons ignore case and surrounding blanks.
    static CString Normalised(CString text);

protected:
    virtual bool Compare(const CString& left, const CString& right) const = 0;

private:
    std::unique_ptr<CStringAusdruck> m_left;
    std::unique_ptr<CStringAusdruck> m_right;
};
