#include "app/FamilyFlags.h"

#include <QApplication>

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFamilyFlags);
    return RUN_ALL_TESTS();
}
