#pragma once
// CResourceBitmap: holds the program's bitmap resource of an id, with an empty palette.

#include <wx/bitmap.h>
#include <wx/palette.h>

#include "platform/Object.h"
#include "platform/Types.h"

class CResourceBitmap : public CObject
{
public:
    explicit CResourceBitmap(UINT resourceId);

    // Loads the bitmap of the id; a missing resource leaves the bitmap empty.
    void LoadFromResource(UINT resourceId);
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    const wxPalette& GetPalette() const { return m_palette; }

private:
    wxBitmap m_bitmap;
    wxPalette m_palette;
};
