/*
 * Tests OLE data transfer: a COleDataSource caches bytes under clipboard formats and replaces the
 * whole clipboard content when set. A COleDataObject reads those bytes back, either from the
 * clipboard or from an attached CMemoryClipboard.
 */
#include <gtest/gtest.h>

#include "platform/ClipboardFormat.h"
#include "platform/OleData.h"

namespace
{
std::vector<BYTE> Bytes(const char* text)
{
    return std::vector<BYTE>(text, text + std::char_traits<char>::length(text));
}
}  // namespace

TEST(OleData, SourceReachesTheClipboardAndAnObjectReadsItBack)
{
    const CLIPFORMAT folder = RegisterClipboardFormat("OleDataTestFolder");
    COleDataSource source;
    EXPECT_TRUE(source.CacheGlobalData(folder, Bytes("abc")));
    EXPECT_TRUE(source.CacheData("Rich Text Format", Bytes("{\\rtf1}")));
    // Format 0 is refused.
    EXPECT_FALSE(source.CacheGlobalData(0, Bytes("x")));

    GetClipboard().SetData("stale", Bytes("old"));
    // Setting the clipboard drops formats placed there earlier, as the stale entry shows.
    ASSERT_TRUE(source.SetClipboard());
    EXPECT_FALSE(GetClipboard().IsFormatAvailable("stale"));

    COleDataObject object;
    object.AttachClipboard();
    EXPECT_TRUE(object.IsDataAvailable(folder));
    EXPECT_EQ(object.GetData(folder), Bytes("abc"));
    EXPECT_EQ(object.GetData("Rich Text Format"), Bytes("{\\rtf1}"));
    EXPECT_FALSE(object.IsDataAvailable(CLIPFORMAT{0}));
    EXPECT_FALSE(object.GetData(RegisterClipboardFormat("OleDataTestOther")).has_value());
    // Emptied so the clipboard holds no data from this test afterwards.
    GetClipboard().Empty();
}

TEST(OleData, ObjectReadsAttachedDragDataAndNothingWhenReleased)
{
    CMemoryClipboard dragged;
    dragged.SetData("OleDataTestTable", Bytes("t"));
    COleDataObject object;
    // Before Attach the object has no data.
    EXPECT_FALSE(object.IsDataAvailable(CString("OleDataTestTable")));
    object.Attach(&dragged);
    // SetData by name and GetData by the registered format of the same name reach the same entry.
    EXPECT_EQ(object.GetData(RegisterClipboardFormat("OleDataTestTable")), Bytes("t"));
    object.Release();
    EXPECT_FALSE(object.GetData(CString("OleDataTestTable")).has_value());
}
