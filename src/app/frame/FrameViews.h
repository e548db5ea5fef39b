// Opens and closes the views of the main window, and remembers those that open at start-up.
#pragma once

#include "shell/Services.h"

class OXClient;

class FrameViews : public ViewHost {
public:
    explicit FrameViews(OXClient& client);

    /// With Shift held, it opens a further view of the type.
    View* OpenView(ViewType type) override;
    bool CloseAllViews() override;
    bool OpenStartupViews() override;
    Result SaveStartupViews() override;
    void ClearStartupViews() override;

private:
    static View* ActivateViewOfType(ViewType type);
    /// Puts a new view on the desk, still hidden.
    View* AddView(ViewType type);
    std::vector<View*> ViewsFromTop() const;

    OXClient& m_client;
};
