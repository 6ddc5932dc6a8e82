#pragma once
// CDocumentNotify: a listener for document events: a handler called with the document, and a cookie.

#include <functional>

#include "platform/Object.h"

class CTreeDocument;

class CDocumentNotify : public CObject
{
public:
    using Handler = std::function<void(CTreeDocument*)>;

    CDocumentNotify(Handler handler, INT_PTR cookie) : m_handler(std::move(handler)), m_nCookie(cookie) {}

    virtual Handler GetHandler() const { return m_handler; }
    virtual void SetHandler(Handler handler) { m_handler = std::move(handler); }
    virtual INT_PTR GetCookie() const { return m_nCookie; }
    virtual void SetCookie(INT_PTR cookie) { m_nCookie = cookie; }

private:
    Handler m_handler;
    INT_PTR m_nCookie;
};
