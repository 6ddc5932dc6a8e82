#pragma once
// The one way an entry recognises a visitor (CSpider) or a request (CToTop) of a class: one integer compare of
// the class id, and only then the cast.
//
// An inactive visitor is skipped by every case, the generic ones CTreeEntry answers as well as those an entry
// type adds for its own visitors. The table entries have always asked; CTreeEntry's cases did not, and asking
// there changes nothing, because the only visitors that ever answer IsActive with FALSE are the two sides of a
// CWalker, which carry no class id and so match no case at all.

template <typename T, typename TVisitor>
T* AsVisitor(TVisitor* visitor)
{
    return visitor && visitor->IsActive() && visitor->GetClassId() == T::ClassId() ? dynamic_cast<T*>(visitor)
                                                                                   : nullptr;
}
