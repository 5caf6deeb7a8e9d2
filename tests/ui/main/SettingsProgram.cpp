/*
 * Fixture and helpers for whole-program tests of saved settings. SetUp clears the family flags,
 * copies the three database files into the test folder, lists them, and appends a display setting
 * to the ini text. Run starts a new application whose modal MCU selection page is driven by a
 * script. RunSetUpPage and Save drive the nested set-up page and its file dialog in the same way,
 * by queuing the script before the click that opens the window. The free functions build the
 * expected file text and read files.
 */
#include "ui/main/SettingsProgram.h"

#include "app/FamilyFlags.h"
#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/SettingsFile.h"

namespace {

const std::vector<std::string> kFiles = {"S1.ini", "M1.ini", "S2.ini"};

} // namespace

void SettingsProgramTest::SetUp()
{
    SetFamilyFlags({});
    for (const std::string& name : kFiles) {
        const std::string path =
            std::string(VARNETTO_SOURCE_DIR) + "/tests/fixtures/settings/" + name;
        m_program.WriteDatabaseFile(name, ReadBytes(path));
    }
    m_program.ListFiles(kFiles);
    // The [Display] section is appended after the ini text already there, so ExtraSetting=1 is
    // read along with it.
    m_program.WriteIni(m_program.m_folder.Read("Varnetto.ini") + "[Display]\nExtraSetting=1\n");
}

void SettingsProgramTest::Run(const std::function<void(CMcuSelectPage&)>& script,
                              std::vector<std::string> arguments)
{
    // The hook is queued before the page opens. When the script returns, a page it left open is
    // closed so that the modal loop, and with it Run, can end.
    Host().ScriptModal([script](CDialog& page) {
        script(static_cast<CMcuSelectPage&>(page));
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
    });
    // Each call builds a new application object from the arguments, and any exit code other than 0
    // fails the test.
    EXPECT_EQ(m_program.MakeApp(std::move(arguments)).Run(), 0);
}

void SettingsProgramTest::RunSetUpPage(CMcuSelectPage& page,
                                       const std::function<void(CPeripheralSetupPage&)>& script)
{
    Host().ScriptModal([script](CDialog& setup) {
        script(static_cast<CPeripheralSetupPage&>(setup));
        if (setup.IsModalRunning())
            TestDriver::CloseWindow(setup);
    });
    // Next opens the set-up page modally, and the script queued above runs inside it.
    TestDriver::Click(page, CMcuSelectPage::kNextButton);
}

void SettingsProgramTest::Save(CPeripheralSetupPage& setup, const std::string& path)
{
    Host().ScriptFileDialog(path);
    // The dialog's answer is queued before the click, because the dialog opens inside that click.
    TestDriver::Click(setup, 1008);
}

std::string SettingsProgramTest::Path(const std::string& name) const
{
    return m_program.m_folder.Path() + "/" + name;
}

std::string SettingsProgramTest::WriteSettings(const std::string& name, const std::string& text)
{
    return m_program.m_folder.Write(name, MakeSettingsFileBytes(text));
}

std::vector<std::string> Selection(CWnd& page)
{
    std::vector<std::string> selected;
    for (const int id :
         {CMcuSelectPage::kSeriesList, CMcuSelectPage::kGroupList, CMcuSelectPage::kPartList}) {
        const ControlState list = TestDriver::ReadControl(page, id);
        // A list with no selection reads as "-".
        selected.push_back(list.selection < 0 ? "-" : list.items[size_t(list.selection)]);
    }
    return selected;
}

std::string Flags(const std::string& visited)
{
    // Flags("10011") gives "10011" followed by 45 zeros.
    return visited + std::string(50 - visited.size(), '0');
}

std::string ExtraSettingsText(const std::vector<std::array<int, 3>>& entries)
{
    // There are 65 rows of 30 entries, all 0 except those given. Entry (row, column) is number row
    // * 30 + column, so (0, 5) is number 5 and (2, 1) is number 61.
    std::vector<int> numbers(65 * 30, 0);
    for (const auto& [row, column, value] : entries)
        numbers[size_t(row * 30 + column)] = value;
    std::string line = "ExtraSettings:";
    for (const int number : numbers)
        line += std::to_string(number) + " ";
    // Every number is followed by a blank, and the line ends with one more blank and '\n', the
    // same layout ExtraSettingsLine writes.
    return line + " \n";
}

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    // A failed read counts as a test failure and yields the empty string.
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

std::string WithCrLf(const std::string& text)
{
    std::string bytes;
    for (const char c : text) {
        // Each '\n' gets a '\r' in front of it, and any '\r' already present is left as it is.
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}
