#pragma once
// CInterface: the base of every interface an object hands out when asked by an integer interface id. Each
// interface type draws its own id once from a process-wide counter; ids are never compared with literals.

#include "platform/Object.h"
#include "platform/String.h"

class CInterface : public CObject
{
public:
    // Reference counting of adaptors; the base counts nothing and answers 0.
    virtual int AddRef() { return 0; }
    virtual CString GetInterfaceName() const { return "Interface"; }
    virtual int Reserved() { return 0; }
    // The interface of the given id that this object offers, or null.
    virtual CInterface* QueryInterface(int id)
    {
        (void)id;
        return nullptr;
    }
    virtual int Release() { return 0; }
};

// Writes the next free interface id (the first is 1) into id and moves the counter on.
void NewInterfaceId(int& id);
