#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class CMcuSelectPage;
class CPeripheralSetupPage;
class CWnd;
class TestProgramFolder;

// A user's walk through the program, step by step: on the MCU selection page the clock
// page takes the clicks, picks and typed texts; on the set-up page the page of the current
// list position takes them. Next and Back move between the two.
struct WalkStep {
    enum Kind { Select, Click, Pick, Type, Back, Next };
    Kind kind = Next;
    // The list position (Select), the control's id (Click, Pick, Type), the answer to the
    // reset warning (Back).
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
} // namespace Walk

// The steps as C++ initialiser text that a test can paste, one step a line.
std::string WalkStepsText(const WalkSteps& steps);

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
// answer and Next.
class RandomWalk final : public WalkSource {
public:
    // The seed draws the walk's length too: 15 to 60 steps.
    explicit RandomWalk(std::uint32_t seed);
    std::optional<WalkStep> OnSelectionPage(CMcuSelectPage& page) override;
    std::optional<WalkStep> OnSetupPage(CPeripheralSetupPage& setup) override;

private:
    std::optional<WalkStep> OnPage(CWnd& page);

    WalkRandom m_random;
    int m_left;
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

// One walk saved and loaded again. The first run starts the program on its group, walks,
// saves the set-up, then reads what the user sees: the clock summary, the parameter list of
// every visited page, and after Generate the Error Report or every generated file. A fresh
// program object loads the file from its command line, presses Next and reads the same.
struct RoundTrip {
    WalkSteps steps;                   // the steps done, each one the user could do
    std::vector<std::string> first;    // what the first run showed, as lines
    std::vector<std::string> reloaded; // what the run that loaded the file showed
    bool Same() const { return first == reloaded; }
    // The first lines that differ, with the section (page, report, file) they stand in.
    std::string Difference() const;
    // The section of the first difference; empty when both are the same.
    std::string FirstDifferingSection() const;
};

// Runs the walk in the program folder (its database already written), saving into and
// generating in `folder` (with its final "/").
RoundTrip WalkSaveAndReload(TestProgramFolder& program, const std::string& folder,
                            WalkSource& source);

// Drops steps while `fails` holds for what is left, chunks first, then single steps.
WalkSteps ShrinkWalk(WalkSteps steps, const std::function<bool(const WalkSteps&)>& fails);
