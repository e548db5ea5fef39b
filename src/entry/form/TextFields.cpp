/*
 * Creates edits filled from strings of the record and writes all their texts back on Store. It
 * keeps bare pointers to both sides, so the edits and the strings must still exist when Store
 * runs.
 */
#include "entry/form/TextFields.h"

#include "controls/edits/KVQuickFillFromHistoryListEditBox.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

OXEdit* TextFields::Add(const QString& name, QString& value, int limit, OXEditCaps caps)
{
    return Bind(Named<OXEdit>(name, limit, caps), value);
}

OXEdit* TextFields::AddQuickFill(const QString& name, QString& value, HistoryList history, int limit, OXEditCaps caps)
{
    return Bind(Named<KVQuickFillFromHistoryListEditBox>(name, CurrentDatabase(), history, limit, caps), value);
}

void TextFields::Store() const
{
    for (const Field& field : m_fields)
        *field.value = field.edit->text();
}

OXEdit* TextFields::Bind(OXEdit* edit, QString& value)
{
    edit->setText(value);
    // setText leaves the cursor at the end, which would scroll the start of a long text out of
    // view.
    edit->setCursorPosition(0);
    m_fields.push_back({edit, &value});
    return edit;
}
