#pragma once
// CVergleichFaktor: a factor of a condition; the body does the work.

#include <memory>

#include "script/core/Sprachelement.h"

class CVergleichFaktor_Class;

class CVergleichFaktor : public CSprachelement
{
public:
    CVergleichFaktor();
    explicit CVergleichFaktor(std::unique_ptr<CVergleichFaktor_Class> body);
    ~CVergleichFaktor() override;

    virtual bool Evaluate(void* context) const;

private:
    std::unique_ptr<CVergleichFaktor_Class> m_body;
};
