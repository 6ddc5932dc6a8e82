#pragma once
// The wx headers the GUI translation units use, compiled once as the shared precompiled header. Headers that
// several windows include belong here even when wx/wx.h leaves them out.
#include <wx/wx.h>
#include <wx/aui/aui.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/graphics.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "platform/CorePch.h"
