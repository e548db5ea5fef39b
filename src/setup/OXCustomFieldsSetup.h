// Setup > Custom Fields: the labels of the twelve custom fields of each entry type.
#pragma once

#include "ui/OXDialog.h"

class KVCustomLabels;
class OXEdit;

class OXCustomFieldsSetup : public OXDialog {
    Q_OBJECT

public:
    /// `labels` is a reserved working copy.
    OXCustomFieldsSetup(QWidget* parent, KVCustomLabels& labels);

private:
    bool CanClose() override;
    void ShowLabels();
    void StoreLabels();

    KVCustomLabels& m_labels;
    QList<OXEdit*> m_edits;
    int m_tab = 0;
};
