/*
 * Builds and serves the program's one table of code pages that files may be written in. The
 * constructor feeds kSourceRows in order through AddCodePage, which drops numbers the isKnown hook
 * (or IsSupportedCodePage) rejects. AddCodePage inserts the default code page, UTF-8 and the 0
 * divider at positions 0, 1 and 2 as they arrive and appends every other row. Lookups by position,
 * number or name fall back to DefaultCodePage, which asks the defaultCodePage hook when it is set.
 * The table owns its rows through unique_ptr until RemoveAt hands one out, and GetCodePages keeps
 * a single table built on its first call.
 */
#include "tables/CodePages.h"

#include "platform/CodePageConv.h"

namespace
{
struct SourceRow
{
    int number;
    const char* name;
};

// In the order the rows are added; 0 is the divider that stands for the default code page.
constexpr SourceRow kSourceRows[] = {
    {37, "IBM EBCDIC US-Canada"},
    {437, "OEM United States"},
    {500, "IBM EBCDIC International"},
    {708, "Arabic (ASMO 708)"},
    {709, "Arabic (ASMO-449+, BCON V4)"},
    {710, "Arabic - Transparent Arabic"},
    {720, "Arabic (Transparent ASMO)"},
    {737, "OEM Greek (formerly 437G)"},
    {775, "OEM Baltic"},
    {850, "OEM Multilingual Latin 1"},
    {852, "OEM Latin 2"},
    {857, "OEM Turkish"},
    {860, "OEM Portuguese"},
    {861, "OEM Icelandic"},
    {862, "OEM Hebrew"},
    {863, "OEM French Canadian"},
    {864, "OEM Arabic"},
    {865, "OEM Nordic"},
    {866, "OEM Russian"},
    {869, "OEM Modern Greek"},
    {870, "IBM EBCDIC Multilingual/ROECE (Latin 2)"},
    {932, "ANSI/OEM Japanese"},
    {936, "ANSI/OEM Simplified Chinese (PRC, Singapore)"},
    {949, "ANSI/OEM Korean (Unified Hangul Code)"},
    {1026, "IBM EBCDIC Turkish (Latin 5)"},
    {1047, "IBM EBCDIC Latin 1/Open System"},
    {1140, "IBM EBCDIC US-Canada (037 + Euro symbol)"},
    {1141, "IBM EBCDIC Germany (20273 + Euro symbol)"},
    {1142, "IBM EBCDIC Denmark-Norway (20277 + Euro symbol)"},
    {1143, "IBM EBCDIC Finland-Sweden (20278 + Euro symbol)"},
    {1144, "IBM EBCDIC Italy (20280 + Euro symbol)"},
    {1145, "IBM EBCDIC Latin America-Spain (20284 + Euro symbol)"},
    {1146, "IBM EBCDIC United Kingdom (20285 + Euro symbol)"},
    {1147, "IBM EBCDIC France (20297 + Euro symbol)"},
    {1148, "IBM EBCDIC International (500 + Euro symbol)"},
    {1149, "IBM EBCDIC Icelandic (20871 + Euro symbol)"},
    {1200, "Unicode UTF-16, little endian byte order (BMP of ISO 10646)"},
    {1201, "Unicode UTF-16, big endian byte order"},
    {1250, "ANSI Central European"},
    {1251, "ANSI Cyrillic"},
    {1252, "ANSI Latin 1"},
    {1253, "ANSI Greek"},
    {1254, "ANSI Turkish"},
    {1255, "ANSI Hebrew"},
    {1256, "ANSI Arabic"},
    {1257, "ANSI Baltic"},
    {1258, "ANSI/OEM Vietnamese"},
    {10000, "MAC Roman"},
    {10002, "MAC Traditional Chinese (Big5)"},
    {10008, "MAC Simplified Chinese (GB 2312)"},
    {10029, "MAC Latin 2"},
    {12000, "Unicode UTF-32, little endian byte order"},
    {12001, "Unicode UTF-32, big endian byte order"},
    {20000, "CNS Taiwan"},
    {20002, "Eten Taiwan"},
    {20105, "IA5 (IRV International Alphabet No. 5, 7-bit)"},
    {20106, "IA5 German (7-bit)"},
    {20107, "IA5 Swedish (7-bit)"},
    {20108, "IA5 Norwegian (7-bit)"},
    {20127, "US-ASCII (7-bit)"},
    {20269, "ISO 6937 Non-Spacing Accent"},
    {20273, "IBM EBCDIC Germany"},
    {20277, "IBM EBCDIC Denmark-Norway"},
    {20278, "IBM EBCDIC Finland-Sweden"},
    {20280, "IBM EBCDIC Italy"},
    {20284, "IBM EBCDIC Latin America-Spain"},
    {20285, "IBM EBCDIC United Kingdom"},
    {20290, "IBM EBCDIC Japanese Katakana Extended"},
    {20297, "IBM EBCDIC France"},
    {20420, "IBM EBCDIC Arabic"},
    {20423, "IBM EBCDIC Greek"},
    {20424, "IBM EBCDIC Hebrew"},
    {20833, "IBM EBCDIC Korean Extended"},
    {20838, "IBM EBCDIC Thai"},
    {20866, "Russian (KOI8-R)"},
    {20936, "Simplified Chinese (GB2312)"},
    {21866, "Ukrainian (KOI8-U)"},
    {28591, "ISO 8859-1 Latin 1"},
    {28592, "ISO 8859-2 Central European"},
    {28598, "ISO 8859-8 Hebrew"},
    {38598, "ISO 8859-8 Hebrew"},
    {50220, "ISO 2022 Japanese with no halfwidth Katakana"},
    {50221, "ISO 2022 Japanese with halfwidth Katakana"},
    {50222, "ISO 2022 Japanese JIS X 0201-1989"},
    {50227, "ISO 2022 Simplified Chinese"},
    {51936, "EUC Simplified Chinese"},
    {52936, "HZ-GB2312 Simplified Chinese"},
    {54936, "Windows XP and later: GB18030 Simplified Chinese (4 byte)"},
    {57002, "ISCII Devanagari"},
    {57003, "ISCII Bangla"},
    {57004, "ISCII Tamil"},
    {57005, "ISCII Telugu"},
    {57006, "ISCII Assamese"},
    {57007, "ISCII Odia"},
    {57008, "ISCII Kannada"},
    {57009, "ISCII Malayalam"},
    {57010, "ISCII Gujarati"},
    {57011, "ISCII Punjabi"},
    {65000, "Unicode (UTF-7)"},
    {65001, "Unicode (UTF-8)"},
    {0, "---------"},
};
}  // namespace

CCodePages::CCodePages()
{
    // Rows go through AddCodePage in array order; since 0 comes last, positions 0 and 1 already
    // hold the default page and UTF-8 when the divider is inserted at 2, as long as both got rows.
    for (const SourceRow& row : kSourceRows)
        AddCodePage(row.name, row.number);
}

int CCodePages::DefaultCodePage() const
{
    // A set defaultCodePage hook replaces GetDefaultAnsiCodePage; it is asked again on every call,
    // nothing is cached.
    return defaultCodePage ? defaultCodePage() : GetDefaultAnsiCodePage();
}

void CCodePages::Insert(int position, std::unique_ptr<CCodePage> row)
{
    // Positions at or past the end append, so Insert(2) into a table of one row puts the row at
    // index 1 instead of failing.
    if (position >= GetCount())
        m_rows.push_back(std::move(row));
    else
        m_rows.insert(m_rows.begin() + position, std::move(row));
}

void CCodePages::AddCodePage(const CString& name, int number)
{
    // The divider (0) passes the same test as every other number, so it only gets a row when the
    // test accepts 0.
    const bool known = isKnown ? isKnown(number) : IsSupportedCodePage(number);
    if (!known)
        return;
    // Fetched once here so the comparison below and the divider's number use the same value.
    const int defaultPage = DefaultCodePage();
    auto row = std::make_unique<CCodePage>(number, name);
    // Checked before 65001: when the default page is UTF-8, that row goes to position 0, not 1.
    if (number == defaultPage)
        Insert(0, std::move(row));
    else if (number == 65001)
        Insert(1, std::move(row));
    else if (number == 0)
    {
        // The divider carries the default page's number, so CodePageAt(2) yields the default page,
        // while IndexOf of that number still finds the default row at 0 first when it exists.
        row->SetNumber(defaultPage);
        Insert(2, std::move(row));
    }
    else
        m_rows.push_back(std::move(row));
}

BOOL CCodePages::RemoveAt(int index, BOOL deleteIt)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // release() before erase() keeps the vector from destroying the row; it is deleted only when
    // deleteIt is set, otherwise the caller now owns it.
    CCodePage* row = m_rows[static_cast<std::size_t>(index)].release();
    m_rows.erase(m_rows.begin() + index);
    if (deleteIt)
        delete row;
    return TRUE;
}

BOOL CCodePages::Remove(CCodePage* row, BOOL deleteIt)
{
    // Matches by pointer identity, not by number or name; only the first matching row is removed.
    for (int i = 0; i < GetCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].get() == row)
            return RemoveAt(i, deleteIt);
    return FALSE;
}

void CCodePages::ForEach(const std::function<void(CCodePage*)>& action)
{
    // GetCount() is read again each pass: rows the action appends are visited, and removing the
    // current row moves the next one into index i, which the loop then steps past.
    for (int i = 0; i < GetCount(); ++i)
        action(m_rows[static_cast<std::size_t>(i)].get());
}

int CCodePages::IndexOf(int number) const
{
    // Linear scan in display order; since the divider shares the default page's number, the
    // earlier of the two rows answers.
    for (int i = 0; i < GetCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)]->GetNumber() == number)
            return i;
    return -1;
}

int CCodePages::CodePageAt(int position) const
{
    const CCodePage* row = GetAt(position);
    // Example: GetAt(-1) is null, so CodePageAt(-1) returns DefaultCodePage().
    return row ? row->GetNumber() : DefaultCodePage();
}

int CCodePages::CodePageByName(const CString& name) const
{
    for (const auto& row : m_rows)
        if (row->GetName() == name)
            return row->GetNumber();
    // When two rows share a name, as 28598 and 38598 do, the earlier row in display order answers.
    return DefaultCodePage();
}

void CCodePages::GetNames(CStringArray& names) const
{
    // Appends without clearing names first, so a caller reusing an array must empty it itself.
    for (const auto& row : m_rows)
        names.Add(row->GetName());
}

CCodePage* CCodePages::GetAt(int position) const
{
    if (position < 0 || position >= GetCount())
        return nullptr;
    return m_rows[static_cast<std::size_t>(position)].get();
}

CCodePages& GetCodePages()
{
    // Function-local static: built on the first call with thread-safe initialization, shared by
    // every caller and kept until program exit.
    static CCodePages table;
    return table;
}
