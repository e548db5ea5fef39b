#include "entry/pages/CustomFieldsPage.h"

#include "controls/edits/OXEdit.h"
#include "engine/OXDatabase.h"
#include "engine/tables/KVCustomLabels.h"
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
    const KVCustomLabels& labels = draft.Entry().Database().CustomLabels();
    auto* grid = new QGridLayout(this);
    for (int index = 0; index < EntryRecord::CustomFieldCount; ++index) {
        QWidget* edit = Texts().Add(QString("custom%1").arg(index + 1), draft.Record().customFields[index], FieldLimit);
        QLabel* label = CreateLabel(labels.GetLabel(draft.Type(), index));
        label->setEnabled(labels.IsUsed(draft.Type(), index));
        edit->setAccessibleName(label->text());
        if (index == 0)
            setFocusProxy(edit);

        const int column = index / RowCount * 2;
        grid->addWidget(label, index % RowCount, column);
        grid->addWidget(edit, index % RowCount, column + 1);
    }
    grid->setRowStretch(RowCount, 1);
}
