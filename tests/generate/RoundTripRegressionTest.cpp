#include "generate/GenerateProgram.h"

#include "platform/Files.h"
#include "support/RoundTripWalk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Set-ups that random walks found not coming back from their file, each shrunk to the steps
// a user takes to see it, on a group of the shipped database.
constexpr int kUsed = 1009;

struct WalkCase {
    std::string group;
    WalkSteps steps;
};

const std::map<std::string, WalkCase> kCases = {
    // The wake-up page, only looked at: its list shows "WKPEN.BIT.WKP0E=0" until the
    // reload, after which the line is gone.
    {"WakeUpPageLookedAt", {"Quend_3X.ini", {Walk::Next(), Walk::Select(3)}}},
    // The wake-up page used after a click on its noise filter: Config.c writes the
    // WKPCR.BIT.WKPNF statement before WKPEN.BIT.WKP1E, the reload after WKPEG.BIT.WKP1EG.
    {"WakeUpNoiseFilterThenUsed",
     {"Morrik_10K.ini", {Walk::Next(), Walk::Select(2), Walk::Click(1095), Walk::Click(kUsed)}}},
    // The same on the group whose page has a monitor output: WKPMR.BIT.WKPMO moves.
    {"WakeUpMonitorOutputThenUsed",
     {"Tavrel_2A.ini", {Walk::Next(), Walk::Select(4), Walk::Click(1176), Walk::Click(kUsed)}}},
    // UART2 in I2C mode, not used: the reload lists u2tbh=0B00000000 and u2tbl=0B00000000,
    // which the first run does not.
    {"Uart2I2cModeNotUsed",
     {"Tavrel_35A.ini", {Walk::Next(), Walk::Select(13), Walk::Pick(1080, "I2C")}}},
    // Timer C2 counting fsub after the clock page's radio 1009 was clicked: TMRC.TCC=32
    // before the reload, TMRC.TCC=223 after.
    {"TimerC2CountingFsub",
     {"Morrik_10K.ini",
      {Walk::Click(1009), Walk::Next(), Walk::Select(10), Walk::Click(kUsed), Walk::Click(1064),
       Walk::Pick(1086, "fsub")}}},
    // UART2 (UART 9 bits, and UART1 in clock sync likewise) after clicks on 1282 then
    // 1281: "U2IRSE=1 //Interrupt at the transmit end" is listed before the reload, not
    // after.
    {"Uart2TransmitInterruptChosenTwice",
     {"Tavrel_26.ini",
      {Walk::Next(), Walk::Select(9), Walk::Pick(1080, "UART 9 bits"), Walk::Click(1282),
       Walk::Click(1281)}}},
    // Timer C used, 1070 and 1008 clicked, then unused and used again: Config.c writes
    // TCC1.BIT.SRC before TCC0.BIT.DF, the reload the other way round.
    {"TimerCUsedAgain",
     {"Tavrel_26.ini",
      {Walk::Next(), Walk::Select(10), Walk::Click(kUsed), Walk::Click(1070), Walk::Click(1008),
       Walk::Click(kUsed)}}},
    // The multi-master I2C page switched to "Sync serial" and back to "I2C bus": Config.c
    // writes ICIER.BIT.RIE first, the reload after ICCR2.BIT.ALIE.
    {"I2cBackFromSyncSerial",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(10), Walk::Pick(1080, "Sync serial"),
       Walk::Pick(1080, "I2C bus")}}},
    // ADC2 used, alignment "Left", then the list's empty item: ADCON1.BIT.ALIGN=1
    // (left-aligned) before the reload, ALIGN=0 (right-aligned) after.
    {"Adc2AlignmentEmptyItem",
     {"Tavrel_2C.ini",
      {Walk::Next(), Walk::Select(2), Walk::Click(kUsed), Walk::Pick(1231, "Left"),
       Walk::Pick(1231, "")}}},
    // Timer RB used in "Waveform" mode with 1008 clicked, then unused and used again: the
    // list shows "TZSEC=0 //Achieved 80%" before the reload, not after.
    {"TimerRbWaveformUsedAgain",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(12), Walk::Click(kUsed), Walk::Pick(1080, "Waveform"),
       Walk::Click(1008), Walk::Click(kUsed)}}},
    // The SCI1 page, only looked at: its list shows "SMR1.BIT.CHR=0 //8-bit data" until the
    // reload, after which the line is gone.
    {"Sci1PageLookedAt", {"Quend_3X.ini", {Walk::Next(), Walk::Select(14)}}},
    // The three-phase motor timer after one click on 1096: "idb1=0x00 //W and carrier
    // outputs inactive" before the reload, "idb1=0x01 //W positive output active" after.
    {"ThreePhaseTimerOneClick",
     {"Tavrel_35A.ini", {Walk::Next(), Walk::Select(8), Walk::Click(1096)}}},
};

class RoundTripRegressionTest : public GenerateProgramTest {
protected:
    // The case's steps on its group, saved and loaded: every step is one the user can do,
    // and the reload shows what the first run showed.
    void ExpectComesBack(const std::string& name)
    {
        const WalkCase& c = kCases.at(name);
        std::string bytes;
        ASSERT_TRUE(
            ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + c.group, bytes));
        WriteDatabase({{c.group, bytes}});
        ReplayWalk replay(c.steps);
        const RoundTrip trip = WalkSaveAndReload(m_program, Folder("walk"), replay);
        EXPECT_EQ(trip.steps, c.steps) << WalkStepsText(trip.steps);
        EXPECT_TRUE(trip.Same()) << trip.Difference();
    }
};

TEST_F(RoundTripRegressionTest, DISABLED_WakeUpPageLookedAt)
{
    ExpectComesBack("WakeUpPageLookedAt");
}

TEST_F(RoundTripRegressionTest, DISABLED_WakeUpNoiseFilterThenUsed)
{
    ExpectComesBack("WakeUpNoiseFilterThenUsed");
}

TEST_F(RoundTripRegressionTest, DISABLED_WakeUpMonitorOutputThenUsed)
{
    ExpectComesBack("WakeUpMonitorOutputThenUsed");
}

TEST_F(RoundTripRegressionTest, DISABLED_Uart2I2cModeNotUsed)
{
    ExpectComesBack("Uart2I2cModeNotUsed");
}

TEST_F(RoundTripRegressionTest, DISABLED_TimerC2CountingFsub)
{
    ExpectComesBack("TimerC2CountingFsub");
}

TEST_F(RoundTripRegressionTest, DISABLED_Uart2TransmitInterruptChosenTwice)
{
    ExpectComesBack("Uart2TransmitInterruptChosenTwice");
}

TEST_F(RoundTripRegressionTest, DISABLED_TimerCUsedAgain)
{
    ExpectComesBack("TimerCUsedAgain");
}

TEST_F(RoundTripRegressionTest, DISABLED_I2cBackFromSyncSerial)
{
    ExpectComesBack("I2cBackFromSyncSerial");
}

TEST_F(RoundTripRegressionTest, DISABLED_Adc2AlignmentEmptyItem)
{
    ExpectComesBack("Adc2AlignmentEmptyItem");
}

TEST_F(RoundTripRegressionTest, DISABLED_TimerRbWaveformUsedAgain)
{
    ExpectComesBack("TimerRbWaveformUsedAgain");
}

TEST_F(RoundTripRegressionTest, DISABLED_Sci1PageLookedAt)
{
    ExpectComesBack("Sci1PageLookedAt");
}

TEST_F(RoundTripRegressionTest, DISABLED_ThreePhaseTimerOneClick)
{
    ExpectComesBack("ThreePhaseTimerOneClick");
}

} // namespace
