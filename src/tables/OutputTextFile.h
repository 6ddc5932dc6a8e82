#pragma once
// COutputTextFile: an output file written in a code page, put in place only when it is complete. The lines go
// to a temporary file beside the target (FileReplacement); Commit renames it over the target, so a failure at
// any point leaves the previous output as it was; a target that is no regular file is refused. Text is
// collected in UTF-8 and converted in large blocks (always cut after a line feed), so writing costs no
// allocation per line.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/FileReplacement.h"
#include "platform/String.h"

class COutputTextFile
{
public:
    // Creates the temporary file; throws CFileException (naming the target) when that fails or the target is
    // no regular file.
    COutputTextFile(const CString& target, int codePage);
    COutputTextFile(const COutputTextFile&) = delete;
    COutputTextFile& operator=(const COutputTextFile&) = delete;
    // Without Commit the temporary file is removed and the target stays untouched.
    ~COutputTextFile() = default;

    // Appends one line: the fields with the separator between them and a line feed. A field that holds the
    // separator, a carriage return or a line feed, or that begins with a double quote, is written between double
    // quotes with each of its double quotes doubled, so that a reader finds the line's fields again; every other
    // field is written as it is, double quotes inside it too. A line whose only field is empty is written as "",
    // since every reader skips an empty line and the row would be lost. Kept inline in the conversion's row loop,
    // where a call for each line costs about as much as copying a short one.
    [[gnu::always_inline]] void WriteLine(std::span<const std::string_view> fields, char separator)
    {
        if (fields.size() == 1 && fields[0].empty()) [[unlikely]]
        {
            WriteQuotedFrom(m_pending.size(), 0, fields, separator);
            FlushWhenFull();
            return;
        }
        std::size_t bytes = fields.empty() ? 1 : fields.size();  // the separators and the line feed
        for (const std::string_view field : fields)
            bytes += field.size();
        const std::size_t start = m_pending.size();
        m_pending.resize(start + bytes);
        char* out = m_pending.data() + start;
        const Block separatorBytes = Block{} + static_cast<unsigned char>(separator);
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            if (i > 0)
                *out++ = separator;
            // Fields that need quotes are rare: the first one hands the rest of the line to the slower writer.
            if (CopyField(out, fields[i], separatorBytes)) [[unlikely]]
            {
                WriteQuotedFrom(start, static_cast<std::size_t>(out - (m_pending.data() + start)), fields.subspan(i),
                                separator);
                FlushWhenFull();
                return;
            }
            out += fields[i].size();
        }
        *out = '\n';
        FlushWhenFull();
    }
    // Writes the rest, closes the file and renames it into place; throws CFileException on failure.
    void Commit();

private:
    static constexpr std::size_t kBlock = 1 << 20;

    // 16 bytes compared at once, and the same as two words.
    using Block = unsigned char __attribute__((vector_size(16)));
    using Words = std::uint64_t __attribute__((vector_size(16)));

    // Copies the field to `out` and tells whether it needs quotes: whether a byte of it is the separator, a carriage
    // return or a line feed, or its first byte a double quote. The bytes are moved in pieces of 16, or for a shorter
    // field as its first and its last 8, 4, 2 or 1 bytes, which overlap; each piece is compared as it passes. Only
    // the field's own bytes are read and written, and no call is made.
    static bool CopyField(char* out, std::string_view field, Block separatorBytes)
    {
        const char* const in = field.data();
        const std::size_t size = field.size();
        Block marks{};
        if (size >= 16)
        {
            for (std::size_t i = 0; i < size; i += 16)
            {
                // The last piece ends with the field, over bytes already copied.
                const std::size_t at = std::min(i, size - 16);
                marks |= Splits(CopyBlock(out + at, in + at), separatorBytes);
            }
        }
        else if (size >= 8)
            marks = Splits(CopyEnds<std::uint64_t>(out, in, size), separatorBytes);
        else if (size >= 4)
            marks = Splits(CopyEnds<std::uint32_t>(out, in, size), separatorBytes);
        else if (size >= 2)
            marks = Splits(CopyEnds<std::uint16_t>(out, in, size), separatorBytes);
        else if (size == 1)
            marks = Splits(CopyEnds<std::uint8_t>(out, in, size), separatorBytes);
        else
            return false;
        return AnyMarked(marks) || in[0] == '"';
    }
    // All ones where the byte splits a field, zero elsewhere.
    static Block Splits(Block bytes, Block separatorBytes)
    {
        return reinterpret_cast<Block>((bytes == separatorBytes) | (bytes == '\n') | (bytes == '\r'));
    }
    static bool AnyMarked(Block marks)
    {
#if defined(__SSE2__)
        return _mm_movemask_epi8(reinterpret_cast<__m128i>(marks)) != 0;
#else
        const auto words = reinterpret_cast<Words>(marks);
        return (words[0] | words[1]) != 0;
#endif
    }
    static Block CopyBlock(char* out, const char* in)
    {
        Block bytes;
        std::memcpy(&bytes, in, sizeof bytes);
        std::memcpy(out, &bytes, sizeof bytes);
        return bytes;
    }
    // For a size from sizeof(Piece) to twice that; the bytes above the two pieces are zero, which marks nothing.
    template <typename Piece>
    static Block CopyEnds(char* out, const char* in, std::size_t size)
    {
        Piece head;
        Piece tail;
        std::memcpy(&head, in, sizeof head);
        std::memcpy(&tail, in + size - sizeof tail, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + size - sizeof tail, &tail, sizeof tail);
        return reinterpret_cast<Block>(Words{head, tail});
    }
    // Writes `fields` from `offset` of the line that starts at `start`, the first of them between double quotes and
    // each of the others as it needs, and ends the line.
    void WriteQuotedFrom(std::size_t start, std::size_t offset, std::span<const std::string_view> fields,
                         char separator);
    void Flush(bool all);
    void FlushWhenFull()
    {
        if (m_pending.size() >= kBlock)
            Flush(false);
    }
    // Writes the bytes to the temporary file; on failure removes it and throws.
    void Put(std::string_view bytes);

    CString m_target;
    int m_nCodePage;
    FileReplacement m_file;
    std::string m_pending;
    bool m_bStarted = false;
};
