// Asks for an export or archive file, and imports it into the open database.
#pragma once

#include "ui/OXDialog.h"

class FileNameRow;
class KVThermometerFeedback;

class OXNativeImportDialog : public OXDialog {
public:
    explicit OXNativeImportDialog(QWidget* parent);

    /// While the import runs, this stops it.
    void reject() override;

private:
    bool CanClose() override;
    void Import(const QByteArray& file);

    FileNameRow* m_file;
    KVThermometerFeedback* m_progress;
};
