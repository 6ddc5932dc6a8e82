#pragma once
// A user's time stamp: one integer value with a class version.

#include "platform/Object.h"

class CUserTimeStamp : public CObject
{
    DECLARE_SERIAL(CUserTimeStamp)

public:
    CUserTimeStamp() = default;
    CUserTimeStamp(const CUserTimeStamp& other);
    CUserTimeStamp& operator=(const CUserTimeStamp& other);
    bool operator==(const CUserTimeStamp& other) const;

    void Serialize(CArchive& ar) override;

    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    // Value 0, current version 1.
    virtual void Reset();
    virtual CUserTimeStamp* Clone() const;

private:
    int m_nValue = 0;
    int m_nCurrentVersion = 1;
    int m_nStoreVersion = 1;
};
