/*
 * Decodes JPEG-2000 from memory through OpenJPEG and turns the result into a wxImage. The block
 * reaches the decoder through read, skip and seek callbacks over a MemorySource cursor. Decoder
 * frees the codec, the stream and the image on every return path. ToWxImage converts the
 * components it uses to 8-bit grey or RGB, with alpha where present, and checks the size against
 * kMaxSide again.
 */
#include "controls/Jpeg2000Reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <openjpeg.h>

namespace
{
const unsigned char kJp2Signature[] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A};
const unsigned char kCodestreamStart[] = {0xFF, 0x4F, 0xFF, 0x51};

// Pictures beyond this side length are refused before anything is allocated for them.
const OPJ_UINT32 kMaxSide = 65535;

// A read cursor over the caller's block; pos runs from 0 to size.
struct MemorySource
{
    const unsigned char* data;
    size_t size;
    size_t pos;
};

OPJ_SIZE_T ReadBlock(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* src = static_cast<MemorySource*>(user);
    // At the end, (OPJ_SIZE_T)-1 tells OpenJPEG there is no more data. For example, with size 100
    // and pos 90, a count of 64 copies 10 bytes, and the next call returns here.
    if (src->pos >= src->size)
        return static_cast<OPJ_SIZE_T>(-1);
    const size_t n = std::min<size_t>(count, src->size - src->pos);
    std::memcpy(buffer, src->data + src->pos, n);
    src->pos += n;
    return n;
}

OPJ_OFF_T SkipBlock(OPJ_OFF_T count, void* user)
{
    auto* src = static_cast<MemorySource*>(user);
    if (count < 0)
    {
        // A backward skip stops at the start and reports the distance it actually moved: from pos
        // 10, a count of -30 moves back 10 and returns -10.
        const size_t back = std::min<size_t>(static_cast<size_t>(-count), src->pos);
        src->pos -= back;
        return -static_cast<OPJ_OFF_T>(back);
    }
    // A forward skip stops at the end in the same way.
    const size_t n = std::min<size_t>(static_cast<size_t>(count), src->size - std::min(src->pos, src->size));
    src->pos += n;
    return static_cast<OPJ_OFF_T>(n);
}

OPJ_BOOL SeekBlock(OPJ_OFF_T pos, void* user)
{
    auto* src = static_cast<MemorySource*>(user);
    // Seeking to exactly size, the end, is allowed; any position past it fails.
    if (pos < 0 || static_cast<size_t>(pos) > src->size)
        return OPJ_FALSE;
    src->pos = static_cast<size_t>(pos);
    return OPJ_TRUE;
}

// Throws away OpenJPEG's messages; failures still show up as FALSE returns.
void Quiet(const char*, void*) {}

// Owns the three OpenJPEG handles of one decode.
struct Decoder
{
    opj_codec_t* codec = nullptr;
    opj_stream_t* stream = nullptr;
    opj_image_t* image = nullptr;
    ~Decoder()
    {
        if (image)
            opj_image_destroy(image);
        if (stream)
            opj_stream_destroy(stream);
        if (codec)
            opj_destroy_codec(codec);
    }
};

BOOL ComponentUsable(const opj_image_comp_t& comp)
{
    // Precision 1..31 keeps the shifts in Sample8 inside int64_t, and non-zero sizes keep comp.w -
    // 1 and comp.h - 1 from wrapping.
    return comp.data && comp.w > 0 && comp.h > 0 && comp.prec >= 1 && comp.prec <= 31;
}

// One sample of a component, brought to 0..255 whatever its precision and sign.
unsigned char Sample8(const opj_image_comp_t& comp, OPJ_UINT32 cx, OPJ_UINT32 cy)
{
    int64_t v = comp.data[static_cast<size_t>(cy) * comp.w + cx];
    // A signed sample is moved up by half the range: at precision 12, -2048 becomes 0 and 2047
    // becomes 4095.
    if (comp.sgnd)
        v += int64_t(1) << (comp.prec - 1);
    const int64_t maxValue = (int64_t(1) << comp.prec) - 1;
    v = std::clamp<int64_t>(v, 0, maxValue);
    if (comp.prec == 8)
        return static_cast<unsigned char>(v);
    // A deeper sample keeps its top 8 bits: 4095 at precision 12 gives 255.
    if (comp.prec > 8)
        return static_cast<unsigned char>(v >> (comp.prec - 8));
    // A shallower sample is scaled with rounding: at precision 4, 15 gives 255, and 7 gives (1785
    // + 7) / 15 = 119.
    return static_cast<unsigned char>((v * 255 + maxValue / 2) / maxValue);
}

BOOL ToWxImage(const opj_image_t& src, wxImage& image)
{
    if (src.numcomps < 1 || src.x1 <= src.x0 || src.y1 <= src.y0)
        return FALSE;
    const OPJ_UINT32 width = src.x1 - src.x0;
    const OPJ_UINT32 height = src.y1 - src.y0;
    if (width > kMaxSide || height > kMaxSide)
        return FALSE;
    // Three or more components are read as RGB, fewer as grey. Alpha comes from the next component
    // when there are 2 or at least 4 components, and any beyond the fourth are ignored.
    const OPJ_UINT32 colours = src.numcomps >= 3 ? 3 : 1;
    const BOOL hasAlpha = src.numcomps == 2 || src.numcomps >= 4;
    const OPJ_UINT32 used = colours + (hasAlpha ? 1 : 0);
    // Only the components that will be read are checked.
    for (OPJ_UINT32 c = 0; c < used; ++c)
        if (!ComponentUsable(src.comps[c]))
            return FALSE;

    // Left uninitialised, since every pixel and alpha value is written below.
    wxImage out(static_cast<int>(width), static_cast<int>(height), false);
    if (!out.IsOk())
        return FALSE;
    if (hasAlpha)
        out.InitAlpha();
    unsigned char* rgb = out.GetData();
    unsigned char* alpha = hasAlpha ? out.GetAlpha() : nullptr;
    // Subsampled components are stretched to the picture by nearest sample.
    auto at = [&](const opj_image_comp_t& comp, OPJ_UINT32 x, OPJ_UINT32 y)
    {
        // The 64-bit product keeps x * comp.w from overflowing; with width 100 and comp.w 50, x =
        // 99 maps to sample 49.
        const OPJ_UINT32 cx =
            std::min<OPJ_UINT32>(static_cast<OPJ_UINT32>(static_cast<uint64_t>(x) * comp.w / width), comp.w - 1);
        const OPJ_UINT32 cy =
            std::min<OPJ_UINT32>(static_cast<OPJ_UINT32>(static_cast<uint64_t>(y) * comp.h / height), comp.h - 1);
        return Sample8(comp, cx, cy);
    };
    for (OPJ_UINT32 y = 0; y < height; ++y)
        for (OPJ_UINT32 x = 0; x < width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (colours == 3)
            {
                rgb[3 * i] = at(src.comps[0], x, y);
                rgb[3 * i + 1] = at(src.comps[1], x, y);
                rgb[3 * i + 2] = at(src.comps[2], x, y);
            }
            else
                rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = at(src.comps[0], x, y);
            if (alpha)
                alpha[i] = at(src.comps[colours], x, y);
        }
    // image is assigned only here, so every earlier FALSE leaves it as the caller reset it.
    image = out;
    return TRUE;
}
}  // namespace

BOOL IsJpeg2000(const void* data, size_t size)
{
    if (!data)
        return FALSE;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size >= sizeof(kJp2Signature) && std::memcmp(bytes, kJp2Signature, sizeof(kJp2Signature)) == 0)
        return TRUE;
    return size >= sizeof(kCodestreamStart) && std::memcmp(bytes, kCodestreamStart, sizeof(kCodestreamStart)) == 0;
}

BOOL ReadJpeg2000(const void* data, size_t size, wxImage& image)
{
    // Reset first, so that every FALSE return leaves image empty.
    image = wxImage();
    if (!IsJpeg2000(data, size))
        return FALSE;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The signature box selects the JP2 container decoder; a bare codestream selects the J2K one.
    const BOOL boxed = size >= sizeof(kJp2Signature) && std::memcmp(bytes, kJp2Signature, sizeof(kJp2Signature)) == 0;

    Decoder dec;
    dec.codec = opj_create_decompress(boxed ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    if (!dec.codec)
        return FALSE;
    opj_set_error_handler(dec.codec, Quiet, nullptr);
    opj_set_warning_handler(dec.codec, Quiet, nullptr);
    opj_set_info_handler(dec.codec, Quiet, nullptr);
    opj_dparameters_t params;
    opj_set_default_decoder_parameters(&params);
    if (!opj_setup_decoder(dec.codec, &params))
        return FALSE;

    MemorySource source{bytes, size, 0};
    // OPJ_TRUE makes this an input stream.
    dec.stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
    if (!dec.stream)
        return FALSE;
    opj_stream_set_user_data(dec.stream, &source, nullptr);
    opj_stream_set_user_data_length(dec.stream, size);
    opj_stream_set_read_function(dec.stream, ReadBlock);
    opj_stream_set_skip_function(dec.stream, SkipBlock);
    opj_stream_set_seek_function(dec.stream, SeekBlock);

    if (!opj_read_header(dec.stream, dec.codec, &dec.image) || !dec.image)
        return FALSE;
    if (dec.image->x1 - dec.image->x0 > kMaxSide || dec.image->y1 - dec.image->y0 > kMaxSide)
        return FALSE;
    if (!opj_decode(dec.codec, dec.stream, dec.image) || !opj_end_decompress(dec.codec, dec.stream))
        return FALSE;
    return ToWxImage(*dec.image, image);
}

BOOL ReadJpeg2000File(const CString& path, wxImage& image)
{
    image = wxImage();
    std::ifstream in(path.GetString(), std::ios::binary);
    if (!in)
        return FALSE;
    // The whole file is read into memory; an empty file gives an empty block, which IsJpeg2000
    // rejects.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadJpeg2000(bytes.data(), bytes.size(), image);
}
