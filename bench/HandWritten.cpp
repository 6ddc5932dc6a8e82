// The benchmark's yardstick: the job of bench/BenchJob.h written directly, without project or tree, in one
// streaming pass. It reads the Windows-1252 file in blocks, splits each line at ';' (a double quote at the start
// of a field quotes separators and line feeds up to the next double quote, two of them inside standing for one),
// converts the fields of the output columns to UTF-8, applies the same regular expressions (PCRE2 with JIT), number
// format, replacement and upper-casing (utf8proc) and writes the UTF-8 file with its byte order mark and header line. A
// field that holds the separator, a carriage return or a line feed, or that begins with a double quote, is written
// between double quotes with its double quotes doubled, as the program writes it.
//
//   quorvel_handwritten input.csv output.csv

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <utf8proc.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "BenchJob.h"

namespace
{
// Windows-1252 bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr char32_t kHighControls[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                        0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendCp1252(std::string& out, std::string_view bytes)
{
    for (const char c : bytes)
    {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            AppendUtf8(out, b < 0xA0 ? kHighControls[b - 0x80] : static_cast<char32_t>(b));
    }
}

// Upper case as the program does it: ASCII letters, everything else through utf8proc, "ß" kept.
void AppendUpper(std::string& out, std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size())
    {
        utf8proc_int32_t cp = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + pos),
                                             static_cast<utf8proc_ssize_t>(utf8.size() - pos), &cp);
        if (length <= 0)
        {
            out += utf8[pos++];
            continue;
        }
        pos += static_cast<std::size_t>(length);
        if (cp < 0x80)
            out += static_cast<char>(cp >= 'a' && cp <= 'z' ? cp - 32 : cp);
        else
            AppendUtf8(out, static_cast<char32_t>(cp == 0xDF ? cp : utf8proc_toupper(cp)));
    }
}

class Replacer
{
public:
    Replacer(const char* pattern, std::string_view format) : m_format(format)
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        const uint32_t options = PCRE2_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_ALT_BSUX |
                                 PCRE2_MATCH_UNSET_BACKREF | PCRE2_NEVER_BACKSLASH_C;
        m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, options, &error, &offset,
                               nullptr);
        if (!m_code)
        {
            std::fprintf(stderr, "pattern does not compile: %s\n", pattern);
            std::exit(2);
        }
        pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE);
        m_data = pcre2_match_data_create_from_pattern(m_code, nullptr);
    }
    ~Replacer()
    {
        pcre2_match_data_free(m_data);
        pcre2_code_free(m_code);
    }

    // Every match replaced; the patterns of the job never match the empty text.
    void Append(std::string& out, std::string_view subject)
    {
        std::size_t copied = 0;
        while (copied <= subject.size())
        {
            const int rc = pcre2_jit_match(m_code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), copied,
                                           0, m_data, nullptr);
            if (rc < 0)
                break;
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_data);
            out.append(subject.substr(copied, ov[0] - copied));
            for (std::size_t i = 0; i < m_format.size(); ++i)
            {
                const char c = m_format[i];
                if (c == '$' && i + 1 < m_format.size() && m_format[i + 1] >= '0' && m_format[i + 1] <= '9')
                {
                    const auto group = static_cast<std::size_t>(m_format[++i] - '0');
                    if (ov[2 * group] != PCRE2_UNSET)
                        out.append(subject.substr(ov[2 * group], ov[2 * group + 1] - ov[2 * group]));
                }
                else
                    out += c;
            }
            copied = ov[1];
        }
        if (copied < subject.size())
            out.append(subject.substr(copied));
    }

private:
    std::string_view m_format;
    pcre2_code* m_code = nullptr;
    pcre2_match_data* m_data = nullptr;
};

void AppendAmount(std::string& out, std::string_view text)
{
    char number[64];
    const std::size_t length = std::min(text.size(), sizeof number);
    std::memcpy(number, text.data(), length);
    for (std::size_t i = 0; i < length; ++i)
        if (number[i] == ',')
            number[i] = '.';
    double value = 0;
    std::from_chars(number, number + length, value);
    const auto result =
        std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, bench::kAmountDecimals);
    out.append(number, result.ptr);
}

class Converter
{
public:
    explicit Converter(std::FILE* output)
        : m_output(output),
          m_street(bench::kStreetPattern, bench::kStreetFormat),
          m_date(bench::kDatePattern, bench::kDateFormat)
    {
        m_out = "\xEF\xBB\xBF";
        for (int c = 0; c < bench::kOutputColumns; ++c)
        {
            if (c > 0)
                m_out += ';';
            const std::size_t start = m_out.size();
            m_out += bench::kInputNames[c];
            QuoteFieldFrom(start);
        }
        m_out += '\n';
    }

    void Feed(std::string_view bytes)
    {
        for (const char c : bytes)
        {
            if (c == '\r')
                continue;
            if (m_closing)
            {
                // Two double quotes inside quotes stand for one.
                m_closing = false;
                if (c == '"')
                {
                    m_field += c;
                    m_inQuotes = true;
                    continue;
                }
            }
            if (m_inQuotes)
            {
                if (c == '"')
                {
                    m_inQuotes = false;
                    m_closing = true;
                }
                else
                {
                    m_field += c;
                    m_lineHasContent = true;
                }
                continue;
            }
            if (c == '\n')
                EndLine();
            else if (c == ';')
                EndField();
            else if (c == '"' && m_field.empty())
                m_inQuotes = true;
            else
            {
                m_field += c;
                m_lineHasContent = true;
            }
        }
    }

    void Finish()
    {
        EndLine();
        Flush();
    }

private:
    void EndField()
    {
        // The field buffers are kept from row to row, so a row costs no allocation.
        if (m_count == m_fields.size())
            m_fields.emplace_back();
        m_fields[m_count++].swap(m_field);
        m_field.clear();
        m_lineHasContent = true;
    }

    void EndLine()
    {
        if (!m_lineHasContent)
        {
            m_inQuotes = false;
            return;
        }
        EndField();
        if (m_header)
            m_header = false;
        else
            WriteRow();
        m_count = 0;
        m_lineHasContent = false;
        m_inQuotes = false;
    }

    void WriteRow()
    {
        for (int c = 0; c < bench::kOutputColumns; ++c)
        {
            if (c > 0)
                m_out += ';';
            if (static_cast<std::size_t>(c) >= m_count)
                continue;
            const std::size_t start = m_out.size();
            AppendField(c, m_fields[static_cast<std::size_t>(c)]);
            QuoteFieldFrom(start);
        }
        m_out += '\n';
        if (m_out.size() >= (1 << 20))
            Flush();
    }

    void AppendField(int c, const std::string& raw)
    {
        if (c == bench::kAmountColumn)
        {
            AppendAmount(m_out, raw);
            return;
        }
        if (c != bench::kNameColumn && c != bench::kStreetColumn && c != bench::kDateColumn)
        {
            AppendCp1252(m_out, raw);
            return;
        }
        m_utf8.clear();
        AppendCp1252(m_utf8, raw);
        if (c == bench::kNameColumn)
            AppendUpper(m_out, m_utf8);
        else if (c == bench::kStreetColumn)
            m_street.Append(m_out, m_utf8);
        else
            m_date.Append(m_out, m_utf8);
    }

    // Puts the field written from `start` on between double quotes when it needs them.
    void QuoteFieldFrom(std::size_t start)
    {
        const std::string_view field = std::string_view(m_out).substr(start);
        if (field.empty())
            return;
        bool quote = field.front() == '"';
        for (const char c : field)
            quote |= c == ';' || c == '\r' || c == '\n';
        if (!quote)
            return;
        m_quoted.assign(1, '"');
        for (const char c : field)
        {
            m_quoted += c;
            if (c == '"')
                m_quoted += '"';
        }
        m_quoted += '"';
        m_out.replace(start, std::string::npos, m_quoted);
    }

    void Flush()
    {
        if (std::fwrite(m_out.data(), 1, m_out.size(), m_output) != m_out.size())
        {
            std::perror("write");
            std::exit(1);
        }
        m_out.clear();
    }

    std::FILE* m_output;
    Replacer m_street;
    Replacer m_date;
    std::vector<std::string> m_fields;
    std::size_t m_count = 0;  // fields of the current row
    std::string m_field;
    std::string m_utf8;
    std::string m_quoted;
    std::string m_out;
    bool m_inQuotes = false;
    bool m_closing = false;  // the last byte closed quotes: a double quote now stands for one
    bool m_lineHasContent = false;
    bool m_header = true;
};
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: quorvel_handwritten input.csv output.csv\n");
        return 2;
    }
    std::FILE* input = std::fopen(argv[1], "rb");
    std::FILE* output = std::fopen(argv[2], "wb");
    if (!input || !output)
    {
        std::perror("open");
        return 1;
    }
    {
        Converter converter(output);
        std::vector<char> block(1 << 20);
        for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), input)) > 0;)
            converter.Feed(std::string_view(block.data(), got));
        converter.Finish();
    }
    std::fclose(input);
    return std::fclose(output) == 0 ? 0 : 1;
}
