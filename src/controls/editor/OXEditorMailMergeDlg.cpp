/*
 * Makes one check box for each entry in the table of codes and hands back the fields whose boxes
 * are ticked.
 */
#include "controls/editor/OXEditorMailMergeDlg.h"

#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

OXEditorMailMergeDlg::OXEditorMailMergeDlg(QWidget* parent)
    : OXDialog(help::MailMergeCodes, parent, "Generate Mail Merge Codes")
{
    auto* address = new QGridLayout;
    std::map<int, int> boxesOnLine;
    for (const MergeCode& code : MergeCodes) {
        QCheckBox* box = m_boxes[code.field] = Named<QCheckBox>(code.name, code.checkBoxText);
        // The row is the code's address line, and the counter, which starts at 0 for each line,
        // gives the column: City, State and Zip Code take columns 0, 1 and 2 of row 6.
        address->addWidget(box, code.line, boxesOnLine[code.line]++);
    }
    Body()->addWidget(Group({}, address));
}

std::set<MergeField> OXEditorMailMergeDlg::Fields() const
{
    std::set<MergeField> fields;
    for (const auto& [field, box] : m_boxes) {
        if (box->isChecked())
            fields.insert(field);
    }
    return fields;
}
