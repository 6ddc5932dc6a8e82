#pragma once
// CFilename: a text that names a file (absolute or relative, with or without folder), with the operations the
// program needs on file names and on the file itself. It holds nothing but the text and is copied freely.
// None of the operations throws; missing files show as FALSE, empty texts or the null date.

#include <vector>

#include "foundation/files/Directory.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"

class CFilename : public CString
{
public:
    CFilename() = default;
    CFilename(const CString& text) : CString(text) {}
    CFilename(const char* text) : CString(text) {}
    // The name joined to the folder (BuildFilename).
    CFilename(const CDirectory& folder, const CString& name);

    // TRUE when a file or folder matches the text ("*" and "?" in the last component are wildcards).
    BOOL Exists() const;
    // TRUE when nothing else holds the file open and it is not read-only (the owner's write bit is set).
    BOOL CanOpenForWrite() const;
    // Drive and folder with the trailing separator ("c:\data\" for "c:\data\a.csv"); empty without folder.
    CString GetFolder() const;
    CDirectory GetDirectory() const;
    // The name without folder and extension.
    CString GetTitle() const;
    // The extension with its dot, lower-cased (".csv" for "Data.CSV"); empty without one. A name that is
    // only an extension (".txt") is a title.
    CString GetExtension() const;
    CString GetNameWithExtension() const;
    // The last modification in local time; the null date when the file cannot be read.
    COleDateTime GetModificationTime() const;
    // FALSE when this file is missing; TRUE when it exists and the other does not; otherwise TRUE only when
    // both times are valid and this file's is later.
    BOOL IsNewerThan(const CFilename& other) const;

    // The text becomes the name joined to the folder (JoinPath).
    void SetFolderAndName(const CString& folder, const CString& name);
    // Keeps name and extension and puts them into the folder.
    void SetFolder(const CString& folder);
    // Keeps folder and (lower-cased) extension and replaces the title.
    void SetTitle(const CString& title);
    void ChangeExtension(const CString& extension);
    // A leading old folder (compared without regard to case for Windows paths) is exchanged for the new one.
    void ReplacePrefix(const CString& oldPrefix, const CString& newPrefix);

    // Renames the file on disk; the text takes the new name only when that worked.
    BOOL RenameTo(const CFilename& newName);
    // Deletes the file now when the delay is 0 and nothing holds it; otherwise, or when it is in use, a job
    // deletes it once the delay has passed and the file is free.
    void Remove(int delayMs);
    // The whole file in the code page (0 = the default code page of files), each line ended by "\r\n".
    BOOL ReadText(CString& text, UINT codePage) const;
    // Writes the text with "\r\n" line ends in the default code page of files, replacing the file, so that
    // ReadText with code page 0 reads it back. FALSE, writing nothing, when that code page lacks a character.
    BOOL WriteText(const CString& text) const;
    // The text becomes a fresh file name in the program's private temporary folder; the file is created
    // empty, so nobody else can take the name.
    void MakeTempName(const CString& extension);
    // A name that exists in the current folder becomes "./" + name; otherwise the first folder of PATH
    // that holds it. FALSE, text unchanged, when none does.
    BOOL FindInPath(const CString& name);
    // Creates every missing folder of the file's folder; TRUE when the folder exists afterwards.
    BOOL CreateFolder() const;
    // Copies this file over the target (with mode 1 only when this file is newer).
    BOOL CopyTo(const CFilename& target, int mode) const;
    // Copies the source over this file (with mode 1 only when the source is newer).
    BOOL CopyFrom(const CFilename& source, int mode) const;
    // The extension equals the given one, compared in upper case with every dot removed from both.
    BOOL HasExtension(const CString& extension) const;
    BOOL IsOnNetworkDrive() const;
};

using CFilenameArray = std::vector<CFilename>;

// Renames the source to the target, or, when that fails, copies it and deletes the source once the copy
// stands. FALSE when the source is missing or both ways fail.
BOOL MoveFileOrCopy(const CString& source, const CString& target);
