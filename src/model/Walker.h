#pragma once
// CWalker: a visitor that can go both ways, sharing one "visited" flag between its downward side (active once
// visited) and its upward side (active until visited). It has no class id of its own.

#include "model/Spider.h"
#include "model/ToTop.h"

namespace walker_sides
{
// The downward side: active once it was visited on the way down.
class CDownSide : public CSpider
{
public:
    BOOL IsActive() const override { return VisitedFlag() != 0 ? TRUE : FALSE; }
    void OnVisit() override { VisitedFlag() = 1; }

protected:
    virtual int& VisitedFlag() = 0;
    virtual const int& VisitedFlag() const = 0;
};

// The upward side: active until it is visited on the way up.
class CUpSide : public CToTop
{
public:
    BOOL IsActive() const override { return VisitedFlag() == 0 ? TRUE : FALSE; }
    void OnVisit() override { VisitedFlag() = 0; }

protected:
    virtual int& VisitedFlag() = 0;
    virtual const int& VisitedFlag() const = 0;
};
}  // namespace walker_sides

class CWalker : public walker_sides::CDownSide, public walker_sides::CUpSide
{
public:
    virtual int GetVisited() const { return m_nVisited; }
    virtual void SetVisited(int visited) { m_nVisited = visited; }

    CSpider* Down() { return static_cast<walker_sides::CDownSide*>(this); }
    CToTop* Up() { return static_cast<walker_sides::CUpSide*>(this); }

    // The entry's AcceptToTop with the upward side when the entry is live, else FALSE.
    BOOL SendUp(CTreeEntry* entry);

protected:
    int& VisitedFlag() override { return m_nVisited; }
    const int& VisitedFlag() const override { return m_nVisited; }

private:
    int m_nVisited = 0;
};
