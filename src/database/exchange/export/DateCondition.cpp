/*
 * Ties a check box to a date edit, so that the condition counts only while the box is checked and
 * the text gives a date. Typing sets the box, and checking an empty condition fills in today.
 */
#include "database/exchange/export/DateCondition.h"

#include "controls/edits/OXDateEdit.h"
#include "os/Clock.h"
#include "ui/Controls.h"

#include <QCheckBox>

DateCondition::DateCondition(const QString& name, const QString& label, QObject* parent)
    : QObject(parent)
    , m_box(Named<QCheckBox>(name, label))
    , m_edit(Named<OXDateEdit>(name + "Date"))
{
    // Text that is not yet a date clears the box again, so the box follows each keystroke.
    connect(m_edit, &QLineEdit::textChanged, this, [this] { m_box->setChecked(TypedDate().has_value()); });
    connect(m_edit, &OXEdit::FocusLost, this, [this] {
        // Rewriting the date changes the text, which would check a box that the user has cleared
        // by hand.
        const QSignalBlocker keepBox(m_edit);
        if (const std::optional<PackedDateTime> date = TypedDate())
            m_edit->SetDate(*date);
    });
    // The clicked signal comes from the user alone, so the setChecked above does not bring today's
    // date back into an edit being emptied.
    connect(m_box, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked && m_edit->text().isEmpty())
            m_edit->SetDate(DateToday());
    });
}

QWidget* DateCondition::Box() const
{
    return m_box;
}

QWidget* DateCondition::Edit() const
{
    return m_edit;
}

bool DateCondition::IsIncomplete() const
{
    return m_box->isChecked() && !TypedDate();
}

std::optional<PackedDateTime> DateCondition::Date() const
{
    return m_box->isChecked() ? TypedDate() : std::nullopt;
}

std::optional<PackedDateTime> DateCondition::TypedDate() const
{
    PackedDateTime date;
    // This runs while the user is still typing, when a message about an invalid date would get in
    // the way.
    m_edit->GetDate(date, WhenEmpty::ClearDate, OnInvalid::StaySilent);
    return date.HasDate() ? std::optional(date) : std::nullopt;
}
