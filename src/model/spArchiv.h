#pragma once
// An archive request with one value.

#include "model/Spider.h"

class CspArchiv : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CspArchiv(int value = 0) : m_nValue(value) {}

    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    virtual BOOL Execute() { return TRUE; }

private:
    int m_nValue;
};
