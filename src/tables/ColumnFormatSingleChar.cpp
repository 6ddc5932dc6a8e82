/*
 * Fills a character template from the cell. ParseTemplate splits the template into literal and
 * placeholder pieces, cached until the text differs from m_strParsedTemplate. FormatValueInto
 * decodes up to 64 characters of the cell once into CellChars and then joins the pieces. When a
 * bracket could let one step's output form a new placeholder, it runs FormatStepwise instead,
 * which performs the numbered replacements one after the other.
 */
#include "tables/ColumnFormatSingleChar.h"

#include <array>
#include <string_view>

#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatSingleChar, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatSingleChar, .typeName = "ColumnFormatSingleChar", .image = 11112);

namespace
{
constexpr int kSlotCount = 64;
const char* const kDefaultTemplate = "[1][2][3][4][5][6][7][8]";

// The placeholder number of "[n]" starting at pos (n in 1 to 64, plain decimal, no leading zero), else 0.
int SlotAt(std::string_view text, std::size_t pos, std::size_t& length)
{
    // Examples: "[12]" gives 12 with length 4; "[]", "[05]", "[65]" and "[123]" give 0, the last
    // because the loop reads at most two digits and then finds no ']'.
    if (pos >= text.size() || text[pos] != '[')
        return 0;
    int number = 0;
    std::size_t i = pos + 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - pos <= 2)
        number = number * 10 + (text[i++] - '0');
    if (i == pos + 1 || i >= text.size() || text[i] != ']' || text[pos + 1] == '0' || number > kSlotCount)
        return 0;
    length = i + 1 - pos;
    return number;
}

// The byte ranges of the cell's first 64 characters; count is how many the cell has, up to 64.
struct CellChars
{
    // Index 0 stays empty so a slot number indexes its character directly.
    std::array<std::string_view, kSlotCount + 1> chars;  // index 1 to count
    int count = 0;
    bool hasBracket = false;

    explicit CellChars(std::string_view cell)
    {
        std::size_t pos = 0;
        while (pos < cell.size() && count < kSlotCount)
        {
            const std::size_t start = pos;
            DecodeUtf8At(cell, pos);
            chars[++count] = cell.substr(start, pos - start);
            // Only the lead byte is checked; a '[' is always a single byte in UTF-8.
            if (cell[start] == '[')
                hasBracket = true;
        }
    }

    // A slot past the cell's length yields nothing, so its placeholder vanishes.
    std::string_view Char(int n) const { return n <= count ? chars[n] : std::string_view(); }
};

// The step-by-step replacement, for cells and templates whose replacements could form new placeholders.
void FormatStepwise(const std::string& templ, const CellChars& cell, std::string& out)
{
    std::string text = templ;
    std::string next;
    // Example of a result the one-pass fill cannot give: template "[[1]2]" with cell "1x"; step 1
    // makes "[12]", and step 12 replaces that with the absent 12th character, so the output is
    // empty.
    for (int n = 1; n <= kSlotCount; ++n)
    {
        const std::string placeholder = "[" + std::to_string(n) + "]";
        std::size_t at = text.find(placeholder);
        if (at == std::string::npos)
            continue;
        next.clear();
        std::size_t copied = 0;
        for (; at != std::string::npos; at = text.find(placeholder, copied))
        {
            next.append(text, copied, at - copied);
            next.append(cell.Char(n));
            copied = at + placeholder.size();
        }
        next.append(text, copied, std::string::npos);
        // swap keeps both buffers for the next number instead of allocating.
        text.swap(next);
    }
    out = std::move(text);
}
}  // namespace

const EntryFieldList& CColumnFormatSingleChar::GetFields() const
{
    using T = CColumnFormatSingleChar;
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("ColumnFormatSingleChar", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
                                 {
                                     EntryField::Text("ReplaceWith", &T::m_strReplaceWith, kDefaultTemplate),
                                 });
    return fields;
}

CString CColumnFormatSingleChar::GetFormatName() const
{
    return LoadStr(11119);
}

void CColumnFormatSingleChar::ParseTemplate()
{
    // Everything is rebuilt from scratch so pieces from an earlier template never remain.
    m_pieces.clear();
    m_bLiteralBrackets = false;
    const std::string_view text = m_strReplaceWith.view();
    std::string literal;
    for (std::size_t pos = 0; pos < text.size();)
    {
        std::size_t length = 0;
        if (const int slot = SlotAt(text, pos, length))
        {
            if (!literal.empty())
                m_pieces.push_back({std::move(literal), 0});
            literal.clear();
            m_pieces.push_back({std::string(), slot});
            pos += length;
            continue;
        }
        // Any bracket that is not part of a valid placeholder sends FormatValueInto down the
        // stepwise path.
        if (text[pos] == '[' || text[pos] == ']')
            m_bLiteralBrackets = true;
        literal += text[pos++];
    }
    if (!literal.empty())
        m_pieces.push_back({std::move(literal), 0});
    // Recorded so PrepareFormatting can tell when the template was edited.
    m_strParsedTemplate = m_strReplaceWith;
    m_bParsed = true;
}

void CColumnFormatSingleChar::PrepareFormatting()
{
    if (!m_bParsed || m_strParsedTemplate != m_strReplaceWith)
        ParseTemplate();
}

CString CColumnFormatSingleChar::FormatValue(CString value)
{
    CString out;
    FormatValueInto(value, out);
    return out;
}

void CColumnFormatSingleChar::FormatValueInto(const CString& value, CString& out)
{
    // Run for every cell so a template changed since the last cell is parsed again; when it is
    // unchanged, this costs one string compare.
    PrepareFormatting();
    const CellChars cell(value.view());
    // Without a bracket outside the placeholders and without "[" among the characters put in, no step can
    // form a new placeholder, so filling the parsed template once gives what the steps give.
    if (m_bLiteralBrackets || cell.hasBracket)
    {
        FormatStepwise(m_strReplaceWith.str(), cell, out.str());
        return;
    }
    std::string& result = out.str();
    result.clear();
    for (const Piece& piece : m_pieces)
    {
        if (piece.slot)
            result.append(cell.Char(piece.slot));
        else
            result.append(piece.literal);
    }
}
