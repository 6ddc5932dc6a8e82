/*
 * Checks clipboard helpers against an in-memory clipboard: a file-drop block written and read
 * back, rejection of malformed blocks, and the file-name format and exact format-name lookup. It
 * also checks two display helpers: red-blue swapping and DPI scaling read from the registry.
 */
#include <gtest/gtest.h>

#include "foundation/desktop/ClipboardFunctions.h"
#include "foundation/desktop/DisplayFunctions.h"
#include "foundation/system/RegistryKey.h"
#include "platform/RegistryStore.h"

TEST(ClipboardFunctionsTest, FileDropBlockRoundTrip)
{
    CStringArray files;
    files.Add("a.txt");
    files.Add("b.txt");
    CMemoryClipboard source;
    // The block is a 20-byte header followed by the names, each ending in a zero, and a final
    // zero, giving 20 + 6 + 6 + 1 = 33 bytes; the first byte holds 20, where the first name
    // begins.
    ASSERT_TRUE(PutDroppedFiles(files, source));
    const std::vector<BYTE> block = *source.GetData(kClipboardFormatFileDrop);
    ASSERT_EQ(block.size(), 33u);
    EXPECT_EQ(block[0], 20);
    EXPECT_EQ(block[20], 'a');

    CStringArray read;
    read.Add("schon da");
    // Appending keeps the entry already there and returns the new total of 3.
    EXPECT_EQ(AppendDroppedFiles(source, read), 3);
    EXPECT_EQ(read[1], "a.txt");
    EXPECT_EQ(read[2], "b.txt");
}

TEST(ClipboardFunctionsTest, UnreadableOrMissingDropDataGivesNothing)
{
    CMemoryClipboard data;
    CStringArray files;
    EXPECT_FALSE(GetDroppedFiles(data, files));
    EXPECT_EQ(AppendDroppedFiles(data, files), 0);

    // Each block fails in a different way: it is too short for the header, its offset of 200 lies
    // past the end, the byte at 16 marks wide names, or its list holds no names.
    const std::vector<std::vector<BYTE>> broken = {
        {1, 2, 3},                                                          // shorter than the header
        {200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // list beyond the block
        {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},   // wide names
        {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // no names
    };
    for (const auto& block : broken)
    {
        data.SetData(kClipboardFormatFileDrop, block);
        EXPECT_FALSE(GetDroppedFiles(data, files));
    }
    // Failed reads add nothing to the array.
    EXPECT_EQ(files.GetSize(), 0);
}

TEST(ClipboardFunctionsTest, FileNameFormatAndExactFormatNames)
{
    CMemoryClipboard data;
    EXPECT_EQ(GetFileNameFormatText(data), "");
    const std::string path = "/tmp/Müller.quorv";
    // The name ends at the first zero byte, so the trailing 'x' is ignored and the UTF-8 umlaut
    // comes back unchanged.
    std::vector<BYTE> bytes(path.begin(), path.end());
    bytes.push_back(0);
    bytes.push_back('x');
    data.SetData(kClipboardFormatFileName, bytes);
    EXPECT_EQ(GetFileNameFormatText(data), path.c_str());

    data.SetData("Folder", {1});
    // Format names match case-sensitively.
    EXPECT_TRUE(HasClipboardFormat(data, "Folder"));
    EXPECT_FALSE(HasClipboardFormat(data, "folder"));
    EXPECT_FALSE(HasClipboardFormat(data, "AsciiTable"));
}

TEST(DisplayFunctionsTest, SwapRedBlueAndScaleByDpi)
{
    // The alpha byte is dropped and the low and high colour bytes trade places.
    EXPECT_EQ(SwapRedBlue(0x00030201u), 0x00010203u);
    EXPECT_EQ(SwapRedBlue(0xFF030201u), 0x00010203u);

    // The test main points the registry at a fresh folder, so the value starts out missing.
    const char* key = "Control Panel\\Desktop\\WindowMetrics";
    EXPECT_EQ(ScaleByDpi(100), 100);
    CRegistryKey(HKEY_CURRENT_USER, key, 3).SetDword("AppliedDPI", 144);
    // With AppliedDPI at 144 values scale by 144/96, so 100 becomes 150 and -3, which would be
    // -4.5, comes out as -4; deleting the value brings back the unscaled result.
    EXPECT_EQ(ScaleByDpi(100), 150);
    EXPECT_EQ(ScaleByDpi(-3), -4);
    CRegistryStore::Default().DeleteValue(RegistryHive::CurrentUser, key, "AppliedDPI");
    EXPECT_EQ(ScaleByDpi(100), 100);
}
