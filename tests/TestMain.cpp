#include "app/FamilyFlags.h"

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

// Tests share one process, and choosing a group sets process-wide family flags that a
// program sets once: each test starts with them as a program starts, all 0.
class FreshFamilyFlags : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { SetFamilyFlags(FamilyFlags{}); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Every test runs headless, whoever starts it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Qt's raster painter hands every fill taller than about 96 rows to Qt's global thread
    // pool, a task for each 64 rows, even a frame's one-pixel line, and wakes a thread per
    // core for it. Test shards keep every core busy already: with one pool thread the
    // pixels are the same and a page-heavy run takes about 15% less processor time. (The
    // program keeps Qt's default: its first window paints sooner with the threads.)
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFamilyFlags);
    return RUN_ALL_TESTS();
}
