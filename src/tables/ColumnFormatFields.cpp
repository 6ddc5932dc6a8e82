/*
 * Shared archive head of the column formats: the class version goes first, then the base part only
 * when that version is kColumnFormatVersion. The remaining functions are thin text conversions for
 * keys read and set by name.
 */
#include "tables/ColumnFormatFields.h"

#include "foundation/ArchiveCopy.h"
#include "foundation/NumberFormat.h"
#include "foundation/ShellServices.h"
#include "model/DataNote.h"
#include "platform/Archive.h"
#include "tables/AbstractColumnFormat.h"

BOOL WriteColumnFormatHead(CAbstractColumnFormat& format, CArchive& ar, int storeVersion)
{
    // Written even when unknown, so a reader can see the version before deciding to skip the rest.
    ar << storeVersion;
    if (storeVersion != kColumnFormatVersion)
        return FALSE;
    format.CAbstractColumnFormat::Serialize(ar);
    return TRUE;
}

BOOL ReadColumnFormatHead(CAbstractColumnFormat& format, CArchive& ar, int& storeVersion)
{
    int version = 0;
    ar >> version;
    // Without the switch the caller's storeVersion is left as it was.
    if (theNoUpdateFlag)
        storeVersion = version;
    if (version == kColumnFormatVersion)
    {
        format.CAbstractColumnFormat::Serialize(ar);
        return TRUE;
    }
    // What the base part would do before reading: drop the data note and, in a full archive, the values.
    format.CTreeEntry::Serialize(ar);
    if (ar.m_strFileName != kPartialArchiveName)
        format.ResetToDefaults();
    return FALSE;
}

CString DataNoteIdText(const CAbstractColumnFormat& format)
{
    return format.GetDataNoteIdText();
}

CString IntPropertyText(int value)
{
    return IntToStr(value);
}

int IntPropertyValue(const CString& text)
{
    return StrToInt(text);
}
