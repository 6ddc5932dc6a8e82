#pragma once
// CTextFragmentTabelle: a table inside a paragraph; it holds nothing of its own yet.

#include "layout/TextFragment.h"

class CTextFragmentTabelle : public CTextFragment
{
};
