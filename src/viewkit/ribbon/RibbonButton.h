// A ribbon's button: it runs a command and shows that command's state.
#pragma once

#include "ui/OXSmartButton.h"
#include "viewkit/ribbon/OXRibbonItem.h"

/// Its object name is that of its icon without the folder, such as "search-word".
class RibbonButton : public OXSmartButton {
    Q_OBJECT

public:
    RibbonButton(const OXRibbonItem& item, QWidget* parent);

    Command GetCommand() const { return m_command; }

    /// The commands describe the active view, so the buttons of another view keep the state that they last had.
    void SetFollowsCommand(bool follows);
    /// Lights the button under a dragged entry.
    void SetLit(bool lit);

private:
    void ShowCommandState();

    Command m_command;
    bool m_follows = true;
};
