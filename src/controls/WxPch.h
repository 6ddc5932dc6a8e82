#pragma once
// The wx headers every GUI translation unit uses, compiled once as the shared precompiled header.
#include <wx/wx.h>
#include <wx/aui/aui.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/treectrl.h>
#include <wx/listctrl.h>
#include <wx/grid.h>
