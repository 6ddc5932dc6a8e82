#pragma once
// Texts between the core's CString (UTF-8) and wxString (code points). Colours: WxDC.h.

#include <wx/string.h>

#include <string>

#include "platform/String.h"

inline wxString WxFromCString(const CString& text)
{
    return wxString::FromUTF8(text.GetString(), text.GetLength());
}

inline CString CStringFromWx(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return CString(std::string(utf8.data(), utf8.length()));
}
