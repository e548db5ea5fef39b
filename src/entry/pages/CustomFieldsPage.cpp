/*
 * Lays out the record's custom fields in two columns of labelled edits and captions them for the
 * entry's type. The constructor fills m_labels and m_edits in field order, and ShowCaptions relies
 * on that order, at the start and again whenever the shell reports a changed database.
 */
#include "entry/pages/CustomFieldsPage.h"

#include "controls/edits/OXEdit.h"
#include "engine/OXDatabase.h"
#include "engine/tables/KVCustomLabels.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int FieldLimit = 40;
constexpr int RowCount = EntryRecord::CustomFieldCount / 2;

} // namespace

CustomFieldsPage::CustomFieldsPage(EntryDraft& draft)
    : FieldPage(draft)
{
    auto* grid = new QGridLayout(this);
    for (int index = 0; index < EntryRecord::CustomFieldCount; ++index) {
        QWidget* edit = Texts().Add(QString("custom%1").arg(index + 1), draft.Record().customFields[index], FieldLimit);
        QLabel* label = CreateLabel({});
        if (index == 0)
            setFocusProxy(edit);
        m_labels.push_back(label);
        m_edits.push_back(edit);

        // Fields run down the left half, then the right: with six rows, index 7 gives column 7 / 6
        // * 2 = 2 and row 1, and its edit goes into column 3.
        const int column = index / RowCount * 2;
        grid->addWidget(label, index % RowCount, column);
        grid->addWidget(edit, index % RowCount, column + 1);
    }
    grid->setRowStretch(RowCount, 1);
    ShowCaptions();
    connect(&Shell::Instance(), &Shell::DatabaseChanged, this, &CustomFieldsPage::ShowCaptions);
}

void CustomFieldsPage::ShowCaptions()
{
    const KVCustomLabels& labels = Draft().Entry().Database().CustomLabels();
    for (int index = 0; index < EntryRecord::CustomFieldCount; ++index) {
        m_labels[index]->setText(labels.GetLabel(Draft().Type(), index));
        // A field that is not in use only has its label greyed; the edit is left as it is.
        m_labels[index]->setEnabled(labels.IsUsed(Draft().Type(), index));
        m_edits[index]->setAccessibleName(m_labels[index]->text());
    }
}
