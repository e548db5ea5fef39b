// Asking the user for a file.
#pragma once

#include "ui/Help.h"

#include <QString>

class QWidget;

struct FileRequest {
    QString title;
    /// The directory to start in, or the file to propose.
    QString path;
    /// Such as "Backups (*.dbk);;All files (*)".
    QString filter;
    /// Added to a name that is typed without one, before any question about overwriting. Without the period.
    QString defaultExtension;
    bool confirmOverwrite = true;
    /// With a topic, the dialog has a Help button, and F1 opens the topic too.
    HelpContext help = help::None;
};

/// Both give an empty string when the user cancels.
QString AskFileToOpen(QWidget* parent, const FileRequest& request);
QString AskFileToSave(QWidget* parent, const FileRequest& request);
