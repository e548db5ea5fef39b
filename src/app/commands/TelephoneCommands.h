// The Phone Dialer and the speed dials of the Tools menu, and the telephone that the rest of the program dials with.
#pragma once

#include "app/Feature.h"
#include "comm/telephone/TelephoneService.h"

#include <QObject>

class QAction;

class TelephoneCommands : public QObject, public Feature {
public:
    TelephoneCommands();

private:
    void CmDialer();
    void CmSpeedDialList();
    void FillSpeedDialMenu();
    void DialSpeedDial(int slot);

    TelephoneService m_telephone;
    QList<QAction*> m_speedDialItems;
    bool m_speedDialMenuStale = true;
};
