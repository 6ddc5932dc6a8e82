// The page script: its grammar, its statements drawn on a recording context, its loops and its variables.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "platform/UserInterface.h"
#include "report/BerichtScript.h"
#include "report/ReportScriptParser.h"
#include "script/core/ParseHooks.h"
#include "script/scanners/BerichtScan.h"
#include "script/strings/Zeichenkette.h"
#include "support/RecordingReportDC.h"

namespace
{
using Call = qvtest::RecordingReportDC::Call;

// Parses a whole page script from text; the result is null when the text does not parse, which the
// grammar cases below depend on.
std::unique_ptr<CBerichtScript> ParsePageScript(const char* text)
{
    CBerichtScan scanner(text);
    return ParseReportScript(scanner);
}

// A recording context that knows the pixel sizes of a few pictures.
class PictureDC : public qvtest::RecordingReportDC
{
public:
    // An unknown path gives an empty size, so a missing picture and a known zero-size picture both
    // reach the script as no size.
    CSize GetImageSize(const CString& path) override
    {
        auto it = pictures.find(path.str());
        return it == pictures.end() ? CSize{} : it->second;
    }
    // Records the file and target rectangle instead of drawing, so a test can compare the
    // placement the script chose.
    void DrawImage(const CString& path, const CRect& target) override { drawn.emplace_back(path, target); }

    // Keyed by the full path the script asks for, which is the base folder joined with the file
    // name, e.g. "/bilder" and "b.png" give "/bilder/b.png".
    std::map<std::string, CSize> pictures;
    std::vector<std::pair<CString, CRect>> drawn;
};

// Runs the script body (the statements between SCRIPT() and END) on a recording context.
struct ScriptRun
{
    // The scripted interface is installed before parsing and running, so that a loop stopped at
    // the limit reports into this run's ui. The body is wrapped as "SCRIPT() body END"; if it does
    // not parse, script stays null and nothing runs.
    explicit ScriptRun(const std::string& body)
    {
        previous = SetUserInterface(&ui);
        script = ParsePageScript(("SCRIPT() " + body + " END").c_str());
        if (script)
            script->Run(dc);
    }
    // The destructor body runs before the members are destroyed, so the previous interface is back
    // in place while ui still exists.
    ~ScriptRun() { SetUserInterface(previous); }
    // The value starts at -1 and an unknown name leaves it unchanged, so -1 marks a variable the
    // script never declared. Call this only after checking that script is not null.
    double Number(const char* name) const
    {
        double value = -1;
        script->GetNumberVariable(name, value);
        return value;
    }

    CScriptedUserInterface ui;
    IUserInterface* previous = nullptr;
    PictureDC dc;
    std::unique_ptr<CBerichtScript> script;
};
}  // namespace

// Each case gives the text, whether it parses and how many top-level statements it holds. A block
// counts as one statement, so "{ NUMBER x; { x = 2; } }" is 1. "NUMBER x : 3;" is one statement,
// while a declaration and a separate assignment are two. Keywords match in any case, and LINEWIDTH
// can be used as a variable name. A drawing command without its closing semicolon, and a script
// without END, do not parse.
TEST(BerichtScriptTest, Grammar)
{
    struct Case
    {
        const char* text;
        bool parses;
        int statements;
    };
    const Case cases[] = {
        {"SCRIPT() END", true, 0},
        {"script ( |Logo| ) end", true, 0},
        {"SCRIPT() NUMBER x; x = 1; END", true, 2},
        {"SCRIPT() { NUMBER x; { x = 2; } } END", true, 1},
        {"SCRIPT() IF 1 = 1 THEN { } ELSE { } END", true, 1},
        // An ELSE without its statement is no part of the IF, and then nothing reads it.
        {"SCRIPT() IF 1 = 1 THEN { } ELSE END", false, 0},
        {"SCRIPT() NUMBER LINEWIDTH; LINEWIDTH = 3; END", true, 2},
        {"SCRIPT() // note\n /* block */ STRING s; s $= 'a' & \"b\"; END", true, 2},
        {"SCRIPT() LINE 2 (1,1)-(2,2) RGB(0,0,0) END", false, 0},
        {"SCRIPT() NUMBER x : 3; END", true, 1},
        {"SCRIPT() NUMBER x : ; END", false, 0},
        {"SCRIPT()", false, 0},
        {"SCRIPT() TEXT 10 (0,0) 'a' RGB(0,0,0); LTEXT 10 (0,0) 'b' RGB(0,0,0); BAR (0,0)-(1,1) RGB(1,2,3); "
         "BITMAP 'x.png' (0,0)-(1,1); REPEAT 2 TIMES { } WHILE 1 = 0 DO { } END",
         true, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto script = ParsePageScript(c.text);
        EXPECT_EQ(script != nullptr, c.parses);
        if (script)
        {
            EXPECT_EQ(script->GetStatementCount(), c.statements);
        }
    }
    // The variable rules are part of the expression language only while a page script is parsed.
    EXPECT_EQ(NumberFactorHook, nullptr);
    EXPECT_EQ(StringFactorHook, nullptr);

    // The text between the bars after SCRIPT is the title expression, and it evaluates to "Logo".
    auto titled = ParsePageScript("SCRIPT(|Logo|) END");
    ASSERT_NE(titled, nullptr);
    CString title;
    titled->GetTitle()->Evaluate(title, nullptr);
    EXPECT_EQ(title, "Logo");
}

// Script units become device units through ToDevice. In the first case 10 gives 236 and 20 gives
// 473, and in the others 1, 2, 3 and 4 give 23, 47, 71 and 94. RGB keeps red in the low byte, so
// RGB(255,0,0) is 0x0000FF. Only the low byte of each part counts and fractions are dropped: 300
// gives 44, 256 gives 0 and 1.9 gives 1. A BAR has a pen of width 0 in its fill colour.
TEST(BerichtScriptTest, DrawingCommands)
{
    struct Case
    {
        const char* name;
        const char* body;
        Call expected;
    };
    const Case cases[] = {
        {"line",
         "LINE 2 (10,10)-(20,10) RGB(255,0,0);",
         {Call::Line, 236, 236, 473, 236, {}, {}, {0x0000FF, 2}, 0, TA_LEFT}},
        {"colour parts keep their low byte",
         "LINE 1 (0,0)-(1,1) RGB(300,256,1.9);",
         {Call::Line, 0, 0, 23, 23, {}, {}, {44 | (0 << 8) | (1 << 16), 1}, 0, TA_LEFT}},
        {"bar",
         "BAR (1,2)-(3,4) RGB(0,255,0);",
         {Call::FilledRect, 23, 47, 71, 94, {}, {}, {0x00FF00, 0}, 0x00FF00, TA_LEFT}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptRun run(c.body);
        ASSERT_NE(run.script, nullptr);
        ASSERT_EQ(run.dc.calls.size(), 1u);
        const Call& call = run.dc.calls[0];
        EXPECT_EQ(call.kind, c.expected.kind);
        EXPECT_EQ(std::vector<int>({call.x1, call.y1, call.x2, call.y2}),
                  std::vector<int>({c.expected.x1, c.expected.y1, c.expected.x2, c.expected.y2}));
        EXPECT_EQ(call.pen, c.expected.pen);
        // Only a filled rectangle carries a fill colour, so the colour is compared only for BAR.
        if (call.kind == Call::FilledRect)
        {
            EXPECT_EQ(call.color, c.expected.color);
        }
        // The pen and brush are put back.
        EXPECT_EQ(run.dc.GetCurrentPen(), CPenSpec{});
        EXPECT_EQ(run.dc.GetCurrentBrush(), 0xFFFFFFu);
    }
}

// TEXT anchors its left edge at the point and LTEXT anchors its right edge. Size 12 becomes a
// Helvetica font of height -12, and RGB(0,0,255) becomes 0xFF0000. Afterwards the alignment, text
// colour and font height on the context are back at TA_LEFT, 0 and 0.
TEST(BerichtScriptTest, TextCommandsAlignAtThePoint)
{
    struct Case
    {
        const char* body;
        int align;
    };
    const Case cases[] = {{"TEXT 12 (0,0) 'Page' RGB(0,0,255);", TA_LEFT},
                          {"LTEXT 12 (0,0) 'Page' RGB(0,0,255);", TA_RIGHT}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        ScriptRun run(c.body);
        ASSERT_NE(run.script, nullptr);
        ASSERT_EQ(run.dc.calls.size(), 1u);
        const Call& call = run.dc.calls[0];
        EXPECT_EQ(call.text, "Page");
        EXPECT_EQ(call.x1, 0);
        EXPECT_EQ(call.y1, 0);
        EXPECT_EQ(call.align, c.align);
        EXPECT_EQ(call.color, 0xFF0000u);
        EXPECT_EQ(call.font.face, "Helvetica");
        EXPECT_EQ(call.font.height, -12);
        EXPECT_EQ(run.dc.GetTextAlign(), TA_LEFT);
        EXPECT_EQ(run.dc.GetTextColor(), 0u);
        EXPECT_EQ(run.dc.GetCurrentFont().face, "Helvetica");
        EXPECT_EQ(run.dc.GetCurrentFont().height, 0);
    }
}

// A count is cut toward zero, so 2.9 runs twice, and zero or negative counts run nothing. 1/0 and
// 200000 both stop at loopLimit with one error request.
TEST(BerichtScriptTest, LoopsCountAndStopAtTheLimit)
{
    struct Case
    {
        const char* count;
        double rounds;
        bool stopped;
    };
    const Case cases[] = {{"2.9", 2, false},
                          {"0", 0, false},
                          {"-1", 0, false},
                          {"3", 3, false},
                          {"1/0", CBerichtScript::loopLimit, true},
                          {"200000", CBerichtScript::loopLimit, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        // The loop body is a single statement without braces, e.g. "REPEAT 2.9 TIMES n = n + 1;".
        ScriptRun run(std::string("NUMBER n; n = 0; REPEAT ") + c.count + " TIMES n = n + 1;");
        ASSERT_NE(run.script, nullptr);
        EXPECT_EQ(run.Number("n"), c.rounds);
        EXPECT_EQ(run.ui.Requests().size(), c.stopped ? 1u : 0u);
    }

    // The first WHILE stops at loopLimit and reports once. Exactly one request is expected in
    // total, even though the second WHILE is endless as well.
    ScriptRun endless("NUMBER n; n = 0; WHILE 1 = 1 DO n = n + 1; WHILE 1 = 1 DO { }");
    ASSERT_NE(endless.script, nullptr);
    EXPECT_EQ(endless.Number("n"), CBerichtScript::loopLimit);
    ASSERT_EQ(endless.ui.Requests().size(), 1u);
    EXPECT_EQ(endless.ui.Requests()[0].kind, CScriptedUserInterface::RequestKind::reportError);

    // A condition that turns false ends the loop normally at 5, with no limit and no request.
    ScriptRun counted("NUMBER n; n = 0; WHILE n < 5 DO n = n + 1;");
    EXPECT_EQ(counted.Number("n"), 5);
}

// x is declared twice, and s is joined and compared with the string operators $= and &. The
// assignment to the undeclared name unbekannt still lets the script parse but creates no variable,
// so there are four variables: x, y, x and s. x[0] reads 4 from the later x, giving the y1 of
// ToDevice(4). s & s[0] gives "Hi!Hi!". The IF takes its THEN branch, so y is 1.
TEST(BerichtScriptTest, Variables)
{
    ScriptRun run(
        "NUMBER x : 3; NUMBER y; NUMBER x; x = 4; STRING s; s $= 'Hi' & '!'; "
        "LINE 1 (x, x[0])-(x * 2, y) RGB(0,0,0); TEXT 10 (0,0) s & s[0] RGB(0,0,0); "
        "unbekannt = 5; IF s $= 'Hi!' THEN y = 1; ELSE y = 2;");
    ASSERT_NE(run.script, nullptr);
    const VariableList& variables = run.script->GetVariables();
    ASSERT_EQ(variables.size(), 4u);
    EXPECT_EQ(variables[0]->GetValue(0), 0);  // the first x: the later declaration takes the assignment
    EXPECT_EQ(run.Number("x"), 4);
    EXPECT_EQ(run.Number("y"), 1);
    EXPECT_EQ(run.Number("unbekannt"), -1);
    ASSERT_EQ(run.dc.calls.size(), 2u);
    EXPECT_EQ(run.dc.calls[0].x1, CBerichtScript::ToDevice(4));
    EXPECT_EQ(run.dc.calls[0].y1, CBerichtScript::ToDevice(4));
    EXPECT_EQ(run.dc.calls[0].x2, CBerichtScript::ToDevice(8));
    EXPECT_EQ(run.dc.calls[1].text, "Hi!Hi!");
}

// A scaled value is stored divided by scale and read back multiplied and passed through ToInt, so
// 120 comes back within 1. GetIntVariable cuts 10.5 to 10. A missing string name leaves the target
// unchanged. Setting an existing name again adds no variable, so the count stays 3.
TEST(BerichtScriptTest, ScriptObjectVariables)
{
    CBerichtScript script;
    script.SetScaledVariable("BorderTop", 120);
    script.SetNumberVariable("FontSize", 10.5);
    script.SetStringVariable("FooterLeft", "links");
    int top = 0;
    script.GetScaledVariable("BorderTop", top);
    EXPECT_EQ(top, CBerichtScript::ToInt(120 / CBerichtScript::scale * CBerichtScript::scale));
    EXPECT_NEAR(top, 120, 1);
    int size = 0;
    script.GetIntVariable("FontSize", size);
    EXPECT_EQ(size, 10);
    CString text = "bleibt";
    script.GetStringVariable("fehlt", text);
    EXPECT_EQ(text, "bleibt");
    script.GetStringVariable("FooterLeft", text);
    EXPECT_EQ(text, "links");
    script.SetNumberVariable("FontSize", 12);
    EXPECT_EQ(script.GetVariables().size(), 3u);

    const double huge = 1e300;
    // ToInt turns NaN into 0, clamps values outside the int range to its ends, and cuts toward
    // zero.
    EXPECT_EQ(CBerichtScript::ToInt(std::nan("")), 0);
    EXPECT_EQ(CBerichtScript::ToInt(huge), std::numeric_limits<int>::max());
    EXPECT_EQ(CBerichtScript::ToInt(-huge), std::numeric_limits<int>::min());
    EXPECT_EQ(CBerichtScript::ToInt(-2.9), -2);
    EXPECT_EQ(CBerichtScript::ToDevice(10), 236);
}

// The second point pair is a size, and a zero side is derived from the picture's 200 by 100 shape.
// Width 10 becomes 236 device units with a height of 236 * 100 / 200 = 118. Height 10 becomes 236
// with a width of 472. When both sides are zero, or the picture size is empty or unknown, nothing
// is drawn.
TEST(BerichtScriptTest, BitmapKeepsTheAspectRatio)
{
    struct Case
    {
        const char* body;
        std::vector<CRect> drawn;
    };
    const Case cases[] = {
        {"BITMAP 'b.png' (1,1)-(10,0);", {CRect(23, 23, 23 + 236, 23 + 118)}},
        {"BITMAP 'b.png' (0,0)-(0,10);", {CRect(0, 0, 472, 236)}},
        {"BITMAP 'b.png' (0,0)-(0,0);", {}},
        {"BITMAP 'leer.png' (0,0)-(1,1);", {}},
        {"BITMAP 'fehlt.png' (0,0)-(1,1);", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        // The script is parsed directly rather than through ScriptRun, so the base folder can be
        // set before Run.
        CBerichtScan scanner(CString("SCRIPT() ") + c.body + " END");
        auto script = ParseReportScript(scanner);
        ASSERT_NE(script, nullptr);
        script->SetBaseFolder("/bilder");
        PictureDC dc;
        dc.pictures["/bilder/b.png"] = {200, 100};
        dc.pictures["/bilder/leer.png"] = {0, 0};
        script->Run(dc);
        std::vector<CRect> drawn;
        for (const auto& picture : dc.drawn)
        {
            EXPECT_EQ(picture.first, "/bilder/b.png");
            drawn.push_back(picture.second);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}
