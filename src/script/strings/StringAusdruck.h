#pragma once
// CStringAusdruck: a string expression, string factors joined by "&". After joining, the placeholders
// "[DATE]", "[TIME]", "[DAY]", "[MONTH]", "[YEAR]", "[HOUR]" and "[MINUTE]" (upper case only) are filled in from
// the clock, so a placeholder that an inner function produces is filled in by the enclosing expression.

#include <memory>
#include <vector>

#include "platform/OleDateTime.h"
#include "platform/String.h"
#include "script/core/Sprachelement.h"

class CStringfaktor;

class CStringAusdruck : public CSprachelement
{
public:
    using Clock = COleDateTime (*)();

    CStringAusdruck();
    ~CStringAusdruck() override;

    // The number in decimal, "0" put in front until the text has at least width characters.
    virtual CString PadNumber(int number, int width) const;
    // Joins the factors' texts, then fills in the date and time placeholders.
    virtual CString& Evaluate(CString& text, void* context) const;

    void AddFactor(std::unique_ptr<CStringfaktor> factor);
    int GetFactorCount() const { return static_cast<int>(m_factors.size()); }

    // The clock the placeholders read; returns the one set before, so a test can put it back.
    static Clock SetClock(Clock clock);

private:
    CString FillPlaceholders(CString text) const;

    std::vector<std::unique_ptr<CStringfaktor>> m_factors;
};
