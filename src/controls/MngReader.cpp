/*
 * Decodes the first frame of an MNG or JNG block in memory into a wxImage with alpha, using
 * libmng. A Source on ReadMng's stack is the state shared with every callback through the handle's
 * user data. ReadData feeds the caller's bytes from its cursor, ProcessHeader sizes a zeroed RGBA
 * canvas, and CanvasLine hands out its rows. Refresh, timing and streams do nothing, and errors
 * are refused. ReadMng then splits the canvas into the image's RGB and alpha planes, and
 * ReadMngFile loads a whole file into memory first.
 */
#include "controls/MngReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <libmng.h>

namespace
{
// IsMng compares these against the first bytes of the block; the JNG signature is accepted on its
// own.
const unsigned char kMngSignature[] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
const unsigned char kJngSignature[] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Pictures beyond this side length are refused before the canvas is allocated.
const mng_uint32 kMaxSide = 16384;

// Lives on ReadMng's stack, so the handle must be cleaned up before ReadMng returns.
struct Source
{
    const unsigned char* data = nullptr;
    size_t size = 0;
    // Never exceeds size, since ReadData advances it by at most the remaining bytes.
    size_t pos = 0;
    mng_uint32 width = 0;
    mng_uint32 height = 0;
    // Width times 4 bytes per row, allocated in ProcessHeader; a 16384 by 16384 picture takes 1
    // GiB.
    std::vector<unsigned char> canvas;  // RGBA rows
};

Source& SourceOf(mng_handle handle)
{
    return *static_cast<Source*>(mng_get_userdata(handle));
}

// The library expects its memory cleared.
mng_ptr MNG_DECL Alloc(mng_size_t size)
{
    return std::calloc(1, size);
}

void MNG_DECL Free(mng_ptr ptr, mng_size_t)
{
    std::free(ptr);
}

mng_bool MNG_DECL OpenStream(mng_handle)
{
    return MNG_TRUE;
}

mng_bool MNG_DECL CloseStream(mng_handle)
{
    return MNG_TRUE;
}

// Example: size 100, pos 90 and a request for 32 bytes copies 10. At the end it reports 0 bytes
// read, still with MNG_TRUE.
mng_bool MNG_DECL ReadData(mng_handle handle, mng_ptr buffer, mng_uint32 length, mng_uint32p read)
{
    Source& src = SourceOf(handle);
    const size_t n = std::min<size_t>(length, src.size - src.pos);
    std::memcpy(buffer, src.data + src.pos, n);
    src.pos += n;
    *read = static_cast<mng_uint32>(n);
    return MNG_TRUE;
}

// Zero or oversized sides abort the decode before any allocation. The canvas starts zeroed, so
// pixels never drawn stay fully transparent.
mng_bool MNG_DECL ProcessHeader(mng_handle handle, mng_uint32 width, mng_uint32 height)
{
    Source& src = SourceOf(handle);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return MNG_FALSE;
    src.width = width;
    src.height = height;
    src.canvas.assign(static_cast<size_t>(width) * height * 4, 0);
    return mng_set_canvasstyle(handle, MNG_CANVAS_RGBA8) == MNG_NOERROR ? MNG_TRUE : MNG_FALSE;
}

mng_ptr MNG_DECL CanvasLine(mng_handle handle, mng_uint32 line)
{
    Source& src = SourceOf(handle);
    if (line >= src.height)
        return nullptr;
    return src.canvas.data() + static_cast<size_t>(line) * src.width * 4;
}

// Nothing is shown on screen; the canvas is read only after decoding stops.
mng_bool MNG_DECL Refresh(mng_handle, mng_uint32, mng_uint32, mng_uint32, mng_uint32)
{
    return MNG_TRUE;
}

mng_uint32 MNG_DECL TickCount(mng_handle)
{
    return 0;
}

// Asking for a timer ends the first frame: reading stops there.
mng_bool MNG_DECL SetTimer(mng_handle, mng_uint32)
{
    return MNG_TRUE;
}

mng_bool MNG_DECL Error(mng_handle, mng_int32, mng_int8, mng_chunkid, mng_uint32, mng_int32, mng_int32, mng_pchar)
{
    return MNG_FALSE;
}
}  // namespace

BOOL IsMng(const void* data, size_t size)
{
    if (!data || size < sizeof(kMngSignature))
        return FALSE;
    return std::memcmp(data, kMngSignature, sizeof(kMngSignature)) == 0 ||
           std::memcmp(data, kJngSignature, sizeof(kJngSignature)) == 0;
}

BOOL ReadMng(const void* data, size_t size, wxImage& image)
{
    // Cleared first, so every FALSE below leaves the image empty.
    image = wxImage();
    if (!IsMng(data, size))
        return FALSE;
    Source src;
    src.data = static_cast<const unsigned char*>(data);
    src.size = size;
    // &src becomes the user data that SourceOf reads back in every callback.
    mng_handle handle = mng_initialize(&src, Alloc, Free, MNG_NULL);
    if (!handle)
        return FALSE;
    mng_setcb_errorproc(handle, Error);
    mng_setcb_openstream(handle, OpenStream);
    mng_setcb_closestream(handle, CloseStream);
    mng_setcb_readdata(handle, ReadData);
    mng_setcb_processheader(handle, ProcessHeader);
    mng_setcb_getcanvasline(handle, CanvasLine);
    mng_setcb_refresh(handle, Refresh);
    mng_setcb_gettickcount(handle, TickCount);
    mng_setcb_settimer(handle, SetTimer);
    // MNG_NEEDTIMERWAIT counts as success below, because the first frame is complete by then.
    const mng_retcode rc = mng_readdisplay(handle);
    // Cleanup comes before the result check, so the handle is released on every path.
    mng_cleanup(&handle);
    // A width of 0 means ProcessHeader never ran, so there is no frame.
    if ((rc != MNG_NOERROR && rc != MNG_NEEDTIMERWAIT) || src.width == 0)
        return FALSE;

    // Left uncleared because the loop below writes every RGB and alpha byte.
    wxImage out(static_cast<int>(src.width), static_cast<int>(src.height), false);
    if (!out.IsOk())
        return FALSE;
    out.InitAlpha();
    unsigned char* rgb = out.GetData();
    unsigned char* alpha = out.GetAlpha();
    const size_t pixels = static_cast<size_t>(src.width) * src.height;
    for (size_t i = 0; i < pixels; ++i)
    {
        // Example: pixel 2 takes canvas bytes 8 to 10 as RGB bytes 6 to 8, and canvas byte 11 as
        // its alpha.
        std::memcpy(rgb + 3 * i, src.canvas.data() + 4 * i, 3);
        alpha[i] = src.canvas[4 * i + 3];
    }
    image = out;
    return TRUE;
}

BOOL ReadMngFile(const CString& path, wxImage& image)
{
    image = wxImage();
    // The whole file is read into memory. A file that cannot be opened gives FALSE with the image
    // empty.
    std::ifstream in(path.GetString(), std::ios::binary);
    if (!in)
        return FALSE;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadMng(bytes.data(), bytes.size(), image);
}
