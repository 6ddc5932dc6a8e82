#pragma once
// Opens an HTML element in a target text: the constructor appends the opening tag. Nothing is written when the
// object goes away; the caller closes the element.

#include "platform/Object.h"
#include "platform/String.h"

class CHtmlArea : public CObject
{
public:
    // The target is not owned and must outlive the object.
    CHtmlArea(CString* target, const CString& tag, const CString& attributes);
    ~CHtmlArea() override = default;

    virtual CString* GetTarget() const { return m_target; }
    virtual void SetTarget(CString* target) { m_target = target; }
    virtual CString GetTag() const { return m_tag; }
    virtual void SetTag(const CString& tag) { m_tag = tag; }

private:
    CString* m_target;
    CString m_tag;
};

// "<tag>" or "<tag attributes>".
CString HtmlOpeningTag(const CString& tag, const CString& attributes);
// "</tag>".
CString HtmlClosingTag(const CString& tag);
