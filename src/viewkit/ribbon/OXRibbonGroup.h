// A labelled run of buttons on a ribbon.
#pragma once

#include "viewkit/ribbon/OXRibbonItem.h"

#include <QWidget>

class QLabel;

class OXRibbonGroup : public QWidget {
public:
    OXRibbonGroup(const QString& label, const RibbonItems& items, QWidget* parent);

    /// The width that it needs with its label, or without.
    int CalcWidth(bool withLabel) const;
    void ShowLabel(bool shown);

    bool IsHighlighted() const { return m_highlighted; }
    void SetHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
    int m_buttonsWidth = 0;
    bool m_highlighted = false;
};
