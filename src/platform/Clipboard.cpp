/*
 * Keeps clipboard data in memory, one byte block per format name, with a vector recording
 * first-insertion order for EnumFormats; one mutex guards both containers. GetClipboard returns
 * the clipboard held in an atomic pointer, or a function-local static in-memory one while that
 * pointer is null.
 */
#include "platform/Clipboard.h"

#include <atomic>

bool CMemoryClipboard::SetData(const CString& format, const std::vector<BYTE>& data)
{
    // An empty format name is refused and nothing is stored.
    if (format.IsEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_data.find(format);
    // Only a new format is appended to m_order, so replacing data keeps the format's original
    // position.
    if (found == m_data.end())
    {
        m_order.push_back(format);
        m_data.emplace(format, data);
    }
    else
        found->second = data;
    return true;
}

std::optional<std::vector<BYTE>> CMemoryClipboard::GetData(const CString& format) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_data.find(format);
    if (found == m_data.end())
        return std::nullopt;
    return found->second;
}

bool CMemoryClipboard::IsFormatAvailable(const CString& format) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data.count(format) != 0;
}

std::vector<CString> CMemoryClipboard::EnumFormats() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_order;
}

void CMemoryClipboard::Empty()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_order.clear();
    m_data.clear();
}

namespace
{
CMemoryClipboard& DefaultClipboard()
{
    static CMemoryClipboard clipboard;
    return clipboard;
}

std::atomic<IClipboard*> g_installed{nullptr};
}  // namespace

IClipboard& GetClipboard()
{
    IClipboard* installed = g_installed.load();
    // Passing null to SetClipboard brings this fallback back.
    return installed ? *installed : DefaultClipboard();
}

IClipboard* SetClipboard(IClipboard* clipboard)
{
    return g_installed.exchange(clipboard);
}
