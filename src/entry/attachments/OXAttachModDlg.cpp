/*
 * Shows the parts of an attachment's command line in three text fields and gives them back as a
 * new attachment, so the one passed in stays as it was.
 */
#include "entry/attachments/OXAttachModDlg.h"

#include "ui/Controls.h"

#include <QFormLayout>
#include <QLineEdit>

namespace help {
constexpr HelpContext AttachmentCommandLine{675};
}

namespace {

constexpr int FieldWidthInCharacters = 60;

} // namespace

OXAttachModDlg::OXAttachModDlg(const OXAttachment& attachment, QWidget* parent)
    : OXDialog(help::AttachmentCommandLine, parent, "Modify Attachment Command Line")
    , m_start(Named<QLineEdit>("start", attachment.start))
    , m_file(Named<QLineEdit>("file", attachment.file))
    , m_parameters(Named<QLineEdit>("parameters", attachment.parameters))
{
    QFormLayout* form = Form({{"Command Line &Start", m_start},
                              {"Attached &File Name", m_file},
                              {"&Parameters (Follow Attached File Name)", m_parameters}});
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_file->setMinimumWidth(FieldWidthInCharacters * fontMetrics().averageCharWidth());
    Body()->addLayout(form);
}

OXAttachment OXAttachModDlg::Attachment() const
{
    // The file name is returned exactly as typed, because a name may begin or end with a space.
    // Outer spaces around the other two only separate words.
    return {.file = m_file->text(), .start = m_start->text().trimmed(), .parameters = m_parameters->text().trimmed()};
}
