/*
 * Maps format names to wx data formats and data objects, and keeps in m_offered every format this
 * program put, so each SetData publishes them together as one composite object. Reading goes the
 * other way: MakeReceiver builds an empty object of the format's kind, the clipboard fills it, and
 * DataObjectBytes turns it back into bytes. Text travels as bytes ending in a zero, file lists as
 * the block that ReadFileDropBlock and MakeFileDropBlock handle, and any other format as raw
 * bytes. Each public call opens the clipboard on its own with a locker and reports failure when it
 * cannot.
 */
#include "controls/WxClipboard.h"

#include <algorithm>

#include <wx/clipbrd.h>

#include "controls/WxConvert.h"
#include "foundation/desktop/ClipboardFunctions.h"

namespace
{
const char* const kRtfFormat = "Rich Text Format";

bool IsText(const CString& format)
{
    return format == kClipboardFormatText;
}

bool IsFileDrop(const CString& format)
{
    return format == kClipboardFormatFileDrop;
}

std::vector<BYTE> ZeroTerminated(const CString& text)
{
    // Text bytes plus a closing zero: "ab" becomes {'a', 'b', 0}.
    std::vector<BYTE> bytes(text.str().begin(), text.str().end());
    bytes.push_back(0);
    return bytes;
}

CString TextUpToZero(const std::vector<BYTE>& data)
{
    // The text ends at the first zero byte, or at the end of the data when it holds none.
    const auto end = std::find(data.begin(), data.end(), BYTE{0});
    return CString(std::string(data.begin(), end));
}
}  // namespace

wxDataFormat CWxClipboard::WxFormat(const CString& format)
{
    if (IsText(format))
        return wxDataFormat(wxDF_UNICODETEXT);
    if (IsFileDrop(format))
        return wxDataFormat(wxDF_FILENAME);
    if (format == kRtfFormat)
        return wxDataFormat("text/rtf");
    return wxDataFormat(WxFromCString(format));
}

std::unique_ptr<wxDataObjectSimple> CWxClipboard::MakeDataObject(const CString& format, const std::vector<BYTE>& data)
{
    if (IsText(format))
        return std::make_unique<wxTextDataObject>(WxFromCString(TextUpToZero(data)));
    if (IsFileDrop(format))
    {
        CStringArray files;
        // File-drop bytes that cannot be read give no object, which SetData treats as bytes that
        // do not fit.
        if (!ReadFileDropBlock(data, files))
            return nullptr;
        auto object = std::make_unique<wxFileDataObject>();
        for (const CString& file : files)
            object->AddFile(WxFromCString(file));
        return object;
    }
    auto object = std::make_unique<wxCustomDataObject>(WxFormat(format));
    object->SetData(data.size(), data.data());
    return object;
}

std::unique_ptr<wxDataObjectSimple> CWxClipboard::MakeReceiver(const CString& format)
{
    if (IsText(format))
        return std::make_unique<wxTextDataObject>();
    if (IsFileDrop(format))
        return std::make_unique<wxFileDataObject>();
    return std::make_unique<wxCustomDataObject>(WxFormat(format));
}

std::vector<BYTE> CWxClipboard::DataObjectBytes(const CString& format, const wxDataObjectSimple& object)
{
    // The casts need an object made by MakeReceiver for the same format, so that its kind matches
    // the format name.
    if (IsText(format))
        return ZeroTerminated(CStringFromWx(static_cast<const wxTextDataObject&>(object).GetText()));
    if (IsFileDrop(format))
    {
        CStringArray files;
        for (const wxString& file : static_cast<const wxFileDataObject&>(object).GetFilenames())
            files.Add(CStringFromWx(file));
        return MakeFileDropBlock(files);
    }
    const auto& custom = static_cast<const wxCustomDataObject&>(object);
    const auto* bytes = static_cast<const BYTE*>(custom.GetData());
    return std::vector<BYTE>(bytes, bytes + custom.GetSize());
}

bool CWxClipboard::Publish()
{
    wxClipboardLocker locker;
    if (!locker)
        return false;
    auto composite = std::make_unique<wxDataObjectComposite>();
    // Formats whose bytes make no object are left out; the composite takes ownership of each
    // object added, and the clipboard takes the composite.
    for (const CString& format : m_offered.EnumFormats())
    {
        if (auto object = MakeDataObject(format, *m_offered.GetData(format)))
            composite->Add(object.release());
    }
    return wxTheClipboard->SetData(composite.release());
}

bool CWxClipboard::SetData(const CString& format, const std::vector<BYTE>& data)
{
    // The data object built here only checks that the bytes fit the format and is discarded.
    if (format.IsEmpty() || !MakeDataObject(format, data))
        return false;
    // Once another program has taken the clipboard, what this one offered before is gone for good.
    const std::vector<CString> offered = m_offered.EnumFormats();
    // Only the first offered format is probed; its absence is taken to mean that the clipboard has
    // changed owner.
    if (!offered.empty() && !IsFormatAvailable(offered.front()))
        m_offered.Empty();
    m_offered.SetData(format, data);
    return Publish();
}

std::optional<std::vector<BYTE>> CWxClipboard::GetData(const CString& format) const
{
    wxClipboardLocker locker;
    // The format is probed first so that no receiver is built for a format the clipboard lacks.
    if (!locker || !wxTheClipboard->IsSupported(WxFormat(format)))
        return std::nullopt;
    std::unique_ptr<wxDataObjectSimple> receiver = MakeReceiver(format);
    if (!wxTheClipboard->GetData(*receiver))
        return std::nullopt;
    return DataObjectBytes(format, *receiver);
}

bool CWxClipboard::IsFormatAvailable(const CString& format) const
{
    if (format.IsEmpty())
        return false;
    wxClipboardLocker locker;
    return !!locker && wxTheClipboard->IsSupported(WxFormat(format));
}

std::vector<CString> CWxClipboard::EnumFormats() const
{
    // The desktop names no formats it does not know, so the list holds what this program offered and the
    // desktop's own formats, each only while the clipboard still has it.
    std::vector<CString> candidates = m_offered.EnumFormats();
    for (const char* standard : {kClipboardFormatText, kClipboardFormatFileDrop, kRtfFormat})
    {
        // Standard names that this program already offered are not added twice.
        if (std::find(candidates.begin(), candidates.end(), CString(standard)) == candidates.end())
            candidates.emplace_back(standard);
    }
    std::vector<CString> available;
    for (const CString& format : candidates)
    {
        if (IsFormatAvailable(format))
            available.push_back(format);
    }
    return available;
}

void CWxClipboard::Empty()
{
    // The offered formats are forgotten even when the clipboard cannot be opened to clear it.
    m_offered.Empty();
    wxClipboardLocker locker;
    if (!!locker)
        wxTheClipboard->Clear();
}
