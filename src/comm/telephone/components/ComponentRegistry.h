// The telephony components that the program can load, each under its name.
#pragma once

#include "comm/telephone/components/TelephonyComponent.h"

#include <QString>

#include <functional>

namespace component {
/// Dials through the desktop's program for telephone numbers.
inline constexpr char Tapi[] = "tapi";
/// Dials through a telephony server.
inline constexpr char Tsapi[] = "tsapi";
} // namespace component

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<TelephonyComponent>()>;

    /// Puts a component under the name in place of any other, and gives the one it replaces; an empty factory takes
    /// the name away. The two built-in components are there from the start.
    static Factory Register(const QString& name, Factory factory);

    /// A new component of that name and kind, or null when there is none, or the one there lacks what the kind
    /// needs.
    template <class Kind>
    static std::unique_ptr<Kind> Load(const QString& name)
    {
        std::unique_ptr<TelephonyComponent> component = Create(name);
        if (!dynamic_cast<Kind*>(component.get()))
            return nullptr;
        return std::unique_ptr<Kind>(static_cast<Kind*>(component.release()));
    }

private:
    static std::unique_ptr<TelephonyComponent> Create(const QString& name);
};
