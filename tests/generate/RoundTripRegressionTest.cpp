#include "generate/GenerateProgram.h"
#include "generate/ShippedGroupTest.h"

#include "platform/Files.h"
#include "support/RoundTripWalk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Set-ups that random walks found not coming back from their file, each shrunk to the steps
// a user takes to see it, on a group of the shipped database.
constexpr int kUsed = 1009;
// More digits than any register holds, and more characters than a box computes with.
constexpr const char* kOverlongNumber = "99999999999999999999";

struct WalkCase {
    std::string group;
    WalkSteps steps;
    // The steps the page offers of them, where it no longer offers them all; none: every one.
    WalkSteps offered = {};
    // Everywhere: in one program whose database holds every shipped group, every use compared
    // (Generate before the pages are selected again, a reload that walks on).
    WalkReach reach = WalkReach::WithinGroup;
};

const std::map<std::string, WalkCase> kCases = {
    // The wake-up page, only looked at: its list shows "WKPEN.BIT.WKP0E=0" until the
    // reload, after which the line is gone.
    {"WakeUpPageLookedAt", {"Quend_3X.ini", {Walk::Next(), Walk::Select(3)}}},
    // The wake-up page used after a click on its noise filter: Config.c writes the
    // WKPCR.BIT.WKPNF statement before WKPEN.BIT.WKP1E, the reload after WKPEG.BIT.WKP1EG.
    // A page not used offers no noise filter now, so its statements stand in group order.
    {"WakeUpNoiseFilterThenUsed",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(2), Walk::Click(1095), Walk::Click(kUsed)},
      {Walk::Next(), Walk::Select(2), Walk::Click(kUsed)}}},
    // The same on the group whose page has a monitor output: WKPMR.BIT.WKPMO moves.
    {"WakeUpMonitorOutputThenUsed",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(4), Walk::Click(1176), Walk::Click(kUsed)},
      {Walk::Next(), Walk::Select(4), Walk::Click(kUsed)}}},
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
    // ADC2 used, alignment "Left", then back to "Right": the register must follow the item
    // the list shows, ADCON1.BIT.ALIGN=0 (right-aligned), before and after the reload.
    {"Adc2AlignmentBackToRight",
     {"Tavrel_2C.ini",
      {Walk::Next(), Walk::Select(2), Walk::Click(kUsed), Walk::Pick(1231, "Left"),
       Walk::Pick(1231, "Right")}}},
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
    // The DTC page used, then 1049 and 1048 clicked: Config.c writes DTCEN0.BIT.B4 where
    // the reload writes dtcv0_md.
    {"DtcTwoClicks",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(8), Walk::Click(kUsed), Walk::Click(1049), Walk::Click(1048)}}},
    // The SSU page in "Sync serial" with 1062 clicked: the list shows "ICIER.BIT.RIE=0 //No
    // receive interrupt" before the reload, not after.
    {"SsuSyncSerialClick",
     {"Morrik_13T.ini",
      {Walk::Next(), Walk::Select(6), Walk::Pick(1080, "Sync serial"), Walk::Click(1062)}}},
    // The VDC page used, 1198 clicked, then "VDOUT1" of list 1086: the list must show
    // "VW1O=0x01 //Monitor output on VDOUT1" before and after the reload.
    {"VdcSecondMonitorPin",
     {"Morrik_13T.ini",
      {Walk::Next(), Walk::Select(5), Walk::Click(kUsed), Walk::Click(1198),
       Walk::Pick(1086, "VDOUT1")}}},
    // The clock timer used in "Subclock output" with 1062 clicked: TMA.BIT.OUTE=0 (TMOW pin
    // is a port) before the reload, TMA.BIT.OUTE=1 after.
    {"ClockTimerSubclockOutput",
     {"Quend_3X.ini",
      {Walk::Next(), Walk::Select(11), Walk::Click(kUsed), Walk::Pick(1080, "Subclock output"),
       Walk::Click(1062)}}},
    // The SCI1 page, 1077 (2 stop bits) clicked, then used: Config.c writes SMR1.BIT.STOP
    // before SMR1.BIT.PE, the reload the other way round.
    // A page not used offers no stop bits now.
    {"Sci1StopBitsThenUsed",
     {"Quend_3X.ini",
      {Walk::Next(), Walk::Select(14), Walk::Click(1077), Walk::Click(kUsed)},
      {Walk::Next(), Walk::Select(14), Walk::Click(kUsed)}}},
    // ADC3 used, channel "ANI3", then "ANI2": AD.ADS.BIT.ADS=2 before and after the reload.
    {"Adc3ChannelPickedAgain",
     {"Quend_3X.ini",
      {Walk::Next(), Walk::Select(5), Walk::Click(kUsed), Walk::Pick(1086, "ANI3"),
       Walk::Pick(1086, "ANI2")}}},
    // Timer F, 1008 clicked, then used: Config.c writes TMRF.BIT.IEN where the reload writes
    // TMRF.TCFH.
    {"TimerFClickThenUsed",
     {"Quend_3X.ini", {Walk::Next(), Walk::Select(22), Walk::Click(1008), Walk::Click(kUsed)}}},
    // Timer RF, 1325 then 1323 clicked: Config.c writes TRFCR1.BIT.OB before TRFCR1.BIT.OA,
    // the reload the other way round.
    {"TimerRfTwoClicks",
     {"Tavrel_26.ini", {Walk::Next(), Walk::Select(5), Walk::Click(1325), Walk::Click(1323)}}},
    // The DAC page used, 1070 then 1064 clicked: Config.c writes DA1 before DA0, the reload
    // the other way round.
    {"DacTwoClicks",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(4), Walk::Click(kUsed), Walk::Click(1070), Walk::Click(1064)}}},
    // The three-phase motor timer, 1101 clicked, then used: "idb0=0x01 //U positive output
    // active" before the reload, "idb0=0x00 //U and V outputs inactive" after.
    {"ThreePhaseTimerClickThenUsed",
     {"Tavrel_35A.ini", {Walk::Next(), Walk::Select(8), Walk::Click(1101), Walk::Click(kUsed)}}},
    // UART2 switched from "I2C" to "Clock sync": Config.c writes u2brg where the reload
    // writes U2MR.BIT.CKDIR.
    {"Uart2ClockSyncAfterI2c",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(13), Walk::Pick(1080, "I2C"), Walk::Pick(1080, "Clock sync")}}},
    // The IIC page used with "f1 (system/2)", 1008 clicked, unused and used again: the
    // list says "s20=25 //SCL frequency 50000Hz" and a start delay of 1.1us before the
    // reload, 100000Hz and 0.6us after.
    {"IicSystemClockHalved",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(6), Walk::Click(kUsed), Walk::Pick(1080, "f1 (system/2)"),
       Walk::Click(1008), Walk::Click(kUsed)}}},
    // Timer G used, count source "f4", then "f32": TMRG.BIT.CKS=2 and TMRG.BIT.CKE=1 (f32)
    // before and after the reload.
    {"TimerGCountSourcePickedAgain",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(11), Walk::Click(kUsed), Walk::Pick(1080, "f4"),
       Walk::Pick(1080, "f32")}}},
    // UART2 switched from "Clock sync" to "UART 8 bits", then used: the reload's Config.c
    // holds "U2C0.BIT.CKDIR=1 //External clock" before U2C1.BIT.TE, the first one does not.
    {"Uart2UartModeAfterClockSync",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(13), Walk::Pick(1080, "Clock sync"),
       Walk::Pick(1080, "UART 8 bits"), Walk::Click(kUsed)}}},
    // Timer RD used, mode "PWM3" then "PWM": Config.c writes TRDGRA0 before
    // TRDCR0.BIT.CCLR, the reload after it.
    {"TimerRdPwm3ThenPwm",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(14), Walk::Click(kUsed), Walk::Pick(1080, "PWM3"),
       Walk::Pick(1080, "PWM")}}},
    // The SSU page of the 13T group switched from "Sync serial" to "I2C bus": Config.c
    // writes ICIER.BIT.RIE before ICIER.BIT.ACKE, the reload after ICCR1.BIT.MST.
    {"SsuI2cBusAfterSyncSerial",
     {"Morrik_13T.ini",
      {Walk::Next(), Walk::Select(6), Walk::Pick(1080, "Sync serial"),
       Walk::Pick(1080, "I2C bus")}}},
    // Timer RB used, mode "Waveform", then back to "Timer": the list shows "TZSEC=0
    // //Achieved 80%", the secondary period Timer mode has no box for, before the reload,
    // not after.
    {"TimerRbWaveformThenTimer",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(12), Walk::Click(kUsed), Walk::Pick(1080, "Waveform"),
       Walk::Pick(1080, "Timer")}}},
    // Timer Z used, mode "Waveform", then "Wait one-shot": Config.c writes TZSEC before
    // TZIOC.BIT.INOSEG, the reload after TZIOC.BIT.INOSTG.
    {"TimerZWaveformThenWaitOneShot",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(12), Walk::Click(kUsed), Walk::Pick(1080, "Waveform"),
       Walk::Pick(1080, "Wait one-shot")}}},
    // The LIN page switched to "Slave" and back to "Master": Config.c writes u0brg before
    // LINCR.BIT.PE, the reload after tlin1pre.
    {"LinSlaveThenMaster",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(9), Walk::Pick(1080, "Slave"), Walk::Pick(1080, "Master")}}},
    // Timer RC switched to "Compare" and back to "Timer": Config.c writes TRCCR1.BIT.TOD
    // before TRCPSR0.BIT.TRCIOASEL, the reload after TRCCR2.BIT.CSEL and the other outputs.
    {"TimerRcCompareThenTimer",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(9), Walk::Pick(1080, "Compare"), Walk::Pick(1080, "Timer")}}},
    // The SSU in "Sync serial", 1096 then 1064 clicked: Config.c writes sstdrh before sstdr,
    // the reload after.
    {"SsuTransmitDataHighByte",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(10), Walk::Pick(1080, "Sync serial"), Walk::Click(1096),
       Walk::Click(1064)}}},
    // The SSU in "Sync serial", 1096 clicked, transmit data typed: the list shows
    // "tend_sssr=0 //Transmit end flag" before the reload, not after.
    {"SsuTransmitDataTyped",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(10), Walk::Pick(1080, "Sync serial"), Walk::Click(1096),
       Walk::Type(1222, "00000000")}}},
    // The three-phase motor timer used, then 1064: tmcip=62 before the reload, 124 after.
    {"ThreePhaseTimerInterruptPeriod",
     {"Tavrel_35A.ini", {Walk::Next(), Walk::Select(8), Walk::Click(kUsed), Walk::Click(1064)}}},
    // UART1 in "Clock sync", flow control "RTS" then "Off": U1C0.BIT.CRS=1 //RTS output
    // before the reload, U1C0.BIT.CRS=0 //CTS input after.
    {"Uart1FlowControlRtsThenOff",
     {"Tavrel_26.ini",
      {Walk::Next(), Walk::Select(8), Walk::Pick(1080, "Clock sync"), Walk::Pick(1319, "RTS"),
       Walk::Pick(1319, "Off")}}},
    // The three-phase timer not used, its dead-time box emptied, then the first pair's
    // second button: the line's kept bytes after the empty box text were read as absent, so
    // the reload composed the second byte ("//W positive output inactive").
    {"ThreePhaseTimerEmptyBoxThenButton",
     {"Tavrel_35A.ini", {Walk::Next(), Walk::Select(8), Walk::Type(1222, ""), Walk::Click(1096)}}},
    // A number too long for its box, typed on Timer RC: the box's marker and the Error Report
    // before the reload, the default line and generated files after.
    {"TimerRcOverlongNumber",
     {"Morrik_10K.ini", {Walk::Next(), Walk::Select(9), Walk::Type(1305, kOverlongNumber)}}},
    // The same on the PWM period, whose count the wait and PWM times read: TRCGRA=19999
    // after the reload.
    {"TimerRcOverlongPeriod",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(9), Walk::Pick(1080, "PWM"), Walk::Type(1315, kOverlongNumber)}}},
    // The same on the Timer S divider: g1dv=0 after the reload.
    {"TimerSOverlongDivider",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(11), Walk::Click(kUsed), Walk::Type(1222, kOverlongNumber)}}},
    // The same on the DTC page's vector box: no dtcv0_crb line after the reload.
    {"DtcOverlongNumber",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(8), Walk::Click(kUsed), Walk::Click(1048),
       Walk::Type(1224, kOverlongNumber)}}},
    // The same on the DMA page's destination box: "dar0=0xFE00" after the reload.
    {"DmaOverlongNumber",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(10), Walk::Click(kUsed), Walk::Type(1288, kOverlongNumber)}}},
    // Timer F as a 16-bit timer on f64 with its counter picked twice, unused and used again,
    // then 1198: Config.c writes TMRF.TCFL before TMRF.TCFH, the reload the other way round.
    {"TimerFSixteenBitCounterUsedAgain",
     {"Quend_3X.ini",
      {Walk::Next(), Walk::Select(22), Walk::Click(kUsed), Walk::Pick(1080, "Timer(16 bits)"),
       Walk::Pick(1208, "f64"), Walk::Pick(1082, "26.098"), Walk::Pick(1082, "26.098"),
       Walk::Click(1008), Walk::Click(kUsed), Walk::Click(1198)}}},
    // Timer RC in "PWM" with both outputs on and a duty typed: the Error Report lists E748
    // before E746, the reload E746 before E748.
    {"TimerRcPwmErrorOrder",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(9), Walk::Pick(1080, "PWM"), Walk::Pick(1089, "On"),
       Walk::Pick(1091, "On"), Walk::Type(1315, "0.500")}}},
    // Timer RD used, CH0 counting "fOCO40M", then mode "PWM3", whose mask puts the CH0 count
    // source back on f1: TRDGRA0=1999 (40 MHz) before the reload, TRDGRA0=5 (f1) after.
    {"TimerRdPwm3AfterFixedSource",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(14), Walk::Click(kUsed), Walk::Pick(1086, "fOCO40M"),
       Walk::Pick(1080, "PWM3")}}},
    // Timer B0 (a Timer X page) edited after a reload, used in "Event counter": Config.c writes
    // TB0MR.BIT.EDG last, the reload of that set-up first.
    {"TimerB0EditedAfterReload",
     {"Tavrel_2A.ini",
      {Walk::Next(), Walk::Select(9), Walk::Reload(), Walk::Select(9), Walk::Click(kUsed),
       Walk::Pick(1080, "Event counter")},
      {},
      WalkReach::Everywhere}},
    // Timer S edited after a reload, used with 1070 clicked: Config.c writes inv0 before ivl0,
    // the reload of that set-up the other way round.
    {"TimerSEditedAfterReload",
     {"Tavrel_35A.ini",
      {Walk::Next(), Walk::Select(11), Walk::Reload(), Walk::Select(11), Walk::Click(kUsed),
       Walk::Click(1070)},
      {},
      WalkReach::Everywhere}},
    // Timer A2 used in "PWM", 1064 clicked: Config.c writes the PWM.PWDRL duty before
    // TA2MR.BIT.LVL, the reload the other way round.
    {"TimerA2PwmOutputLevel",
     {"Quend_3X.ini",
      {Walk::Next(), Walk::Select(10), Walk::Click(kUsed), Walk::Pick(1080, "PWM"),
       Walk::Click(1064)}}},
    // Timer RC with its filter "On", whose mask checks "Stop" and leaves "Start" to the user,
    // then "Start": TRCMR.BIT.CTS=1 (counting) before the reload, 0 (stopped) after.
    {"TimerRcStartAfterFilter",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(9), Walk::Pick(1321, "On"), Walk::Click(1064)}}},
    // A 10K set-up with the ADC4 page's level 2 on the panel, loaded, then the 13T group
    // chosen: its Timer RE, at the ADC4's position, generated TREIC.BIT.ILVL=2 until the page
    // was selected again, ILVL=0 after.
    {"LoadedPanelRowThenAnotherGroup",
     {"Morrik_10K.ini",
      {Walk::Next(), Walk::Select(4), Walk::Click(kUsed), Walk::PanelPick(1221, "Level 2"),
       Walk::Save(), Walk::Back(), Walk::Load(), Walk::Pick(1001, "Morrik/13T Group"), Walk::Next(),
       Walk::Select(3), Walk::Click(kUsed)},
      {},
      WalkReach::Everywhere}},
};

class RoundTripRegressionTest : public GenerateProgramTest {
protected:
    // The case's steps on its group, saved and loaded: the page offers the steps it should,
    // and the reload shows what the first run showed.
    void ExpectComesBack(const std::string& name)
    {
        const WalkCase& c = kCases.at(name);
        WalkPlan plan;
        if (c.reach == WalkReach::Everywhere) {
            m_program.WriteShippedDatabase();
            plan = {c.reach, ShippedGroupOf(c.group)};
        } else {
            UseShippedGroup(c.group);
        }
        ReplayWalk replay(c.steps);
        const RoundTrip trip = WalkSaveAndReload(m_program, Folder("walk"), replay, plan);
        EXPECT_EQ(trip.steps, c.offered.empty() ? c.steps : c.offered)
            << WalkStepsText(trip.steps)
            << "\na block added to a group of data/IO Files goes after its last configuration, "
               "so that the positions these walks select stay";
        EXPECT_TRUE(trip.Same()) << trip.Difference();
    }
};

TEST_F(RoundTripRegressionTest, WakeUpPageLookedAt)
{
    ExpectComesBack("WakeUpPageLookedAt");
}

TEST_F(RoundTripRegressionTest, WakeUpNoiseFilterThenUsed)
{
    ExpectComesBack("WakeUpNoiseFilterThenUsed");
}

TEST_F(RoundTripRegressionTest, WakeUpMonitorOutputThenUsed)
{
    ExpectComesBack("WakeUpMonitorOutputThenUsed");
}

TEST_F(RoundTripRegressionTest, Uart2I2cModeNotUsed)
{
    ExpectComesBack("Uart2I2cModeNotUsed");
}

TEST_F(RoundTripRegressionTest, TimerC2CountingFsub)
{
    ExpectComesBack("TimerC2CountingFsub");
}

TEST_F(RoundTripRegressionTest, Uart2TransmitInterruptChosenTwice)
{
    ExpectComesBack("Uart2TransmitInterruptChosenTwice");
}

TEST_F(RoundTripRegressionTest, TimerCUsedAgain)
{
    ExpectComesBack("TimerCUsedAgain");
}

TEST_F(RoundTripRegressionTest, I2cBackFromSyncSerial)
{
    ExpectComesBack("I2cBackFromSyncSerial");
}

TEST_F(RoundTripRegressionTest, Adc2AlignmentBackToRight)
{
    ExpectComesBack("Adc2AlignmentBackToRight");
}

TEST_F(RoundTripRegressionTest, TimerRbWaveformUsedAgain)
{
    ExpectComesBack("TimerRbWaveformUsedAgain");
}

TEST_F(RoundTripRegressionTest, Sci1PageLookedAt)
{
    ExpectComesBack("Sci1PageLookedAt");
}

TEST_F(RoundTripRegressionTest, ThreePhaseTimerOneClick)
{
    ExpectComesBack("ThreePhaseTimerOneClick");
}

TEST_F(RoundTripRegressionTest, DtcTwoClicks)
{
    ExpectComesBack("DtcTwoClicks");
}

TEST_F(RoundTripRegressionTest, SsuSyncSerialClick)
{
    ExpectComesBack("SsuSyncSerialClick");
}

TEST_F(RoundTripRegressionTest, VdcSecondMonitorPin)
{
    ExpectComesBack("VdcSecondMonitorPin");
}

TEST_F(RoundTripRegressionTest, ClockTimerSubclockOutput)
{
    ExpectComesBack("ClockTimerSubclockOutput");
}

TEST_F(RoundTripRegressionTest, Sci1StopBitsThenUsed)
{
    ExpectComesBack("Sci1StopBitsThenUsed");
}

TEST_F(RoundTripRegressionTest, Adc3ChannelPickedAgain)
{
    ExpectComesBack("Adc3ChannelPickedAgain");
}

TEST_F(RoundTripRegressionTest, TimerFClickThenUsed)
{
    ExpectComesBack("TimerFClickThenUsed");
}

TEST_F(RoundTripRegressionTest, TimerRfTwoClicks)
{
    ExpectComesBack("TimerRfTwoClicks");
}

TEST_F(RoundTripRegressionTest, DacTwoClicks)
{
    ExpectComesBack("DacTwoClicks");
}

TEST_F(RoundTripRegressionTest, ThreePhaseTimerClickThenUsed)
{
    ExpectComesBack("ThreePhaseTimerClickThenUsed");
}

TEST_F(RoundTripRegressionTest, Uart2ClockSyncAfterI2c)
{
    ExpectComesBack("Uart2ClockSyncAfterI2c");
}

TEST_F(RoundTripRegressionTest, IicSystemClockHalved)
{
    ExpectComesBack("IicSystemClockHalved");
}

TEST_F(RoundTripRegressionTest, TimerGCountSourcePickedAgain)
{
    ExpectComesBack("TimerGCountSourcePickedAgain");
}

TEST_F(RoundTripRegressionTest, Uart2UartModeAfterClockSync)
{
    ExpectComesBack("Uart2UartModeAfterClockSync");
}

TEST_F(RoundTripRegressionTest, TimerRdPwm3ThenPwm)
{
    ExpectComesBack("TimerRdPwm3ThenPwm");
}

TEST_F(RoundTripRegressionTest, SsuI2cBusAfterSyncSerial)
{
    ExpectComesBack("SsuI2cBusAfterSyncSerial");
}

TEST_F(RoundTripRegressionTest, TimerRbWaveformThenTimer)
{
    ExpectComesBack("TimerRbWaveformThenTimer");
}

TEST_F(RoundTripRegressionTest, TimerZWaveformThenWaitOneShot)
{
    ExpectComesBack("TimerZWaveformThenWaitOneShot");
}

TEST_F(RoundTripRegressionTest, LinSlaveThenMaster)
{
    ExpectComesBack("LinSlaveThenMaster");
}

TEST_F(RoundTripRegressionTest, TimerRcCompareThenTimer)
{
    ExpectComesBack("TimerRcCompareThenTimer");
}

TEST_F(RoundTripRegressionTest, SsuTransmitDataHighByte)
{
    ExpectComesBack("SsuTransmitDataHighByte");
}

TEST_F(RoundTripRegressionTest, SsuTransmitDataTyped)
{
    ExpectComesBack("SsuTransmitDataTyped");
}

TEST_F(RoundTripRegressionTest, ThreePhaseTimerInterruptPeriod)
{
    ExpectComesBack("ThreePhaseTimerInterruptPeriod");
}

TEST_F(RoundTripRegressionTest, Uart1FlowControlRtsThenOff)
{
    ExpectComesBack("Uart1FlowControlRtsThenOff");
}

TEST_F(RoundTripRegressionTest, ThreePhaseTimerEmptyBoxThenButton)
{
    ExpectComesBack("ThreePhaseTimerEmptyBoxThenButton");
}

TEST_F(RoundTripRegressionTest, TimerRcOverlongNumber)
{
    ExpectComesBack("TimerRcOverlongNumber");
}

TEST_F(RoundTripRegressionTest, TimerRcOverlongPeriod)
{
    ExpectComesBack("TimerRcOverlongPeriod");
}

TEST_F(RoundTripRegressionTest, TimerSOverlongDivider)
{
    ExpectComesBack("TimerSOverlongDivider");
}

TEST_F(RoundTripRegressionTest, DtcOverlongNumber)
{
    ExpectComesBack("DtcOverlongNumber");
}

TEST_F(RoundTripRegressionTest, DmaOverlongNumber)
{
    ExpectComesBack("DmaOverlongNumber");
}

TEST_F(RoundTripRegressionTest, TimerFSixteenBitCounterUsedAgain)
{
    ExpectComesBack("TimerFSixteenBitCounterUsedAgain");
}

TEST_F(RoundTripRegressionTest, TimerRcPwmErrorOrder)
{
    ExpectComesBack("TimerRcPwmErrorOrder");
}

TEST_F(RoundTripRegressionTest, TimerRdPwm3AfterFixedSource)
{
    ExpectComesBack("TimerRdPwm3AfterFixedSource");
}

TEST_F(RoundTripRegressionTest, TimerB0EditedAfterReload)
{
    ExpectComesBack("TimerB0EditedAfterReload");
}

TEST_F(RoundTripRegressionTest, TimerSEditedAfterReload)
{
    ExpectComesBack("TimerSEditedAfterReload");
}

TEST_F(RoundTripRegressionTest, TimerA2PwmOutputLevel)
{
    ExpectComesBack("TimerA2PwmOutputLevel");
}

TEST_F(RoundTripRegressionTest, TimerRcStartAfterFilter)
{
    ExpectComesBack("TimerRcStartAfterFilter");
}

TEST_F(RoundTripRegressionTest, LoadedPanelRowThenAnotherGroup)
{
    ExpectComesBack("LoadedPanelRowThenAnotherGroup");
}

} // namespace
