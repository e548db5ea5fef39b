// How a part of the program, such as printing or telephony, joins the application.
#pragma once

#include <memory>
#include <vector>

/// Its constructor binds its commands and sets up the services that it provides. The main window exists by then, but
/// no database is open yet. It lives until the program ends.
class Feature {
public:
    virtual ~Feature() = default;

    /// Once, at the end of the start-up. A database is open by then, except perhaps in pop-up mode.
    virtual void Start() {}
    /// At each tick of the main timer, unless a mouse button is held.
    virtual void Poll() {}
    /// May ask the user. False keeps the program running.
    virtual bool CanClose() { return true; }
};

using Features = std::vector<std::unique_ptr<Feature>>;
