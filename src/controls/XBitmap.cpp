/*
 * Loads a .bmp file in two passes over the same bytes. First it reads the header fields itself to
 * bound the colour table and build a palette. Then it hands the bytes to wxImage's BMP decoder.
 * Both outputs are reset first and the palette is assigned only on success, so every FALSE return
 * leaves them empty.
 */
#include "controls/XBitmap.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
constexpr uint32_t BI_BITFIELDS = 3;

uint32_t Read16(const std::vector<unsigned char>& data, size_t at)
{
    // Little-endian, as all BMP header fields are stored.
    return data[at] | (data[at + 1] << 8);
}

uint32_t Read32(const std::vector<unsigned char>& data, size_t at)
{
    return data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) | (static_cast<uint32_t>(data[at + 3]) << 24);
}
}  // namespace

CXBitmap::CXBitmap(const CString& fileName)
{
    LoadBmpFile(fileName, m_bitmap, &m_palette);
}

BOOL CXBitmap::LoadBmpFile(const CString& fileName, wxBitmap& bitmap, wxPalette* palette)
{
    bitmap = wxBitmap();
    if (palette)
        *palette = wxPalette();
    std::ifstream file(fileName.GetString(), std::ios::binary);
    if (!file)
        return FALSE;
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The file must hold both headers (14 + 40 bytes) and begin with the BMP signature.
    if (data.size() < FileHeaderSize + InfoHeaderSize || Read16(data, 0) != 0x4D42)
        return FALSE;
    const size_t info = FileHeaderSize;
    // Offsets within BITMAPINFOHEADER: biBitCount at 14, biCompression at 16 and biClrUsed at 32.
    const uint32_t bitCount = Read16(data, info + 14);
    const uint32_t compression = Read32(data, info + 16);
    const uint32_t usedColors = Read32(data, info + 32);
    // For example, 8 bits with biClrUsed 0 gives 256 colours. A count of 63 bits or more gives 0,
    // which keeps the shift from overflowing.
    const uint64_t colors = usedColors != 0 ? usedColors : (bitCount < 63 ? uint64_t{1} << bitCount : 0);
    // Above 8 bits the table holds only biClrUsed entries, plus three masks for BI_BITFIELDS.
    const uint64_t tableEntries = bitCount <= 8 ? colors : usedColors + (compression == BI_BITFIELDS ? 3 : 0);
    // The colour table must lie inside the file: a broken count never reads past the end.
    if (tableEntries > (data.size() - info - InfoHeaderSize) / 4)
        return FALSE;

    wxPalette table;
    if (palette && bitCount <= 8 && colors <= 256)
    {
        std::vector<unsigned char> red(colors), green(colors), blue(colors);
        for (size_t i = 0; i < colors; ++i)
        {
            const size_t at = info + InfoHeaderSize + 4 * i;
            // Table entries are stored as blue, green, red, then a reserved byte.
            blue[i] = data[at];
            green[i] = data[at + 1];
            red[i] = data[at + 2];
        }
        if (colors > 0 && !table.Create(static_cast<int>(colors), red.data(), green.data(), blue.data()))
            return FALSE;
    }

    wxMemoryInputStream stream(data.data(), data.size());
    wxImage image;
    {
        wxLogNull quiet;  // a broken file is answered with FALSE, not a log window
        if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP))
            return FALSE;
    }
    bitmap = wxBitmap(image);
    if (!bitmap.IsOk())
    {
        bitmap = wxBitmap();
        return FALSE;
    }
    if (palette)
        *palette = table;
    return TRUE;
}
