#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

class CMcuSelectPage;
class CPeripheralSetupPage;
class CWnd;
class TestProgramFolder;

// A user's walk through the program, step by step: on the MCU selection page the clock
// page takes the clicks, picks and typed texts, and the page itself the picks of its series,
// group and part lists (1000 to 1002) and Load; on the set-up page the page of the current
// list position takes them, and the interrupt-level panel its own. Next and Back move
// between the two. Reload ends a part of the walk: the set-up is saved, and a fresh program
// loads the file, presses Next and walks on.
struct WalkStep {
    enum Kind { Select, Click, Pick, Type, Back, Next, PanelClick, PanelPick, Save, Load, Reload };
    Kind kind = Next;
    // The list position (Select), the control's id (Click, Pick, Type, PanelClick,
    // PanelPick), the answer to the reset warning (Back).
    int value = 0;
    std::string text; // the item picked, the text typed
    bool operator==(const WalkStep&) const = default;
};
using WalkSteps = std::vector<WalkStep>;

// The steps as a test writes them.
namespace Walk {
enum BackAnswer { Ok, Cancel, OkNotAgain };
WalkStep Select(int position);
WalkStep Click(int id);
WalkStep Pick(int id, std::string item);
WalkStep Type(int id, std::string text);
WalkStep Back(BackAnswer answer = Ok);
WalkStep Next();
WalkStep PanelClick(int id);
WalkStep PanelPick(int id, std::string item);
// Save on the set-up page; Load on the MCU selection page opens the file the walk saved
// last (by Save or Reload), and is not offered before the walk saved one.
WalkStep Save();
WalkStep Load();
WalkStep Reload();
} // namespace Walk

// The steps as C++ initialiser text that a test can paste, one step a line.
std::string WalkStepsText(const WalkSteps& steps);
// A step as a test writes it, for the test framework's messages.
void PrintTo(const WalkStep& step, std::ostream* out);

// How far a walk reaches. Within the group: the pages of the group the program starts on,
// saved at the end and loaded once; the reload shows what the saved run showed. Everywhere:
// besides, the interrupt-level panel, other groups and parts, Save and Load in the running
// program, reloads that walk on, and over-long, negative and garbage texts; each Generate
// before the pages are selected again writes what the one after writes, the page shown
// selected again shows the same parameter list and panel, and a loaded set-up saved
// unchanged writes its file's bytes.
enum class WalkReach { WithinGroup, Everywhere };

// Random numbers that are the same under every standard library: the engine's raw output,
// bounded by rejection here (the library's own distributions differ between libraries).
class WalkRandom {
public:
    explicit WalkRandom(std::uint32_t seed) : m_engine(seed) {}
    // Uniform in [0, n); 0 for n of 0.
    std::uint32_t Below(std::uint32_t n);
    bool Chance(unsigned percent) { return Below(100) < percent; }

private:
    std::mt19937 m_engine;
};

// Where the steps come from: a seeded generator over what the user is offered at that
// moment, or a list to replay. Nothing more: the walk ends.
class WalkSource {
public:
    virtual ~WalkSource() = default;
    virtual std::optional<WalkStep> OnSelectionPage(CMcuSelectPage& page) = 0;
    virtual std::optional<WalkStep> OnSetupPage(CPeripheralSetupPage& setup) = 0;
};

// Steps drawn from what is shown and enabled at each moment: list positions,
// the "Used" box, radios and check boxes, list items, value-box presets and typed texts
// (valid, out of range, empty, garbage, texts a settings field cannot hold), Back with each
// answer and Next; with the reach Everywhere also the page shown selected again, the panel's
// level lists and source boxes, the series, group and part lists, Save, Load and Reload.
class RandomWalk final : public WalkSource {
public:
    // The seed draws the walk's length too: 15 to 60 steps, and with the reach Everywhere
    // up to two reloads with 5 to 30 steps after each.
    explicit RandomWalk(std::uint32_t seed, WalkReach reach = WalkReach::WithinGroup);
    std::optional<WalkStep> OnSelectionPage(CMcuSelectPage& page) override;
    std::optional<WalkStep> OnSetupPage(CPeripheralSetupPage& setup) override;

private:
    std::optional<WalkStep> OnPage(CWnd& page);
    // The step that ends the current part of the walk: a reload, or the end.
    std::optional<WalkStep> End();

    WalkRandom m_random;
    WalkReach m_reach;
    int m_left;
    int m_reloadsLeft = 2;
    bool m_saved = false; // a Save or Reload was drawn: Load has a file
    bool m_ended = false;
};

// The steps of a list, in order; the walk skips those the user cannot do at that moment.
class ReplayWalk final : public WalkSource {
public:
    explicit ReplayWalk(WalkSteps steps) : m_steps(std::move(steps)) {}
    std::optional<WalkStep> OnSelectionPage(CMcuSelectPage&) override { return Take(); }
    std::optional<WalkStep> OnSetupPage(CPeripheralSetupPage&) override { return Take(); }

private:
    std::optional<WalkStep> Take();

    WalkSteps m_steps;
    std::size_t m_next = 0;
};

// Two readings of a walk that must be the same, as lines.
struct WalkComparison {
    std::string what;     // what they show, e.g. "the reloaded set-up"
    std::string firstAs;  // the first reading's name in a report, e.g. "saved run"
    std::string secondAs; // the second's, e.g. "reloaded run"
    std::vector<std::string> first;
    std::vector<std::string> second;
    bool Same() const { return first == second; }
    bool operator==(const WalkComparison&) const = default;
};

// A walk saved and loaded again. A run starts the program on its group, walks, saves the
// set-up, then reads what the user sees: the clock summary, the parameter list of every
// visited page, and after Generate the Error Report or every generated file. A fresh program
// object loads the file from its command line, presses Next and reads the same. With the
// reach Everywhere a run also reads the panel on every visited page, and the page shown and
// Generate before the pages are selected again; the loading run first saves the set-up
// unchanged, and after a Reload it walks on, saves and is loaded in turn. A set-up the walk
// loads directly before Next is saved unchanged too, and a page the walk selects while it is
// shown must show what it showed before.
struct RoundTrip {
    WalkSteps steps; // the steps done, each one the user could do
    // In the order they were made.
    std::vector<WalkComparison> comparisons;
    bool Same() const;
    // What differs first and the first lines that differ, with the section (page, report,
    // file) they stand in; empty when every comparison holds.
    std::string Difference() const;
    // What differs first and the section of its first difference, e.g. "the reloaded
    // set-up: [page 3 Timer RC]"; empty when every comparison holds.
    std::string FirstDifferingSection() const;
};

// Where a walk runs and how far it reaches.
struct WalkPlan {
    WalkReach reach = WalkReach::WithinGroup;
    // The group the program starts on, as the group list names it; empty: the group the
    // program shows at start-up.
    std::string group;
};

// Runs the walk in the program folder (its database already written), saving into and
// generating in `folder` (with its final "/").
RoundTrip WalkSaveAndReload(TestProgramFolder& program, const std::string& folder,
                            WalkSource& source, const WalkPlan& plan = {});

// Drops steps while `fails` holds for what is left, chunks first, then single steps.
WalkSteps ShrinkWalk(WalkSteps steps, const std::function<bool(const WalkSteps&)>& fails);
