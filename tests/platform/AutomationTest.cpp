/*
 * Tests the registry that maps class id strings to factories. CreateAutomationObject calls the
 * factory registered under the id and reports the result as an HRESULT. CreateAutomationInterface
 * also narrows the created object to the requested interface, giving null when the object lacks
 * it. A CAutomationServerRegistration holds its entry only while it lives.
 */
#include "platform/Automation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class IGreeter : public IAutomationObject {
public:
    virtual int Greet() = 0;
};

class CGreeter : public IGreeter {
public:
    int Greet() override { return 42; }
};

// Implements no IGreeter, so its creation succeeds while narrowing to IGreeter gives null.
class COtherServer : public IAutomationObject {};

TEST(AutomationTest, ObjectsComeFromTheFactoryRegisteredUnderTheClassId)
{
    // Before the scoped registration below, nothing is registered under this id.
    EXPECT_EQ(CreateAutomationInterface<IGreeter>("Test.Greeter"), nullptr);
    std::shared_ptr<IAutomationObject> object;
    EXPECT_EQ(CreateAutomationObject("Test.Greeter", object), REGDB_E_CLASSNOTREG);
    {
        CAutomationServerRegistration registration("Test.Greeter",
                                                   [] { return std::make_shared<CGreeter>(); });
        const std::shared_ptr<IGreeter> greeter =
            CreateAutomationInterface<IGreeter>("Test.Greeter");
        ASSERT_NE(greeter, nullptr);
        EXPECT_EQ(greeter->Greet(), 42);
        // Each creation makes a new object.
        EXPECT_NE(CreateAutomationInterface<IGreeter>("Test.Greeter"), greeter);
    }
    // The registration went out of scope, so the id is unregistered again.
    EXPECT_EQ(CreateAutomationInterface<IGreeter>("Test.Greeter"), nullptr);
}

TEST(AutomationTest, FailingStartsAndMissingInterfacesGiveNothing)
{
    CAutomationServerRegistration failing("Test.Failing", [] { return nullptr; });
    CAutomationServerRegistration other("Test.Other",
                                        [] { return std::make_shared<COtherServer>(); });
    std::shared_ptr<IAutomationObject> object;
    // A factory that returns null gives E_FAIL and leaves the out parameter null.
    EXPECT_EQ(CreateAutomationObject("Test.Failing", object), E_FAIL);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CreateAutomationObject("Test.Other", object), S_OK);
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(CreateAutomationInterface<IGreeter>("Test.Other"), nullptr);
}

} // namespace
