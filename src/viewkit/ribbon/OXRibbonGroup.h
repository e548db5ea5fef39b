// A labelled run of buttons on a ribbon.
#pragma once

#include "viewkit/ribbon/OXRibbonItem.h"

#include <QWidget>

#include <vector>

class QLabel;

class OXRibbonGroup : public QWidget {
public:
    OXRibbonGroup(const QString& label, const RibbonItems& items, QWidget* parent);

    /// The width that it needs with its label, or without.
    int CalcWidth(bool withLabel) const;
    void ShowLabel(bool shown);
    /// Shows as many buttons as fit into `room`, from the first on, and returns the width that they take. All of
    /// them fit when the room is at least CalcWidth.
    int FitInto(bool withLabel, int room);

    void SetHighlighted(bool highlighted);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Place {
        QWidget* button;
        /// The space before the button, between clusters.
        int gap;
    };

    QLabel* m_label;
    std::vector<Place> m_places;
    int m_buttonsWidth = 0;
    bool m_highlighted = false;
};
