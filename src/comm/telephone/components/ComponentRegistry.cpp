/*
 * Keeps a table from component name to factory, which Register changes and Create reads to make a
 * new component at each call.
 */
#include "comm/telephone/components/ComponentRegistry.h"

#include "comm/telephone/components/DesktopTelephone.h"

#include <QHash>

namespace {

QHash<QString, ComponentRegistry::Factory>& Factories()
{
    // Built at first use, so the built-in entries are there before any Register can replace them.
    static QHash<QString, ComponentRegistry::Factory> factories{
        {component::Tapi, [] { return CreateTelHandlerComponent(); }},
        {component::Tsapi, [] { return CreateSipHandlerComponent(); }},
    };
    return factories;
}

} // namespace

ComponentRegistry::Factory ComponentRegistry::Register(const QString& name, Factory factory)
{
    // For an unknown name take gives an empty factory, which tells the caller that nothing was
    // replaced.
    Factory previous = Factories().take(name);
    if (factory)
        Factories().insert(name, std::move(factory));
    return previous;
}

std::unique_ptr<TelephonyComponent> ComponentRegistry::Create(const QString& name)
{
    const Factory factory = Factories().value(name);
    return factory ? factory() : nullptr;
}
