#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Automation servers: outside components that the program creates by a class
// identifier and talks to through an interface of theirs. Here a server is a C++ object
// made by a factory registered under its class identifier, and asking for an interface
// is a cast to the interface's class. Linux has no registered server, so creating one
// fails quietly, which callers take as "the server is not there"; tests register
// doubles.

// Status codes of automation calls: negative is a failure, S_OK and S_FALSE are the
// two successes callers tell apart.
using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154u);

constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}

// What every server object is, whatever interfaces it offers.
class IAutomationObject {
public:
    virtual ~IAutomationObject() = default;
};

// Makes a server object that is already running; null when the server cannot start.
using AutomationFactory = std::function<std::shared_ptr<IAutomationObject>()>;

// Registers the factory under the class identifier, replacing an earlier one.
void RegisterAutomationServer(const std::string& classId, AutomationFactory factory);
void UnregisterAutomationServer(const std::string& classId);

// A new object of the registered server; REGDB_E_CLASSNOTREG when none is registered,
// E_FAIL when its factory made none.
HRESULT CreateAutomationObject(const std::string& classId,
                               std::shared_ptr<IAutomationObject>& object);

// The interface of a new server object; null when the server is missing, fails to start
// or does not offer the interface.
template <class Interface>
std::shared_ptr<Interface> CreateAutomationInterface(const std::string& classId)
{
    std::shared_ptr<IAutomationObject> object;
    if (FAILED(CreateAutomationObject(classId, object)))
        return nullptr;
    return std::dynamic_pointer_cast<Interface>(object);
}

// A registration that lasts as long as the object.
class CAutomationServerRegistration {
public:
    CAutomationServerRegistration(std::string classId, AutomationFactory factory);
    ~CAutomationServerRegistration();
    CAutomationServerRegistration(const CAutomationServerRegistration&) = delete;
    CAutomationServerRegistration& operator=(const CAutomationServerRegistration&) = delete;

private:
    std::string m_classId;
};
