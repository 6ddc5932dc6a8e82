/*
 * Rewrites a cell by regular-expression replacement. FormatValue calls the one-shot RegExReplace
 * on every call. The conversion path compiles the pattern once in PrepareFormatting into
 * m_replacer and reuses it in FormatValueInto. A pattern that fails to compile raises
 * CColumnFormatError through ThrowPatternError, and a value the matcher fails on raises
 * CColumnValueError naming the parent's label.
 */
#include "tables/ColumnFormatRegularExpression.h"

#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/RegEx.h"
#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatRegularExpression, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatRegularExpression, .typeName = "ColumnFormatRegularExpression", .image = 11120);

const EntryFieldList& CColumnFormatRegularExpression::GetFields() const
{
    using T = CColumnFormatRegularExpression;
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "ColumnFormatRegularExpression", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
        {
            EntryField::Text("RegularExpression", &T::m_strRegularExpression),
            EntryField::Text("NewExpression", &T::m_strNewExpression),
            EntryField::Flag("NoCopy", &T::m_bNoCopy, FALSE).ArchivedAs01(),
        });
    return fields;
}

CString CColumnFormatRegularExpression::GetFormatName() const
{
    return LoadStr(11127);
}

CString CColumnFormatRegularExpression::FormatValue(CString value)
{
    return RegExReplace(value, m_strRegularExpression, m_strNewExpression, m_bNoCopy);
}

void CColumnFormatRegularExpression::PrepareFormatting()
{
    // Replaces any earlier replacer, so a failed compile leaves m_replacer set but not Ok, which
    // FormatValueInto checks before reuse.
    m_replacer = std::make_unique<CRegExReplacer>(m_strRegularExpression);
    if (!m_replacer->Ok())
    {
        const CRegExError& error = m_replacer->GetError();
        // Example: message "x" at offset 3 gives "x (Position 3)"; a negative offset carries no
        // position, so only the message is used.
        ThrowPatternError(error.offset >= 0 ? FormatStr2("%1 (Position %2)", error.message, IntToStr(error.offset))
                                            : error.message);
    }
}

void CColumnFormatRegularExpression::FormatValueInto(const CString& value, CString& out)
{
    // What was prepared is used only while the pattern is still the one it was prepared from and usable; a
    // pattern that does not compile throws here as it does there.
    if (!m_replacer || !m_replacer->Ok() || m_replacer->GetPattern() != m_strRegularExpression)
        PrepareFormatting();
    // Replace writes into out's own buffer; only a false result falls through to the throw.
    if (m_replacer->Replace(value.view(), m_strNewExpression.view(), m_bNoCopy != FALSE, out.str()))
        return;
    const CTreeEntry* column = GetParent();
    throw CColumnValueError(m_strRegularExpression, column ? column->GetTreeLabel() : CString(),
                            m_replacer->GetError().message);
}

void CColumnFormatRegularExpression::ThrowPatternError(const CString& reason) const
{
    const CTreeEntry* column = GetParent();
    // The resource text takes the pattern, the column label and the reason, in that order.
    throw CColumnFormatError(
        FormatStr3(LoadStr(11128), m_strRegularExpression, column ? column->GetTreeLabel() : CString(), reason));
}
