#pragma once
// The text of an import file, byte by byte, as the import's record reader reads it: the file's bytes, or, after a
// UTF-16 or UTF-32 byte order mark, the UTF-8 they decode to. A byte order mark (foundation/text/ByteOrderMark.h) is
// never part of the text. The file is read in blocks, so a text of any length costs one block of memory.

#include <cstddef>
#include <cstdio>
#include <string>

class CImportText
{
public:
    static constexpr int kEnd = -1;

    CImportText() = default;
    ~CImportText();
    CImportText(const CImportText&) = delete;
    CImportText& operator=(const CImportText&) = delete;

    // False, with errno set, when the file cannot be opened or its start cannot be read.
    bool Open(const char* path);
    void Close();
    // Closes the file after a step that failed, keeping the reason in errno; returns false.
    bool CloseAfterFailure();
    bool IsOpen() const { return m_file != nullptr; }
    // Back to the start of the text; false, with errno set, when the file cannot be read there.
    bool Rewind();

    // The next byte, or kEnd at the end of the text and when the file cannot be read (Failed tells these apart).
    int Get()
    {
        if (m_pos == m_text.size() && !Fill())
            return kEnd;
        return static_cast<unsigned char>(m_text[m_pos++]);
    }
    // The next byte without taking it.
    int Peek()
    {
        if (m_pos == m_text.size() && !Fill())
            return kEnd;
        return static_cast<unsigned char>(m_text[m_pos]);
    }
    // The bytes of the text not yet taken, up to the next block read; empty at the end. They count as taken.
    std::string_view TakeBlock()
    {
        if (m_pos == m_text.size() && !Fill())
            return {};
        const std::string_view block = std::string_view(m_text).substr(m_pos);
        m_pos = m_text.size();
        return block;
    }
    // Whether reading failed; errno then holds the reason.
    bool Failed() const { return m_failed; }

private:
    bool Fill();

    std::FILE* m_file = nullptr;
    int m_codePage = 0;          // the encoding a UTF-16 or UTF-32 mark names, 0 when the bytes are the text
    std::size_t m_markSize = 0;  // bytes of the mark at the file's start
    std::string m_text;          // the text of the block read last
    std::size_t m_pos = 0;       // the next byte of m_text
    std::string m_raw;           // bytes read and not yet decoded: part of a code unit or of a surrogate pair
    bool m_failed = false;
    int m_error = 0;
};
