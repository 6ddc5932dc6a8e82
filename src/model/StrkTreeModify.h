/*
 * A downward visitor that carries one integer, 0 by default, set through the constructor or
 * SetValue.
 */
#pragma once
// A structure change with one value.

#include "model/Spider.h"

class CStrkTreeModify : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CStrkTreeModify(int value = 0) : m_nValue(value) {}

    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }

private:
    int m_nValue;
};
