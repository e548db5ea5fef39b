// The dialog that edits the command line by which an attached file is opened.
#pragma once

#include "engine/record/OXAttachment.h"
#include "ui/OXDialog.h"

class QLineEdit;

class OXAttachModDlg : public OXDialog {
public:
    OXAttachModDlg(const OXAttachment& attachment, QWidget* parent);

    OXAttachment Attachment() const;

private:
    QLineEdit* m_start;
    QLineEdit* m_file;
    QLineEdit* m_parameters;
};
