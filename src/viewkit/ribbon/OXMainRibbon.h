// The ribbon along the top of the main window, with the buttons that the user has chosen.
#pragma once

#include "shell/DropTarget.h"
#include "viewkit/ribbon/MainRibbonLayout.h"
#include "viewkit/ribbon/OXRibbon.h"
#include "viewkit/ribbon/RibbonButton.h"

#include <QPointer>

class OXMainRibbon : public OXRibbon, public DropTarget {
    Q_OBJECT

public:
    explicit OXMainRibbon(QWidget* parent = nullptr);

    const MainRibbonLayout& GetLayout() const { return m_layout; }
    /// Shows these buttons at once, and stores the choice.
    Result SetLayout(const MainRibbonLayout& layout);

    /// Drops the menu of AddEntry, ChangeType, SpeedDial or ImportEntries, or beeps when its button is not shown.
    void DropMenu(Command command);

    DropEffect CanDrop(const EntryDrag& drag) override;
    Result DropEntry(const EntryDrag& drag) override;
    void DragLeft() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateButtons();
    /// The enabled button under the mouse that takes drops, if any.
    RibbonButton* HitTestButton(const EntryDrag& drag) const;
    void Light(RibbonButton* button);

    MainRibbonLayout m_layout;
    QPointer<RibbonButton> m_litButton;
};
