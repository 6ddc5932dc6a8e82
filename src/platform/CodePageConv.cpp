#include "platform/CodePageConv.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>

#include "platform/String.h"

namespace
{
constexpr int kDefaultCodePage = 1252;
constexpr char32_t kReplacement = 0xFFFD;

enum class Codec : unsigned char
{
    Iconv,
    Cp1252,
    Latin1,
    Ascii,
    Utf8,
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
};

struct CodePageEntry
{
    int number;
    const char* iconvName;
    Codec codec;
};

// Sorted by number. Code pages whose iconv name this machine does not know are simply not supported.
// 50227 (ISO-2022-CN) is left out: glibc decodes some of its own output to other characters.
constexpr CodePageEntry kCodePages[] = {
    {37, "IBM037", Codec::Iconv},         {437, "CP437", Codec::Iconv},
    {500, "IBM500", Codec::Iconv},        {708, "ASMO-708", Codec::Iconv},
    {737, "CP737", Codec::Iconv},         {775, "CP775", Codec::Iconv},
    {850, "CP850", Codec::Iconv},         {852, "CP852", Codec::Iconv},
    {857, "IBM857", Codec::Iconv},        {860, "IBM860", Codec::Iconv},
    {861, "IBM861", Codec::Iconv},        {862, "IBM862", Codec::Iconv},
    {863, "IBM863", Codec::Iconv},        {864, "IBM864", Codec::Iconv},
    {865, "IBM865", Codec::Iconv},        {866, "CP866", Codec::Iconv},
    {869, "IBM869", Codec::Iconv},        {870, "IBM870", Codec::Iconv},
    {874, "CP874", Codec::Iconv},         {932, "CP932", Codec::Iconv},
    {936, "CP936", Codec::Iconv},         {949, "CP949", Codec::Iconv},
    {950, "CP950", Codec::Iconv},         {1026, "IBM1026", Codec::Iconv},
    {1047, "IBM1047", Codec::Iconv},      {1140, "IBM1140", Codec::Iconv},
    {1141, "IBM1141", Codec::Iconv},      {1142, "IBM1142", Codec::Iconv},
    {1143, "IBM1143", Codec::Iconv},      {1144, "IBM1144", Codec::Iconv},
    {1145, "IBM1145", Codec::Iconv},      {1146, "IBM1146", Codec::Iconv},
    {1147, "IBM1147", Codec::Iconv},      {1148, "IBM1148", Codec::Iconv},
    {1149, "IBM1149", Codec::Iconv},      {1200, "UTF-16LE", Codec::Utf16LE},
    {1201, "UTF-16BE", Codec::Utf16BE},   {1250, "CP1250", Codec::Iconv},
    {1251, "CP1251", Codec::Iconv},       {1252, "CP1252", Codec::Cp1252},
    {1253, "CP1253", Codec::Iconv},       {1254, "CP1254", Codec::Iconv},
    {1255, "CP1255", Codec::Iconv},       {1256, "CP1256", Codec::Iconv},
    {1257, "CP1257", Codec::Iconv},       {1258, "CP1258", Codec::Iconv},
    {10000, "MACINTOSH", Codec::Iconv},   {10029, "MAC-CENTRALEUROPE", Codec::Iconv},
    {12000, "UTF-32LE", Codec::Utf32LE},  {12001, "UTF-32BE", Codec::Utf32BE},
    {20106, "ISO646-DE", Codec::Iconv},   {20107, "ISO646-SE", Codec::Iconv},
    {20108, "ISO646-NO", Codec::Iconv},   {20127, "ASCII", Codec::Ascii},
    {20269, "ISO_6937", Codec::Iconv},    {20273, "IBM273", Codec::Iconv},
    {20277, "IBM277", Codec::Iconv},      {20278, "IBM278", Codec::Iconv},
    {20280, "IBM280", Codec::Iconv},      {20284, "IBM284", Codec::Iconv},
    {20285, "IBM285", Codec::Iconv},      {20290, "IBM290", Codec::Iconv},
    {20297, "IBM297", Codec::Iconv},      {20420, "IBM420", Codec::Iconv},
    {20423, "IBM423", Codec::Iconv},      {20424, "IBM424", Codec::Iconv},
    {20866, "KOI8-R", Codec::Iconv},      {20936, "GB2312", Codec::Iconv},
    {21866, "KOI8-U", Codec::Iconv},      {28591, "ISO-8859-1", Codec::Latin1},
    {28592, "ISO-8859-2", Codec::Iconv},  {28593, "ISO-8859-3", Codec::Iconv},
    {28594, "ISO-8859-4", Codec::Iconv},  {28595, "ISO-8859-5", Codec::Iconv},
    {28596, "ISO-8859-6", Codec::Iconv},  {28597, "ISO-8859-7", Codec::Iconv},
    {28598, "ISO-8859-8", Codec::Iconv},  {28599, "ISO-8859-9", Codec::Iconv},
    {28603, "ISO-8859-13", Codec::Iconv}, {28605, "ISO-8859-15", Codec::Iconv},
    {38598, "ISO-8859-8", Codec::Iconv},  {50220, "ISO-2022-JP", Codec::Iconv},
    {51936, "EUC-CN", Codec::Iconv},      {54936, "GB18030", Codec::Iconv},
    {65000, "UTF-7", Codec::Iconv},       {65001, "UTF-8", Codec::Utf8},
};
constexpr std::size_t kCodePageCount = std::size(kCodePages);
static_assert(std::is_sorted(std::begin(kCodePages), std::end(kCodePages),
                             [](const CodePageEntry& a, const CodePageEntry& b) { return a.number < b.number; }));

// Encodings that switch character sets with escape or shift sequences made of ASCII bytes: ASCII-only
// bytes may still carry such sequences, so they never take the pure ASCII path.
constexpr int kShiftingCodePages[] = {50220, 65000};

// Index into kCodePages, or -1. Code page 0 is the default code page.
int FindCodePage(int codePage)
{
    if (codePage == 0)
        codePage = kDefaultCodePage;
    auto it = std::lower_bound(std::begin(kCodePages), std::end(kCodePages), codePage,
                               [](const CodePageEntry& e, int number) { return e.number < number; });
    if (it == std::end(kCodePages) || it->number != codePage)
        return -1;
    return static_cast<int>(it - std::begin(kCodePages));
}

// --- Windows-1252 ----------------------------------------------------------------------------------------

// 0x80-0x9F. Windows maps the five bytes that have no character (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1
// controls of the same value, so every byte survives the round trip; iconv refuses them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Utf8Seq
{
    char bytes[3];
    unsigned char length;
};

constexpr Utf8Seq MakeUtf8Seq(char32_t cp)
{
    if (cp < 0x80)
        return {{static_cast<char>(cp), 0, 0}, 1};
    if (cp < 0x800)
        return {{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}, 2};
    return {{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
             static_cast<char>(0x80 | (cp & 0x3F))},
            3};
}

constexpr std::array<Utf8Seq, 256> MakeCp1252Table()
{
    std::array<Utf8Seq, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = MakeUtf8Seq(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char32_t>(b));
    return table;
}
constexpr std::array<Utf8Seq, 256> kCp1252ToUtf8 = MakeCp1252Table();

// The byte for a code point, or -1 when Windows-1252 has none.
int Cp1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp)
            return 0x80 + i;
    return -1;
}

// --- helpers -----------------------------------------------------------------------------------------------

// Position of the first byte >= 0x80, or the size. Text files are mostly ASCII, so this runs word-wise.
std::size_t FirstNonAscii(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    for (; i + 8 <= n; i += 8)
    {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < n && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

bool IsAscii(std::string_view s)
{
    return FirstNonAscii(s) == s.size();
}

// DecodeUtf8At, also telling whether an invalid byte was read (a real U+FFFD takes three bytes).
char32_t NextCodePoint(std::string_view s, std::size_t& pos, bool& replaced)
{
    std::size_t start = pos;
    char32_t cp = DecodeUtf8At(s, pos);
    if (cp == kReplacement && pos - start != 3)
        replaced = true;
    return cp;
}

bool IsSurrogate(char32_t cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// --- single-byte tables of our own -------------------------------------------------------------------------

std::string DecodeCp1252(std::string_view bytes)
{
    std::size_t first = FirstNonAscii(bytes);
    if (first == bytes.size())
        return std::string(bytes);
    std::string out(first + (bytes.size() - first) * 3, '\0');
    std::memcpy(out.data(), bytes.data(), first);
    char* p = out.data() + first;
    for (std::size_t i = first; i < bytes.size(); ++i)
    {
        const Utf8Seq& seq = kCp1252ToUtf8[static_cast<unsigned char>(bytes[i])];
        p[0] = seq.bytes[0];
        p[1] = seq.bytes[1];
        p[2] = seq.bytes[2];
        p += seq.length;
    }
    out.resize(p - out.data());
    return out;
}

// Latin-1 (every byte is the code point of its value) and US-ASCII (bytes from 0x80 are undefined).
std::string DecodeByteRange(std::string_view bytes, char32_t highest)
{
    std::size_t first = FirstNonAscii(bytes);
    if (first == bytes.size())
        return std::string(bytes);
    std::string out(bytes.substr(0, first));
    out.reserve(first + (bytes.size() - first) * 3);
    for (std::size_t i = first; i < bytes.size(); ++i)
    {
        char32_t cp = static_cast<unsigned char>(bytes[i]);
        AppendUtf8(out, cp <= highest ? cp : kReplacement);
    }
    return out;
}

// byteFor(cp) gives the byte of a code point or -1.
template <typename ByteFor>
std::string EncodeSingleByte(std::string_view utf8, bool& replaced, ByteFor byteFor)
{
    std::size_t first = FirstNonAscii(utf8);
    if (first == utf8.size())
        return std::string(utf8);
    std::string out(utf8.substr(0, first));
    out.reserve(utf8.size());
    std::size_t pos = first;
    while (pos < utf8.size())
    {
        unsigned char c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80)
        {
            out += static_cast<char>(c);
            ++pos;
            continue;
        }
        int b = byteFor(NextCodePoint(utf8, pos, replaced));
        if (b < 0)
        {
            replaced = true;
            b = '#';
        }
        out += static_cast<char>(b);
    }
    return out;
}

// --- UTF-16 and UTF-32 -------------------------------------------------------------------------------------

// unit(i) gives the i-th UTF-16 code unit of count units.
template <typename Unit>
void AppendUtf16Units(std::string& out, std::size_t count, Unit unit)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count)
        {
            char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, IsSurrogate(u) ? kReplacement : u);
    }
}

std::string DecodeUtf16Bytes(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    AppendUtf16Units(out, bytes.size() / 2,
                     [b, bigEndian](std::size_t i)
                     {
                         return bigEndian ? static_cast<char32_t>(b[2 * i] << 8 | b[2 * i + 1])
                                          : static_cast<char32_t>(b[2 * i + 1] << 8 | b[2 * i]);
                     });
    if (bytes.size() % 2)
        AppendUtf8(out, kReplacement);
    return out;
}

std::string DecodeUtf32Bytes(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
    {
        char32_t cp = bigEndian
                          ? (char32_t(b[i]) << 24 | char32_t(b[i + 1]) << 16 | char32_t(b[i + 2]) << 8 | b[i + 3])
                          : (char32_t(b[i + 3]) << 24 | char32_t(b[i + 2]) << 16 | char32_t(b[i + 1]) << 8 | b[i]);
        AppendUtf8(out, cp > 0x10FFFF || IsSurrogate(cp) ? kReplacement : cp);
    }
    if (bytes.size() % 4)
        AppendUtf8(out, kReplacement);
    return out;
}

std::string EncodeWide(std::string_view utf8, bool& replaced, int unitBytes, bool bigEndian)
{
    std::string out;
    out.reserve(utf8.size() * unitBytes);
    auto put = [&](std::uint32_t value)
    {
        for (int k = 0; k < unitBytes; ++k)
        {
            int shift = 8 * (bigEndian ? unitBytes - 1 - k : k);
            out += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    std::size_t pos = 0;
    while (pos < utf8.size())
    {
        char32_t cp = NextCodePoint(utf8, pos, replaced);
        if (unitBytes == 2 && cp >= 0x10000)
        {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        else
            put(cp);
    }
    return out;
}

// --- iconv -------------------------------------------------------------------------------------------------

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// Output buffer for iconv calls, grown on demand.
struct IconvOutput
{
    std::string buffer;
    std::size_t used = 0;

    void Append(std::string_view bytes)
    {
        buffer.resize(std::max(buffer.size(), used + bytes.size()));
        std::memcpy(buffer.data() + used, bytes.data(), bytes.size());
        used += bytes.size();
    }
    std::string Take()
    {
        buffer.resize(used);
        return std::move(buffer);
    }
};

// Converts as much of the input as the descriptor accepts. A null input flushes the descriptor's shift
// state. Returns false when it stopped at a sequence it cannot convert; in then points at it.
bool RunIconv(iconv_t cd, const char*& in, std::size_t& inLeft, IconvOutput& out, bool flush = false)
{
    for (;;)
    {
        if (out.buffer.size() - out.used < 32)
            out.buffer.resize(out.buffer.size() * 2 + 64);
        char* outPtr = out.buffer.data() + out.used;
        std::size_t outLeft = out.buffer.size() - out.used;
        char* inPtr = const_cast<char*>(in);
        std::size_t result =
            flush ? iconv(cd, nullptr, nullptr, &outPtr, &outLeft) : iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        int error = errno;
        in = inPtr;
        out.used = static_cast<std::size_t>(outPtr - out.buffer.data());
        if (result != static_cast<std::size_t>(-1))
            return true;
        if (error != E2BIG)
            return false;
        out.buffer.resize(out.buffer.size() * 2 + 64);
    }
}

void FlushIconv(iconv_t cd, IconvOutput& out)
{
    const char* none = nullptr;
    std::size_t zero = 0;
    RunIconv(cd, none, zero, out, true);
}

std::string IconvDecode(iconv_t cd, std::string_view bytes)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    IconvOutput out;
    out.buffer.resize(bytes.size() * 2 + 16);
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && !RunIconv(cd, in, left, out))
    {
        // An undefined or incomplete sequence: one replacement character per byte, then carry on.
        out.Append("\xEF\xBF\xBD");
        ++in;
        --left;
    }
    FlushIconv(cd, out);
    return out.Take();
}

std::string IconvEncode(iconv_t cd, std::string_view utf8, bool& replaced)
{
    std::string sanitized;
    if (!IsValidUtf8(utf8))
    {
        sanitized = SanitizeUtf8(utf8);
        utf8 = sanitized;
        replaced = true;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    IconvOutput out;
    out.buffer.resize(utf8.size() + 16);
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    while (left > 0 && !RunIconv(cd, in, left, out))
    {
        std::size_t skip = std::min<std::size_t>(Utf8SequenceLength(static_cast<unsigned char>(*in)), left);
        in += skip;
        left -= skip;
        replaced = true;
        // The "#" goes through the descriptor too: EBCDIC and the stateful encodings write it differently.
        const char* hash = "#";
        std::size_t hashLeft = 1;
        RunIconv(cd, hash, hashLeft, out);
    }
    FlushIconv(cd, out);
    return out.Take();
}

// An iconv descriptor pair for one code page, opened on first use in each thread (descriptors carry
// state and must not be shared between threads).
struct IconvPair
{
    enum class State : unsigned char
    {
        Untried,
        Open,
        Failed,
    };
    State state = State::Untried;
    // Text of ASCII characters only is the same in the code page: such text skips iconv altogether.
    bool asciiTransparent = false;
    iconv_t decoder = kNoDescriptor;
    iconv_t encoder = kNoDescriptor;
};

class IconvCache
{
public:
    IconvCache() = default;
    IconvCache(const IconvCache&) = delete;
    IconvCache& operator=(const IconvCache&) = delete;
    ~IconvCache()
    {
        for (IconvPair& pair : m_pairs)
        {
            if (pair.decoder != kNoDescriptor)
                iconv_close(pair.decoder);
            if (pair.encoder != kNoDescriptor)
                iconv_close(pair.encoder);
        }
    }

    // The open pair for the table entry, or null when iconv cannot convert that code page.
    IconvPair* Get(int index)
    {
        IconvPair& pair = m_pairs[index];
        if (pair.state == IconvPair::State::Untried)
            Open(pair, kCodePages[index].number, kCodePages[index].iconvName);
        return pair.state == IconvPair::State::Open ? &pair : nullptr;
    }

private:
    static void Open(IconvPair& pair, int number, const char* name)
    {
        pair.state = IconvPair::State::Failed;
        pair.decoder = iconv_open("UTF-8", name);
        pair.encoder = iconv_open(name, "UTF-8");
        if (pair.decoder == kNoDescriptor || pair.encoder == kNoDescriptor)
            return;
        pair.state = IconvPair::State::Open;
        if (IsShiftingCodePage(number))
            return;
        std::string ascii;
        for (int c = 1; c < 0x80; ++c)
            ascii += static_cast<char>(c);
        bool replaced = false;
        pair.asciiTransparent =
            IconvDecode(pair.decoder, ascii) == ascii && IconvEncode(pair.encoder, ascii, replaced) == ascii;
    }

    std::array<IconvPair, kCodePageCount> m_pairs;
};

IconvCache& ThreadIconvCache()
{
    thread_local IconvCache cache;
    return cache;
}

// The codec for a code page; code pages that cannot be converted fall back to the default one.
Codec ResolveCodec(int codePage, IconvPair*& pair)
{
    pair = nullptr;
    int index = FindCodePage(codePage);
    if (index < 0)
        return Codec::Cp1252;
    Codec codec = kCodePages[index].codec;
    if (codec != Codec::Iconv)
        return codec;
    pair = ThreadIconvCache().Get(index);
    return pair ? Codec::Iconv : Codec::Cp1252;
}

// --- single-byte tables ------------------------------------------------------------------------------------

// The UTF-8 form of each byte as DecodeFromCodePage gives it, or null unless every byte stands for one character
// (U+FFFD where the code page leaves it undefined) whatever bytes surround it. Decoding every pair of bytes side by
// side, and all bytes in order, refuses the double-byte pages, the UTF forms, and the pages whose letters and
// accents iconv joins into one character (1255, 1258, ISO 6937). The pages that shift with escape sequences of
// ASCII bytes are refused by name as well: whether the probe meets a whole escape sequence is chance.
std::unique_ptr<SingleByteCodePage> ProbeSingleByte(int codePage)
{
    if (IsShiftingCodePage(codePage))
        return nullptr;
    auto table = std::make_unique<SingleByteCodePage>();
    for (int byte = 0; byte < 256; ++byte)
    {
        const std::string utf8 = DecodeFromCodePage(codePage, std::string(1, static_cast<char>(byte)));
        std::size_t end = 0;
        if (utf8.empty() || utf8.size() > sizeof table->utf8[byte])
            return nullptr;
        DecodeUtf8At(utf8, end);
        if (end != utf8.size())
            return nullptr;
        std::memcpy(table->utf8[byte], utf8.data(), utf8.size());
        table->length[byte] = static_cast<unsigned char>(utf8.size());
    }
    // Our own converters of single-byte pages decode byte by byte; only a page that iconv converts needs the pairs.
    const int index = FindCodePage(codePage);
    const Codec codec = index < 0 ? Codec::Cp1252 : kCodePages[index].codec;
    if (codec == Codec::Cp1252 || codec == Codec::Latin1 || codec == Codec::Ascii)
        return table;
    std::string bytes;
    bytes.reserve(2 * 256 * 256 + 256);
    for (int first = 0; first < 256; ++first)
    {
        for (int second = 0; second < 256; ++second)
        {
            bytes += static_cast<char>(first);
            bytes += static_cast<char>(second);
        }
    }
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    std::string expected;
    expected.reserve(3 * bytes.size());
    for (const char byte : bytes)
    {
        const auto b = static_cast<unsigned char>(byte);
        expected.append(table->utf8[b], table->length[b]);
    }
    if (DecodeFromCodePage(codePage, bytes) != expected)
        return nullptr;
    return table;
}

// Each code page is probed once, on first use, in whichever thread asks first.
struct SingleByteProbe
{
    std::once_flag once;
    std::unique_ptr<SingleByteCodePage> table;
};

std::array<SingleByteProbe, kCodePageCount>& SingleByteProbes()
{
    static std::array<SingleByteProbe, kCodePageCount> probes;
    return probes;
}
}  // namespace

int GetDefaultAnsiCodePage()
{
    return kDefaultCodePage;
}

bool IsSupportedCodePage(int codePage)
{
    int index = FindCodePage(codePage);
    if (index < 0)
        return false;
    return kCodePages[index].codec != Codec::Iconv || ThreadIconvCache().Get(index) != nullptr;
}

const char* CodePageIconvName(int codePage)
{
    int index = FindCodePage(codePage);
    return index < 0 ? nullptr : kCodePages[index].iconvName;
}

std::string DecodeFromCodePage(int codePage, std::string_view bytes)
{
    if (codePage == 0 || codePage == kDefaultCodePage)
        return DecodeCp1252(bytes);
    IconvPair* pair;
    switch (ResolveCodec(codePage, pair))
    {
        case Codec::Iconv:
            if (pair->asciiTransparent && IsAscii(bytes))
                return std::string(bytes);
            return IconvDecode(pair->decoder, bytes);
        case Codec::Cp1252:
            return DecodeCp1252(bytes);
        case Codec::Latin1:
            return DecodeByteRange(bytes, 0xFF);
        case Codec::Ascii:
            return DecodeByteRange(bytes, 0x7F);
        case Codec::Utf8:
            return SanitizeUtf8(bytes);
        case Codec::Utf16LE:
            return DecodeUtf16Bytes(bytes, false);
        case Codec::Utf16BE:
            return DecodeUtf16Bytes(bytes, true);
        case Codec::Utf32LE:
            return DecodeUtf32Bytes(bytes, false);
        case Codec::Utf32BE:
            return DecodeUtf32Bytes(bytes, true);
    }
    return DecodeCp1252(bytes);
}

bool IsShiftingCodePage(int codePage)
{
    return std::find(std::begin(kShiftingCodePages), std::end(kShiftingCodePages), codePage) !=
           std::end(kShiftingCodePages);
}

bool GetSingleByteCodePage(int codePage, SingleByteCodePage& table)
{
    // A code page that cannot be converted is read as the default one, and so it takes that one's table.
    int index = FindCodePage(codePage);
    if (index < 0)
        index = FindCodePage(kDefaultCodePage);
    SingleByteProbe& probe = SingleByteProbes()[static_cast<std::size_t>(index)];
    std::call_once(probe.once, [&] { probe.table = ProbeSingleByte(kCodePages[index].number); });
    if (!probe.table)
        return false;
    table = *probe.table;
    return true;
}

std::string EncodeToCodePage(int codePage, std::string_view utf8, bool* lossy)
{
    bool replaced = false;
    std::string out;
    IconvPair* pair = nullptr;
    Codec codec = codePage == 0 || codePage == kDefaultCodePage ? Codec::Cp1252 : ResolveCodec(codePage, pair);
    switch (codec)
    {
        case Codec::Iconv:
            if (pair->asciiTransparent && IsAscii(utf8))
                out = std::string(utf8);
            else
                out = IconvEncode(pair->encoder, utf8, replaced);
            break;
        case Codec::Cp1252:
            out = EncodeSingleByte(utf8, replaced, Cp1252Byte);
            break;
        case Codec::Latin1:
            out = EncodeSingleByte(utf8, replaced, [](char32_t cp) { return cp <= 0xFF ? int(cp) : -1; });
            break;
        case Codec::Ascii:
            out = EncodeSingleByte(utf8, replaced, [](char32_t) { return -1; });
            break;
        case Codec::Utf8:
            replaced = !IsValidUtf8(utf8);
            out = replaced ? SanitizeUtf8(utf8) : std::string(utf8);
            break;
        case Codec::Utf16LE:
        case Codec::Utf16BE:
            out = EncodeWide(utf8, replaced, 2, codec == Codec::Utf16BE);
            break;
        case Codec::Utf32LE:
        case Codec::Utf32BE:
            out = EncodeWide(utf8, replaced, 4, codec == Codec::Utf32BE);
            break;
    }
    if (lossy)
        *lossy = replaced;
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
    {
        char32_t cp = DecodeUtf8At(utf8, pos);
        if (cp >= 0x10000)
        {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        else
            out += static_cast<char16_t>(cp);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() + utf16.size() / 2);
    AppendUtf16Units(out, utf16.size(), [utf16](std::size_t i) { return static_cast<char32_t>(utf16[i]); });
    return out;
}
