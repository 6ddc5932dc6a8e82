#pragma once
// CMemFile: a growable file in memory. Clones, comparisons and the clipboard write archives into it and read
// them back; its bytes can be taken out (Detach) or handed in (Attach).

#include <string_view>
#include <vector>

#include "platform/File.h"

class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)

public:
    // growBytes is kept for callers' sake; the storage grows geometrically.
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(const BYTE* data, UINT size, UINT growBytes = 0);
    explicit CMemFile(std::vector<BYTE> bytes);
    explicit CMemFile(std::string_view bytes);
    ~CMemFile() override;

    // A memory file cannot be opened by name.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_data.size(); }
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override { return m_position; }
    void Flush() override {}
    // Frees the contents.
    void Close() override;
    void Abort() override;

    // Replaces the contents and rewinds.
    void Attach(std::vector<BYTE> bytes);
    // Takes the contents out, leaving the file empty.
    std::vector<BYTE> Detach();
    const std::vector<BYTE>& GetBytes() const { return m_data; }
    std::string_view GetView() const
    {
        return std::string_view(reinterpret_cast<const char*>(m_data.data()), m_data.size());
    }

private:
    void Resize(ULONGLONG newLength);

    std::vector<BYTE> m_data;
    ULONGLONG m_position = 0;
};
