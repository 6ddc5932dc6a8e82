/*
 * Moves file names as raw byte blocks. MakeFileDropBlock and ReadFileDropBlock convert between
 * names and the file-drop layout, and the other functions fetch or offer those blocks under format
 * names through IClipboard. GetDroppedFiles reads into a local array first, so the caller's array
 * changes only when the whole read succeeds.
 */
#include "foundation/desktop/ClipboardFunctions.h"

#include <cstring>

const char* const kClipboardFormatText = "CF_TEXT";
const char* const kClipboardFormatFileDrop = "CF_HDROP";
const char* const kClipboardFormatFileName = "FileName";

namespace
{
constexpr std::size_t kDropHeaderSize = 20;

DWORD ReadDword(const std::vector<BYTE>& block, std::size_t offset)
{
    // Reads 32 bits little-endian; the caller keeps offset + 3 within the block.
    return static_cast<DWORD>(block[offset]) | static_cast<DWORD>(block[offset + 1]) << 8 |
           static_cast<DWORD>(block[offset + 2]) << 16 | static_cast<DWORD>(block[offset + 3]) << 24;
}
}  // namespace

CString GetFileNameFormatText(const IClipboard& data)
{
    const std::optional<std::vector<BYTE>> block = data.GetData(kClipboardFormatFileName);
    if (!block)
        return CString();
    // Paths are not cut to a length: a shortened path would name another file.
    const auto* bytes = reinterpret_cast<const char*>(block->data());
    // strnlen stops at the block's end when no zero ends the text.
    const std::size_t length = ::strnlen(bytes, block->size());
    return CString(std::string(bytes, length));
}

std::vector<BYTE> MakeFileDropBlock(const CStringArray& files)
{
    // The header is zeros except for the list offset 20 in its first field, so the wide flag is 0.
    // Files "a" and "bc" give 20 + 2 + 3 + 1 = 26 bytes.
    std::vector<BYTE> block(kDropHeaderSize, 0);
    block[0] = static_cast<BYTE>(kDropHeaderSize);
    for (const CString& file : files)
    {
        block.insert(block.end(), file.str().begin(), file.str().end());
        block.push_back(0);
    }
    block.push_back(0);
    return block;
}

BOOL ReadFileDropBlock(const std::vector<BYTE>& block, CStringArray& files)
{
    if (block.size() < kDropHeaderSize)
        return FALSE;
    const DWORD offset = ReadDword(block, 0);
    const DWORD wide = ReadDword(block, 16);
    // The offset field at 0 and the wide flag at 16 are checked before any name is read.
    if (offset < kDropHeaderSize || offset > block.size() || wide != 0)
        return FALSE;
    std::size_t pos = offset;
    // Stops at the empty name of the final zero or at the block's end; a last name without its
    // zero is still taken.
    while (pos < block.size() && block[pos] != 0)
    {
        const auto* start = reinterpret_cast<const char*>(block.data() + pos);
        const std::size_t length = ::strnlen(start, block.size() - pos);
        files.Add(CString(std::string(start, length)));
        pos += length + 1;
    }
    return TRUE;
}

BOOL GetDroppedFiles(const IClipboard& data, CStringArray& files)
{
    const std::optional<std::vector<BYTE>> block = data.GetData(kClipboardFormatFileDrop);
    if (!block)
        return FALSE;
    CStringArray read;
    if (!ReadFileDropBlock(*block, read) || read.IsEmpty())
        return FALSE;
    files.Append(read);
    return TRUE;
}

int AppendDroppedFiles(const IClipboard& data, CStringArray& files)
{
    GetDroppedFiles(data, files);
    return files.GetSize();
}

BOOL PutDroppedFiles(const CStringArray& files, IClipboard& source)
{
    return source.SetData(kClipboardFormatFileDrop, MakeFileDropBlock(files)) ? TRUE : FALSE;
}

std::vector<BYTE> CopyGlobalBlock(const std::vector<BYTE>& block)
{
    return block;
}

BOOL HasClipboardFormat(const IClipboard& data, const CString& formatName)
{
    for (const CString& format : data.EnumFormats())
    {
        if (format == formatName)
            return TRUE;
    }
    // Some clipboards cannot list what others put there, but can still answer for one name.
    return data.IsFormatAvailable(formatName) ? TRUE : FALSE;
}
