// What the dialogs that ask for dates and times have in common.
#pragma once

#include <QComboBox>

#include <functional>

namespace text {
inline constexpr char EndBeforeStart[] = "End date must follow start date.";
} // namespace text

/// Calls `check` when the user moves from the field to another control of its dialog, Clear and Help among them, but
/// not to OK or Cancel. When `check` returns false the focus goes back.
void ValidateOnLeaving(QWidget& field, std::function<bool()> check);

/// A list that tells when it has closed, by which time the choice is made.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(std::function<void()> chosen);

    void hidePopup() override;

protected:
    void Chosen();
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_chosen;
    bool m_closingKeyPending = false;
};
