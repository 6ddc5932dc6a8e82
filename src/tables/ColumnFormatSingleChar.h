#pragma once
// CColumnFormatSingleChar: builds the output from a template in which "[n]" (n from 1 to 64) stands for the
// n-th character of the cell, or for nothing when the cell is shorter. The placeholders are replaced one
// number after the other, each step working on the text the steps before left, so a character taken from
// the cell can complete a placeholder with a higher number. Characters are code points.

#include <string>
#include <vector>

#include "tables/AbstractColumnFormat.h"

class CColumnFormatSingleChar : public CAbstractColumnFormat
{
    DECLARE_SERIAL(CColumnFormatSingleChar)

public:
    CColumnFormatSingleChar() = default;

    void Serialize(CArchive& ar) override { SerializeWithFields(ar); }
    void ResetToDefaults() override { ResetFields(); }
    // A ColumnFormatSingleChar read from the data object's block of the type; null without one or when it cannot be
    // read.
    static CColumnFormatSingleChar* ReadFromClipboard(COleDataObject* dataObject)
    {
        return static_cast<CColumnFormatSingleChar*>(
            CAbstractColumnFormat::ReadFromClipboard(dataObject, RUNTIME_CLASS(CColumnFormatSingleChar)));
    }
    CString GetTreeLabel() const override { return GetReplaceWith(); }
    const EntryFieldList& GetFields() const override;

    CString GetFormatName() const override;
    CString FormatValue(CString value) override;
    void PrepareFormatting() override;
    void FormatValueInto(const CString& value, CString& out) override;
    UINT GetContextMenuId() const override { return 11115; }

    // The template.
    virtual CString GetReplaceWith() const { return m_strReplaceWith; }
    virtual void SetReplaceWith(CString text) { m_strReplaceWith = text; }

private:
    // The template cut into literal texts and placeholders, kept until the template changes.
    struct Piece
    {
        std::string literal;
        int slot = 0;  // 1 to 64 for a placeholder, 0 for a literal
    };

    void ParseTemplate();

    CString m_strReplaceWith = "[1][2][3][4][5][6][7][8]";

    CString m_strParsedTemplate;
    bool m_bParsed = false;
    // A bracket outside the placeholders may combine with what a step inserts or removes.
    bool m_bLiteralBrackets = false;
    std::vector<Piece> m_pieces;
};
