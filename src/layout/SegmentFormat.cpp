/*
 * Copies and compares paragraph formats: CFragmentFormat handles the character part, and the five
 * paragraph values go through the virtual accessors here, so overrides of them take part.
 */
#include "layout/SegmentFormat.h"

void CSegmentFormat::CopyFrom(const CSegmentFormat& other)
{
    CFragmentFormat::CopyFrom(other);
    SetLeftIndent(other.GetLeftIndent());
    SetRightIndent(other.GetRightIndent());
    SetLineSpacing(other.GetLineSpacing());
    SetSpaceBefore(other.GetSpaceBefore());
    SetSpaceAfter(other.GetSpaceAfter());
}

bool CSegmentFormat::IsEqual(const CSegmentFormat& other) const
{
    return CFragmentFormat::IsEqual(other) && GetLeftIndent() == other.GetLeftIndent() &&
           GetRightIndent() == other.GetRightIndent() && GetLineSpacing() == other.GetLineSpacing() &&
           GetSpaceBefore() == other.GetSpaceBefore() && GetSpaceAfter() == other.GetSpaceAfter();
}
