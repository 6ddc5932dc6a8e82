#pragma once
// The format markers of a report table cell, read in one place for the page and every export form. A cell text may
// hold "{\b}" (bold), "{\i}" (italic), "{\b\i}" (both) and "{\fs" + points + "}" (size); they are the table's own
// formatting and never printed as they stand.
//
// Markers are read in two ways. The run at the start of a cell sets the font the page draws it in; that run is read
// loosely, so "{\b\fs9}" and unknown words such as "{\u}" count too. Markers anywhere in the text are recognised only
// in the four exact forms above, left to right in one pass: removing one never makes another out of the text around
// it. The forms decide which of them they drop.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/String.h"

// What the leading markers of a cell ask for.
struct CellFormat
{
    int weight = 400;  // 900 when bold
    int italic = 0;
    int size = 0;  // in points; the base size when no marker gives one
    // Where the text after the leading markers begins; 0 when the cell does not start with a closed run of markers.
    std::size_t textStart = 0;
};

// Reads the run of markers at the start of the text.
CellFormat ReadCellFormat(std::string_view text, int baseSize);

// The exact markers of a cell text, wherever they stand. The reader works on the caller's text in place, so that
// text must outlive it; a temporary is refused.
class CellMarkers
{
public:
    enum class Kind
    {
        Bold,
        Italic,
        BoldItalic,
        Size
    };
    struct Marker
    {
        Kind kind;
        std::size_t start;  // byte offset in the text
        std::size_t length;
    };

    explicit CellMarkers(const CString& text);
    explicit CellMarkers(CString&&) = delete;

    const CString& Text() const { return m_text; }
    const std::vector<Marker>& Markers() const { return m_markers; }
    bool Has(Kind kind) const;
    // The digits of a size marker.
    std::string_view SizeDigits(const Marker& marker) const;
    // The text without the markers for which drop returns true.
    template <class Drop>
    CString Without(Drop drop) const;
    CString WithoutAll() const
    {
        return Without([](const Marker&) { return true; });
    }

private:
    const CString& m_text;
    std::vector<Marker> m_markers;
};

template <class Drop>
CString CellMarkers::Without(Drop drop) const
{
    const std::string_view in = m_text.view();
    std::string out;
    std::size_t copied = 0;
    for (const Marker& marker : m_markers)
    {
        if (!drop(marker))
            continue;
        out.append(in.substr(copied, marker.start - copied));
        copied = marker.start + marker.length;
    }
    if (copied == 0)
        return m_text;
    out.append(in.substr(copied));
    return CString(std::move(out));
}
