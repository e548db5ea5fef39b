// A strip of picture buttons in two labelled groups, one at each end.
#pragma once

#include "viewkit/ribbon/OXRibbonItem.h"

#include <QWidget>

class OXRibbonGroup;
class RibbonButton;

/// It never asks for room: where the groups do not fit they lose their labels, and then run off the right edge.
class OXRibbon : public QWidget {
    Q_OBJECT

public:
    /// Null when the ribbon has no button for the command.
    RibbonButton* Button(Command command) const;

    /// Puts a control of the owner's between the groups, at its preferred width. Where that leaves too little room for
    /// the groups, the control narrows down to its least width before they run off the edge.
    void SetCentreWidget(QWidget* widget);
    /// Gives the keyboard to that control. Returns false when there is none.
    bool TakeFocus();

protected:
    struct Group {
        QString label;
        RibbonItems items;
    };

    explicit OXRibbon(QWidget* parent);

    /// Replaces whatever groups there were.
    void CreateGroups(const Group& left, const Group& right);
    OXRibbonGroup& RightGroup() const { return *m_right; }
    QList<RibbonButton*> Buttons() const;

    void resizeEvent(QResizeEvent* event) override;

private:
    int NeededWidth(bool withLabels, int centreWidth) const;
    int CentreWidth() const;
    int LeastCentreWidth() const;
    void LayoutButtons();

    OXRibbonGroup* m_left = nullptr;
    OXRibbonGroup* m_right = nullptr;
    QWidget* m_centre = nullptr;
};
