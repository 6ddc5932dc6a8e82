#pragma once
// CAssAktion: one action of an assistant tip. The base action has no content; its getters answer nothing.

#include "platform/Object.h"
#include "platform/String.h"

class CAssAktion : public CObject
{
    DECLARE_SERIAL(CAssAktion)

public:
    CAssAktion() = default;

    void Serialize(CArchive& ar) override;

    virtual int GetNumber() const { return 0; }
    // The row text in the assistant list.
    virtual CString GetText() const { return CString(); }
    virtual int GetSecondNumber() const { return 0; }
    virtual int GetThirdNumber() const { return 0; }
    virtual void Execute() {}

    int GetStoreVersion() const { return m_nStoreVersion; }

private:
    int m_nStoreVersion = 1;
};
