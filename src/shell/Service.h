// How a lower folder reaches an object that a higher folder provides.
#pragma once

#include <QtGlobal>

/// Whether the application provides a service for its whole life, or only at times (while a mode lasts, or when a
/// program is set up). A lower folder's own tests run without the application, and so without any service.
enum class Presence { Optional, Always };

/// An interface derives from Service<itself>. While an object that implements it lives, Get() returns that object.
template <typename Interface, Presence presence = Presence::Optional>
class Service {
public:
    /// Null while nobody provides the service. Code that may run without the application checks it.
    static Interface* Get() { return static_cast<Interface*>(s_provider); }

    /// The provider of a service that the application always has, for code that runs only inside the application.
    /// Ends the program when it is missing, in every build, rather than follow a null pointer.
    static Interface& Require() requires(presence == Presence::Always)
    {
        if (!s_provider)
            qFatal("%s: nobody provides the service", Q_FUNC_INFO);
        return *Get();
    }

protected:
    Service() { s_provider = this; }
    virtual ~Service()
    {
        if (s_provider == this)
            s_provider = nullptr;
    }

private:
    Q_DISABLE_COPY_MOVE(Service)

    static inline Service* s_provider = nullptr;
};
