#pragma once
// CSetup_Bericht: the request a report preview sends up through its ancestors each time it is selected, carrying
// its emptied report and its title. An ancestor that answers fills the report through the report's operations;
// the preview then takes the report's text lines.

#include "model/ToTop.h"
#include "platform/String.h"

class CBericht;

class CSetup_Bericht : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    CSetup_Bericht() = default;

    virtual CBericht* GetBericht() const { return m_pBericht; }
    virtual void SetBericht(CBericht* report) { m_pBericht = report; }
    virtual CString GetTitel() const { return m_strTitel; }
    virtual void SetTitel(const CString& title) { m_strTitel = title; }

private:
    CBericht* m_pBericht = nullptr;
    CString m_strTitel;
};
