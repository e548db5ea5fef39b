// The Phone Dialer and the speed dials of the Tools menu, the telephone that the rest of the program dials with, and
// the telephony components behind it.
#pragma once

#include "app/commands/Feature.h"
#include "comm/telephone/TelephoneService.h"
#include "comm/telephone/TelephonyComponents.h"

#include <QObject>

class OXMainRibbon;
class QAction;

class TelephoneCommands : public QObject, public Feature {
public:
    explicit TelephoneCommands(OXMainRibbon& ribbon);

    void Start() override;
    void Poll() override;
    /// A call that the telephony component holds up may end with the program.
    bool CanClose() override;

private:
    void CmDialer();
    void CmSpeedDialList();
    void FillSpeedDialMenu();
    void DialSpeedDial(int slot);

    TelephoneService m_telephone;
    TelephonyComponents m_components;
    QList<QAction*> m_speedDialItems;
    bool m_speedDialMenuStale = true;
};
