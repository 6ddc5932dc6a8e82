#pragma once
// COToTop: a request that runs a callable on every entry on its way up; FALSE from the callable stops it.

#include <functional>

#include "model/ToTop.h"

class COToTop : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    using Callable = std::function<BOOL(CTreeEntry*)>;

    explicit COToTop(Callable callable) : m_callable(std::move(callable)) {}

    BOOL Call(CTreeEntry* entry) const { return m_callable(entry); }
    const Callable& GetCallable() const { return m_callable; }
    void SetCallable(Callable callable) { m_callable = std::move(callable); }
    std::optional<BOOL> VisitEntry(CTreeEntry* entry) override
    {
        return Call(entry) ? std::nullopt : std::optional<BOOL>(FALSE);
    }

private:
    Callable m_callable;
};
