#pragma once
// The folders the program finds on the machine: the user's folders (the places Windows keeps under "Shell
// Folders" are the XDG folders here), the temporary folder with fresh temporary files, the program's own
// file and folder, and environment variables. Folders come without a trailing separator unless said so.

#include "platform/String.h"

// $XDG_DATA_HOME, or ~/.local/share.
CString GetAppDataFolder();
// Like GetAppDataFolder: nothing roams on this platform, so local and roaming data live together.
CString GetLocalAppDataFolder();
// The XDG desktop folder (user-dirs.dirs, else ~/Desktop).
CString GetDesktopFolder();
// The XDG documents folder (user-dirs.dirs, else ~/Documents).
CString GetPersonalFolder();
// Where the desktop's menu entries live: $XDG_DATA_HOME/applications.
CString GetStartMenuFolder();
// The same folder as GetStartMenuFolder.
CString GetProgramsFolder();
// Programs started at log-in: $XDG_CONFIG_HOME/autostart.
CString GetStartupFolder();

// There is no Windows or system folder on this platform: these give an empty text, as on a failed query.
CString GetWindowsDir();
CString GetWindowsFolder();
CString GetSystemFolder();

// $TMPDIR, or /tmp, with a trailing "/".
CString GetTempFolder();
// Creates a new empty file with an unpredictable name and the extension (a "." is put in front when it
// lacks one) in the program's private temporary folder (only the user may enter it) and returns its path;
// an empty text when no file could be made. The file exists when the name is handed out, so no other
// program can take or plant it.
CString MakeTempFileName(const CString& extension);

// The full path of the program file.
CString GetModulePath();
// The program file's folder with its trailing "/".
CString GetProgramFolder();

// The value of the environment variable; empty when it is not set or longer than 8190 characters.
CString GetEnvironmentText(const CString& name);
