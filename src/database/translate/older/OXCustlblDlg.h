// Asks which custom field of the addresses is to receive one key field of an older address file.
#pragma once

#include "database/translate/older/AddressTranslation.h"
#include "ui/OXDialog.h"

class KVCustomLabels;
class QComboBox;
class QRadioButton;

class OXCustlblDlg : public OXDialog {
    Q_OBJECT

public:
    /// `earlier` holds the answers for the key fields before this one.
    OXCustlblDlg(QWidget* parent, const QString& keyName, KVCustomLabels& labels, const KeyFieldPlaces& earlier);

    /// After OK: the field that the user chose, if any. A new label is given to the first free field.
    std::optional<int> ChooseCustomFieldIndex();

private:
    void ShowCurrentField();
    void BlankCombo();

    QString m_keyName;
    KVCustomLabels& m_labels;
    std::optional<int> m_firstFree;
    QComboBox* m_label;
    QRadioButton* m_assign;
    QRadioButton* m_doNotAdd;
    QRadioButton* m_useUnused;
};
