#pragma once
// CIScriptvar: tells a report which page script to run and where the script's pictures live. A report owns its
// script source. Derive from it to give a report a script; the base names "default.txt" in the program's folder.

#include "platform/Object.h"
#include "platform/String.h"

class CBerichtScript;

class CIScriptvar : public CObject
{
public:
    // The folder against which the file names of the script's pictures are resolved.
    virtual CString GetBaseFolder() const { return CString(); }
    // The script file, joined with the program's folder by the page frame.
    virtual CString GetScriptFileName() const { return "default.txt"; }
    // Called after the page values were read back from the script, before the script is deleted.
    virtual void OnScriptDone(CBerichtScript* script) { (void)script; }
    // Called after the page values were passed to the script, before it runs.
    virtual void OnScriptReady(CBerichtScript* script) { (void)script; }
};
