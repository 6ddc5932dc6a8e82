#pragma once
// The project tree's expand command, with the tree control.

#include "model/Spider.h"

class ITreeControl;

class CExpandTreeEntry : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CExpandTreeEntry(ITreeControl* value = nullptr) : m_pValue(value) {}

    virtual ITreeControl* GetValue() const { return m_pValue; }
    virtual void SetValue(ITreeControl* value) { m_pValue = value; }

private:
    ITreeControl* m_pValue;
};
