#pragma once
// CTextParagraph: a paragraph of a text document, the fragments it is made of in reading order. The
// paragraph owns its fragments.

#include <memory>
#include <vector>

#include "layout/TextFragment.h"
#include "layout/TextSegment.h"

class CTextParagraph : public CTextSegment
{
public:
    CTextParagraph() = default;
    CTextParagraph(const CTextParagraph&) = delete;
    CTextParagraph& operator=(const CTextParagraph&) = delete;

    // Places nothing yet: the running result passes through unchanged.
    int Layout(int value, CTextDocumentContext& context) override;

    // Takes ownership of the fragment and appends it.
    void AddFragment(CTextFragment* fragment);
    int GetFragmentCount() const { return static_cast<int>(m_fragments.size()); }
    CTextFragment* GetFragment(int index) const;

private:
    std::vector<std::unique_ptr<CTextFragment>> m_fragments;
};
