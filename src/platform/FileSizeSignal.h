#pragma once
// A limit on the size of the files a process may write (ulimit -f) ends the process with SIGXFSZ by default,
// without a word and in the middle of a write. The program ignores that signal instead, so the write past the
// limit fails with EFBIG and is reported like any other failed write: the old file stays and the temporary file
// goes. Child processes get the signal back at its default when they are started (see ChildProcess).

// Ignores SIGXFSZ for the whole process; called once at start, before anything is written.
void IgnoreFileSizeSignal();
