#pragma once
// The code editor's colouring as read from "Syntax.xml": groups of keywords and blocks (comments, strings)
// between a start and an end mark, each with a text colour. The file looks like this; element and attribute
// names are read without regard to case, and every value may stand as an attribute or as a child element:
//
//   <SyntaxSettings CaseSensitive="False">
//     <Keywords Color="0000FF"> if then else </Keywords>            (or one <Keyword>if</Keyword> per word)
//     <Block Start="//" End="\n" Color="008000"/>                     ("\n" ends the block at the line end)
//     <Block><Start>"</Start><End>"</End><Color>A31515</Color></Block>
//   </SyntaxSettings>
//
// Colours are "RRGGBB". Styling works on the UTF-8 bytes of the text, so positions are editor positions.

#include <map>
#include <vector>

#include "platform/String.h"

struct CSyntaxBlock
{
    CString start;
    CString end;  // empty: the block runs to the end of the text
    COLORREF color = 0;
};

struct CSyntaxKeywordGroup
{
    COLORREF color = 0;
    std::vector<CString> words;
};

class CSyntaxSettings
{
public:
    // Style 0 is plain text; keyword group i has style 1 + i, block j the style after the last group's + j.
    static constexpr int kFirstKeywordStyle = 1;

    // Reads the XML text; FALSE (and empty settings) when it is no XML.
    BOOL Load(const CString& xml);
    BOOL IsEmpty() const { return m_groups.empty() && m_blocks.empty(); }
    BOOL IsCaseSensitive() const { return m_bCaseSensitive; }
    const std::vector<CSyntaxKeywordGroup>& GetKeywordGroups() const { return m_groups; }
    const std::vector<CSyntaxBlock>& GetBlocks() const { return m_blocks; }

    int GetBlockStyle(int block) const { return kFirstKeywordStyle + static_cast<int>(m_groups.size()) + block; }
    // Every style in use with its colour.
    std::map<int, COLORREF> GetStyleColors() const;
    // One style number for each byte of the text.
    std::vector<unsigned char> ComputeStyles(const CString& text) const;

private:
    // The keyword group of a word, or -1.
    int FindKeyword(const CString& word) const;

    BOOL m_bCaseSensitive = FALSE;
    std::vector<CSyntaxKeywordGroup> m_groups;
    std::vector<CSyntaxBlock> m_blocks;
    std::map<CString, int> m_keywordIndex;  // word (upper-cased unless case-sensitive) -> group
};
