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
    QString FileName() const;

private:
    void CmBrowse();

    OXEdit* m_edit;
    Purpose m_purpose;
    bool m_textFiles = false;
};
