#pragma once
// The one function the window module exports: it runs the application's main loop with the program's arguments
// and answers its exit code. The executable finds it by this name.

#define QUORVEL_WINDOW_ENTRY "QuorvelRunWindow"
#define QUORVEL_WINDOW_MODULE "libquorvel_window.so"

extern "C" int QuorvelRunWindow(int argc, char** argv);
using QuorvelWindowEntry = int (*)(int argc, char** argv);
