/*
 * Registers CStringArray for serialization and routes Serialize through the archive's stream
 * operators in the archive's current direction.
 */
#include "platform/Archive.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 1)

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << *this;
    else
        ar >> *this;
}
