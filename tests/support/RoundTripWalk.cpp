#include "support/RoundTripWalk.h"

#include "app/FamilyFlags.h"
#include "platform/Files.h"
#include "platform/TestDriver.h"
#include "support/AwayFromDefaults.h"
#include "support/GoldenFiles.h"
#include "support/TestProgramFolder.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

constexpr int kUsedBox = 1009;
constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kBackButton = 1004;
constexpr int kSaveButton = 1008;
constexpr int kErrorList = 1284;
constexpr int kDontShowAgain = 1013;
// The clock summary of the set-up page.
constexpr int kSummary[] = {1271, 1272, 1273, 1346, 1347};

// Texts a user types besides the presets: plain values, limits of the register widths and
// one past them, forms a parser may or may not take, nothing, garbage, and texts that a
// settings field cannot hold as one token.
const Texts kTypedTexts = {"",    "0",          "1",          "-1",    "0.5", "10",
                           "255", "256",        "65535",      "65536", "1e3", "1e999",
                           "nan", "4294967295", "4294967296", "0x10",  "007", "abc",
                           "1 2", "1:2",        "a=b",        " 3"};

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

// Does the step on a control of the window when the user can; false when not.
bool ActOnControl(CWnd& window, const WalkStep& step)
{
    if (!window.GetSafeHwnd())
        return false;
    const ControlState state = TestDriver::ReadControl(window, step.value);
    const CWnd* control = window.GetDlgItem(step.value);
    if (!control || !state.exists || !state.visible || !state.enabled)
        return false;
    const QWidget* widget = control->GetSafeHwnd();
    switch (step.kind) {
    case WalkStep::Click:
        return (qobject_cast<const QRadioButton*>(widget) ||
                qobject_cast<const QCheckBox*>(widget)) &&
               TestDriver::Click(window, step.value);
    case WalkStep::Pick:
        return std::find(state.items.begin(), state.items.end(), step.text) != state.items.end() &&
               TestDriver::PickItem(window, step.value, step.text);
    case WalkStep::Type: {
        const auto* combo = qobject_cast<const QComboBox*>(widget);
        return combo && combo->isEditable() && TestDriver::TypeText(window, step.value, step.text);
    }
    default:
        return false;
    }
}

std::string Joined(const Texts& cells)
{
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : " | ") + cell;
    return line;
}

// One run of the program: the walk (from a source) or the load of a settings file, then
// what the user sees at its end.
class WalkRun {
public:
    WalkRun(TestProgramFolder& program, std::string folder, WalkSource* source)
        : m_program(program), m_folder(std::move(folder)), m_source(source)
    {
    }

    // Starts the program on its group, walks, saves to `settings` and reads.
    void Walk(const std::string& settings)
    {
        m_settings = settings;
        Host().ScriptModal([this](CDialog& dialog) {
            auto& page = static_cast<CMcuSelectPage&>(dialog);
            // The group shown at start-up sets no family flags; choosing it does.
            TestDriver::PickItem(page, CMcuSelectPage::kGroupList, 0);
            OnSelectionPage(page);
        });
        Start({});
    }

    // Starts the program with the settings file on its command line, presses Next and
    // reads.
    void Load(const std::string& settings)
    {
        Host().ScriptModal([this](CDialog& dialog) {
            auto& page = static_cast<CMcuSelectPage&>(dialog);
            NoteMessages("on load");
            m_finishing = true;
            GoNext(page);
            if (page.IsModalRunning())
                TestDriver::CloseWindow(page);
        });
        Start({settings});
    }

    WalkSteps m_done;
    Texts m_seen;

private:
    TestUiHost& Host() { return m_program.m_host; }

    void Start(std::vector<std::string> arguments)
    {
        // A fresh process starts without a family.
        SetFamilyFlags({});
        m_messagesRead = Host().m_messages.size();
        const int code = m_program.MakeApp(std::move(arguments)).Run();
        m_seen.push_back("[exit code] " + std::to_string(code));
    }

    void NoteMessages(const std::string& when)
    {
        for (; m_messagesRead < Host().m_messages.size(); ++m_messagesRead)
            m_seen.push_back("[message " + when + "] " + Host().m_messages[m_messagesRead]);
    }

    void OnSelectionPage(CMcuSelectPage& page)
    {
        while (!m_finished && page.IsModalRunning()) {
            const std::optional<WalkStep> step = m_source->OnSelectionPage(page);
            if (!step) {
                m_finishing = true;
                GoNext(page);
            } else if (step->kind == WalkStep::Next) {
                m_done.push_back(*step);
                GoNext(page);
            } else if (CWnd* clock = ShownClockPage(page); clock && ActOnControl(*clock, *step)) {
                m_done.push_back(*step);
            }
        }
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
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
        while (!m_finishing) {
            const std::optional<WalkStep> step = m_source->OnSetupPage(setup);
            if (!step) {
                m_finishing = true;
            } else if (step->kind == WalkStep::Select) {
                if (step->value < setup.GetPositionCount() &&
                    TestDriver::PickItem(setup, kPeripheralList, step->value))
                    m_done.push_back(*step);
            } else if (step->kind == WalkStep::Back) {
                m_done.push_back(*step);
                Back(setup, static_cast<Walk::BackAnswer>(step->value));
                if (!setup.IsModalRunning())
                    return;
            } else if (step->kind != WalkStep::Next) {
                CPeripheralPage* current =
                    setup.m_curSel >= 0 ? setup.PageOf(setup.m_curSel) : nullptr;
                if (current && ActOnControl(*current, *step))
                    m_done.push_back(*step);
            }
        }
        if (m_source)
            Save(setup);
        Read(setup);
        m_finished = true;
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

    void Save(CPeripheralSetupPage& setup)
    {
        // What the walk itself was told is not part of what comes back.
        m_messagesRead = Host().m_messages.size();
        std::filesystem::remove(m_settings);
        Host().ScriptFileDialog(m_settings);
        TestDriver::Click(setup, kSaveButton);
        NoteMessages("on save");
    }

    // What the user sees: the clock summary, each visited page's parameter list, and what
    // Generate gives.
    void Read(CPeripheralSetupPage& setup)
    {
        m_seen.push_back("[clock summary]");
        for (int id : kSummary) {
            const ControlState summary = TestDriver::ReadControl(setup, id);
            m_seen.push_back(std::to_string(id) + (summary.visible ? ": " : " (hidden): ") +
                             summary.text);
        }
        const Texts entries = TestDriver::ReadControl(setup, kPeripheralList).items;
        const std::string visited = setup.m_visitedFlags;
        for (int p = 0; p < setup.GetPositionCount() && p < static_cast<int>(visited.size()); ++p) {
            if (visited[p] != '1')
                continue;
            TestDriver::PickItem(setup, kPeripheralList, p);
            m_seen.push_back("[page " + std::to_string(p) + " " + entries[p] + "]");
            for (const Texts& row : TestDriver::ReadControl(setup, kParameterList).rows)
                m_seen.push_back(Joined(row));
        }
        NoteMessages("on reading");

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
            m_seen.push_back("[Error Report]");
            for (const Texts& row : report.rows)
                m_seen.push_back(Joined(row));
        }
        for (const std::string& name : SortedFileNames(out)) {
            m_seen.push_back("[file " + name + "]");
            std::string bytes;
            ReadFileBytes(out + name, bytes);
            std::size_t start = 0;
            for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos;
                 start = end + 1)
                m_seen.push_back(bytes.substr(start, end - start));
            if (start < bytes.size())
                m_seen.push_back(bytes.substr(start) + "(no line end)");
        }
        NoteMessages("on Generate");
    }

    TestProgramFolder& m_program;
    std::string m_folder;
    WalkSource* m_source;
    std::string m_settings;
    std::size_t m_messagesRead = 0;
    bool m_finishing = false; // the walk is over: save and read
    bool m_finished = false;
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

} // namespace Walk

std::string WalkStepsText(const WalkSteps& steps)
{
    static const char* const kAnswers[] = {"Walk::Ok", "Walk::Cancel", "Walk::OkNotAgain"};
    std::string text = "{\n";
    for (const WalkStep& step : steps) {
        text += "    ";
        switch (step.kind) {
        case WalkStep::Select:
            text += "Walk::Select(" + std::to_string(step.value) + ")";
            break;
        case WalkStep::Click:
            text += "Walk::Click(" + std::to_string(step.value) + ")";
            break;
        case WalkStep::Pick:
            text += "Walk::Pick(" + std::to_string(step.value) + ", " + Quoted(step.text) + ")";
            break;
        case WalkStep::Type:
            text += "Walk::Type(" + std::to_string(step.value) + ", " + Quoted(step.text) + ")";
            break;
        case WalkStep::Back:
            text += std::string("Walk::Back(") + kAnswers[step.value] + ")";
            break;
        case WalkStep::Next:
            text += "Walk::Next()";
            break;
        }
        text += ",\n";
    }
    return text + "}";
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

RandomWalk::RandomWalk(std::uint32_t seed) : m_random(seed), m_left(15 + m_random.Below(46)) {}

std::optional<WalkStep> RandomWalk::OnSelectionPage(CMcuSelectPage& page)
{
    if (m_left-- <= 0)
        return std::nullopt;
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
        return std::nullopt;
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
        // A preset the user changed: one digit more, negated, or cut short.
        const std::string preset = item();
        switch (m_random.Below(3)) {
        case 0:
            return Walk::Type(offer.id, preset + "0");
        case 1:
            return Walk::Type(offer.id, "-" + preset);
        default:
            return Walk::Type(offer.id, preset.substr(0, preset.size() / 2));
        }
    }
    return Walk::Type(offer.id, kTypedTexts[m_random.Below(kTypedTexts.size())]);
}

std::optional<WalkStep> ReplayWalk::Take()
{
    if (m_next >= m_steps.size())
        return std::nullopt;
    return m_steps[m_next++];
}

std::string RoundTrip::FirstDifferingSection() const
{
    std::string section;
    for (std::size_t i = 0; i < std::max(first.size(), reloaded.size()); ++i) {
        const std::string* a = i < first.size() ? &first[i] : nullptr;
        const std::string* b = i < reloaded.size() ? &reloaded[i] : nullptr;
        if (!a || !b || *a != *b)
            return section.empty() ? "(start)" : section;
        if (a->starts_with('['))
            section = *a;
    }
    return {};
}

std::string RoundTrip::Difference() const
{
    std::size_t i = 0;
    while (i < first.size() && i < reloaded.size() && first[i] == reloaded[i])
        ++i;
    if (i == first.size() && i == reloaded.size())
        return {};
    const auto lines = [i](const Texts& texts) {
        std::string shown;
        for (std::size_t k = i; k < texts.size() && k < i + 6; ++k)
            shown += "    " + texts[k] + "\n";
        return shown.empty() ? "    (nothing)\n" : shown;
    };
    return "first difference at line " + std::to_string(i + 1) + ", in " + FirstDifferingSection() +
           "\n  saved run:\n" + lines(first) + "  reloaded run:\n" + lines(reloaded);
}

RoundTrip WalkSaveAndReload(TestProgramFolder& program, const std::string& folder,
                            WalkSource& source)
{
    const std::string settings = folder + "walk.vto";
    WalkRun first(program, folder, &source);
    first.Walk(settings);
    WalkRun again(program, folder, nullptr);
    again.Load(settings);
    return {std::move(first.m_done), std::move(first.m_seen), std::move(again.m_seen)};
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
