#pragma once
// The editor views of the project's own entries (project, folder), registered with the view registry unless a
// view of that key is registered already.

void RegisterStandardFormViews();
