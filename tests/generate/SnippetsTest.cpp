#include "generate/Snippets.h"

#include "pages/analog/DtcPage.h"
#include "pages/serial/Uart2Page.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/WkpPage.h"
#include "pages/timers/TimerCPage.h"
#include "pagetypes/PageTypeInfo.h"
#include "pagetypes/PageTypeOrders.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(SnippetsTest, FunctionTextGetsItsBracesOnLinesOfTheirOwn)
{
    struct Case {
        std::string text;
        std::string formatted;
    };
    // Only the first opening and the first closing brace get lines of their own, as the second
    // case shows. Text with no braces still gets the line breaks and tab, put before it.
    const std::vector<Case> cases = {
        {"void f(void){x = 0;}", "void f(void)\n{\n\tx = 0;\n}"},
        {"void f(void){a();}{b();}", "void f(void)\n{\n\ta();\n}{b();}"},
        {"", "\n\n\t\n"},
        {"x = 0;", "\n\n\t\nx = 0;"},
        {"a}b{c", "a\n}b\n{\n\tc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFunctionText(c.text), c.formatted) << c.text;
}

TEST(SnippetsTest, TextCountsOfThePageKinds)
{
    EXPECT_EQ(FileTextCount(PageType::TimerC), 3);
    EXPECT_EQ(FileTextCount(PageType::TimerS), 3);
    EXPECT_EQ(FileTextCount(PageType::Uart2), 2);
    EXPECT_EQ(FileTextCount(PageType::MultiMasterI2c), 2);
    EXPECT_EQ(FileTextCount(PageType::TimerRd), 2);
    EXPECT_EQ(FileTextCount(PageType::Can), 4);
    EXPECT_EQ(FileTextCount(PageType::TimerRf), 4);
    EXPECT_EQ(FileTextCount(PageType::Wkp), 1);
}

// Page objects standing for pages whose windows exist.
class SnippetPages : public ::testing::Test {
protected:
    PresentPages Present()
    {
        // The lambda reads the fixture's map each time it is called, so reassigning m_present
        // later in a test changes what it returns. For a kind the map does not list, operator[]
        // inserts an empty vector, which reads as no pages.
        return [this](PageType type) { return m_present[type]; };
    }

    void SetTexts(CPeripheralPage& page, const std::string& name, int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            // The first text keeps the bare name and later ones get the index plus one as a
            // suffix, e.g. "u0" with count 2 gives "u0" and "u02".
            const std::string n = i == 0 ? name : name + std::to_string(i + 1);
            page.m_strFilePragma[size_t(i)] = "#pragma interrupt " + n;
            page.m_strFileFunctionDecl[size_t(i)] = "void " + n + "(void);";
            page.m_strFileFunction[size_t(i)] = "void " + n + "(void){" + n + "_flag = 0;}";
        }
    }

    // Page kind to the page objects standing for that kind's open windows.
    std::map<PageType, std::vector<CPeripheralPage*>> m_present;
    CInterruptPage m_int0, m_int3;
    CKeyInputInterruptPage m_keyInput;
    CWkpPage m_wkp;
    CUart2Page m_uart0, m_uart2;
    CTimerCPage m_timerC;
    CDtcPage m_dtc;
};

TEST_F(SnippetPages, FunctionBodiesInTheFunctionOrder)
{
    SetTexts(m_int0, "int0");
    SetTexts(m_int3, "int3");
    SetTexts(m_keyInput, "key");
    SetTexts(m_wkp, "wkp");
    SetTexts(m_uart0, "u0", 2);
    SetTexts(m_uart2, "u2", 2);
    SetTexts(m_timerC, "tc");
    // An empty body formats as a lone tab line, as "void tc3(void)\n{\n\t\n}" in the expected
    // output shows.
    m_timerC.m_strFileFunction[2] = "void tc3(void){}";
    SetTexts(m_dtc, "dtc");
    m_present = {{PageType::Wkp, {&m_wkp}},
                 {PageType::Uart2, {&m_uart0, &m_uart2}},
                 {PageType::TimerC, {&m_timerC}},
                 {PageType::KeyInputInterrupt, {&m_keyInput}},
                 {PageType::Interrupt, {&m_int0, &m_int3}},
                 {PageType::Dtc, {&m_dtc}}};
    // The interrupt pages take part whatever their flag says; the others while theirs is set.
    m_wkp.m_useFunctionTexts = 0;
    m_uart0.m_useFunctionTexts = m_uart2.m_useFunctionTexts = m_timerC.m_useFunctionTexts = 1;
    m_dtc.m_useFunctionTexts = 1;
    // All first texts of the two UART pages (u0, u2) come before their second texts (u02, u22).
    // WKP is absent because its flag is 0.
    EXPECT_EQ(BuildFunctionBodiesOf(Present()), "\n\nvoid int0(void)\n{\n\tint0_flag = 0;\n}"
                                                "\n\nvoid int3(void)\n{\n\tint3_flag = 0;\n}"
                                                "\n\nvoid key(void)\n{\n\tkey_flag = 0;\n}"
                                                "\n\nvoid u0(void)\n{\n\tu0_flag = 0;\n}"
                                                "\n\nvoid u2(void)\n{\n\tu2_flag = 0;\n}"
                                                "\n\nvoid u02(void)\n{\n\tu02_flag = 0;\n}"
                                                "\n\nvoid u22(void)\n{\n\tu22_flag = 0;\n}"
                                                "\n\nvoid tc(void)\n{\n\ttc_flag = 0;\n}"
                                                "\n\nvoid tc3(void)\n{\n\t\n}");

    // An empty function text of a page that takes part still gives its lines.
    m_wkp.m_useFunctionTexts = 1;
    // With its flag set and only an empty function text, WKP gives "\n\n" plus the formatted empty
    // text "\n\n\t\n".
    m_wkp.m_strFileFunction[0].clear();
    m_present = {{PageType::Wkp, {&m_wkp}}};
    EXPECT_EQ(BuildFunctionBodiesOf(Present()), "\n\n\n\n\t\n");
}

TEST_F(SnippetPages, HeaderBodyPragmasThenDeclarations)
{
    SetTexts(m_int0, "int0");
    SetTexts(m_keyInput, "key");
    SetTexts(m_uart0, "u0", 2);
    SetTexts(m_dtc, "dtc");
    SetTexts(m_wkp, "wkp");
    m_uart0.m_strFilePragma[1].clear();
    m_wkp.m_strFileFunctionDecl[0].clear();
    m_uart0.m_useFunctionTexts = m_dtc.m_useFunctionTexts = m_wkp.m_useFunctionTexts = 1;
    m_present = {{PageType::Interrupt, {&m_int0}},
                 {PageType::KeyInputInterrupt, {&m_keyInput}},
                 {PageType::Uart2, {&m_uart0}},
                 {PageType::Dtc, {&m_dtc}},
                 {PageType::Wkp, {&m_wkp}}};
    EXPECT_EQ(BuildHeaderBodyOf(Present()), "\n\n#pragma interrupt key"
                                            "\n\n#pragma interrupt int0"
                                            "\n\n#pragma interrupt u0"
                                            "\n\n#pragma interrupt wkp"
                                            "\n\nvoid int0(void);"
                                            "\n\nvoid key(void);"
                                            "\n\nvoid u0(void);"
                                            "\n\nvoid u02(void);"
                                            "\n\nvoid dtc(void);");
    // With no page present, both builders return an empty string, not stray line breaks.
    m_present.clear();
    EXPECT_EQ(BuildHeaderBodyOf(Present()), "");
    EXPECT_EQ(BuildFunctionBodiesOf(Present()), "");
}

} // namespace
