#pragma once
// COSpider: a visitor that runs a callable on every entry it meets; FALSE from the callable keeps it out of
// that entry's children.

#include <functional>

#include "model/Spider.h"

class COSpider : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    using Callable = std::function<BOOL(CTreeEntry*)>;

    explicit COSpider(Callable callable) : m_callable(std::move(callable)) {}

    BOOL Call(CTreeEntry* entry) const { return m_callable(entry); }
    const Callable& GetCallable() const { return m_callable; }
    void SetCallable(Callable callable) { m_callable = std::move(callable); }
    BOOL VisitEntryFirst(CTreeEntry* entry) override { return Call(entry); }

private:
    Callable m_callable;
};

// Runs the callable on every descendant of the entry (not on the entry itself); a descendant for which it
// returns FALSE is not descended into. Nothing for null.
void ForEachDescendant(CTreeEntry* entry, const COSpider::Callable& callable);
