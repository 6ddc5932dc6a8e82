#pragma once
// The entry selected in the project tree, null when none. The project tree sets it on every selection; the
// ribbon's conversion command and the panes read it; an entry that leaves the tree clears it when the
// selection lies in its subtree.

class CTreeEntry;

extern CTreeEntry* theCurrentEntry;

// TRUE when the selection is the entry or lies below it.
bool IsCurrentEntryWithin(const CTreeEntry* entry);
