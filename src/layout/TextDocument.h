#pragma once
// CTextDocument: a small model of formatted text read from a scanner: paragraphs made of word fragments,
// where a tag "<b>" switches the following words to bold. Equal formats are shared: the document keeps each
// distinct paragraph format and character format once and owns them, and it owns its segments.

#include <memory>
#include <vector>

#include "layout/FragmentFormat.h"
#include "layout/SegmentFormat.h"
#include "layout/TextSegment.h"

class CScanner;
class CTextParagraph;

class CTextDocument
{
public:
    CTextDocument();
    CTextDocument(const CTextDocument&) = delete;
    CTextDocument& operator=(const CTextDocument&) = delete;
    virtual ~CTextDocument();

    virtual int GetReserved1() const { return m_values[0]; }
    virtual void SetReserved1(int value) { m_values[0] = value; }
    virtual int GetLeftMargin() const { return m_values[1]; }
    virtual void SetLeftMargin(int value) { m_values[1] = value; }
    virtual int GetReserved3() const { return m_values[2]; }
    virtual void SetReserved3(int value) { m_values[2] = value; }
    virtual int GetReserved4() const { return m_values[3]; }
    virtual void SetReserved4(int value) { m_values[3] = value; }
    virtual int GetRightMargin() const { return m_values[4]; }
    virtual void SetRightMargin(int value) { m_values[4] = value; }
    virtual int GetTopMargin() const { return m_values[5]; }
    virtual void SetTopMargin(int value) { m_values[5] = value; }

    // Replaces the content by the one paragraph read from the scanner's text.
    void Parse(CScanner scanner);
    // Reads a paragraph whose format starts as a copy of source (or as the default format). The paragraph
    // is returned to the caller, who owns it.
    CTextParagraph* ReadParagraph(CScanner& scanner, const CSegmentFormat* source);
    // Reads words and tags up to the end of the scanner's text into the paragraph.
    void ReadFragments(CScanner& scanner, CTextParagraph& paragraph);
    // Lays the segments out in the area from the origin, inside the margins; returns the running result.
    int Layout(int value, int originX, int originY, int width, int height);

    void ClearSegmentFormats();
    void ClearFragmentFormats();
    void ClearSegments();

    int GetSegmentFormatCount() const { return static_cast<int>(m_segmentFormats.size()); }
    CSegmentFormat* GetSegmentFormat(int index) const;
    int GetFragmentFormatCount() const { return static_cast<int>(m_fragmentFormats.size()); }
    CFragmentFormat* GetFragmentFormat(int index) const;
    // Takes ownership of the segment and appends it.
    void AddSegment(CTextSegment* segment);
    int GetSegmentCount() const { return static_cast<int>(m_segments.size()); }
    CTextSegment* GetSegment(int index) const;

private:
    // The document's format equal to the given one, taking it over when there is none yet.
    CFragmentFormat* ShareFragmentFormat(std::unique_ptr<CFragmentFormat> format);

    int m_values[6] = {0, 0, 0, 0, 0, 0};
    std::vector<std::unique_ptr<CFragmentFormat>> m_fragmentFormats;
    std::vector<std::unique_ptr<CSegmentFormat>> m_segmentFormats;
    std::vector<std::unique_ptr<CTextSegment>> m_segments;
};
