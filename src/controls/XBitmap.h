#pragma once
// CXBitmap: a Windows bitmap file (.bmp) read into a bitmap, with a palette made from the file's colour
// table when it has at most 256 colours.

#include <wx/bitmap.h>
#include <wx/palette.h>

#include "platform/Object.h"
#include "platform/String.h"

class CXBitmap : public CObject
{
public:
    // Loads the file; on failure bitmap and palette stay empty.
    explicit CXBitmap(const CString& fileName);

    // Reads the file into the bitmap and, when one is given, the palette. FALSE for a missing or unreadable
    // file, a file that is no bitmap, or a file shorter than its headers and colour table; the outputs are
    // then left empty.
    static BOOL LoadBmpFile(const CString& fileName, wxBitmap& bitmap, wxPalette* palette);

    const wxBitmap& GetBitmap() const { return m_bitmap; }
    const wxPalette& GetPalette() const { return m_palette; }

private:
    wxBitmap m_bitmap;
    wxPalette m_palette;
};
