/*
 * Registers runtime class information and returns the stored source position.
 */
#include "script/core/Sprachelement.h"

IMPLEMENT_DYNAMIC(CSprachelement, CObject)

void CSprachelement::EmptyHook() {}

int CSprachelement::GetSourcePosition() const
{
    return m_sourcePosition;
}
