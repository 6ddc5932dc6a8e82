#pragma once
// The pieces of the Rich Text renderings that only the form layout and the element group add: a block that lists
// the tree labels of a child list indented under its heading, and the indentation around the layout's font sizes.

#include "platform/String.h"

class CObArray;

// The indentation of the listed lines, in twips.
inline constexpr int kFormBlockIndent = 568;

// The list's heading, then each child's tree label on an indented line; empty for a list that is null or empty.
CString ListBlockRichText(const CString& heading, CObArray* list);
// The heading followed by the start of an indented block, and the end of such a block.
CString IndentedBlockStart(const CString& heading);
CString IndentedBlockEnd();
