#pragma once
// Data handed between the program's parts through the clipboard or a drag: COleDataSource is what a copy or a
// drag offers (byte blocks under clipboard format ids), COleDataObject is what a paste or a drop reads (the
// clipboard, or the data that a drag brought along). Format ids are the registered ids of ClipboardFormat.h;
// the clipboard itself keeps the blocks under the format names.

#include <optional>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/String.h"
#include "platform/Types.h"

using CLIPFORMAT = UINT;
using DROPEFFECT = DWORD;

constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

// Key state bits handed to drop targets.
constexpr DWORD MK_LBUTTON = 0x0001;
constexpr DWORD MK_RBUTTON = 0x0002;
constexpr DWORD MK_SHIFT = 0x0004;
constexpr DWORD MK_CONTROL = 0x0008;

class COleDataSource
{
public:
    COleDataSource() = default;
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;
    virtual ~COleDataSource() = default;

    // Offers the bytes under the format, replacing what the format held. FALSE for format 0 or a format
    // without a registered name.
    BOOL CacheGlobalData(CLIPFORMAT format, const std::vector<BYTE>& data);
    // The same under a format name ("Rich Text Format", "CF_TEXT", an entry type's format).
    BOOL CacheData(const CString& formatName, const std::vector<BYTE>& data);
    // Empties the process clipboard and puts every offered block on it. FALSE when the clipboard refused
    // one of them.
    BOOL SetClipboard() const;
    // What is offered, by format name, in the order offered.
    const CMemoryClipboard& GetBlocks() const { return m_blocks; }
    BOOL IsEmpty() const { return m_blocks.EnumFormats().empty() ? TRUE : FALSE; }

private:
    CMemoryClipboard m_blocks;
};

class COleDataObject
{
public:
    // Reads from the process clipboard.
    void AttachClipboard();
    // Reads from the given data (for instance the blocks a drag brought along); the caller keeps it alive
    // while attached.
    void Attach(const IClipboard* data);
    void Release();

    BOOL IsDataAvailable(CLIPFORMAT format) const;
    // The bytes under the format, or nothing when the data holds none.
    std::optional<std::vector<BYTE>> GetData(CLIPFORMAT format) const;
    BOOL IsDataAvailable(const CString& formatName) const;
    std::optional<std::vector<BYTE>> GetData(const CString& formatName) const;

private:
    const IClipboard* Source() const;

    const IClipboard* m_pData = nullptr;
    BOOL m_bClipboard = FALSE;
};
