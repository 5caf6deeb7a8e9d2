#include "support/RoundTripWalk.h"

#include "app/FamilyFlags.h"
#include "driver/TestDriver.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Files.h"
#include "platform/Static.h"
#include "support/AwayFromDefaults.h"
#include "support/GoldenFiles.h"
#include "support/TestProgramFolder.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>

namespace {

using Texts = std::vector<std::string>;

constexpr int kUsedBox = 1009;
constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kBackButton = 1004;
constexpr int kSaveButton = 1008;
constexpr int kLoadButton = 1004;
constexpr int kErrorList = 1284;
constexpr int kDontShowAgain = 1013;
// The clock summary of the set-up page.
constexpr int kSummary[] = {1271, 1272, 1273, 1346, 1347};
// The series, group and part lists of the MCU selection page.
constexpr int kSelectionLists[] = {CMcuSelectPage::kSeriesList, CMcuSelectPage::kGroupList,
                                   CMcuSelectPage::kPartList};

// Texts a user types besides the presets: plain values, limits of the register widths and
// one past them, forms a parser may or may not take, nothing, garbage, and texts that a
// settings field cannot hold as one token.
const Texts kTypedTexts = {"",    "0",          "1",          "-1",    "0.5", "10",
                           "255", "256",        "65535",      "65536", "1e3", "1e999",
                           "nan", "4294967295", "4294967296", "0x10",  "007", "abc",
                           "1 2", "1:2",        "a=b",        " 3"};
// What a walk that reaches everywhere types as well: numbers too long for any register or
// for 64 bits, negative, tiny and half-written numbers, signs alone, blanks, and a binary
// text as the bit boxes take it.
const Texts kMoreTypedTexts = {"99999999999999999999",
                               "18446744073709551616",
                               "12345678901234567890123456789012345678901234567890",
                               "-5",
                               "-0",
                               "+7",
                               "0.0001",
                               "1e-9",
                               "0.000000001",
                               ".5",
                               "5.",
                               "1,5",
                               "++",
                               "--1",
                               "  ",
                               "5 ",
                               "1 0",
                               "H'FF",
                               "D'10",
                               "0b101",
                               "100000001"};

enum class OfferKind { Button, List, ValueBox };

struct Offer {
    int id = 0;
    OfferKind kind = OfferKind::Button;
    Texts items;
};

// What the user can act on in the window right now, in id order.
std::vector<Offer> OfferedControls(CWnd& window)
{
    std::vector<Offer> offers;
    ForEachOfferedControl(window, [&](int id, const QWidget* widget, const ControlState& state) {
        if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
            offers.push_back({id, OfferKind::Button, {}});
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (combo->isEditable())
                offers.push_back({id, OfferKind::ValueBox, state.items});
            else if (!state.items.empty())
                offers.push_back({id, OfferKind::List, state.items});
        } else if (qobject_cast<const QListWidget*>(widget) && !state.items.empty()) {
            offers.push_back({id, OfferKind::List, state.items});
        }
    });
    return offers;
}

CWnd* ShownClockPage(CMcuSelectPage& page)
{
    if (page.m_clockPage.GetSafeHwnd() && page.m_clockPage.IsWindowVisible())
        return &page.m_clockPage;
    if (page.m_clock2Page.GetSafeHwnd() && page.m_clock2Page.IsWindowVisible())
        return &page.m_clock2Page;
    return nullptr;
}

// The panel while it is open; null while it is closed or the run has none.
CIntLevelPanel* OpenPanel(CPeripheralSetupPage& setup)
{
    CIntLevelPanel* panel = setup.m_pIntLevelPanel.get();
    return panel && panel->GetSafeHwnd() && panel->m_nState == 1 ? panel : nullptr;
}

bool IsSelectionList(int id)
{
    return std::find(std::begin(kSelectionLists), std::end(kSelectionLists), id) !=
           std::end(kSelectionLists);
}

// Clicks, picks (kind Click or Pick) or types on a control of the window when the user can;
// false when not.
bool ActOnControl(CWnd& window, WalkStep::Kind kind, int id, const std::string& text)
{
    if (!window.GetSafeHwnd())
        return false;
    const ControlState state = TestDriver::ReadControl(window, id);
    const CWnd* control = window.GetDlgItem(id);
    if (!control || !state.exists || !state.visible || !state.enabled)
        return false;
    const QWidget* widget = control->GetSafeHwnd();
    switch (kind) {
    case WalkStep::Click:
        return (qobject_cast<const QRadioButton*>(widget) ||
                qobject_cast<const QCheckBox*>(widget)) &&
               TestDriver::Click(window, id);
    case WalkStep::Pick:
        return std::find(state.items.begin(), state.items.end(), text) != state.items.end() &&
               TestDriver::PickItem(window, id, text);
    case WalkStep::Type: {
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        return combo && combo->isEditable() && TestDriver::TypeText(window, id, text);
    }
    default:
        return false;
    }
}

bool ActOnControl(CWnd& window, const WalkStep& step)
{
    return ActOnControl(window, step.kind, step.value, step.text);
}

std::string Joined(const Texts& cells)
{
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : " | ") + cell;
    return line;
}

// The file's lines; a carriage return before a line end shows as "\r", a last line without
// line end is marked.
Texts FileLines(const std::string& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return {"(no file " + std::filesystem::path(path).filename().string() + ")"};
    Texts lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = bytes.substr(start, end - start);
        if (line.ends_with('\r'))
            line.replace(line.size() - 1, 1, "\\r");
        lines.push_back(std::move(line));
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start) + "(no line end)");
    return lines;
}

// What the program showed over one run: after it loaded a file and the user pressed Next,
// and at the end of a part of the walk, when the set-up was saved; then its exit code.
struct RunView {
    Texts loaded;
    Texts walked;
    int exitCode = 0;
};

// A walk over one or more runs of the program: the first starts on its group and walks;
// each part of the walk ends in a save that a fresh run loads, which after a Reload walks on.
class WalkSession {
public:
    WalkSession(TestProgramFolder& program, std::string folder, WalkSource& source, WalkPlan plan)
        : m_program(program), m_folder(std::move(folder)), m_source(source), m_plan(std::move(plan))
    {
    }

    RoundTrip Run()
    {
        RunView saved = RunProgram({});
        for (bool walkOn = true; walkOn;) {
            walkOn = m_reloadAsked;
            m_reloadAsked = false;
            RunView reloaded = RunProgram({m_legFile}, walkOn);
            AddComparison("the reloaded set-up", "saved run", "reloaded run",
                          WithExitCode(saved.walked, saved.exitCode),
                          WithExitCode(reloaded.loaded, reloaded.exitCode));
            saved = std::move(reloaded);
        }
        return {std::move(m_done), std::move(m_comparisons)};
    }

private:
    TestUiHost& Host() { return m_program.m_host; }
    bool Everywhere() const { return m_plan.reach == WalkReach::Everywhere; }

    static Texts WithExitCode(Texts lines, int code)
    {
        lines.push_back("[exit code] " + std::to_string(code));
        return lines;
    }

    void AddComparison(std::string what, std::string firstAs, std::string secondAs, Texts first,
                       Texts second)
    {
        m_comparisons.push_back({std::move(what), std::move(firstAs), std::move(secondAs),
                                 std::move(first), std::move(second)});
    }

    // One run of the program: without arguments it starts on the plan's group and walks;
    // with a settings file it loads it, presses Next, reads, and walks on when `walkOn`.
    RunView RunProgram(std::vector<std::string> arguments, bool walkOn = true)
    {
        const bool loading = !arguments.empty();
        m_view = {};
        m_runOver = false;
        m_legOver = !walkOn;
        m_loadedViewPending = loading;
        Host().ScriptModal(
            [this, loading, path = loading ? arguments[0] : std::string()](CDialog& dialog) {
                auto& page = static_cast<CMcuSelectPage&>(dialog);
                if (loading) {
                    NoteMessages("on load", m_view.loaded);
                    m_justLoaded = path;
                    GoNext(page);
                } else {
                    ChooseStartGroup(page);
                }
                OnSelectionPage(page);
            });
        // A fresh process starts without a family.
        SetFamilyFlags({});
        m_messagesRead = Host().m_messages.size();
        m_view.exitCode = m_program.MakeApp(std::move(arguments)).Run();
        return std::move(m_view);
    }

    // The group shown at start-up sets no family flags; choosing it does.
    void ChooseStartGroup(CMcuSelectPage& page)
    {
        if (m_plan.group.empty()) {
            TestDriver::PickItem(page, CMcuSelectPage::kGroupList, 0);
            return;
        }
        // The group list shows the groups of the series' family.
        const std::string family = m_plan.group.substr(0, m_plan.group.find('/') + 1);
        for (const std::string& series :
             TestDriver::ReadControl(page, CMcuSelectPage::kSeriesList).items) {
            if (series.starts_with(family)) {
                TestDriver::PickItem(page, CMcuSelectPage::kSeriesList, series);
                break;
            }
        }
        TestDriver::PickItem(page, CMcuSelectPage::kGroupList, m_plan.group);
    }

    void NoteMessages(const std::string& when, Texts& into)
    {
        for (; m_messagesRead < Host().m_messages.size(); ++m_messagesRead)
            into.push_back("[message " + when + "] " + Host().m_messages[m_messagesRead]);
    }

    void SkipMessages() { m_messagesRead = Host().m_messages.size(); }

    void OnSelectionPage(CMcuSelectPage& page)
    {
        while (!m_runOver && page.IsModalRunning()) {
            const std::optional<WalkStep> step = m_source.OnSelectionPage(page);
            if (!step || step->kind == WalkStep::Reload) {
                EndLegAtNext(step);
                GoNext(page);
                // A set-up page that did not open cannot end the walk: nothing more to do.
                if (!m_runOver)
                    break;
            } else if (step->kind == WalkStep::Next) {
                m_done.push_back(*step);
                GoNext(page);
            } else if (step->kind == WalkStep::Load) {
                if (!m_lastSaved.empty()) {
                    m_done.push_back(*step);
                    Host().ScriptFileDialog(m_lastSaved);
                    TestDriver::Click(page, kLoadButton);
                    m_justLoaded = m_lastSaved;
                }
            } else if (step->kind == WalkStep::Pick && IsSelectionList(step->value)) {
                if (ActOnControl(page, *step)) {
                    m_done.push_back(*step);
                    m_justLoaded.reset();
                }
            } else if (CWnd* clock = ShownClockPage(page); clock && ActOnControl(*clock, *step)) {
                m_done.push_back(*step);
                m_justLoaded.reset();
            }
        }
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
    }

    // The source ended this part of the walk (nothing more, or a reload).
    void EndLegAtNext(const std::optional<WalkStep>& step)
    {
        m_legOver = true;
        if (step) {
            m_done.push_back(*step);
            m_reloadAsked = true;
        }
    }

    void GoNext(CMcuSelectPage& page)
    {
        Host().ScriptModal([this](CDialog& dialog) {
            auto& setup = static_cast<CPeripheralSetupPage&>(dialog);
            OnSetupPage(setup);
            if (setup.IsModalRunning())
                TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
    }

    void OnSetupPage(CPeripheralSetupPage& setup)
    {
        if (m_justLoaded && Everywhere()) {
            // Messages of the loaded set-up's opening belong to what the loading run shows;
            // those of a Load within the walk do not.
            if (m_loadedViewPending)
                NoteMessages("on opening", m_view.loaded);
            SaveAgain(setup, *m_justLoaded);
        }
        m_justLoaded.reset();
        if (m_loadedViewPending) {
            m_loadedViewPending = false;
            ReadWithGenerate(setup, m_view.loaded);
            if (m_legOver) {
                m_runOver = true;
                return;
            }
        }
        while (!m_legOver) {
            const std::optional<WalkStep> step = m_source.OnSetupPage(setup);
            if (!step || step->kind == WalkStep::Reload) {
                EndLegAtNext(step);
            } else if (step->kind == WalkStep::Select) {
                const bool again = step->value == setup.m_curSel;
                Texts before;
                if (again && Everywhere())
                    before = PageShown(setup);
                if (step->value < setup.GetPositionCount() &&
                    TestDriver::PickItem(setup, kPeripheralList, step->value)) {
                    m_done.push_back(*step);
                    if (again && Everywhere())
                        AddPageShownComparison(std::move(before), PageShown(setup));
                }
            } else if (step->kind == WalkStep::Back) {
                m_done.push_back(*step);
                Back(setup, static_cast<Walk::BackAnswer>(step->value));
                if (!setup.IsModalRunning())
                    return;
            } else if (step->kind == WalkStep::Save) {
                m_done.push_back(*step);
                m_lastSaved = m_folder + "saved.vto";
                Save(setup, m_lastSaved);
            } else if (step->kind == WalkStep::PanelClick || step->kind == WalkStep::PanelPick) {
                const WalkStep::Kind kind =
                    step->kind == WalkStep::PanelClick ? WalkStep::Click : WalkStep::Pick;
                CIntLevelPanel* panel = OpenPanel(setup);
                if (panel && ActOnControl(*panel, kind, step->value, step->text))
                    m_done.push_back(*step);
            } else if (step->kind != WalkStep::Next && step->kind != WalkStep::Load) {
                CPeripheralPage* current =
                    setup.m_curSel >= 0 ? setup.PageOf(setup.m_curSel) : nullptr;
                if (current && ActOnControl(*current, *step))
                    m_done.push_back(*step);
            }
        }
        EndLeg(setup);
    }

    void Back(CPeripheralSetupPage& setup, Walk::BackAnswer answer)
    {
        // Once the user chose not to be asked again, Back asks nothing.
        if (setup.m_backNoPrompt == 0) {
            Host().ScriptModal([answer](CDialog& warning) {
                if (answer == Walk::OkNotAgain)
                    TestDriver::Click(warning, kDontShowAgain);
                TestDriver::Click(warning, answer == Walk::Cancel ? IDCANCEL : IDOK);
            });
        }
        TestDriver::Click(setup, kBackButton);
    }

    void Save(CPeripheralSetupPage& setup, const std::string& path)
    {
        std::filesystem::remove(path);
        Host().ScriptFileDialog(path);
        TestDriver::Click(setup, kSaveButton);
    }

    // The part of the walk ends: the set-up is saved for the next run, then read.
    void EndLeg(CPeripheralSetupPage& setup)
    {
        m_legFile =
            m_folder + (m_legs == 0 ? "walk.vto" : "walk" + std::to_string(m_legs + 1) + ".vto");
        ++m_legs;
        // What the walk itself was told is not part of what comes back.
        SkipMessages();
        Save(setup, m_legFile);
        NoteMessages("on save", m_view.walked);
        m_lastSaved = m_legFile;
        ReadWithGenerate(setup, m_view.walked);
        m_runOver = true;
    }

    // A set-up just loaded, saved before anything else, writes the bytes of its file. The
    // checksum line is left out of the comparison: it follows from the lines after it, and
    // a difference shows where it stands.
    void SaveAgain(CPeripheralSetupPage& setup, const std::string& loaded)
    {
        const std::string again = m_folder + "again.vto";
        SkipMessages();
        Save(setup, again);
        const auto afterChecksum = [](Texts lines) {
            if (!lines.empty() && lines.front().starts_with("Checksum:"))
                lines.erase(lines.begin());
            return lines;
        };
        Texts saved = afterChecksum(FileLines(again));
        NoteMessages("on save", saved);
        AddComparison("the loaded set-up saved unchanged", "file loaded", "saved again",
                      afterChecksum(FileLines(loaded)), std::move(saved));
    }

    // Reads what the user sees. With the reach Everywhere the page shown and Generate are
    // taken first, before any page is selected again: Generate must write what the Generate
    // after the reading writes, and the page shown, selected again, must show the same list
    // and panel.
    void ReadWithGenerate(CPeripheralSetupPage& setup, Texts& view)
    {
        const int shown = setup.m_curSel;
        Texts shownBefore;
        Texts before;
        if (Everywhere()) {
            shownBefore = PageShown(setup);
            SkipMessages();
            before = Generated(setup);
        }
        const Texts after = Read(setup, view);
        if (!Everywhere())
            return;
        AddComparison("Generate after every visited page was selected again",
                      "before selecting again", "after selecting again", std::move(before), after);
        if (shown >= 0 && shown < setup.GetPositionCount()) {
            TestDriver::PickItem(setup, kPeripheralList, shown);
            AddPageShownComparison(std::move(shownBefore), PageShown(setup));
        }
    }

    void AddPageShownComparison(Texts before, Texts after)
    {
        AddComparison("the page shown, selected again", "before selecting again",
                      "after selecting again", std::move(before), std::move(after));
    }

    // The current page as the user sees it: its parameter list and the panel.
    static Texts PageShown(CPeripheralSetupPage& setup)
    {
        const int position = setup.m_curSel;
        const Texts entries = TestDriver::ReadControl(setup, kPeripheralList).items;
        Texts lines = {"[page " + std::to_string(position) + " " +
                       (position >= 0 && position < int(entries.size()) ? entries[size_t(position)]
                                                                        : std::string()) +
                       "]"};
        for (const Texts& row : TestDriver::ReadControl(setup, kParameterList).rows)
            lines.push_back(Joined(row));
        ReadPanel(setup, lines);
        return lines;
    }

    // What the user sees: the clock summary, each visited page's parameter list (and the
    // panel, with the reach Everywhere), and what Generate gives, which is also returned.
    Texts Read(CPeripheralSetupPage& setup, Texts& view)
    {
        view.push_back("[clock summary]");
        for (int id : kSummary) {
            const ControlState summary = TestDriver::ReadControl(setup, id);
            view.push_back(std::to_string(id) + (summary.visible ? ": " : " (hidden): ") +
                           summary.text);
        }
        const Texts entries = TestDriver::ReadControl(setup, kPeripheralList).items;
        const std::string visited = setup.m_visitedFlags;
        for (int p = 0; p < setup.GetPositionCount() && p < static_cast<int>(visited.size()); ++p) {
            if (visited[p] != '1')
                continue;
            TestDriver::PickItem(setup, kPeripheralList, p);
            view.push_back("[page " + std::to_string(p) + " " + entries[p] + "]");
            for (const Texts& row : TestDriver::ReadControl(setup, kParameterList).rows)
                view.push_back(Joined(row));
            if (Everywhere())
                ReadPanel(setup, view);
        }
        NoteMessages("on reading", view);
        const Texts generated = Generated(setup);
        view.insert(view.end(), generated.begin(), generated.end());
        return generated;
    }

    // The panel as the page just selected leaves it: closed, or its shown level lists with
    // their labels and choices and its shown source boxes with their texts and checks.
    static void ReadPanel(CPeripheralSetupPage& setup, Texts& view)
    {
        CIntLevelPanel* panel = OpenPanel(setup);
        view.push_back(panel ? "panel: open" : "panel: closed");
        if (!panel)
            return;
        for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
            const ControlState level = TestDriver::ReadControl(*panel->GetLevelCombo(n));
            if (!level.visible)
                continue;
            const std::string chosen =
                level.selection >= 0 && level.selection < int(level.items.size())
                    ? level.items[size_t(level.selection)]
                    : "(none)";
            view.push_back("level " + std::to_string(n) + " " +
                           TestDriver::ReadControl(*panel->GetLevelLabel(n)).text + ": " + chosen);
        }
        for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n) {
            const ControlState source = TestDriver::ReadControl(*panel->GetSourceCheck(n));
            if (source.visible)
                view.push_back("source " + std::to_string(n) + " " + source.text +
                               (source.check == BST_CHECKED ? ": checked" : ": not checked"));
        }
    }

    // Generate into a fresh folder: the Error Report, or every file written; and the
    // messages shown.
    Texts Generated(CPeripheralSetupPage& setup)
    {
        Texts lines;
        const std::string out = m_folder + "out/";
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        const std::size_t asked = Host().m_fileDialogRequests.size();
        Host().ScriptFileDialog(out + "Config.c");
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
        // A failed validation asks for no path: the answer must not go to the next dialog.
        if (Host().m_fileDialogRequests.size() == asked)
            Host().FileDialog({});
        const ControlState report = TestDriver::ReadControl(setup.m_errorReportDlg, kErrorList);
        if (report.visible) {
            lines.push_back("[Error Report]");
            for (const Texts& row : report.rows)
                lines.push_back(Joined(row));
        }
        for (const std::string& name : SortedFileNames(out)) {
            lines.push_back("[file " + name + "]");
            const Texts fileLines = FileLines(out + name);
            lines.insert(lines.end(), fileLines.begin(), fileLines.end());
        }
        NoteMessages("on Generate", lines);
        return lines;
    }

    TestProgramFolder& m_program;
    std::string m_folder;
    WalkSource& m_source;
    WalkPlan m_plan;

    WalkSteps m_done;
    std::vector<WalkComparison> m_comparisons;
    int m_legs = 0;             // parts of the walk ended so far
    std::string m_legFile;      // the file the last part of the walk was saved to
    std::string m_lastSaved;    // the file Load opens
    bool m_reloadAsked = false; // the part just ended goes on after a reload

    // The run under way.
    RunView m_view;
    std::size_t m_messagesRead = 0;
    std::optional<std::string> m_justLoaded; // loaded, and nothing done since but Next
    bool m_loadedViewPending = false;        // the loading run reads at its set-up page's opening
    bool m_legOver = false;                  // the part of the walk is over: save and read
    bool m_runOver = false;
};

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            quoted += octal;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

} // namespace

namespace Walk {

WalkStep Select(int position)
{
    return {WalkStep::Select, position, {}};
}
WalkStep Click(int id)
{
    return {WalkStep::Click, id, {}};
}
WalkStep Pick(int id, std::string item)
{
    return {WalkStep::Pick, id, std::move(item)};
}
WalkStep Type(int id, std::string text)
{
    return {WalkStep::Type, id, std::move(text)};
}
WalkStep Back(BackAnswer answer)
{
    return {WalkStep::Back, answer, {}};
}
WalkStep Next()
{
    return {WalkStep::Next, 0, {}};
}
WalkStep PanelClick(int id)
{
    return {WalkStep::PanelClick, id, {}};
}
WalkStep PanelPick(int id, std::string item)
{
    return {WalkStep::PanelPick, id, std::move(item)};
}
WalkStep Save()
{
    return {WalkStep::Save, 0, {}};
}
WalkStep Load()
{
    return {WalkStep::Load, 0, {}};
}
WalkStep Reload()
{
    return {WalkStep::Reload, 0, {}};
}

} // namespace Walk

namespace {

std::string StepText(const WalkStep& step)
{
    static const char* const kAnswers[] = {"Walk::Ok", "Walk::Cancel", "Walk::OkNotAgain"};
    switch (step.kind) {
    case WalkStep::Select:
        return "Walk::Select(" + std::to_string(step.value) + ")";
    case WalkStep::Click:
        return "Walk::Click(" + std::to_string(step.value) + ")";
    case WalkStep::Pick:
        return "Walk::Pick(" + std::to_string(step.value) + ", " + Quoted(step.text) + ")";
    case WalkStep::Type:
        return "Walk::Type(" + std::to_string(step.value) + ", " + Quoted(step.text) + ")";
    case WalkStep::Back:
        return std::string("Walk::Back(") + kAnswers[step.value] + ")";
    case WalkStep::Next:
        return "Walk::Next()";
    case WalkStep::PanelClick:
        return "Walk::PanelClick(" + std::to_string(step.value) + ")";
    case WalkStep::PanelPick:
        return "Walk::PanelPick(" + std::to_string(step.value) + ", " + Quoted(step.text) + ")";
    case WalkStep::Save:
        return "Walk::Save()";
    case WalkStep::Load:
        return "Walk::Load()";
    case WalkStep::Reload:
        return "Walk::Reload()";
    }
    return {};
}

} // namespace

std::string WalkStepsText(const WalkSteps& steps)
{
    std::string text = "{\n";
    for (const WalkStep& step : steps)
        text += "    " + StepText(step) + ",\n";
    return text + "}";
}

void PrintTo(const WalkStep& step, std::ostream* out)
{
    *out << StepText(step);
}

std::uint32_t WalkRandom::Below(std::uint32_t n)
{
    if (n == 0)
        return 0;
    // The largest multiple of n that the engine's 32 bits reach: above it the remainders
    // would not be equally likely.
    const std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t limit = range - range % n;
    std::uint64_t x;
    do {
        x = static_cast<std::uint32_t>(m_engine());
    } while (x >= limit);
    return static_cast<std::uint32_t>(x % n);
}

RandomWalk::RandomWalk(std::uint32_t seed, WalkReach reach)
    : m_random(seed), m_reach(reach), m_left(15 + m_random.Below(46))
{
}

std::optional<WalkStep> RandomWalk::End()
{
    if (m_ended)
        return std::nullopt;
    if (m_reach == WalkReach::Everywhere && m_reloadsLeft > 0 && m_random.Chance(50)) {
        --m_reloadsLeft;
        m_left = 5 + static_cast<int>(m_random.Below(26));
        m_saved = true;
        return Walk::Reload();
    }
    m_ended = true;
    return std::nullopt;
}

std::optional<WalkStep> RandomWalk::OnSelectionPage(CMcuSelectPage& page)
{
    if (m_left-- <= 0)
        return End();
    if (m_reach == WalkReach::Everywhere) {
        if (m_random.Chance(20)) {
            const int list = kSelectionLists[m_random.Below(std::size(kSelectionLists))];
            const Texts items = TestDriver::ReadControl(page, list).items;
            if (!items.empty())
                return Walk::Pick(list, items[m_random.Below(items.size())]);
        }
        if (m_saved && m_random.Chance(25))
            return Walk::Load();
    }
    CWnd* clock = ShownClockPage(page);
    if (!clock || m_random.Chance(25))
        return Walk::Next();
    if (std::optional<WalkStep> step = OnPage(*clock))
        return step;
    return Walk::Next();
}

std::optional<WalkStep> RandomWalk::OnSetupPage(CPeripheralSetupPage& setup)
{
    if (m_left-- <= 0)
        return End();
    if (m_reach == WalkReach::Everywhere) {
        if (m_random.Chance(4)) {
            m_saved = true;
            return Walk::Save();
        }
        if (setup.m_curSel >= 0 && m_random.Chance(8))
            return Walk::Select(setup.m_curSel);
        if (CIntLevelPanel* panel = OpenPanel(setup); panel && m_random.Chance(20)) {
            const std::vector<Offer> offers = OfferedControls(*panel);
            if (!offers.empty()) {
                const Offer& offer = offers[m_random.Below(offers.size())];
                if (offer.kind == OfferKind::Button)
                    return Walk::PanelClick(offer.id);
                return Walk::PanelPick(offer.id, offer.items[m_random.Below(offer.items.size())]);
            }
        }
    }
    if (m_random.Chance(3)) {
        const std::uint32_t answer = m_random.Below(10);
        return Walk::Back(answer < 7 ? Walk::Ok : answer < 9 ? Walk::Cancel : Walk::OkNotAgain);
    }
    const int count = setup.GetPositionCount();
    CPeripheralPage* current = setup.m_curSel >= 0 ? setup.PageOf(setup.m_curSel) : nullptr;
    if (count > 0 && (!current || m_random.Chance(12)))
        return Walk::Select(static_cast<int>(m_random.Below(count)));
    if (current) {
        if (std::optional<WalkStep> step = OnPage(*current))
            return step;
    }
    return count > 0 ? Walk::Select(static_cast<int>(m_random.Below(count))) : Walk::Back();
}

std::optional<WalkStep> RandomWalk::OnPage(CWnd& page)
{
    const std::vector<Offer> offers = OfferedControls(page);
    if (offers.empty())
        return std::nullopt;
    const bool usedOffered = std::any_of(offers.begin(), offers.end(), [](const Offer& offer) {
        return offer.id == kUsedBox && offer.kind == OfferKind::Button;
    });
    if (usedOffered && m_random.Chance(15))
        return Walk::Click(kUsedBox);
    const Offer& offer = offers[m_random.Below(static_cast<std::uint32_t>(offers.size()))];
    const auto item = [&] { return offer.items[m_random.Below(offer.items.size())]; };
    switch (offer.kind) {
    case OfferKind::Button:
        return Walk::Click(offer.id);
    case OfferKind::List:
        return Walk::Pick(offer.id, item());
    case OfferKind::ValueBox:
        break;
    }
    if (!offer.items.empty() && m_random.Chance(30))
        return Walk::Pick(offer.id, item());
    const std::uint32_t form = m_random.Below(10);
    if (!offer.items.empty() && form < 4)
        return Walk::Type(offer.id, item());
    if (!offer.items.empty() && form < 6) {
        // A preset the user changed: one digit more, negated, or cut short; or, in a walk
        // that reaches everywhere, followed by a blank.
        const std::string preset = item();
        switch (m_random.Below(m_reach == WalkReach::Everywhere ? 4 : 3)) {
        case 0:
            return Walk::Type(offer.id, preset + "0");
        case 1:
            return Walk::Type(offer.id, "-" + preset);
        case 2:
            return Walk::Type(offer.id, preset.substr(0, preset.size() / 2));
        default:
            return Walk::Type(offer.id, preset + " ");
        }
    }
    if (m_reach == WalkReach::Everywhere) {
        const std::uint32_t pick = m_random.Below(kTypedTexts.size() + kMoreTypedTexts.size());
        return Walk::Type(offer.id, pick < kTypedTexts.size()
                                        ? kTypedTexts[pick]
                                        : kMoreTypedTexts[pick - kTypedTexts.size()]);
    }
    return Walk::Type(offer.id, kTypedTexts[m_random.Below(kTypedTexts.size())]);
}

std::optional<WalkStep> ReplayWalk::Take()
{
    if (m_next >= m_steps.size())
        return std::nullopt;
    return m_steps[m_next++];
}

namespace {

// The section (page, panel, report, file) of the comparison's first difference: the last
// line before it that begins with "["; without one, the settings line's tag ("TimerA1:") of
// the first reading's differing line, else "(start)".
std::string SectionOfFirstDifference(const WalkComparison& comparison)
{
    const Texts& a = comparison.first;
    const Texts& b = comparison.second;
    std::string section;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) {
            if (a[i].starts_with('['))
                section = a[i];
            continue;
        }
        if (!section.empty())
            return section;
        const std::size_t tagEnd = i < a.size() ? a[i].find(':') : std::string::npos;
        return tagEnd == std::string::npos ? "(start)" : a[i].substr(0, tagEnd + 1);
    }
    return {};
}

const WalkComparison* FirstDiffering(const std::vector<WalkComparison>& comparisons)
{
    const auto found = std::find_if(comparisons.begin(), comparisons.end(),
                                    [](const WalkComparison& c) { return !c.Same(); });
    return found == comparisons.end() ? nullptr : &*found;
}

} // namespace

bool RoundTrip::Same() const
{
    return FirstDiffering(comparisons) == nullptr;
}

std::string RoundTrip::FirstDifferingSection() const
{
    const WalkComparison* differing = FirstDiffering(comparisons);
    return differing ? differing->what + ": " + SectionOfFirstDifference(*differing) : "";
}

std::string RoundTrip::Difference() const
{
    const WalkComparison* differing = FirstDiffering(comparisons);
    if (!differing)
        return {};
    const Texts& a = differing->first;
    const Texts& b = differing->second;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const auto lines = [i](const Texts& texts) {
        std::string shown;
        for (std::size_t k = i; k < texts.size() && k < i + 6; ++k)
            shown += "    " + texts[k] + "\n";
        return shown.empty() ? "    (nothing)\n" : shown;
    };
    return differing->what + " differs: first difference at line " + std::to_string(i + 1) +
           ", in " + SectionOfFirstDifference(*differing) + "\n  " + differing->firstAs + ":\n" +
           lines(a) + "  " + differing->secondAs + ":\n" + lines(b);
}

RoundTrip WalkSaveAndReload(TestProgramFolder& program, const std::string& folder,
                            WalkSource& source, const WalkPlan& plan)
{
    return WalkSession(program, folder, source, plan).Run();
}

WalkSteps ShrinkWalk(WalkSteps steps, const std::function<bool(const WalkSteps&)>& fails)
{
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1);; chunk /= 2) {
        for (bool dropped = true; dropped;) {
            dropped = false;
            for (std::size_t start = 0; start < steps.size();) {
                WalkSteps shorter = steps;
                shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                              shorter.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(start + chunk, steps.size())));
                if (fails(shorter)) {
                    steps = std::move(shorter);
                    dropped = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1)
            return steps;
    }
}
