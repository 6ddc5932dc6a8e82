/*
 * Builds Rich Text fragments: an escaped heading paragraph, then lines indented by
 * kFormBlockIndent twips, closed by resetting the indent.
 */
#include "forms/FormRenderings.h"

#include "foundation/numbers/NumberFormat.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntry.h"
#include "platform/ObArray.h"

CString IndentedBlockStart(const CString& heading)
{
    // \pard resets the paragraph formatting, \li sets the left indent and \tx3408 sets a tab stop
    // at 3408 twips.
    return CCopyRenderings::EscapeRichText(heading) + "\\par \\pard\\li" + IntToStr(kFormBlockIndent) + "\\tx3408 ";
}

CString IndentedBlockEnd()
{
    return "\\pard\\li" + IntToStr(0) + " ";
}

CString ListBlockRichText(const CString& heading, CObArray* list)
{
    if (!list || list->GetSize() == 0)
        return CString();
    CString rtf = IndentedBlockStart(heading);
    for (int i = 0; i < list->GetSize(); ++i)
    {
        // Array items that are not tree entries are skipped; each label is escaped and ends its
        // own paragraph.
        if (auto* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
            rtf += CCopyRenderings::EscapeRichText(child->GetTreeLabel()) + "\\par ";
    }
    return rtf + IndentedBlockEnd();
}
