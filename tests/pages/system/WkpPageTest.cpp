#include "pages/system/WkpPage.h"

#include "definitions/SystemBuilders.h"
#include "driver/TestDriver.h"
#include "pages/system/SystemPageFixture.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WkpPageTest : public SystemPageFixture<CWkpPage> {
protected:
    WkpPageTest() : SystemPageFixture(BuildWkpParamList, "WKP", "SystemPages.ini", 2)
    {
        m_forgetShownTexts = false;
    }
};

// The radios of groups 2 to 9.
const std::vector<int> kDependents = {1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083,
                                      1095, 1096, 1098, 1101, 1105, 1107, 1176, 1177};

TEST_F(WkpPageTest, TheBuilderFillsThePageFromItsNineteenLines)
{
    EXPECT_EQ(m_page.m_strTitle, "WKP");
    EXPECT_EQ(m_page.m_strHeading, "Wake-up Control");
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "Wake-up"},   {1008, "Not used"},  {1009, "Used"},
        {1153, "WKP0 Pin"},  {1155, "WKP1 Edge"}, {1174, "Wake-up Clock"},
        {1101, "Sub clock"}, {1178, "Monitor"},   {1177, "On"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(m_page.m_defaultParams, (Texts{"Wake-up=WKPCR.BIT.WKPE",
                                             "WKP0 Pin=WKPEN.BIT.WKP0",
                                             "WKP1 Pin=WKPEN.BIT.WKP1",
                                             "WKP0 Edge=WKPEG.BIT.WKP0",
                                             "WKP1 Edge=WKPEG.BIT.WKP1",
                                             "Noise Filter=WKPCR.BIT.WKPNF",
                                             "Wake-up Clock=WKPCR.BIT.WKPCK",
                                             "Reset Flag=WKPSR.BIT.WKPF",
                                             "Monitor=WKPMR",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             ""}));
    EXPECT_EQ(m_page.m_strParameterSort, "WKPCR.BIT.WKPE;WKPEN.BIT.WKP0;");
    // Line 20 is not read.
    EXPECT_EQ(m_page.m_strExtraParameter, "");
    EXPECT_EQ(m_page.m_strFileFunction[0], "void wkp_isr(void){}");
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(Read(1096).toolTip, "Noise filter");
    EXPECT_EQ(Read(1177).toolTip, "Monitor");

    // The page opens as a replay of its line leaves it: "Not used" with its mask applied,
    // every other group on its first radio and disabled; only the first group is listed.
    for (const int id : kDependents)
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1176).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"WKPCR.BIT.WKPE=0", "//Wake-up off"}}));
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{2});

    // "Used": its mask's '1' enables a radio whatever its start flag said (group 5's second,
    // both of group 9's); its '0' keeps group 8 on its first radio, disabled.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    for (const int id : kDependents)
        EXPECT_EQ(Read(id).enabled, id != 1105 && id != 1107) << id;
    EXPECT_EQ(Read(1105).check, BST_CHECKED);
}

TEST_F(WkpPageTest, TheFirstGroupsMasksEnableAndResetTheOthers)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // "1111111111110011": everything enabled but group 8, which goes back to its first radio.
    for (const int id : kDependents)
        EXPECT_EQ(Read(id).enabled, id != 1105 && id != 1107) << id;
    EXPECT_EQ(Read(1105).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"WKPCR.BIT.WKPE=1", "//Wake-up on"},
                                    {"WKPEN.BIT.WKP0=0", "//WKP0 off"},
                                    {"WKPEN.BIT.WKP1=0", "//WKP1 off"},
                                    {"WKPEG.BIT.WKP0=0", "//WKP0 falling"},
                                    {"WKPEG.BIT.WKP1=0", "//WKP1 falling"},
                                    {"WKPCR.BIT.WKPNF=0", "//Filter off"},
                                    {"WKPCR.BIT.WKPCK=0", "//Main clock"},
                                    {"WKPMR=0x00", "//Monitor off"}}));

    ASSERT_TRUE(TestDriver::Click(m_page, 1083));
    ASSERT_TRUE(TestDriver::Click(m_page, 1177));
    EXPECT_EQ(m_owner.Rows()[4], (Texts{"WKPEG.BIT.WKP1=1", "//WKP1 rising"}));
    EXPECT_EQ(m_owner.Rows()[7], (Texts{"WKPMR=0x01", "//Monitor on"}));
    EXPECT_EQ(m_owner.m_currentTexts.back(), "WKPMR=0x01");

    // Sixteen '0': every other group back to its first radio, both radios disabled; only
    // the first group's register is listed.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    for (std::size_t i = 0; i < kDependents.size(); ++i) {
        EXPECT_FALSE(Read(kDependents[i]).enabled) << kDependents[i];
        EXPECT_EQ(Read(kDependents[i]).check, i % 2 == 0 ? BST_CHECKED : BST_UNCHECKED)
            << kDependents[i];
    }
    EXPECT_EQ(m_owner.Rows(), (Rows{{"WKPCR.BIT.WKPE=0", "//Wake-up off"}}));
    // The statements of disabled groups stay in their slots, unlisted.
    EXPECT_EQ(m_page.m_paramLines[4], "WKPEG.BIT.WKP1=1");
}

TEST_F(WkpPageTest, AnEmptyNameRelistsTheSlotsAndKeepsTheHighlight)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    const Rows listed = m_owner.Rows();
    EXPECT_EQ(listed.at(1), (Texts{"WKPEN.BIT.WKP0=1", "//WKP0 on"}));
    m_owner.m_currentTexts.clear();
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), listed);
    EXPECT_EQ(m_owner.m_currentTexts, Texts{});
}

TEST_F(WkpPageTest, CodeRulesYieldNothingForDisabledGroups)
{
    std::string out;
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "WKP_OFF()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1096));
    out.clear();
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "WKP_ON()\n\tWKP_NF_ON()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    out.clear();
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "WKP_OFF()");
}

// A restored line brings back every group as the user left it, the monitor output of
// group 9 included: the restored page lists the statements the page it was saved from
// lists.
TEST_F(WkpPageTest, TheSettingsLineKeepsEveryGroup)
{
    for (const int id : {1009, 1083, 1096, 1177})
        ASSERT_TRUE(TestDriver::Click(m_page, id)) << id;
    const Rows fresh = m_owner.Rows();
    std::string line = m_page.GetSettingsTag();
    m_page.SaveSettingsLine(line);
    EXPECT_EQ(line, "WKP:0 1 1 0 1 0 1 0 0 1 0 1 1 0 1 0 0 1  \n");

    CWkpPage restored;
    Build(restored);
    restored.RestoreSettingsLine("Interrupt0:1 0\n" + line);
    EXPECT_EQ(restored.m_useFunctionTexts, 1);
    std::string again = restored.GetSettingsTag();
    restored.SaveSettingsLine(again);
    EXPECT_EQ(again, line);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1176).check, BST_UNCHECKED);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1177).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows(), fresh);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"WKPCR.BIT.WKPE=1", "//Wake-up on"},
                                    {"WKPEN.BIT.WKP0=0", "//WKP0 off"},
                                    {"WKPEN.BIT.WKP1=0", "//WKP1 off"},
                                    {"WKPEG.BIT.WKP0=0", "//WKP0 falling"},
                                    {"WKPEG.BIT.WKP1=1", "//WKP1 rising"},
                                    {"WKPCR.BIT.WKPNF=1", "//Filter on"},
                                    {"WKPCR.BIT.WKPCK=0", "//Main clock"},
                                    {"WKPMR=0x01", "//Monitor on"}}));
    m_owner.m_pages[2] = &m_page;
}

// A line of sixteen fields, saved before group 9 was kept, restores groups 1 to 8 and
// the fields of the next line stay its own: group 9 comes back with its first radio.
TEST_F(WkpPageTest, AnOlderLineWithoutGroupNineRestoresItsFirstRadio)
{
    m_page.RestoreSettingsLine("WKP:0 1 1 0 1 0 1 0 0 1 0 1 1 0 1 0  \nUART3:5 2 \n");
    std::string line = m_page.GetSettingsTag();
    m_page.SaveSettingsLine(line);
    EXPECT_EQ(line, "WKP:0 1 1 0 1 0 1 0 0 1 0 1 1 0 1 0 1 0  \n");
    EXPECT_EQ(m_owner.Rows().back(), (Texts{"WKPMR=0x00", "//Monitor off"}));
}

// The head handler runs again: the first group's choice writes its statement and its mask.
TEST_F(WkpPageTest, RefreshPageAppliesTheFirstGroupsChoice)
{
    m_page.m_paramLines[0] = "WKPCR.BIT.WKPE=1";
    m_page.RefreshPage();
    EXPECT_EQ(m_page.m_paramLines[0], "WKPCR.BIT.WKPE=0");
    EXPECT_FALSE(Read(1062).enabled);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"WKPCR.BIT.WKPE=0", "//Wake-up off"}}));
}

} // namespace
