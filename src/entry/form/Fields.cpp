/*
 * Shared helpers that the entry dialog's forms use to build, label, check and read their controls.
 * Several of them take the draft and branch on whether it is a multiple modify, where a control
 * may stand for "leave each entry as it is" instead of holding a value. CreateFlagBox() and
 * ReadFlagBox() depend on each other for this: the third state that the one sets is what the other
 * reports as not chosen. The helpers keep no state of their own, so results go to the controls,
 * the draft or the caller.
 */
#include "entry/form/Fields.h"

#include "controls/Placement.h"
#include "controls/calendar/OXCalendarDlg.h"
#include "controls/edits/OXDateEdit.h"
#include "engine/OXDatabase.h"
#include "engine/tables/KVAddressCustomization.h"
#include "entry/form/EntryDraft.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

namespace {

// No letter occurs twice, so these captions do not compete for a key. A field that is not listed
// gets no mnemonic.
constexpr std::pair<AddressField, char> AddressMnemonics[] = {
    {AddressField::LastName, 'L'}, {AddressField::FirstName, 'F'}, {AddressField::Nickname, 'N'},
    {AddressField::JobTitle, 'T'}, {AddressField::Company, 'C'},   {AddressField::FollowUpDate, 'D'},
    {AddressField::Street, 'R'},   {AddressField::City, 'I'},      {AddressField::State, 'S'},
    {AddressField::Zip, 'Z'},      {AddressField::Country, 'O'},
};

QString WithMnemonic(QString caption, AddressField field)
{
    const auto* found = std::ranges::find(AddressMnemonics, field, &std::pair<AddressField, char>::first);
    if (found == std::end(AddressMnemonics))
        return caption;
    const QChar letter(found->second);
    // The capital is preferred, then the small letter: "Last Name" with 'L' gives "&Last Name",
    // and "Country" with 'O' gives "C&ountry". A caption with neither stays as it is.
    const qsizetype place = caption.indexOf(caption.contains(letter) ? letter : letter.toLower());
    return place < 0 ? caption : caption.insert(place, '&');
}

bool HasMovedOnFrom(const OXEdit& edit)
{
    // This is null when the focus has gone to another program. OK and Cancel are recognised by
    // object name, so a renamed button would count as an ordinary control.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != edit.window() || next->objectName() == "ok" || next->objectName() == "cancel")
        return false;
    // Hiding or disabling a field also takes its focus.
    return edit.isVisible() && edit.isEnabled() && !edit.isReadOnly();
}

} // namespace

bool IsPlaceholderText(const EntryDraft& draft, const QString& text)
{
    // Case is ignored because the user may type the word by hand. For a single entry the same
    // words are ordinary text.
    const auto reads = [&](const char* word) { return text.compare(word, Qt::CaseInsensitive) == 0; };
    return draft.IsMultiple() && (reads(text::Unchanged) || reads(text::Changed));
}

void LetPlaceholderBeTyped(const EntryDraft& draft, OXEdit& edit)
{
    // The array's size includes its closing zero, hence the minus one. The limit is only ever
    // raised: 5 becomes 9, while 199 stays.
    constexpr int PlaceholderLength = std::size(text::Unchanged) - 1;
    if (draft.IsMultiple())
        edit.SetTextLimit(std::max(edit.TextLimit(), PlaceholderLength));
}

void CheckOnLeaving(OXEdit& edit, QObject* context, std::function<void()> check)
{
    // The reference to `edit` cannot dangle, since the connection ends when either its sender or
    // `context` is destroyed.
    QObject::connect(&edit, &OXEdit::FocusLost, context, [&edit, check = std::move(check)] {
        if (HasMovedOnFrom(edit))
            check();
    });
}

OXSmartButton* CreateToolButton(const QString& name, const QString& icon, const QString& tip, QObject* context,
                                std::function<void()> action)
{
    auto* button = Named<OXSmartButton>(name, icon, tip);
    constexpr int FieldIconSize = 20;
    button->setIconSize({FieldIconSize, FieldIconSize});
    QObject::connect(button, &QAbstractButton::clicked, context, std::move(action));
    return button;
}

OXDateEdit* CreateDateEdit(const QString& name, const EntryDraft& draft, std::function<void()> picked)
{
    auto* edit = Named<OXDateEdit>(name);
    edit->SetDateStyle(DateStyle::WithWeekday);
    // A row that shares its width never squeezes the date that it holds.
    edit->setMinimumWidth(edit->sizeHint().width());
    // The picker keeps a reference to the draft, so the draft must outlive the field. `picked`
    // runs after SetDate() and thus finds the new date in the field. A calendar closed without a
    // choice changes nothing.
    edit->SetPicker([edit, &draft, picked = std::move(picked)] {
        PackedDateTime date;
        edit->GetDate(date, WhenEmpty::ClearDate, OnInvalid::StaySilent);
        const auto chosen = PickDate(edit, date.HasDate() ? date : draft.CurrentDate(), ScreenRect(*edit));
        if (!chosen)
            return;
        edit->SetDate(*chosen);
        if (picked)
            picked();
        edit->selectAll();
    });
    return edit;
}

QCheckBox* CreateFlagBox(const QString& name, const QString& text, const EntryDraft& draft, bool checked)
{
    auto* box = Named<QCheckBox>(name, text);
    // Giving a box this state also makes it a three-state box in Qt, so the user can click back to
    // it. `checked` is ignored here.
    if (draft.IsMultiple())
        box->setCheckState(Qt::PartiallyChecked);
    else
        box->setChecked(checked);
    return box;
}

bool ReadFlagBox(const QCheckBox& box, EntryDraft& draft, EntryChange field)
{
    // The third state returns false like an unchecked box, so only this mark tells the two apart.
    draft.SetFieldChosen(field, box.checkState() != Qt::PartiallyChecked);
    return box.checkState() == Qt::Checked;
}

void ShowAddressCaption(const EntryDraft& draft, AddressField field, QLabel& label, QWidget* edit)
{
    // The entries may differ in format, so several share the standard one.
    const int format = draft.IsMultiple() ? AddressFields::StandardFormat : draft.Record().address.format;
    const QString caption = draft.Entry().Database().AddressFormats().SelectLayout(format).GetFieldCaption(field);
    // The order matters: "R&D Contact" with 'C' first becomes "R&&D Contact", then "R&&D
    // &Contact". The other way round, the mnemonic's own '&' would be doubled and shown as text.
    label.setText(WithMnemonic(WithoutMnemonics(caption), field));
    label.setHidden(caption.isEmpty());
    if (edit)
        edit->setHidden(caption.isEmpty());
}

void MakeFieldsReadOnly(QWidget& parent)
{
    // The search goes down through all levels, so fields inside nested row widgets are reached
    // too.
    for (QWidget* field : parent.findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setReadOnly(true);
        else if (qobject_cast<QComboBox*>(field) || qobject_cast<QCheckBox*>(field) ||
                 qobject_cast<QRadioButton*>(field))
            field->setEnabled(false);
    }
}

QString FitToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    constexpr char More[] = "...";
    // In a width smaller than the dots themselves the room is negative, the text is chopped to
    // nothing and "..." alone is returned.
    const int room = width - metrics.horizontalAdvance(More);
    QString fitted = text;
    while (!fitted.isEmpty() && metrics.horizontalAdvance(fitted) > room)
        fitted.chop(1);
    return fitted + More;
}

QString WithoutMnemonics(QString text)
{
    return text.replace('&', "&&");
}
