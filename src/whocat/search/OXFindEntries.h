// Scan Time: steps a planner forward or back to the next day, week or month that has entries.
#pragma once

#include "engine/query/CollectorKind.h"
#include "ui/OXDialog.h"

class QLabel;
class View;

class OXFindEntries : public OXDialog {
public:
    OXFindEntries(QWidget* parent, View& view);

private:
    void Scan(Direction direction);

    View& m_view;
    QLabel* m_status;
};
