/*
 * Checks the JPEG 2000 reader against files written by OpenJPEG's encoder from a computed test
 * pattern. Encode builds an 8x6 image for each Shape and fills every component from RawSample. The
 * tests decode it from memory and from a file and compare every pixel with Expected8, the same
 * pattern scaled to 8 bits. Further cases feed garbled, truncated and foreign data, which must
 * fail and leave the wxImage invalid, and load files through CBitmapDisplay.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <openjpeg.h>
#include <wx/frame.h>

#include "controls/BitmapDisplay.h"
#include "controls/Jpeg2000Reader.h"
#include "support/TestSupport.h"

namespace
{
// One encoded layout: the file name, codec container, component count, bits per sample,
// signedness, and the subsampling step used on components 1 and 2.
struct Shape
{
    const char* name;
    OPJ_CODEC_FORMAT codec;
    OPJ_UINT32 comps;
    OPJ_UINT32 prec;
    bool sgnd;
    OPJ_UINT32 chromaStep;  // subsampling of components 1 and 2
};

const OPJ_UINT32 kWidth = 8;
const OPJ_UINT32 kHeight = 6;

// The 8-bit value the pattern should read back as, and the raw sample the encoder gets for it.
int Expected8(const Shape& shape, OPJ_UINT32 c, OPJ_UINT32 x, OPJ_UINT32 y)
{
    // Below 8 bits the pattern has 16 levels spread over 0..255 in steps of 17, so level 15
    // becomes 255. From 8 bits on, x=1, y=2, c=0 gives (37 + 22) % 256 = 59.
    if (shape.prec < 8)
        return static_cast<int>((x + 2 * y + 3 * c) % 16) * 17;
    return static_cast<int>((x * 37 + y * 11 + c * 53) % 256);
}

OPJ_INT32 RawSample(const Shape& shape, OPJ_UINT32 c, OPJ_UINT32 x, OPJ_UINT32 y)
{
    // This inverts the scaling. A 4-bit sample is the level 0..15, and a 12-bit sample is the
    // 8-bit value shifted left by 4 (59 becomes 944). Signed samples are moved down by half the
    // range, so 8-bit 200 is stored as 72.
    int v = shape.prec < 8 ? Expected8(shape, c, x, y) / 17 : Expected8(shape, c, x, y) << (shape.prec - 8);
    if (shape.sgnd)
        v -= 1 << (shape.prec - 1);
    return v;
}

// Swallows OpenJPEG's error, warning and info messages.
void Quiet(const char*, void*) {}

// Writes the test pattern losslessly with OpenJPEG's own encoder.
bool Encode(const Shape& shape, const std::string& path)
{
    std::vector<opj_image_cmptparm_t> parms(shape.comps);
    for (OPJ_UINT32 c = 0; c < shape.comps; ++c)
    {
        // Subsampled components hold kWidth/step by kHeight/step samples, which is 4 by 3 for step
        // 2.
        const OPJ_UINT32 step = (c == 1 || c == 2) ? shape.chromaStep : 1;
        parms[c] = {};
        parms[c].dx = step;
        parms[c].dy = step;
        parms[c].w = kWidth / step;
        parms[c].h = kHeight / step;
        parms[c].prec = shape.prec;
        parms[c].sgnd = shape.sgnd ? 1 : 0;
    }
    const OPJ_COLOR_SPACE space = shape.comps >= 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY;
    opj_image_t* image = opj_image_create(shape.comps, parms.data(), space);
    if (!image)
        return false;
    image->x0 = 0;
    image->y0 = 0;
    image->x1 = kWidth;
    image->y1 = kHeight;
    // The last of two or four components is marked as alpha, which the decoded image must then
    // report through HasAlpha.
    if (shape.comps == 2 || shape.comps == 4)
        image->comps[shape.comps - 1].alpha = 1;
    for (OPJ_UINT32 c = 0; c < shape.comps; ++c)
    {
        const opj_image_comp_t& comp = image->comps[c];
        // Each subsampled sample takes the pattern value at its full-resolution coordinate, so
        // sample (1,1) of a step-2 component holds the value for (2,2).
        for (OPJ_UINT32 y = 0; y < comp.h; ++y)
            for (OPJ_UINT32 x = 0; x < comp.w; ++x)
                comp.data[y * comp.w + x] = RawSample(shape, c, x * comp.dx, y * comp.dy);
    }
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    // Two resolution levels, fewer than the default, fit the 8x6 image and its 4x3 subsampled
    // components. One layer at rate 0 sets no rate cap, so with the default reversible transform
    // the samples decode unchanged.
    params.numresolution = 2;
    params.tcp_numlayers = 1;
    params.tcp_rates[0] = 0;
    params.cp_disto_alloc = 1;
    opj_codec_t* codec = opj_create_compress(shape.codec);
    opj_set_error_handler(codec, Quiet, nullptr);
    opj_set_warning_handler(codec, Quiet, nullptr);
    opj_set_info_handler(codec, Quiet, nullptr);
    bool ok = opj_setup_encoder(codec, &params, image);
    opj_stream_t* stream = ok ? opj_stream_create_default_file_stream(path.c_str(), OPJ_FALSE) : nullptr;
    // The chain stops at the first failing step. The stream is destroyed only if it was made,
    // while the codec and image are always released.
    ok = stream && opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
         opj_end_compress(codec, stream);
    if (stream)
        opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
    return ok;
}

}  // namespace

TEST(Jpeg2000Reader, DecodesEveryComponentLayoutToEightBits)
{
    const Shape shapes[] = {
        {"rgb8.jp2", OPJ_CODEC_JP2, 3, 8, false, 1},   {"grey12.j2k", OPJ_CODEC_J2K, 1, 12, false, 1},
        {"rgba8.jp2", OPJ_CODEC_JP2, 4, 8, false, 1},  {"grey16a.jp2", OPJ_CODEC_JP2, 2, 16, false, 1},
        {"sub420.j2k", OPJ_CODEC_J2K, 3, 8, false, 2}, {"grey4.j2k", OPJ_CODEC_J2K, 1, 4, false, 1},
        {"signed8.j2k", OPJ_CODEC_J2K, 1, 8, true, 1},
    };
    qvtest::TempDir dir;
    for (const Shape& shape : shapes)
    {
        SCOPED_TRACE(shape.name);
        const std::string path = (dir / shape.name).string();
        ASSERT_TRUE(Encode(shape, path));
        const std::string bytes = qvtest::ReadFile(path);
        EXPECT_TRUE(IsJpeg2000(bytes.data(), bytes.size()));

        wxImage fromMemory;
        ASSERT_TRUE(ReadJpeg2000(bytes.data(), bytes.size(), fromMemory));
        wxImage fromFile;
        ASSERT_TRUE(ReadJpeg2000File(CString(path.c_str()), fromFile));
        ASSERT_EQ(static_cast<int>(kWidth), fromFile.GetWidth());
        ASSERT_EQ(static_cast<int>(kHeight), fromFile.GetHeight());
        const bool alpha = shape.comps == 2 || shape.comps == 4;
        EXPECT_EQ(alpha, fromFile.HasAlpha());
        for (OPJ_UINT32 y = 0; y < kHeight; ++y)
            for (OPJ_UINT32 x = 0; x < kWidth; ++x)
            {
                const int step = static_cast<int>(shape.chromaStep);
                // Subsampled components read back as repeated samples, so a pixel takes the value
                // at its coordinates rounded down to a multiple of the step; for step 2, (3,5)
                // uses (2,4).
                const auto sub = [&](OPJ_UINT32 v) { return v / step * step; };
                const int r = Expected8(shape, 0, x, y);
                // Grey layouts read back with equal red, green and blue.
                const int g = shape.comps >= 3 ? Expected8(shape, 1, sub(x), sub(y)) : r;
                const int b = shape.comps >= 3 ? Expected8(shape, 2, sub(x), sub(y)) : r;
                ASSERT_EQ(r, fromFile.GetRed(x, y)) << x << "," << y;
                ASSERT_EQ(g, fromFile.GetGreen(x, y)) << x << "," << y;
                ASSERT_EQ(b, fromFile.GetBlue(x, y)) << x << "," << y;
                if (alpha)
                {
                    ASSERT_EQ(Expected8(shape, shape.comps - 1, x, y), fromFile.GetAlpha(x, y));
                }
                ASSERT_EQ(fromFile.GetRed(x, y), fromMemory.GetRed(x, y));
            }
    }
}

TEST(Jpeg2000Reader, DamagedDataFailsWithoutPicture)
{
    qvtest::TempDir dir;
    const std::string path = (dir / "good.jp2").string();
    ASSERT_TRUE(Encode({"good", OPJ_CODEC_JP2, 3, 8, false, 1}, path));
    const std::string file = qvtest::ReadFile(path);
    const std::vector<char> good(file.begin(), file.end());

    std::vector<char> garbled = good;
    for (size_t i = 40; i < garbled.size(); ++i)
        garbled[i] = static_cast<char>(0xA5 ^ i);
    // The first 12 bytes keep only the start of the file, a signature with no image behind it.
    const std::vector<char> signatureOnly(good.begin(), good.begin() + 12);
    const std::vector<char> notJpeg{'G', 'I', 'F', '8', '9', 'a'};
    const std::vector<char> empty;
    for (const std::vector<char>* bytes :
         std::initializer_list<const std::vector<char>*>{&garbled, &signatureOnly, &notJpeg, &empty})
    {
        // The image starts out valid so that a failed read is seen to make it invalid rather than
        // leave it untouched.
        wxImage image(2, 2);
        EXPECT_FALSE(ReadJpeg2000(bytes->data(), bytes->size(), image));
        EXPECT_FALSE(image.IsOk());
    }
    // A cut-off file may give a partial picture or none, but must be handled safely at any length.
    for (size_t len = 0; len < good.size(); len += 7)
    {
        wxImage image;
        if (ReadJpeg2000(good.data(), len, image))
        {
            EXPECT_EQ(static_cast<int>(kWidth), image.GetWidth());
        }
    }
    wxImage missing;
    EXPECT_FALSE(ReadJpeg2000File(CString((dir / "none.jp2").string().c_str()), missing));
}

TEST(Jpeg2000Reader, PictureWindowShowsJpeg2000AndFallsBackOnDamage)
{
    qvtest::TempDir dir;
    const std::string good = (dir / "bild.jp2").string();
    ASSERT_TRUE(Encode({"bild", OPJ_CODEC_JP2, 3, 8, false, 1}, good));
    const std::string bytes = qvtest::ReadFile(good);
    const std::string bad = (dir / "kaputt.jp2").string();
    // Only the first 60 bytes are written, giving a cut-off copy that the display must reject.
    qvtest::WriteFile(bad, bytes.substr(0, 60));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bild", wxPoint(0, 0), wxSize(300, 200));
    auto* display = new CBitmapDisplay;
    ASSERT_TRUE(display->Create(frame, 7001));
    display->SetSize(0, 0, 280, 180);
    frame->Show();

    EXPECT_TRUE(display->LoadFromFile(CString(good.c_str())));
    EXPECT_EQ(static_cast<int>(kWidth), display->GetSourcePicture().GetWidth());
    // Green is component 1 at (3, 2): (3*37 + 2*11 + 53) % 256 = 186.
    EXPECT_EQ(Expected8({"", OPJ_CODEC_JP2, 3, 8, false, 1}, 1, 3, 2), display->GetSourcePicture().GetGreen(3, 2));

    EXPECT_TRUE(display->LoadFromMemory(bytes.data(), bytes.size(), wxBITMAP_TYPE_ANY));
    EXPECT_EQ(static_cast<int>(kHeight), display->GetSourcePicture().GetHeight());

    EXPECT_FALSE(display->LoadFromFile(CString(bad.c_str())));
    // A failed load leaves no source picture, not the one loaded before.
    EXPECT_FALSE(display->GetSourcePicture().IsOk());
    frame->Close(true);
    wxYield();
}
