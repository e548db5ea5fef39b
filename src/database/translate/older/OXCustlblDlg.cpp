/*
 * Asks which custom field should receive one key field of the old file. The constructor lists the
 * labelled fields, looks for a free one and enables the choices that are possible; the radio
 * buttons then fill or blank the combo box. ChooseCustomFieldIndex turns the final state into an
 * index, and may name the free field as it does so.
 */
#include "database/translate/older/OXCustlblDlg.h"

#include "engine/tables/KVCustomLabels.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace help {
constexpr HelpContext SelectCustomField{651};
}

OXCustlblDlg::OXCustlblDlg(QWidget* parent, const QString& keyName, KVCustomLabels& labels,
                           const KeyFieldPlaces& earlier)
    : OXDialog(help::SelectCustomField, parent, "Select Custom Field")
    , m_keyName(keyName.left(KVCustomLabels::MaxLabelLength))
    , m_labels(labels)
    , m_label(Named<QComboBox>("label"))
    , m_assign(Named<QRadioButton>("assign", "Assign Key To Custom Field"))
    , m_doNotAdd(Named<QRadioButton>("doNotAdd", "Do Not Add To Kelvane Organizer"))
    , m_useUnused(Named<QRadioButton>("useUnused", "Assign To Unused Custom Field"))
{
    for (int index = 0; index < EntryRecord::CustomFieldCount; ++index) {
        if (labels.IsUsed(EntryType::Address, index))
            m_label->addItem(labels.GetLabel(EntryType::Address, index), index);
        else if (!m_firstFree && std::ranges::find(earlier, index) == earlier.end())
            m_firstFree = index;
    }
    // A new label needs a free field, and the right to name it.
    if (m_firstFree && labels.MayChange()) {
        m_label->setEditable(true);
        // Return in the box is OK: the typed label must not join the list as if it named a field already.
        m_label->setInsertPolicy(QComboBox::NoInsert);
        // The default completer could turn a new label into an existing one while it is being
        // typed.
        m_label->setCompleter(nullptr);
        // The line edit exists only once the box is editable, so this has to follow setEditable.
        m_label->lineEdit()->setMaxLength(KVCustomLabels::MaxLabelLength);
    }

    QLabel* name = CreateLabel(keyName);
    name->setObjectName("keyName");
    Body()->addLayout(Form({{"Input Key Field:", name}, {"Custom &Field:", m_label}}));
    Body()->addLayout(Column({m_assign, m_doNotAdd, m_useUnused}));
    m_useUnused->setVisible(m_firstFree.has_value());
    m_assign->setEnabled(m_label->isEditable() || m_label->count() > 0);
    connect(m_assign, &QRadioButton::toggled, this, [this](bool on) { on ? ShowCurrentField() : BlankCombo(); });
    QRadioButton* proposed = m_assign->isEnabled() ? m_assign : m_firstFree ? m_useUnused : m_doNotAdd;
    proposed->setChecked(true);
    // A button that was never checked sends no toggled signal, so the box has to be blanked here.
    if (proposed != m_assign)
        BlankCombo();
}

std::optional<int> OXCustlblDlg::ChooseCustomFieldIndex()
{
    if (m_doNotAdd->isChecked())
        return std::nullopt;
    if (m_useUnused->isChecked())
        return m_firstFree;

    const QString label = m_label->currentText();
    // The comparison is exact and respects case: "birthday" does not find "Birthday" and becomes a
    // new label.
    if (const int existing = m_label->findText(label); existing >= 0)
        return m_label->itemData(existing).toInt();
    if (!m_label->isEditable() || !m_firstFree)
        return std::nullopt;
    // Changes the labels at once, so this should be called only after the dialog has been
    // accepted.
    m_labels.SetLabel(EntryType::Address, *m_firstFree, label);
    return m_firstFree;
}

void OXCustlblDlg::ShowCurrentField()
{
    m_label->setEnabled(true);
    m_label->setCurrentIndex(std::max(0, m_label->findText(m_keyName)));
    // Selecting an item overwrites the edit text, so the key's name is put in afterwards. A box
    // that is not editable ignores it and shows the label of the same name, or else the first one.
    m_label->setEditText(m_keyName);
}

void OXCustlblDlg::BlankCombo()
{
    m_label->setCurrentIndex(-1);
    m_label->setEnabled(false);
}
