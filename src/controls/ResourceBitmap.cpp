/*
 * Loads the bitmap registered under an id; the palette stays default-constructed.
 */
#include "controls/ResourceBitmap.h"

#include "controls/ResourceBitmaps.h"

CResourceBitmap::CResourceBitmap(UINT resourceId)
{
    LoadFromResource(resourceId);
}

void CResourceBitmap::LoadFromResource(UINT resourceId)
{
    m_bitmap = LoadResourceBitmap(resourceId);
}
