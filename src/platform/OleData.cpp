/*
 * Implements the clipboard data source and reader. A source collects byte blocks under format
 * names in its own memory clipboard and copies them all to the process clipboard on demand. A
 * reader looks blocks up either on the process clipboard or on data the caller attached. Numeric
 * format ids are turned into names before any lookup.
 */
#include "platform/OleData.h"

#include "platform/ClipboardFormat.h"

BOOL COleDataSource::CacheGlobalData(CLIPFORMAT format, const std::vector<BYTE>& data)
{
    // Format 0 is refused without a name lookup.
    if (format == 0)
        return FALSE;
    return CacheData(GetClipboardFormatName(format), data);
}

BOOL COleDataSource::CacheData(const CString& formatName, const std::vector<BYTE>& data)
{
    return m_blocks.SetData(formatName, data) ? TRUE : FALSE;
}

BOOL COleDataSource::SetClipboard() const
{
    IClipboard& clipboard = GetClipboard();
    // The clipboard is emptied first. The loop goes on after a refused block so that the remaining
    // blocks are still placed, and any one failure makes the result FALSE.
    clipboard.Empty();
    BOOL ok = TRUE;
    for (const CString& format : m_blocks.EnumFormats())
    {
        const std::optional<std::vector<BYTE>> block = m_blocks.GetData(format);
        if (!block || !clipboard.SetData(format, *block))
            ok = FALSE;
    }
    return ok;
}

void COleDataObject::AttachClipboard()
{
    // Clipboard mode and attached data exclude each other, so each attach call resets the other
    // field.
    m_pData = nullptr;
    m_bClipboard = TRUE;
}

void COleDataObject::Attach(const IClipboard* data)
{
    m_pData = data;
    m_bClipboard = FALSE;
}

void COleDataObject::Release()
{
    m_pData = nullptr;
    m_bClipboard = FALSE;
}

const IClipboard* COleDataObject::Source() const
{
    // In clipboard mode the process clipboard is fetched again at each read rather than kept.
    if (m_bClipboard)
        return &GetClipboard();
    return m_pData;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const
{
    return format != 0 ? IsDataAvailable(GetClipboardFormatName(format)) : FALSE;
}

std::optional<std::vector<BYTE>> COleDataObject::GetData(CLIPFORMAT format) const
{
    if (format == 0)
        return std::nullopt;
    return GetData(GetClipboardFormatName(format));
}

BOOL COleDataObject::IsDataAvailable(const CString& formatName) const
{
    const IClipboard* source = Source();
    // An empty format name reads as unavailable, as it does in GetData below.
    return source && !formatName.IsEmpty() && source->IsFormatAvailable(formatName) ? TRUE : FALSE;
}

std::optional<std::vector<BYTE>> COleDataObject::GetData(const CString& formatName) const
{
    const IClipboard* source = Source();
    if (!source || formatName.IsEmpty())
        return std::nullopt;
    return source->GetData(formatName);
}
