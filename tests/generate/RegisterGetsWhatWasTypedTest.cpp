#include "generate/GenerateProgram.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a generated folder builds into, as firmware and on this machine.
class RegisterGetsWhatWasTypedTest : public GenerateProgramTest {};

// The build of a generated folder fails on a constant its register cannot hold: the compiler
// only warns of it, and C would keep its low bits.
TEST_F(RegisterGetsWhatWasTypedTest, TheBuildFailsOnAConstantWiderThanItsRegister)
{
    TempFolder folder;
    folder.Write("sfr.h", "#define tresec (*(volatile unsigned char *)0x011C)\n"
                          "#define tra (*(volatile unsigned short *)0x0137)\n");
    folder.Write("Config.h", "void init(void);\n");
    const auto build = [&](const std::string& body) {
        folder.Write("Config.c",
                     "#include \"sfr.h\"\n#include \"Config.h\"\n\nvoid init(void)\n{\n" + body +
                         "}\n");
        return LinkMessages(folder.Path(), {"init"});
    };
    EXPECT_EQ(build("\ttresec=0x59;\n\ttra=65535;\n"), "");
    EXPECT_EQ(RegistersAfterInit(folder.Path(), {"tresec", "tra"}), "tresec=0x59\ntra=0xFFFF\n");
    for (const char* body : {"\ttresec=0x15F;\n", "\ttra=65536;\n", "\ttresec=-1;\n"}) {
        const std::string messages = build(body);
        EXPECT_NE(messages.find("error"), std::string::npos) << body << messages;
    }
}

} // namespace
