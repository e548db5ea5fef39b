// How a lower folder reaches an object that a higher folder provides.
#pragma once

#include <QtGlobal>

/// An interface derives from Service<itself>. While an object that implements it lives, Get() returns that object.
template <typename Interface>
class Service {
public:
    /// Null while nobody provides the service.
    static Interface* Get() { return static_cast<Interface*>(s_provider); }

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
