// The button at the end of a pane's header, whose menu brings back hidden columns.
#pragma once

#include "ui/OXMenuButton.h"
#include "viewkit/columns/FieldCode.h"

class PaneHost;

class KVColumnMenuButton : public OXMenuButton {
    Q_OBJECT

public:
    KVColumnMenuButton(PaneHost& host, QWidget* parent);

signals:
    /// The host's column set has changed.
    void ColumnAdded();

private:
    void BuildMenu();
    void CmAddColumn(FieldCode code);

    PaneHost& m_host;
    QMenu* m_customFields;
};
