#pragma once
// CSprachelement: base of every element a parser builds (expression nodes, script statements and objects,
// JSON values). It remembers where in the source text the element began, before the whitespace in front of it.
// Derived elements own the elements below them and delete them in their destructors.

#include "platform/Object.h"

class CSprachelement : public CObject
{
    DECLARE_DYNAMIC(CSprachelement)

public:
    CSprachelement() = default;
    ~CSprachelement() override = default;

    virtual void EmptyHook();
    virtual int GetSourcePosition() const;
    void SetSourcePosition(int position) { m_sourcePosition = position; }

private:
    int m_sourcePosition = 0;
};
