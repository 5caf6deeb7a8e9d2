/*
 * Keeps one process-wide map from class identifier to factory: registering replaces, unregistering
 * erases, and creating looks the identifier up and calls its factory.
 */
#include "platform/Automation.h"

#include <map>
#include <utility>

namespace {

// Built on first use, so registrations made while other files' statics are being initialized still
// find it.
std::map<std::string, AutomationFactory>& Registry()
{
    static std::map<std::string, AutomationFactory> registry;
    return registry;
}

} // namespace

void RegisterAutomationServer(const std::string& classId, AutomationFactory factory)
{
    Registry()[classId] = std::move(factory);
}

void UnregisterAutomationServer(const std::string& classId)
{
    Registry().erase(classId);
}

HRESULT CreateAutomationObject(const std::string& classId,
                               std::shared_ptr<IAutomationObject>& object)
{
    object.reset();
    const auto server = Registry().find(classId);
    // An empty factory counts as no registration.
    if (server == Registry().end() || !server->second)
        return REGDB_E_CLASSNOTREG;
    object = server->second();
    return object ? S_OK : E_FAIL;
}

CAutomationServerRegistration::CAutomationServerRegistration(std::string classId,
                                                             AutomationFactory factory)
    : m_classId(std::move(classId))
{
    RegisterAutomationServer(m_classId, std::move(factory));
}

CAutomationServerRegistration::~CAutomationServerRegistration()
{
    // Erases by identifier, which also removes a factory registered later under the same
    // identifier.
    UnregisterAutomationServer(m_classId);
}
