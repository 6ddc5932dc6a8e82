/*
 * Keeps a paragraph's fragments in owning pointers, hands them out by index, and lays out nothing.
 */
#include "layout/TextParagraph.h"

int CTextParagraph::Layout(int value, CTextDocumentContext& context)
{
    (void)context;
    return value;
}

void CTextParagraph::AddFragment(CTextFragment* fragment)
{
    m_fragments.emplace_back(fragment);
}

CTextFragment* CTextParagraph::GetFragment(int index) const
{
    // Out-of-range indexes, negatives included, give null.
    return index >= 0 && index < GetFragmentCount() ? m_fragments[static_cast<size_t>(index)].get() : nullptr;
}
