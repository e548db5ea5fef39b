/*
 * Combines a combo box with an OXEdit as its line edit, without automatic insertion or completion.
 */
#include "controls/edits/KVComboBox.h"

KVComboBox::KVComboBox(int textLimit, OXEditCaps caps, QWidget* parent)
    : KVComboBox(new OXEdit(textLimit, caps), parent)
{
}

KVComboBox::KVComboBox(OXEdit* edit, QWidget* parent)
    : QComboBox(parent)
    , m_edit(edit)
{
    setLineEdit(edit);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
}

void KVComboBox::SetText(const QString& text)
{
    // The index goes first, since changing it overwrites the edited text. Text that is not in the
    // list gives index -1 and is still shown.
    setCurrentIndex(findText(text));
    setEditText(text);
}
