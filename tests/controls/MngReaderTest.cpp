/*
 * Builds a one-frame MNG stream in memory by wrapping a PNG encoding of a small test picture, then
 * checks that ReadMng decodes it with its colours and alpha intact. A second test damages or
 * shortens the stream and expects ReadMng to fail with an invalid image. It also drives a
 * CBitmapDisplay through file and memory loading to check that MNG is recognised and that a failed
 * load leaves no source picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "controls/BitmapDisplay.h"
#include "controls/MngReader.h"
#include "support/TestSupport.h"

namespace
{
// Computes the CRC-32 that PNG and MNG chunks carry, bit by bit with the reflected polynomial; 0u
// - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
// applied only then.
uint32_t Crc(const unsigned char* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void PutBig(std::vector<unsigned char>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// Writes a chunk as length, four-byte type, body and checksum; the length counts only the body,
// while the checksum covers type and body but not the length.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& body)
{
    PutBig(out, static_cast<uint32_t>(body.size()));
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBig(out, Crc(typed.data(), typed.size()));
}

// A 6x4 picture: left half red, right half blue, the bottom row half transparent.
wxImage Pattern()
{
    wxImage image(6, 4);
    image.InitAlpha();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
        {
            image.SetRGB(x, y, x < 3 ? 255 : 0, 0, x < 3 ? 0 : 255);
            image.SetAlpha(x, y, y == 3 ? 128 : 255);
        }
    return image;
}

// One-frame MNG: the signature, MHDR, the PNG's chunks as they stand, MEND.
std::vector<unsigned char> MakeMng(const wxImage& picture)
{
    wxMemoryOutputStream png;
    EXPECT_TRUE(picture.SaveFile(png, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> pngBytes(png.GetSize());
    png.CopyTo(pngBytes.data(), pngBytes.size());

    std::vector<unsigned char> out{0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<unsigned char> mhdr;
    PutBig(mhdr, static_cast<uint32_t>(picture.GetWidth()));
    PutBig(mhdr, static_cast<uint32_t>(picture.GetHeight()));
    PutBig(mhdr, 1);  // ticks per second
    // The remaining MHDR fields stay zero, giving a 28-byte body of seven big-endian words.
    PutBig(mhdr, 0);
    PutBig(mhdr, 0);
    PutBig(mhdr, 0);
    PutBig(mhdr, 0);
    PutChunk(out, "MHDR", mhdr);
    // Skips the PNG's own 8-byte signature so only its chunks follow MHDR.
    out.insert(out.end(), pngBytes.begin() + 8, pngBytes.end());
    PutChunk(out, "MEND", {});
    return out;
}
}  // namespace

TEST(MngReader, FirstFrameWithColoursAndAlpha)
{
    const std::vector<unsigned char> mng = MakeMng(Pattern());
    ASSERT_TRUE(IsMng(mng.data(), mng.size()));
    wxImage image;
    ASSERT_TRUE(ReadMng(mng.data(), mng.size(), image));
    ASSERT_EQ(6, image.GetWidth());
    ASSERT_EQ(4, image.GetHeight());
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(255, image.GetRed(1, 1));
    EXPECT_EQ(0, image.GetBlue(1, 1));
    EXPECT_EQ(0, image.GetRed(4, 1));
    EXPECT_EQ(255, image.GetBlue(4, 1));
    EXPECT_EQ(255, image.GetAlpha(4, 1));
    EXPECT_EQ(128, image.GetAlpha(0, 3));
}

TEST(MngReader, DamagedDataFailsWithoutPictureAndTheWindowFallsBack)
{
    const std::vector<unsigned char> mng = MakeMng(Pattern());
    std::vector<unsigned char> badCrc = mng;
    // Offset 44 is 8 signature bytes, then 8 bytes of MHDR length and type, then the 28-byte body,
    // so the flipped byte is the first byte of the MHDR checksum.
    badCrc[8 + 8 + 28] ^= 0xFF;  // the MHDR checksum
    const std::vector<unsigned char> signatureOnly(mng.begin(), mng.begin() + 8);
    const std::vector<unsigned char> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (const auto* bytes : std::initializer_list<const std::vector<unsigned char>*>{&badCrc, &signatureOnly, &png})
    {
        // Starting from a valid 2x2 image shows that a failed read clears the output rather than
        // leaving it untouched.
        wxImage image(2, 2);
        EXPECT_FALSE(ReadMng(bytes->data(), bytes->size(), image));
        EXPECT_FALSE(image.IsOk());
    }
    // Every fifth prefix of the stream is tried; a prefix may fail, but one that is accepted must
    // give the full 6-pixel width.
    for (size_t len = 0; len < mng.size(); len += 5)
    {
        wxImage image;
        if (ReadMng(mng.data(), len, image))
        {
            EXPECT_EQ(6, image.GetWidth());
        }
    }

    qvtest::TempDir dir;
    const std::string good = (dir / "film.mng").string();
    const std::string bad = (dir / "kaputt.mng").string();
    qvtest::WriteFile(good, mng);
    qvtest::WriteFile(bad, badCrc);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Film", wxPoint(0, 0), wxSize(300, 200));
    auto* display = new CBitmapDisplay;
    ASSERT_TRUE(display->Create(frame, 7001));
    display->SetSize(0, 0, 280, 180);
    frame->Show();
    EXPECT_TRUE(display->LoadFromFile(CString(good.c_str())));
    EXPECT_EQ(6, display->GetSourcePicture().GetWidth());
    // wxBITMAP_TYPE_ANY lets the display detect MNG from the bytes themselves.
    EXPECT_TRUE(display->LoadFromMemory(mng.data(), mng.size(), wxBITMAP_TYPE_ANY));
    EXPECT_EQ(4, display->GetSourcePicture().GetHeight());
    EXPECT_FALSE(display->LoadFromFile(CString(bad.c_str())));
    EXPECT_FALSE(display->GetSourcePicture().IsOk());
    frame->Close(true);
    // Lets pending events run so the closed frame is torn down before the test ends.
    wxYield();
}
