/*
 * Only a version number is serialized. On loading, it is kept only when it equals 1 and
 * theNoUpdateFlag is set.
 */
#include "shell/AssAktion.h"

#include "foundation/desktop/ShellServices.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CAssAktion, CObject, 1)

void CAssAktion::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nStoreVersion;
        return;
    }
    int version = 0;
    ar >> version;
    if (version == 1 && theNoUpdateFlag)
        m_nStoreVersion = version;
}
