// How a lower folder reaches an object that a higher folder provides.
#pragma once

#include <QtGlobal>

/// Whether the application provides a service for its whole life, or only at times (while a mode lasts, or when a
/// program is set up). A lower folder's own tests run without the application, and so without any service.
enum class Presence { Optional, Always };

/// An interface derives from Service<itself>. While an object that implements it lives, a service that comes and goes
/// is reached by Get(), and one that the application always has by Require() only: the compiler refuses Get() on it,
/// so that no pointer to it can be followed unchecked.
template <typename Interface, Presence presence = Presence::Optional>
class Service {
public:
    /// Null while nobody provides the service.
    static Interface* Get() requires(presence == Presence::Optional) { return Provider(); }

    /// The provider of a service that the application always has. Ends the program when it is missing, in every
    /// build, rather than follow a null pointer.
    static Interface& Require() requires(presence == Presence::Always)
    {
        if (!s_provider)
            qFatal("%s: nobody provides the service", Q_FUNC_INFO);
        return *Provider();
    }

    /// Whether the application is there to provide a service that it always has: code that a lower folder's own
    /// tests run without the application asks this before Require().
    static bool Provided() requires(presence == Presence::Always) { return s_provider != nullptr; }

protected:
    Service() { s_provider = this; }
    virtual ~Service()
    {
        if (s_provider == this)
            s_provider = nullptr;
    }

private:
    Q_DISABLE_COPY_MOVE(Service)

    static Interface* Provider() { return static_cast<Interface*>(s_provider); }

    static inline Service* s_provider = nullptr;
};
