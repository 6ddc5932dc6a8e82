#pragma once
// The clipboard as the core sees it: data kept under format names ("Projekt", "Rich Text Format", ...), one
// byte block per format. The GUI installs an adapter to the desktop clipboard; without one the process uses an
// in-memory clipboard, so copy and paste still work within the program and in tests.

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/String.h"

class IClipboard
{
public:
    virtual ~IClipboard() = default;

    // Puts data under a format, replacing what that format held; the other formats stay. False when the
    // clipboard could not take it.
    virtual bool SetData(const CString& format, const std::vector<BYTE>& data) = 0;
    // The data of a format, or nothing when the clipboard holds none in that format.
    virtual std::optional<std::vector<BYTE>> GetData(const CString& format) const = 0;
    virtual bool IsFormatAvailable(const CString& format) const = 0;
    // The formats held, in the order in which they were first put.
    virtual std::vector<CString> EnumFormats() const = 0;
    // Removes the data of every format.
    virtual void Empty() = 0;
};

class CMemoryClipboard : public IClipboard
{
public:
    bool SetData(const CString& format, const std::vector<BYTE>& data) override;
    std::optional<std::vector<BYTE>> GetData(const CString& format) const override;
    bool IsFormatAvailable(const CString& format) const override;
    std::vector<CString> EnumFormats() const override;
    void Empty() override;

private:
    mutable std::mutex m_mutex;
    std::vector<CString> m_order;
    std::map<CString, std::vector<BYTE>> m_data;
};

// The process-wide clipboard; an in-memory one until another is installed.
IClipboard& GetClipboard();
// Installs a clipboard (null goes back to the in-memory one) and returns the one installed before, or null
// when that was the in-memory one. The caller keeps ownership and must keep it alive while installed.
IClipboard* SetClipboard(IClipboard* clipboard);
