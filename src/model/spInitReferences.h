#pragma once
// Resolves the references between entries by name: in pass 0 the referenced entries (form layouts, web
// users) enter themselves into the indexes, in pass 1 the referring entries look their names up there.

#include "foundation/containers/IndexArray.h"
#include "model/Spider.h"

class CFormularlayout;
class CTreeEntry;
class CWebUser;

class CspInitReferences : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CspInitReferences() = default;

    virtual CIndexArray<CFormularlayout>& GetFormLayouts() { return m_formLayouts; }
    virtual CIndexArray<CWebUser>& GetWebUsers() { return m_webUsers; }
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    virtual int GetPass() const { return m_nPass; }
    virtual void SetPass(int pass) { m_nPass = pass; }

    // Both passes through the whole main document of the entry; nothing without one.
    static void RunOnDocument(CTreeEntry* entry);

private:
    CIndexArray<CFormularlayout> m_formLayouts;
    CIndexArray<CWebUser> m_webUsers;
    int m_nValue = 0;
    int m_nPass = 0;
};
