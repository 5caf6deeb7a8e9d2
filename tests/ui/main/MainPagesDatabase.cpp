/*
 * Builds the small database the main pages' tests run on. Each group is written as one INI-style
 * file into a test program folder, and the files are listed in the program INI. StartMainPagesApp
 * then makes the app from that folder and loads it as far as group 1.
 */
#include "ui/main/MainPagesDatabase.h"

std::vector<TestGroup> MainPagesGroups()
{
    return {
        {"t2a.ini",
         "Tavrel/Tiny Series",
         "Tavrel/2A Group",
         {"VT2A10;16Kbytes;1.5Kbytes;2Kbytes", "VT2A12;24Kbytes;2Kbytes",
          "VT2A14;32K;2.5Kbytes;2Kbytes"},
         {{"clock", "IID_DIALOG_CLOCK", "Dialog=Clock\n"},
          {"P0", "IID_DIALOG_PORT", "Dialog=port\n"},
          {"INT0", "IID_DIALOG_INTERRUPT",
           "Dialog=INT\nExtraSetting_Combobox_1==INT0 level;Level 0;Level 1;Level 2\n"
           "ExtraSetting_Checkbox_1==INT0 request\n"},
          {"X", "IID_DIALOG_NOSUCHPAGE", "Dialog=X\n"},
          {"P1", "IID_DIALOG_PORT", "Dialog=port\n"}}},
        {"m13t.ini",
         "Morrik/Compact Series",
         "Morrik/13T Group",
         {"VM13T64;64Kbytes;6Kbytes;8Kbytes"},
         {{"clock", "IID_DIALOG_CLOCK", "Dialog=Clock\n"},
          {"P0", "IID_DIALOG_PORT", "Dialog=port\n"}}},
        {"t26.ini",
         "Tavrel/Tiny Series",
         "Tavrel/26 Group",
         {"VT2610;8Kbytes;512bytes"},
         {{"P0", "IID_DIALOG_PORT", "Dialog=port\n"},
          {"Clock", "IID_DIALOG_CLOCK", "Dialog=Clock\n"},
          {"AD0", "IID_DIALOG_ADC", "Dialog=ADC\n"},
          {"AD1", "IID_DIALOG_ADC", "Dialog=ADC\n"}}},
        {"q3x.ini",
         "Quend/Lite Series",
         "Quend/3X Group",
         {"VQ3X24;24Kbytes;1Kbytes"},
         {{"clock", "IID_DIALOG_CLOCK2", "Dialog=Clock\n"},
          {"P1", "IID_DIALOG_PORT", "Dialog=port\n"}}},
        {"lone.ini",
         "Lone/Series",
         "Other/1 Group",
         {"L1;1Kbytes"},
         {{"P0", "IID_DIALOG_PORT", "Dialog=port\n"}}},
    };
}

// Each group becomes one file. First comes a [Database] section with its series, its group and its
// parts numbered from Part_No_1. Then come a [Configuration_<group>] list and a
// [ResourceID_<group>] list, numbered alike so Configuration_n and ResourceID_n describe the same
// page. Last comes one section per configuration; for example "clock" of "Tavrel/2A Group" gets
// "[clock_Tavrel/2A Group]".
void WriteMainPagesDatabase(TestProgramFolder& program, const std::vector<TestGroup>& groups,
                            const std::string& extraSetting)
{
    std::vector<std::string> files;
    for (const TestGroup& group : groups) {
        std::string text = "[Database]\nSeries=" + group.series + "\nGroup=" + group.group + "\n";
        for (size_t i = 0; i < group.parts.size(); ++i)
            text += "Part_No_" + std::to_string(i + 1) + "=" + group.parts[i] + "\n";
        text += "\n[Configuration_" + group.group + "]\n";
        for (size_t i = 0; i < group.configurations.size(); ++i)
            text += "Configuration_" + std::to_string(i + 1) + "=" + group.configurations[i].name +
                    "\n";
        text += "\n[ResourceID_" + group.group + "]\n";
        for (size_t i = 0; i < group.configurations.size(); ++i)
            text +=
                "ResourceID_" + std::to_string(i + 1) + "=" + group.configurations[i].type + "\n";
        for (const TestConfiguration& configuration : group.configurations)
            text += "\n[" + configuration.name + "_" + group.group + "]\n" + configuration.block;
        program.WriteDatabaseFile(group.file, text);
        files.push_back(group.file);
    }
    // The files are listed once, after all of them are written, in the order of the groups.
    program.ListFiles(files);
    // An empty extraSetting leaves the program INI as it is; otherwise its current text is read
    // back and rewritten with a [Display] section appended.
    if (!extraSetting.empty()) {
        const std::string ini = program.m_folder.Read("Varnetto.ini");
        program.WriteIni(ini + "[Display]\nExtraSetting=" + extraSetting + "\n");
    }
}

// Calls in this order: verify the database files, load the series index, then load configuration
// 1.
CVarnettoApp& StartMainPagesApp(TestProgramFolder& program)
{
    CVarnettoApp& app = program.MakeApp();
    app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    return app;
}
