#pragma once
// CDirectory: a text that names a folder, with or without a trailing separator (every operation accepts
// both), and the folder arithmetic the program needs on it: last name, parent, "." and ".." resolved,
// components, relative path from one folder to another.
//
// The arithmetic splits at the style's own separator only: "\" for Windows paths (a "/" is an ordinary
// character there), "/" for POSIX paths. The style is read from the text unless the caller names one.

#include <vector>

#include "foundation/files/PathStyle.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

class CDirectory : public CString
{
public:
    CDirectory() = default;
    CDirectory(const CString& text) : CString(text) {}
    CDirectory(const char* text) : CString(text) {}

    // The text without one trailing separator (only one); a POSIX root "/" stays as it is.
    CString GetWithoutBackslash(PathStyle style = PathStyle::automatic) const;
    // TRUE when a file or folder exists at the path.
    BOOL Exists() const;
    // The last component as written: "x:\Test\Mein" and "x:\Test\Mein\" give "Mein", "Version1.2\" gives
    // "Version1.2", a bare drive "x:\" gives an empty text, "x:" gives "x:".
    CString GetName(PathStyle style = PathStyle::automatic) const;
    // The name without folder and extension, as CFilename::GetTitle.
    CString GetTitle() const;
    // The parent folder with "." and ".." resolved; empty for a root, for a single relative name and for a
    // path of nothing but "..".
    CDirectory GetParent(PathStyle style = PathStyle::automatic) const;
    // The folder with "." and ".." resolved and no trailing separator. Leading ".." of a relative path and the
    // network name of a UNC path stay; a drive root gives "x:", the POSIX root "/".
    CDirectory Normalize(PathStyle style = PathStyle::automatic) const;
    // The components of the resolved folder from the outermost to the last; the root ("x:", "\\PC1", "/")
    // is the first. With upper every component is upper-cased.
    void GetComponents(CStringArray& parts, BOOL upper, PathStyle style = PathStyle::automatic) const;
    // The path of the target seen from this folder ("..\..\B\C"); empty from a folder to itself; the
    // target's own text when the two have no common start. Windows paths compare without regard to case.
    CString GetRelativePath(const CDirectory& target, PathStyle style = PathStyle::automatic) const;
    // This folder joined with a name (BuildFilename).
    CDirectory Append(const CString& name) const;
    // The text becomes the folder joined with the name (JoinPath).
    void SetFolderAndName(const CString& folder, const CString& name);
    // Creates the folder and every missing folder above it; TRUE when the folder exists afterwards.
    BOOL Create() const;
    BOOL IsOnNetworkDrive() const;
};

using CDirectoryArray = std::vector<CDirectory>;

// Checks parent, append, name and normalisation on Windows folder texts.
class CTest_Directory : public CSelfTestBase
{
public:
    BOOL Test_Directory();
};

// Checks relative paths between Windows folders.
class CTest_RelativePath : public CSelfTestBase
{
public:
    BOOL Test_RelativePath();
};
