// A button that drops a menu.
#pragma once

#include "ui/OXSmartButton.h"

/// Fill `menu()` once, or each time from its `aboutToShow` signal.
class OXMenuButton : public OXSmartButton {
    Q_OBJECT

public:
    OXMenuButton(const QString& iconName, const QString& tip, QWidget* parent = nullptr);
};
