/*
 * Saves and loads a tutor's tips through the archive as a version number, the tip count, then each
 * tip as an object tagged with its class; a load whose version is not 1 leaves the tips untouched.
 */
#include "shell/Tutor.h"

#include "foundation/desktop/ShellServices.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CTutor, CObject, 1)

void CTutor::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nStoreVersion;
        ar.WriteCount(m_tips.size());
        for (const auto& tip : m_tips)
            ar.WriteObject(tip.get());
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1)
        return;
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    // The tips are read into a local list and moved in only at the end, so an exception while
    // reading leaves m_tips unchanged.
    TipList tips;
    const UINT_PTR count = ar.ReadCount();
    for (UINT_PTR i = 0; i < count; ++i)
        tips.emplace_back(static_cast<CAssTipp*>(ar.ReadObject(RUNTIME_CLASS(CAssTipp))));
    m_tips = std::move(tips);
}
