// File > View/Import Grandel data: opens a ready-made add-on database in place of the open one, or copies all of its
// entries into the open one.
#pragma once

#include "ui/OXDialog.h"

class QListWidget;
class QRadioButton;

class KVMergeDBDLG : public OXDialog {
public:
    /// The add-on databases lie in the "grandel" folder of the program directory.
    KVMergeDBDLG(QWidget* parent, const QString& programDirectory);

protected:
    bool CanClose() override;

private:
    bool ViewAddOn(const QString& path);
    void ImportAddOn(const QString& path);

    QString m_directory;
    QListWidget* m_list;
    QRadioButton* m_view;
    QRadioButton* m_import;
};

/// The database's directory and name, for the entries of the list.
QString AddOnDirectory(const QString& programDirectory);
