#include "pages/analog/Adc2Page.h"
#include "pages/analog/Adc3Page.h"
#include "pages/analog/Adc4Page.h"
#include "pages/analog/AdcPage.h"
#include "pages/analog/AecPage.h"
#include "pages/analog/ComparatorBPage.h"
#include "pages/analog/ComparatorPage.h"
#include "pages/analog/ComparatorVdcPage.h"
#include "pages/analog/DacPage.h"
#include "pages/analog/DmaPage.h"
#include "pages/analog/DtcPage.h"
#include "pages/analog/LcdPage.h"
#include "pages/serial/CanPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/MultiMasterI2cPage.h"
#include "pages/serial/Sci1Page.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SioPage.h"
#include "pages/serial/SsuPage.h"
#include "pages/serial/Uart2Page.h"
#include "pages/serial/Uart3Page.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"
#include "pages/timers/PwmPage.h"
#include "pages/timers/TimerA2Page.h"
#include "pages/timers/TimerAPage.h"
#include "pages/timers/TimerC2Page.h"
#include "pages/timers/TimerCPage.h"
#include "pages/timers/TimerFPage.h"
#include "pages/timers/TimerGPage.h"
#include "pages/timers/TimerSPage.h"
#include "pages/timers/TimerXPage.h"
#include "pages/timers/TimerYPage.h"
#include "pages/timers/TimerZPage.h"
#include "pages/timers_r/ThreePhaseMotorTimerPage.h"
#include "pages/timers_r/TimerRaPage.h"
#include "pages/timers_r/TimerRcPage.h"
#include "pages/timers_r/TimerRdPage.h"
#include "pages/timers_r/TimerRePage.h"
#include "pages/timers_r/TimerRfPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

template <class Page> std::unique_ptr<CPeripheralPage> Make()
{
    return std::make_unique<Page>();
}

struct PageClass {
    std::function<std::unique_ptr<CPeripheralPage>()> make;
    int templateId;
    const char* tag;
    bool numbered;
    int rows;
    int columns;
    int slotCount;
};

// Every page class of the program, with what its callers rely on.
const std::vector<PageClass>& PageClasses()
{
    static const std::vector<PageClass> classes = {
        {Make<CClockPage>, 138, "Clock", false, 65, 65, 15},
        {Make<CClock2Page>, 204, "Clock2", false, 65, 65, 15},
        {Make<CInterruptPage>, 139, "Interrupt", true, 65, 65, 10},
        {Make<CPortPage>, 129, "Port", true, 65, 65, 6},
        {Make<CKeyInputInterruptPage>, 140, "KeyInputInterrupt", false, 65, 65, 10},
        {Make<CWkpPage>, 263, "WKP", false, 20, 20, 20},
        {Make<CTimerAPage>, 215, "TimerA", true, 65, 70, 20},
        {Make<CTimerA2Page>, 247, "TimerA2", false, 65, 65, 30},
        {Make<CPwmPage>, 267, "PWM", false, 15, 65, 10},
        {Make<CTimerCPage>, 147, "TimerC", false, 65, 65, 25},
        {Make<CTimerC2Page>, 265, "TimerC2", false, 20, 65, 10},
        {Make<CTimerFPage>, 248, "TimerF", false, 65, 70, 60},
        {Make<CTimerGPage>, 264, "TimerG", false, 20, 20, 10},
        {Make<CTimerSPage>, 216, "TimerS", false, 65, 130, 75},
        {Make<CTimerXPage>, 142, "TimerX", true, 65, 65, 15},
        {Make<CTimerYPage>, 148, "TimerY", false, 65, 70, 60},
        {Make<CTimerZPage>, 149, "TimerZ", false, 65, 65, 15},
        {Make<CThreePhaseMotorTimerPage>, 221, "3PMotorCtrlTimer", false, 65, 65, 35},
        {Make<CTimerRaPage>, 242, "TimerRA", false, 65, 65, 20},
        {Make<CTimerRcPage>, 252, "TimerRC", false, 100, 100, 80},
        {Make<CTimerRdPage>, 245, "TimerRD", false, 150, 610, 100},
        {Make<CTimerRePage>, 241, "TimerRE", false, 65, 70, 35},
        {Make<CTimerRfPage>, 251, "TimerRF", false, 65, 65, 30},
        {Make<CSsuPage>, 199, "SSU", false, 70, 70, 40},
        {Make<CSciPage>, 246, "SCI", true, 65, 70, 60},
        {Make<CSci1Page>, 266, "SCI1", false, 15, 65, 15},
        {Make<CSioPage>, 212, "SIO", true, 65, 70, 15},
        {Make<CUart2Page>, 172, "UART2_", true, 65, 65, 25},
        {Make<CUart3Page>, 227, "UART3", false, 130, 610, 60},
        {Make<CLinPage>, 244, "LIN", false, 65, 150, 25},
        {Make<CCanPage>, 214, "CAN", false, 70, 70, 18},
        {Make<CMultiMasterI2cPage>, 205, "MultiMasterI2C", false, 65, 65, 10},
        {Make<CAdcPage>, 150, "ADC", false, 65, 70, 10},
        {Make<CAdc2Page>, 208, "ADC2", false, 65, 70, 10},
        {Make<CAdc3Page>, 270, "ADC3", false, 20, 65, 10},
        {Make<CAdc4Page>, 274, "ADC4", false, 65, 65, 30},
        {Make<CDacPage>, 268, "DAC", false, 65, 65, 10},
        {Make<CComparatorPage>, 273, "Comparator", false, 65, 65, 10},
        {Make<CComparatorVdcPage>, 256, "ComparatorVDC", false, 65, 65, 20},
        {Make<CComparatorBPage>, 257, "ComparatorB", false, 65, 65, 10},
        {Make<CAecPage>, 269, "AEC", false, 20, 20, 10},
        {Make<CDmaPage>, 220, "DMA", true, 65, 130, 20},
        {Make<CDtcPage>, 101, "DTC", false, 65, 65, 325},
        {Make<CLcdPage>, 243, "LCD", false, 65, 65, 30},
    };
    return classes;
}

TEST(PageClassesTest, EveryPageClassHasItsTemplateTagAndSizes)
{
    ASSERT_EQ(PageClasses().size(), 44u);
    for (const PageClass& expected : PageClasses()) {
        const std::unique_ptr<CPeripheralPage> page = expected.make();
        const PagePolicy& policy = page->GetPolicy();
        SCOPED_TRACE(expected.tag);
        EXPECT_EQ(policy.templateId, expected.templateId);
        ASSERT_NE(page->GetTemplate(), nullptr);
        EXPECT_EQ(page->GetTemplate()->id, expected.templateId);
        EXPECT_EQ(page->GetSettingsTag(1),
                  std::string(expected.tag) + (expected.numbered ? "1:" : ":"));
        EXPECT_EQ(page->m_dbTable.GetRowCount(), expected.rows);
        EXPECT_EQ(page->m_dbTable.GetColumnCount(), expected.columns);
        EXPECT_EQ(static_cast<int>(page->m_paramLines.size()), expected.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_activeParamNames.size()), expected.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_defaultParams.size()), expected.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_levelStatements[4].size()), expected.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_tooltipTexts.size()), policy.tooltipCount);
        EXPECT_EQ(page->m_pParent, nullptr);
        EXPECT_EQ(page->GetSafeHwnd(), nullptr);
    }
}

TEST(PageClassesTest, TheTagsAndTemplatesAreUnique)
{
    std::set<std::string> tags;
    std::set<int> templates;
    for (const PageClass& page : PageClasses()) {
        EXPECT_TRUE(tags.insert(page.tag).second) << page.tag;
        EXPECT_TRUE(templates.insert(page.templateId).second) << page.templateId;
    }
}

} // namespace
