/*
 * Fills its fields from the caller's options and writes them back in CanClose, once OK is
 * accepted. The options are held by reference, so they must live as long as the dialog, and a
 * cancelled dialog leaves them as they were.
 */
#include "controls/editor/EditorReplaceTextDialog.h"

#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {
constexpr int EditWidth = 260;
}

EditorReplaceTextDialog::EditorReplaceTextDialog(QWidget* parent, SearchOptions& options)
    : OXDialog(help::ReplaceText, parent, "Replace Text")
    , m_options(options)
    , m_from(Named<QLineEdit>("replaceFrom", options.replaceFrom))
    , m_with(Named<QLineEdit>("replaceWith", options.replaceWith))
    , m_verify(Named<QCheckBox>("verify", "&Verify each replace"))
    , m_case(Named<QCheckBox>("case", "&Search case sensitive"))
{
    for (QLineEdit* edit : {m_from, m_with}) {
        edit->setMaxLength(MaxSearchLength);
        edit->setMinimumWidth(EditWidth);
    }
    // Starts checked each time, whatever the options hold from the last replace.
    m_verify->setChecked(true);
    m_case->setChecked(options.caseSensitive);
    Body()->addLayout(Column({Form({{"&Replace:", m_from}, {"&With:", m_with}}), m_verify, m_case}));
}

bool EditorReplaceTextDialog::CanClose()
{
    // With both fields empty, OK counts as Cancel and the options stay untouched. An empty "With"
    // alone is accepted, and so is an empty "Replace" beside a filled "With".
    if (m_from->text().isEmpty() && m_with->text().isEmpty()) {
        reject();
        return false;
    }
    m_options.replaceFrom = m_from->text();
    m_options.replaceWith = m_with->text();
    m_options.verify = m_verify->isChecked();
    m_options.caseSensitive = m_case->isChecked();
    return true;
}
