#pragma once
// CTreeEntryNotify: a listener for entry events: a handler called with the entry and an int value, and a
// cookie.

#include <functional>

#include "platform/Object.h"

class CTreeEntry;

class CTreeEntryNotify : public CObject
{
public:
    using Handler = std::function<void(CTreeEntry*, int)>;

    CTreeEntryNotify(Handler handler, INT_PTR cookie) : m_handler(std::move(handler)), m_nCookie(cookie) {}

    virtual Handler GetHandler() const { return m_handler; }
    virtual void SetHandler(Handler handler) { m_handler = std::move(handler); }
    virtual INT_PTR GetCookie() const { return m_nCookie; }
    virtual void SetCookie(INT_PTR cookie) { m_nCookie = cookie; }

private:
    Handler m_handler;
    INT_PTR m_nCookie;
};
