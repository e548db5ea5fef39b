// The Phone Dialer: one of an address's numbers, or one typed in, dialled with a dial code.
#pragma once

#include "engine/OXEntry.h"
#include "ui/OXDialog.h"

#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TapiSelection;

class OXDialDlg : public OXDialog {
    Q_OBJECT

public:
    /// `entry` is the address whose numbers are offered, if any. Without one, `number` is offered.
    OXDialDlg(QWidget* parent, const QString& number, std::optional<OXEntry> entry = std::nullopt);
    ~OXDialDlg() override;

private:
    bool CanClose() override;

    QLayout* CreateKeypad();
    /// The line, address and calling card of the TAPI component, when it is there.
    void AddTapiLines(QBoxLayout* fields);
    void CmChangeTsapiUser();
    void ListPhoneFields();
    void FitListToPhoneFields();
    void ShowField(int position);
    const KVPhoneField* SelectedField() const;
    void EnableDial();
    void Press(const QString& key);
    void CmLogCall();

    std::optional<OXEntry> m_entry;
    /// For each line of the list, the index of its phone field.
    QList<int> m_fields;
    bool m_dialExtension = false;
    /// Goes before the combo boxes that it follows.
    std::unique_ptr<TapiSelection> m_tapiLines;

    QLabel* m_name;
    QListWidget* m_phones;
    QLineEdit* m_number;
    QComboBox* m_codes;
    QPushButton* m_dial;
    QPushButton* m_dialExtensionButton;
};
