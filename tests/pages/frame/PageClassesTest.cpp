/*
 * Checks every page class against its PagePolicy. The classes are gathered from each PageTypeInfos
 * row that has a factory, plus the two clock pages. Each class's page is built without a window,
 * and its template, settings tag, table sizes and per-slot containers are compared with its
 * policy. Classes listed in a fixed table must keep their recorded policy fields, and no two
 * classes may share a tag or template id.
 */
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pagetypes/PageTypeInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

using enum PageType;

// Pairs a type with the factory that builds a fresh page for each check.
struct PageClass {
    PageType type;
    PageFactory make;
};

// Every page class of the program: the one each row's factory makes, and the two clock pages,
// which belong to the MCU selection page and no row makes.
std::vector<PageClass> PageClasses()
{
    // The clock pages are added by hand because no row makes them; rows with no factory are
    // skipped.
    std::vector<PageClass> classes = {{Clock, MakePage<CClockPage>},
                                      {Clock2, MakePage<CClock2Page>}};
    for (const PageTypeInfo& info : PageTypeInfos())
        if (info.make)
            classes.push_back({info.type, info.make});
    return classes;
}

// What stored settings files, the dialog templates and callers rely on, for the classes of
// that time; a class made later is held to its own policy alone.
struct KnownClass {
    PageType type;
    int templateId;
    const char* tag;
    bool numbered;
    int rows;
    int columns;
    int slotCount;
};
// Looked up by type one row at a time, so a class missing from this table is not checked here, but
// a row whose class is gone fails.
constexpr KnownClass kKnownClasses[] = {
    {Clock, 138, "Clock", false, 65, 65, 15},
    {Clock2, 204, "Clock2", false, 65, 65, 15},
    {Interrupt, 139, "Interrupt", true, 65, 65, 10},
    {Port, 129, "Port", true, 65, 65, 6},
    {KeyInputInterrupt, 140, "KeyInputInterrupt", false, 65, 65, 10},
    {Wkp, 263, "WKP", false, 20, 20, 20},
    {TimerA, 215, "TimerA", true, 65, 70, 20},
    {TimerA2, 247, "TimerA2", false, 65, 65, 30},
    {Pwm, 267, "PWM", false, 15, 65, 10},
    {TimerC, 147, "TimerC", false, 65, 65, 25},
    {TimerC2, 265, "TimerC2", false, 20, 65, 10},
    {TimerF, 248, "TimerF", false, 65, 70, 60},
    {TimerG, 264, "TimerG", false, 20, 20, 10},
    {TimerS, 216, "TimerS", false, 65, 130, 75},
    {TimerX, 142, "TimerX", true, 65, 65, 15},
    {TimerY, 148, "TimerY", false, 65, 70, 60},
    {TimerZ, 149, "TimerZ", false, 65, 65, 15},
    {ThreePhaseMotorTimer, 221, "3PMotorCtrlTimer", false, 65, 65, 35},
    {TimerRa, 242, "TimerRA", false, 65, 65, 20},
    {TimerRc, 252, "TimerRC", false, 100, 100, 80},
    {TimerRd, 245, "TimerRD", false, 150, 610, 100},
    {TimerRe, 241, "TimerRE", false, 65, 70, 35},
    {TimerRf, 251, "TimerRF", false, 65, 65, 30},
    {Ssu, 199, "SSU", false, 70, 70, 40},
    {Sci, 246, "SCI", true, 65, 70, 60},
    {Sci1, 266, "SCI1", false, 15, 65, 15},
    {Sio, 212, "SIO", true, 65, 70, 15},
    {Uart2, 172, "UART2_", true, 65, 65, 25},
    {Uart3, 227, "UART3", false, 130, 610, 60},
    {Lin, 244, "LIN", false, 65, 150, 25},
    {Can, 214, "CAN", false, 70, 70, 18},
    {MultiMasterI2c, 205, "MultiMasterI2C", false, 65, 65, 10},
    {Adc, 150, "ADC", false, 65, 70, 10},
    {Adc2, 208, "ADC2", false, 65, 70, 10},
    {Adc3, 270, "ADC3", false, 20, 65, 10},
    {Adc4, 274, "ADC4", false, 65, 65, 30},
    {Dac, 268, "DAC", false, 65, 65, 10},
    {Comparator, 273, "Comparator", false, 65, 65, 10},
    {ComparatorVdc, 256, "ComparatorVDC", false, 65, 65, 20},
    {ComparatorB, 257, "ComparatorB", false, 65, 65, 10},
    {Aec, 269, "AEC", false, 20, 20, 10},
    {Dma, 220, "DMA", true, 65, 130, 20},
    {Dtc, 101, "DTC", false, 65, 65, 325},
    {Lcd, 243, "LCD", false, 65, 65, 30},
};

TEST(PageClassesTest, EveryPageClassHasItsTemplateTagAndSizes)
{
    for (const PageClass& pageClass : PageClasses()) {
        // The page is never created as a window, so both a null parent and a null HWND are
        // expected.
        const std::unique_ptr<CPeripheralPage> page = pageClass.make();
        const PagePolicy& policy = page->GetPolicy();
        SCOPED_TRACE(::testing::PrintToString(pageClass.type));
        ASSERT_NE(page->GetTemplate(), nullptr);
        EXPECT_EQ(page->GetTemplate()->id, policy.templateId);
        EXPECT_EQ(page->GetSettingsTag(1),
                  std::string(policy.tag) + (policy.numberedTag ? "1:" : ":"));
        EXPECT_EQ(page->m_dbTable.GetRowCount(), policy.rows);
        EXPECT_EQ(page->m_dbTable.GetColumnCount(), policy.columns);
        // Four containers must each have one entry per slot; of m_levelStatements only index 4 is
        // checked.
        EXPECT_EQ(static_cast<int>(page->m_paramLines.size()), policy.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_activeParamNames.size()), policy.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_defaultParams.size()), policy.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_levelStatements[4].size()), policy.slotCount);
        EXPECT_EQ(static_cast<int>(page->m_tooltipTexts.size()), policy.tooltipCount);
        EXPECT_EQ(page->m_pParent, nullptr);
        EXPECT_EQ(page->GetSafeHwnd(), nullptr);
    }
}

TEST(PageClassesTest, KnownClassesKeepWhatStoredFilesAndTemplatesRelyOn)
{
    const std::vector<PageClass> classes = PageClasses();
    for (const KnownClass& known : kKnownClasses) {
        SCOPED_TRACE(::testing::PrintToString(known.type));
        const auto pageClass =
            std::find_if(classes.begin(), classes.end(),
                         [&known](const PageClass& c) { return c.type == known.type; });
        // ASSERT_NE ends the whole test at the first known type that no class has; the trace names
        // that type.
        ASSERT_NE(pageClass, classes.end());
        const std::unique_ptr<CPeripheralPage> page = pageClass->make();
        const PagePolicy& policy = page->GetPolicy();
        EXPECT_EQ(policy.templateId, known.templateId);
        EXPECT_STREQ(policy.tag, known.tag);
        EXPECT_EQ(policy.numberedTag, known.numbered);
        EXPECT_EQ(policy.rows, known.rows);
        EXPECT_EQ(policy.columns, known.columns);
        EXPECT_EQ(policy.slotCount, known.slotCount);
    }
}

TEST(PageClassesTest, TheTagsAndTemplatesAreUnique)
{
    std::set<std::string> tags;
    std::set<int> templates;
    for (const PageClass& pageClass : PageClasses()) {
        const std::unique_ptr<CPeripheralPage> page = pageClass.make();
        const PagePolicy& policy = page->GetPolicy();
        // insert().second is false on a repeat, so the failure names the tag or id that appears
        // twice.
        EXPECT_TRUE(tags.insert(policy.tag).second)
            << policy.tag << ": a new page class takes a settings tag no other kPolicy uses";
        EXPECT_TRUE(templates.insert(policy.templateId).second)
            << policy.templateId << ": a new page class takes a template id no other kPolicy uses";
    }
}

} // namespace
