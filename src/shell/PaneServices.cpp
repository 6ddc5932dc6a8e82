/*
 * Holds the pane pointers and the free functions that forward to them; each function does nothing
 * while its pane is null. The message functions without an entry pass null, which the pane treats
 * as any entry when removing rows.
 */
#include "shell/PaneServices.h"

#include "foundation/dates/DateLocale.h"

IMessagePane* theMessagePane = nullptr;
INetworkLogPane* theNetworkLogPane = nullptr;
IVersionPane* theVersionPane = nullptr;
IAssistantList* theAssistantPane = nullptr;

void ShowMessage(const CString& key, const CString& text)
{
    if (theMessagePane)
        theMessagePane->AddMessage(key, text, nullptr);
}

void ShowEntryMessage(const CString& key, const CString& text, CTreeEntry* entry)
{
    if (theMessagePane)
        theMessagePane->AddMessage(key, text, entry);
}

void RemoveMessages(const CString& key)
{
    if (theMessagePane)
        theMessagePane->RemoveMessages(key, nullptr);
}

void RemoveEntryMessages(const CString& key, CTreeEntry* entry)
{
    if (theMessagePane)
        theMessagePane->RemoveMessages(key, entry);
}

void ClearMessages()
{
    if (theMessagePane)
        theMessagePane->ClearMessages();
}

void AddNetworkLine(const CString& text)
{
    if (theNetworkLogPane)
        theNetworkLogPane->AddLine(text);
}

void AddNetworkEntry(const CString& name, const CString& detail)
{
    // Named entries are dropped while the pane is hidden, whereas plain lines are forwarded
    // whenever the pane exists.
    if (theNetworkLogPane && theNetworkLogPane->IsPaneShown())
        theNetworkLogPane->AddEntry(name, detail);
}

void ShowVersionInfo(CTreeEntry* entry, const CDataNote* note)
{
    if (theVersionPane)
        theVersionPane->ShowEntry(entry, note);
}

bool IsErrorMessageKey(const CString& key)
{
    // For example "AB" fails the length test, "SER" is excluded by name and "EXP" qualifies.
    return key != "-" && key != "SER" && CharCount(key) > 2;
}

CString VersionDateText(const COleDateTime& date)
{
    return FormatDateLocale(date, kDateValueOnly, kLocaleUserDefault);
}
