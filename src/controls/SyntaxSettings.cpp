/*
 * Reads the colouring XML into keyword groups and blocks, then styles text byte by byte. Load
 * resets everything, parses, walks the element tree in document order and builds a keyword index.
 * ComputeStyles then tries block marks first at each position, looks up whole word runs in the
 * index, and leaves all other bytes at style 0.
 */
#include "controls/SyntaxSettings.h"

#include <tinyxml2.h>

#include <cstring>

#include "foundation/numbers/NumberFormat.h"

namespace
{
bool SameName(const char* a, const char* b)
{
    return a && b && strcasecmp(a, b) == 0;
}

// The value given as attribute or as child element, or null.
const char* FindValue(const tinyxml2::XMLElement* element, std::initializer_list<const char*> names)
{
    // Names are tried in the order given, and for each name attributes come before child elements.
    // So "Color" wins over "ForeColor" when both are present, and a child element without text
    // yields "".
    for (const char* name : names)
    {
        for (const tinyxml2::XMLAttribute* attr = element->FirstAttribute(); attr; attr = attr->Next())
            if (SameName(attr->Name(), name))
                return attr->Value();
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
             child = child->NextSiblingElement())
            if (SameName(child->Name(), name))
                return child->GetText() ? child->GetText() : "";
    }
    return nullptr;
}

COLORREF ReadColor(const tinyxml2::XMLElement* element)
{
    // A missing colour reads as 0.
    const char* text = FindValue(element, {"Color", "ForeColor", "Colour"});
    return text ? HexToColor(CString(text).Trim()) : 0;
}

// "\n" and "\t" written as two characters stand for the control characters.
CString Unescape(const char* text)
{
    CString result(text ? text : "");
    result.Replace("\\n", "\n");
    result.Replace("\\t", "\t");
    return result;
}

bool IsTrue(const char* text)
{
    return text && (SameName(text, "true") || SameName(text, "1") || SameName(text, "yes"));
}

bool IsWordByte(unsigned char c)
{
    // Bytes of 0x80 and above count as word bytes, so a UTF-8 letter stays inside its word.
    return c == '_' || c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void SplitWords(const char* text, std::vector<CString>& words)
{
    // Separators are space, tab, CR, LF, comma and semicolon. The loop ends once Tokenize sets pos
    // below zero, and the word returned by that call is not kept.
    CString all(text ? text : "");
    int pos = 0;
    while (pos >= 0)
    {
        CString word = all.Tokenize(" \t\r\n,;", pos);
        if (pos >= 0 && !word.IsEmpty())
            words.push_back(word);
    }
}

bool MatchesAt(const CString& text, int pos, const CString& mark)
{
    // An empty mark never matches. Near the end of the text substr returns fewer bytes, so the
    // comparison fails rather than reading past the end.
    return !mark.IsEmpty() && text.view().substr(pos, mark.GetLength()) == mark.view();
}
}  // namespace

// Settings are cleared first, so a failed parse leaves no groups, blocks or index from an earlier
// Load.
BOOL CSyntaxSettings::Load(const CString& xml)
{
    *this = CSyntaxSettings();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.GetString(), xml.GetLength()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return FALSE;
    const tinyxml2::XMLElement* root = doc.RootElement();
    m_bCaseSensitive = IsTrue(FindValue(root, {"CaseSensitive"}));

    // Walks the whole tree, so the groups and blocks may sit in any wrapping elements.
    std::vector<const tinyxml2::XMLElement*> pending{root};
    while (!pending.empty())
    {
        const tinyxml2::XMLElement* element = pending.back();
        pending.pop_back();
        if (SameName(element->Name(), "Keywords"))
        {
            CSyntaxKeywordGroup group;
            group.color = ReadColor(element);
            for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
                 child = child->NextSiblingElement())
                if (SameName(child->Name(), "Keyword"))
                    SplitWords(child->GetText(), group.words);
            // The element's own text is added after the words of its Keyword children. For
            // example, " if then else " yields three words.
            SplitWords(element->GetText(), group.words);
            m_groups.push_back(group);
            continue;
        }
        if (SameName(element->Name(), "Block"))
        {
            CSyntaxBlock block;
            block.start = Unescape(FindValue(element, {"Start"}));
            block.end = Unescape(FindValue(element, {"End"}));
            block.color = ReadColor(element);
            // A block without a start mark could never match in ComputeStyles, so it is dropped.
            if (!block.start.IsEmpty())
                m_blocks.push_back(block);
            continue;
        }
        // Children in document order once popped.
        std::vector<const tinyxml2::XMLElement*> children;
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
             child = child->NextSiblingElement())
            children.push_back(child);
        // Children are pushed reversed onto the stack, so they pop in document order. Groups and
        // blocks are therefore numbered in file order, and Keywords and Block elements are never
        // searched for nested ones.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }

    // Keys get the same upper-casing that FindKeyword applies, so lookups match regardless of case
    // when case sensitivity is off.
    for (int i = 0; i < static_cast<int>(m_groups.size()); ++i)
        for (CString word : m_groups[i].words)
        {
            if (!m_bCaseSensitive)
                word.MakeUpper();
            m_keywordIndex.emplace(word, i);  // the first group that names a word keeps it
        }
    return TRUE;
}

std::map<int, COLORREF> CSyntaxSettings::GetStyleColors() const
{
    std::map<int, COLORREF> colors;
    for (int i = 0; i < static_cast<int>(m_groups.size()); ++i)
        colors[kFirstKeywordStyle + i] = m_groups[i].color;
    for (int j = 0; j < static_cast<int>(m_blocks.size()); ++j)
        colors[GetBlockStyle(j)] = m_blocks[j].color;
    return colors;
}

int CSyntaxSettings::FindKeyword(const CString& word) const
{
    CString key(word);
    if (!m_bCaseSensitive)
        key.MakeUpper();
    auto found = m_keywordIndex.find(key);
    return found == m_keywordIndex.end() ? -1 : found->second;
}

std::vector<unsigned char> CSyntaxSettings::ComputeStyles(const CString& text) const
{
    const int length = text.GetLength();
    std::vector<unsigned char> styles(length, 0);
    int pos = 0;
    // Example: group {if}, one block "//" to "\n", and the text "if a // b\nc". Bytes 0–1 get
    // style 1. Bytes 5–8 get the block style 2. The newline at 9 and the non-keywords "a" and "c"
    // stay 0.
    while (pos < length)
    {
        int block = -1;
        // Blocks are tried in file order and the first matching start wins, so a longer mark must
        // be listed before a shorter mark that is a prefix of it.
        for (int j = 0; j < static_cast<int>(m_blocks.size()) && block < 0; ++j)
            if (MatchesAt(text, pos, m_blocks[j].start))
                block = j;
        if (block >= 0)
        {
            const CSyntaxBlock& b = m_blocks[block];
            int end = length;
            if (!b.end.IsEmpty())
            {
                // The search for the end starts behind the start mark, so a block whose start and
                // end are the same, such as a quote, does not close on its own opening.
                const int found = text.Find(b.end, pos + b.start.GetLength());
                // A line-end mark leaves the line break itself unstyled.
                if (found >= 0)
                    end = b.end == "\n" ? found : found + b.end.GetLength();
            }
            std::fill(styles.begin() + pos, styles.begin() + end, static_cast<unsigned char>(GetBlockStyle(block)));
            // The end lies at least one byte past pos, because the start mark is non-empty; this
            // keeps the scan moving.
            pos = std::max(end, pos + 1);
            continue;
        }
        if (IsWordByte(static_cast<unsigned char>(text[pos])))
        {
            int end = pos;
            // Only whole runs are looked up, so the keyword "if" does not style the start of
            // "iffy".
            while (end < length && IsWordByte(static_cast<unsigned char>(text[end])))
                ++end;
            const int group = FindKeyword(text.Mid(pos, end - pos));
            if (group >= 0)
                std::fill(styles.begin() + pos, styles.begin() + end,
                          static_cast<unsigned char>(kFirstKeywordStyle + group));
            pos = end;
            continue;
        }
        ++pos;
    }
    return styles;
}
