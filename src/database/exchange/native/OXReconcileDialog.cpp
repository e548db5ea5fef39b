/*
 * Sets two versions of an entry side by side, with the names of the fields that differ above them,
 * and records which version the user wants to keep. ShowEntry builds both columns in the same way,
 * so that they can be compared line by line. The three answer buttons store their value and accept
 * the dialog, while Cancel leaves the stored answer at its initial value.
 */
#include "database/exchange/native/OXReconcileDialog.h"

#include "database/exchange/ExchangeHelp.h"
#include "database/exchange/native/ReconcileTexts.h"
#include "engine/OXEntry.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr int IconSize = 32;
constexpr QSize TextBoxSize{280, 110};

QLabel* NamedLine(const QString& name, const QString& text)
{
    QLabel* label = CreateWrappedLabel(text);
    label->setObjectName(name);
    return label;
}

QWidget* TextBox(const QString& name, const QString& text)
{
    auto* box = Named<QPlainTextEdit>(name, text);
    box->setReadOnly(true);
    // The box is read-only, so Tab is free to move on to the next control.
    box->setTabChangesFocus(true);
    box->setMinimumWidth(TextBoxSize.width());
    // The height is fixed and the width only has a minimum, so the boxes widen with the dialog but
    // stay level across the two columns.
    box->setFixedHeight(TextBoxSize.height());
    return box;
}

QString PhoneLines(const AddressFields& address)
{
    QStringList lines;
    for (const KVPhoneField& phone : address.phones)
        lines << phone.GetPart(PhonePart::Complete);
    // Unused phone fields add no blank lines.
    return JoinNonEmpty(lines, "\n");
}

/// The controls' names begin with `side`.
QWidget* ShowEntry(const OXEntry& entry, const QString& title, const QString& side, const QString& icon)
{
    const EntryRecord& record = entry.Record();
    const QString modified = FormatDate(record.modified) + ": " + FormatTimeOfDay(record.modified.Minute());
    QBoxLayout* column =
        Column({Row({CreateIconLabel(icon, IconSize), CreateLabel("Modified On: " + modified), Stretch})});

    // An address has its own summary and text, and a further box for its phones. The other types
    // share one summary line and show their note.
    const bool isAddress = record.type == EntryType::Address;
    // The stretch of 1 gives spare height to the summary, as the boxes below cannot grow. With the
    // side "existing" the label is named "existingSummary".
    column->addWidget(NamedLine(side + "Summary", isAddress ? FormatEntrySummary(record) : ReconcileSummary(entry)), 1);
    column->addWidget(TextBox(side + "Text", isAddress ? FormatEntryText(record) : PlainNoteText(record)));
    if (isAddress)
        column->addWidget(TextBox(side + "Phones", PhoneLines(record.address)));
    return Group(title, column);
}

} // namespace

OXReconcileDialog::OXReconcileDialog(QWidget* parent, const OXEntry& existing, const OXEntry& incoming,
                                     const QStringList& differences)
    : OXDialog(help::Import, parent, "Reconcile", QDialogButtonBox::Cancel)
{
    Body()->addWidget(Group("Differences Found In:", Column({NamedLine("differences", DifferencesLine(differences))})));
    Body()->addLayout(Row({ShowEntry(existing, "Existing Entry:", "existing", "database"),
                           ShowEntry(incoming, "Incoming Entry:", "incoming", "ribbon/import")}));
    // These join the Cancel button requested above.
    AddAnswer("keepExisting", "Keep &Existing", ReconcileAnswer::Existing);
    AddAnswer("keepIncoming", "Keep &Incoming", ReconcileAnswer::Incoming);
    AddAnswer("keepBoth", "Keep &Both", ReconcileAnswer::Both);
}

void OXReconcileDialog::AddAnswer(const QString& name, const QString& text, ReconcileAnswer answer)
{
    AddButton(name, text, [this, answer] {
        // Stored before accept(), so the answer is in place by the time the dialog closes and the
        // caller asks for it.
        m_answer = answer;
        accept();
    });
}
