// Measures the table views' previews on a large input file in the real main frame: how long selecting the input
// table takes until its first rows are painted, leaving the view, a column view and the export table's view on
// it, and how much memory the process needs for it against the file's size.
//
//   quorvel_gui_bench [work folder] [rows]
//
// Runs under a display (xvfb-run); the input is generated from a fixed seed the first time and reused afterwards.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <clocale>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/eventfilter.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "BenchInput.h"
#include "controls/GuiPorts.h"
#include "controls/PreviewGrid.h"
#include "foundation/runtime/MessagePump.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/UserInterface.h"
#include "shell/MainApp.h"
#include "shell/views/FrameParts.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/MainFrame.h"
#include "shell/views/ProjectTree.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Six columns make a file of about 45 MB at 641,000 rows.
constexpr int kColumns = 6;

// The input table "Daten" on the file, and an export table whose column "s1" upper-cases its values.
void WriteProject(const fs::path& folder)
{
    // Writes gui.quorv next to in.csv. The input table names its six columns c0 to c5 and sets no
    // code page; the export table writes c1 to c5 as s1 to s5 and leaves c0 out.
    std::ofstream out(folder / "gui.quorv", std::ios::binary);
    out << "<?xml version=\"1.0\" ?>\n<Root><Projekt>\n<AsciiTable>";
    for (int c = 0; c < kColumns; ++c)
        out << "<ColumnName>c" << c << "</ColumnName>";
    out << "<Name>Daten</Name><Filename>" << (folder / "in.csv").string() << "</Filename></AsciiTable>\n";
    out << "<AsciiExportTable iCodePage=\"65001\"><Filename>" << (folder / "out.csv").string() << "</Filename>";
    out << "<AsciiColumn><Name>s1</Name><Source>Daten.c1</Source>"
           "<AbstractColumnFormat TypeOf=\"ColumnFormatText\" FormatOption=\"1\"/></AsciiColumn>";
    for (int c = 2; c < kColumns; ++c)
        out << "<AsciiColumn><Name>s" << c << "</Name><Source>Daten.c" << c << "</Source></AsciiColumn>";
    out << "</AsciiExportTable>\n</Projekt></Root>\n";
}

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMb(const char* key)
{
    // Lines read like "VmRSS:   51200 kB"; atof skips the blanks and stops at " kB", so 51200
    // kilobytes over 1024 give 50.0 MB. A key that is not found gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
    {
        if (line.rfind(prefix, 0) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0;
    }
    return 0;
}

// Notices when the cell area of a preview grid with rows is painted.
class PaintWatch : public wxEventFilter
{
public:
    // Joins wxWidgets' global filter list for its lifetime and sees events of every window;
    // copying is deleted because each copy would add and remove the filter again.
    PaintWatch() { wxEvtHandler::AddFilter(this); }
    ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Only a paint of a grid's own cell window counts, the window whose parent is a CPreviewGrid,
    // and only once that grid has rows. Event_Skip lets every event go on to its normal handling.
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
        {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            auto* grid = window ? dynamic_cast<CPreviewGrid*>(window->GetParent()) : nullptr;
            if (grid && grid->GetGridWindow() == window && grid->GetNumberRows() > 0)
                painted = true;
        }
        return Event_Skip;
    }

    bool painted = false;
};

// Runs pending events once; when Yield does not run, as it refuses nested calls, the loop sleeps a
// millisecond instead of spinning, and idle handlers run each time.
void PumpOnce()
{
    if (!wxTheApp->Yield(true))
        wxMilliSleep(1);
    wxTheApp->ProcessIdle();
}

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Drives the project tree of the frame's current notebook page; every method expects that page to
// be a project window, since Tree() returns null otherwise.
class Bench
{
public:
    explicit Bench(CMainFrame* frame) : m_frame(frame) {}

    CProjectTree* Tree() const
    {
        auto* window = dynamic_cast<CMDIChildProjectTreeWithFormular*>(m_frame->GetNotebook()->GetCurrentPage());
        return window ? window->GetProjectTree() : nullptr;
    }

    // Expands the path to the entry, then searches breadth-first from the root, comparing each
    // item's entry; an invalid id comes back when none matches.
    wxTreeItemId ItemOf(CTreeEntry* entry) const
    {
        CProjectTree* tree = Tree();
        tree->ExpandPathTo(entry);
        std::vector<wxTreeItemId> items{tree->GetRootItem()};
        for (size_t i = 0; i < items.size(); ++i)
        {
            if (tree->GetEntryOfItem(items[i]) == entry)
                return items[i];
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree->GetFirstChild(items[i], cookie); child.IsOk();
                 child = tree->GetNextChild(items[i], cookie))
                items.push_back(child);
        }
        return wxTreeItemId();
    }

    // Seconds from selecting the entry until a preview with rows is painted (negative after two minutes).
    double SelectUntilPainted(CTreeEntry* entry)
    {
        const wxTreeItemId item = ItemOf(entry);
        // The watch is in place before the selection, so no paint caused by it is missed, and it
        // leaves the filter list when the method returns.
        PaintWatch watch;
        const Clock::time_point start = Clock::now();
        Tree()->SelectItem(item);
        while (!watch.painted)
        {
            if (Seconds(start) > 120)
                return -1;
            PumpOnce();
        }
        return Seconds(start);
    }

    // Seconds from selecting the entry until the view before is gone and the events are through.
    double SelectAway(CTreeEntry* entry)
    {
        const wxTreeItemId item = ItemOf(entry);
        // Selecting the selected item changes nothing, and the loop below would then wait out the
        // full two minutes.
        if (Tree()->GetSelection() == item)
            return 0;
        wxWindow* before = Tree()->GetRightPane();
        const Clock::time_point start = Clock::now();
        Tree()->SelectItem(item);
        // The right pane is replaced when the selection takes effect; after 120 s the loop gives
        // up and the elapsed time, not a negative value, is returned.
        while (Tree()->GetRightPane() == before && Seconds(start) < 120)
            PumpOnce();
        // Three more passes let events queued by the switch run inside the timed span.
        for (int i = 0; i < 3; ++i)
            PumpOnce();
        return Seconds(start);
    }

    // Rows of the first preview grid in the right pane, or -1 when there is none.
    int ShownRows() const
    {
        auto* grid = dynamic_cast<CPreviewGrid*>(Tree()->GetRightPane() ? FindGrid(Tree()->GetRightPane()) : nullptr);
        return grid ? grid->GetNumberRows() : -1;
    }

private:
    // Depth-first: the window itself, else the first grid among its descendants in child order.
    static wxWindow* FindGrid(wxWindow* window)
    {
        if (dynamic_cast<CPreviewGrid*>(window))
            return window;
        for (wxWindow* child : window->GetChildren())
            if (wxWindow* found = FindGrid(child))
                return found;
        return nullptr;
    }

    CMainFrame* m_frame;
};

int RunBench(const fs::path& folder, long rows)
{
    fs::create_directories(folder);
    const fs::path input = folder / "in.csv";
    if (!fs::exists(input))
        GenerateBenchInput(input, rows, kColumns);
    WriteProject(folder);
    const double inputMb = static_cast<double>(fs::file_size(input)) / (1024.0 * 1024.0);

    // Makes %.3f and the other C number conversions in this process use a point.
    std::setlocale(LC_NUMERIC, "C");
    InstallGuiPorts();
    theApp.InitCore();
    InstallDocumentWindowFactories();
    // ui must stay alive while the frame and documents exist; RunBench closes them before it
    // returns.
    CScriptedUserInterface ui;
    SetUserInterface(&ui);
    auto* frame = new CMainFrame();
    wxTheApp->SetTopWindow(frame);
    frame->SetSize(1200, 900);
    frame->Show();
    // Lets the shown frame lay out and paint before the baseline is read.
    for (int i = 0; i < 20; ++i)
        PumpOnce();

    // Resident memory with the frame up and no project open; growth is measured from here.
    const double baseMb = StatusMb("VmRSS");
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(frame->OpenProject((folder / "gui.quorv").string().c_str()));
    if (!document)
    {
        std::printf("the project could not be opened\n");
        return 1;
    }
    for (int i = 0; i < 20; ++i)
        PumpOnce();
    Bench bench(frame);
    CProjekt* project = document->GetProjekt();
    // The project written above has one input table and one export table, whose first column is s1
    // with its upper-casing format.
    auto* table = dynamic_cast<CAsciiTable*>(project->GetInputTables()->GetAt(0));
    auto* exportTable = dynamic_cast<CAsciiExportTable*>(project->GetExportTables()->GetAt(0));
    auto* column = dynamic_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(0));
    // Starts from the project entry, so every measured selection below is a change of view.
    bench.SelectAway(project);

    // Each view is left for the project entry before the next is chosen, so every selection starts
    // from the same state; the input table is selected twice to time a repeat.
    const double firstSelect = bench.SelectUntilPainted(table);
    const int tableRows = bench.ShownRows();
    const double firstLeave = bench.SelectAway(project);
    const double againSelect = bench.SelectUntilPainted(table);
    const double againLeave = bench.SelectAway(project);
    const double columnSelect = bench.SelectUntilPainted(column);
    const int columnRows = bench.ShownRows();
    const double columnLeave = bench.SelectAway(project);
    const double exportSelect = bench.SelectUntilPainted(exportTable);
    const int exportRows = bench.ShownRows();
    const double exportLeave = bench.SelectAway(project);
    // VmHWM is the highest resident size so far: with a base of 100 MB, a peak of 190 MB and a 45
    // MB input, growth is 90 MB = 2.00 x.
    const double peakMb = StatusMb("VmHWM");

    std::printf("input                     %.1f MB, %ld rows\n", inputMb, rows);
    std::printf("input table, first select %.3f s to the first painted rows (%d rows shown)\n", firstSelect, tableRows);
    std::printf("input table, leave        %.3f s\n", firstLeave);
    std::printf("input table, select again %.3f s\n", againSelect);
    std::printf("input table, leave again  %.3f s\n", againLeave);
    std::printf("column view, select       %.3f s (%d rows shown)\n", columnSelect, columnRows);
    std::printf("column view, leave        %.3f s\n", columnLeave);
    std::printf("export table, select      %.3f s (%d rows shown)\n", exportSelect, exportRows);
    std::printf("export table, leave       %.3f s\n", exportLeave);
    std::printf("memory before the project %.1f MB\n", baseMb);
    std::printf("peak memory               %.1f MB; growth %.1f MB = %.2f x input (limit 3)\n", peakMb, peakMb - baseMb,
                (peakMb - baseMb) / inputMb);

    // Cleared so that closing finds no unsaved changes; the frame is force-closed and events
    // drained before the documents, GUI ports and core are shut down.
    document->SetModifiedFlag(FALSE);
    frame->Close(true);
    for (int i = 0; i < 5; ++i)
        PumpOnce();
    theApp.CloseAllDocuments();
    RemoveGuiPorts();
    theApp.ExitInstance(0);
    return 0;
}
}  // namespace

// Reads the folder and row count, keeps the settings in the folder, requires a display, and runs
// the bench between wxEntryStart and wxEntryCleanup with a plain wxApp.
int main(int argc, char** argv)
{
    RegisterMainThread();
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : "gui-bench-data");
    const long rows = argc > 2 ? std::atol(argv[2]) : 641000;
    // The settings of this run stay in the work folder.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "share").c_str(), 1);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        std::printf("no display: run under xvfb-run\n");
        return 1;
    }
    wxApp::SetInstance(new wxApp());
    // Only the program name reaches wxWidgets, so the bench's own arguments are not taken as its
    // options.
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 1;
    wxTheApp->CallOnInit();
    // SetActiveTarget returns the previous log target, deleted here; log messages go to stderr
    // from now on.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    const int result = RunBench(folder, rows);
    wxEntryCleanup();
    return result;
}
