// The box on the address book's ribbon into which the user types the beginning of a name.
#pragma once

#include <QLineEdit>

class PaneHost;

/// It has the keyboard most of the time, so it hands the list its keys and leaves the menus their shortcuts.
class OXPeopleIncrementalSearchEditBox final : public QLineEdit {
public:
    explicit OXPeopleIncrementalSearchEditBox(PaneHost& view);

    /// Empties the box. Without a prompt it takes no text.
    void SetPrompt(const QString& prompt);

    QSize sizeHint() const override;
    /// Room for a few letters, where the ribbon is short of space.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool LeavesToMenus(const QKeyEvent& event) const;

    PaneHost& m_view;
};
