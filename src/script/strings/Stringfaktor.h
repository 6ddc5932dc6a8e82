#pragma once
// CStringfaktor: one factor of a string expression; the body does the work.

#include <memory>

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class CStringfaktor_Class;

class CStringfaktor : public CSprachelement
{
public:
    CStringfaktor();
    explicit CStringfaktor(std::unique_ptr<CStringfaktor_Class> body);
    ~CStringfaktor() override;

    virtual CString& Evaluate(CString& text, void* context) const;

private:
    std::unique_ptr<CStringfaktor_Class> m_body;
};
