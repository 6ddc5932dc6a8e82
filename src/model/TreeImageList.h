#pragma once
// CTreeImageList: the shared list of icons from which the project tree takes the picture of every entry.
// The list holds bitmap ids in a fixed order; the GUI (shell/views/TreeImages.h) turns each id into a 16 by 16
// image of its own list. An entry type names its bitmap in its registration (model/TreeEntryFactory.h). Every
// bitmap has one process-wide index, 0 until it is added, so an entry whose bitmap is missing shows the first
// image and every later image moves one place down.

#include <functional>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CTreeImageList : public CObject
{
public:
    // Tells whether a bitmap can be loaded; every bitmap can when none is set.
    using BitmapProbe = std::function<bool(UINT bitmapId)>;

    CTreeImageList() = default;
    CTreeImageList(const CTreeImageList&) = delete;
    CTreeImageList& operator=(const CTreeImageList&) = delete;

    // Adds the bitmap when it can be loaded: index := counter, counter + 1. Nothing changes otherwise.
    virtual void AddImage(int& index, UINT bitmapId, int& counter);
    // Starts the list afresh and adds every bitmap in its fixed order.
    virtual void LoadImages();

    void SetBitmapProbe(BitmapProbe probe) { m_probe = std::move(probe); }
    // The bitmap ids of the list, by image index.
    const std::vector<UINT>& GetBitmapIds() const { return m_bitmapIds; }
    int GetImageCount() const { return static_cast<int>(m_bitmapIds.size()); }

private:
    BitmapProbe m_probe;
    std::vector<UINT> m_bitmapIds;
};

extern CTreeImageList theTreeImageList;
// Points to theTreeImageList once its images are loaded; null before.
extern CTreeImageList* theTreeImages;

// The image index of an entry type ("Projekt", "AsciiTable" ...); second picks the second image of the
// types that have two ("Import_Feld", "Export_Feld"). 0 for a type without an image of its own.
int GetTreeImageIndex(const CString& typeName, BOOL second = FALSE);
// The bitmap of an entry type's first image; 0 for an unknown type.
UINT GetTreeImageBitmapId(const CString& typeName);
