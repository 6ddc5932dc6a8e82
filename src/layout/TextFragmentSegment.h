#pragma once
// CTextFragmentSegment: a nested segment inside a paragraph; it holds nothing of its own yet.

#include "layout/TextFragment.h"

class CTextFragmentSegment : public CTextFragment
{
};
