/*
 * Registers the class for archive reading and writing, schema 1.
 */
#include "model/CollectTreeReference.h"

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCollectTreeReference, CObject, 1)
