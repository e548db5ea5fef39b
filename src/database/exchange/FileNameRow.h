// The edit for the name of an export file, with its label and its Browse button.
#pragma once

#include <QWidget>

class OXEdit;

class FileNameRow : public QWidget {
public:
    enum class Purpose { Open, Save };

    FileNameRow(const QString& label, Purpose purpose);

    /// Until this is called, Browse shows export and archive files.
    void ShowTextFiles(bool textFiles) { m_textFiles = textFiles; }
    void SetFileName(const QString& name);
    /// A name typed without an extension gets the one of the files shown, when the file is to be written.
    QString FileName() const;

private:
    QString DefaultExtension() const;
    void CmBrowse();

    OXEdit* m_edit;
    Purpose m_purpose;
    bool m_textFiles = false;
};
