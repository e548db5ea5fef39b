// A combo box whose text is an OXEdit, and so is limited, capitalised and parsed like one.
#pragma once

#include "controls/edits/OXEdit.h"

#include <QComboBox>

class KVComboBox : public QComboBox {
public:
    explicit KVComboBox(int textLimit, OXEditCaps caps = OXEditCaps::None, QWidget* parent = nullptr);
    /// Takes the edit over.
    explicit KVComboBox(OXEdit* edit, QWidget* parent = nullptr);

    OXEdit& Edit() const { return *m_edit; }
    /// Selects the item with that text, or shows the text as if typed when there is none.
    void SetText(const QString& text);

private:
    OXEdit* m_edit;
};
