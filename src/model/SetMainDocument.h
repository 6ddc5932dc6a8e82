/*
 * A downward visitor that carries two integer values to the entries it reaches; both default to 0
 * and change only through the constructor or the setters, and entries recognise it by class id.
 */
#pragma once
// A main-document change with two values.

#include "model/Spider.h"

class CSetMainDocument : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CSetMainDocument(int firstValue = 0, int secondValue = 0) : m_nFirstValue(firstValue), m_nSecondValue(secondValue)
    {
    }

    virtual int GetFirstValue() const { return m_nFirstValue; }
    virtual void SetFirstValue(int value) { m_nFirstValue = value; }
    virtual int GetSecondValue() const { return m_nSecondValue; }
    virtual void SetSecondValue(int value) { m_nSecondValue = value; }

private:
    int m_nFirstValue;
    int m_nSecondValue;
};
