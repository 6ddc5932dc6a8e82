#pragma once
// CTextFragmentPicture: a picture inside a paragraph; it holds nothing of its own yet.

#include "layout/TextFragment.h"

class CTextFragmentPicture : public CTextFragment
{
};
