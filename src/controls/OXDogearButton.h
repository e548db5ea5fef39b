// A flat picture that has two faces, such as the sign that blinks while a task or call is being timed.
#pragma once

#include "ui/OXSmartButton.h"

class OXDogearButton : public OXSmartButton {
public:
    OXDogearButton(const QString& iconName, const QString& otherIconName, const QString& tip,
                   QWidget* parent = nullptr);

    void ShowOtherImage(bool other);
    bool ShowsOtherImage() const { return m_showsOther; }

private:
    QIcon m_image;
    QIcon m_otherImage;
    bool m_showsOther = false;
};
