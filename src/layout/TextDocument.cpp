/*
 * Parse clears the old content and reads one paragraph; ReadParagraph builds the paragraph's
 * format, lets ReadFragments turn tokens into word fragments, then swaps in an equal format the
 * document already holds. Character formats are shared the same way through ShareFragmentFormat,
 * so paragraphs and fragments point into the document's lists, which must outlive them.
 */
#include "layout/TextDocument.h"

#include "foundation/text/Scanner.h"
#include "layout/TextDocumentContext.h"
#include "layout/TextFragmentText.h"
#include "layout/TextParagraph.h"

CTextDocument::CTextDocument() = default;

CTextDocument::~CTextDocument()
{
    // Segments point at the formats: they go first.
    ClearSegments();
}

void CTextDocument::Parse(CScanner scanner)
{
    // The old segments point at the formats about to be deleted.
    ClearSegments();
    ClearSegmentFormats();
    ClearFragmentFormats();
    AddSegment(ReadParagraph(scanner, nullptr));
}

CTextParagraph* CTextDocument::ReadParagraph(CScanner& scanner, const CSegmentFormat* source)
{
    // Both stay in unique_ptr until the return, so the fresh format is freed when an equal known
    // format replaces it.
    auto paragraph = std::make_unique<CTextParagraph>();
    auto format = std::make_unique<CSegmentFormat>();
    if (source)
        format->CopyFrom(*source);
    paragraph->SetSegmentFormat(format.get());
    // Fragments are read while the paragraph still points at the fresh format, so bold can copy
    // from it.
    ReadFragments(scanner, *paragraph);
    for (const auto& known : m_segmentFormats)
    {
        if (known->IsEqual(*format))
        {
            paragraph->SetSegmentFormat(known.get());
            return paragraph.release();
        }
    }
    m_segmentFormats.push_back(std::move(format));
    return paragraph.release();
}

void CTextDocument::ReadFragments(CScanner& scanner, CTextParagraph& paragraph)
{
    CTextFragmentText* current = nullptr;
    // The format of the next words: the paragraph's until a tag changes it.
    CFragmentFormat* format = nullptr;
    auto addWord = [&](const CString& word)
    {
        if (current)
        {
            current->AppendWord(word);
            return;
        }
        current = new CTextFragmentText;
        current->SetFormat(format);
        current->SetWords(word);
        paragraph.AddFragment(current);
    };
    // Reading stops at the first empty token. Example: the tokens "a", "<b", ">x", "y" give a
    // fragment "a" with a null format and a bold fragment "x y".
    for (CString token = scanner.NextToken(); !token.IsEmpty(); token = scanner.NextToken())
    {
        if (token.Left(1) != "<")
        {
            addWord(token);
            continue;
        }
        // The scanner joins a character with the letters after it: "<b>x" comes as "<b" and ">x", while
        // "< b > x" comes as four tokens.
        const CString name = token == "<" ? scanner.NextToken() : token.Mid(1);
        CString after;
        // The rest of the tag up to its ">"; an unclosed tag runs to the end of the text.
        for (CString rest = name; !rest.IsEmpty(); rest = scanner.NextToken())
        {
            if (rest.Left(1) == ">")
            {
                after = rest.Mid(1);
                break;
            }
        }
        // Only "b", in any case, changes the format; any other tag is skipped, and the text glued
        // after its ">" still becomes a word.
        if (name.CompareNoCase("b") == 0)
        {
            auto bold = std::make_unique<CFragmentFormat>();
            // Bold builds on the format in force, the current fragment's or else the paragraph's,
            // so earlier styles carry over.
            if (current && current->GetFormat())
                bold->CopyFrom(*current->GetFormat());
            else if (paragraph.GetSegmentFormat())
                bold->CopyFrom(*paragraph.GetSegmentFormat());
            bold->AddStyle(CFragmentFormat::StyleBold);
            format = ShareFragmentFormat(std::move(bold));
            // Clearing current makes the next word start a new fragment with the bold format.
            current = nullptr;
        }
        if (!after.IsEmpty())
            addWord(after);
    }
}

int CTextDocument::Layout(int value, int originX, int originY, int width, int height)
{
    CTextDocumentContext context;
    context.SetValue(value);
    // Example: origin (10,20) with left margin 5 and top margin 3 starts the text at (15,23); the
    // area's third value is the width less the right margin.
    const int x = originX + GetLeftMargin();
    const int y = originY + GetTopMargin();
    context.SetPosition(x, y);
    context.SetArea(x, y, width - GetRightMargin(), height);
    // With no segments the value comes back unchanged.
    int result = value;
    for (const auto& segment : m_segments)
        result = segment->Layout(result, context);
    return result;
}

void CTextDocument::ClearSegmentFormats()
{
    m_segmentFormats.clear();
}

void CTextDocument::ClearFragmentFormats()
{
    m_fragmentFormats.clear();
}

void CTextDocument::ClearSegments()
{
    m_segments.clear();
}

CSegmentFormat* CTextDocument::GetSegmentFormat(int index) const
{
    return index >= 0 && index < GetSegmentFormatCount() ? m_segmentFormats[static_cast<size_t>(index)].get() : nullptr;
}

CFragmentFormat* CTextDocument::GetFragmentFormat(int index) const
{
    return index >= 0 && index < GetFragmentFormatCount() ? m_fragmentFormats[static_cast<size_t>(index)].get()
                                                          : nullptr;
}

void CTextDocument::AddSegment(CTextSegment* segment)
{
    if (segment)
        m_segments.emplace_back(segment);
}

CTextSegment* CTextDocument::GetSegment(int index) const
{
    return index >= 0 && index < GetSegmentCount() ? m_segments[static_cast<size_t>(index)].get() : nullptr;
}

// A linear search by IsEqual; when a match exists, the passed format is destroyed on return and
// the stored one is used instead.
CFragmentFormat* CTextDocument::ShareFragmentFormat(std::unique_ptr<CFragmentFormat> format)
{
    for (const auto& known : m_fragmentFormats)
    {
        if (known->IsEqual(*format))
            return known.get();
    }
    m_fragmentFormats.push_back(std::move(format));
    return m_fragmentFormats.back().get();
}
