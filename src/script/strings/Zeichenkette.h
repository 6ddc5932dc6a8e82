#pragma once
// CZeichenkette: the plain text of the page script; the body does the work.

#include <memory>

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class CZeichenkette_Class;

class CZeichenkette : public CSprachelement
{
public:
    CZeichenkette();
    explicit CZeichenkette(std::unique_ptr<CZeichenkette_Class> body);
    ~CZeichenkette() override;

    virtual CString& Evaluate(CString& text, void* context) const;

private:
    std::unique_ptr<CZeichenkette_Class> m_body;
};
