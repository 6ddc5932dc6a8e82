#pragma once
// The docking panes that any part of the program may write to: messages about entries, the network log, the
// version information of an entry and the assistant list. Each is reached through a process-wide pointer that
// stays null unless a frame creates the pane; while it is null the global operations do nothing.

#include "platform/OleDateTime.h"
#include "platform/String.h"

class CDataNote;
class CObject;
class CTreeEntry;

class IMessagePane
{
public:
    virtual ~IMessagePane() = default;
    // The entry may be null; the pane does not own it.
    virtual void AddMessage(const CString& key, const CString& text, CTreeEntry* entry) = 0;
    // Removes the rows with this key ("" any key) and this entry (null any entry).
    virtual void RemoveMessages(const CString& key, CTreeEntry* entry) = 0;
    virtual void ClearMessages() = 0;
};

class INetworkLogPane
{
public:
    virtual ~INetworkLogPane() = default;
    virtual void AddLine(const CString& text) = 0;
    virtual void AddEntry(const CString& name, const CString& detail) = 0;
    // Entries with a name are only logged while the pane can be seen.
    virtual bool IsPaneShown() const = 0;
};

class IVersionPane
{
public:
    virtual ~IVersionPane() = default;
    virtual void ShowEntry(CTreeEntry* entry, const CDataNote* note) = 0;
};

class IAssistantList
{
public:
    virtual ~IAssistantList() = default;
    // Appends a row with the text; the item is kept with the row, not owned.
    virtual void AppendRow(const CString& text, CObject* item) = 0;
};

extern IMessagePane* theMessagePane;
extern INetworkLogPane* theNetworkLogPane;
extern IVersionPane* theVersionPane;
// Set by the assistant pane when it is created; cleared again when that pane goes.
extern IAssistantList* theAssistantPane;

void ShowMessage(const CString& key, const CString& text);
void ShowEntryMessage(const CString& key, const CString& text, CTreeEntry* entry);
void RemoveMessages(const CString& key);
void RemoveEntryMessages(const CString& key, CTreeEntry* entry);
void ClearMessages();

void AddNetworkLine(const CString& text);
void AddNetworkEntry(const CString& name, const CString& detail);
void ShowVersionInfo(CTreeEntry* entry, const CDataNote* note);

// Whether a message with this key is also raised in the error window: keys of three or more characters other
// than "SER".
bool IsErrorMessageKey(const CString& key);
// The change date of the version pane: empty for a null date, "Invalid DateTime" for an invalid one, otherwise
// the date part in the user's form.
CString VersionDateText(const COleDateTime& date);
