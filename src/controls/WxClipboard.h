#pragma once
// CWxClipboard: the clipboard port on the desktop's clipboard. Formats are exchanged by name: "CF_TEXT" is the
// desktop's text, "CF_HDROP" its list of files, "Rich Text Format" the RTF type that word processors read, and
// every other name (the entry types' own formats, "FileName") a format registered under that name. The formats
// this program put stay together: putting one more format offers the earlier ones again beside it.

#include <memory>

#include <wx/dataobj.h>

#include "platform/Clipboard.h"

class CWxClipboard : public IClipboard
{
public:
    bool SetData(const CString& format, const std::vector<BYTE>& data) override;
    std::optional<std::vector<BYTE>> GetData(const CString& format) const override;
    bool IsFormatAvailable(const CString& format) const override;
    std::vector<CString> EnumFormats() const override;
    void Empty() override;

    // The desktop format that carries a format name.
    static wxDataFormat WxFormat(const CString& format);
    // A data object that offers the bytes under the format; null when the bytes do not fit the format.
    static std::unique_ptr<wxDataObjectSimple> MakeDataObject(const CString& format, const std::vector<BYTE>& data);
    // The bytes of a format out of a data object that was filled with it.
    static std::vector<BYTE> DataObjectBytes(const CString& format, const wxDataObjectSimple& object);
    // An empty data object to receive a format.
    static std::unique_ptr<wxDataObjectSimple> MakeReceiver(const CString& format);

private:
    bool Publish();

    // What this program last offered, to offer it again with the next format.
    CMemoryClipboard m_offered;
};
