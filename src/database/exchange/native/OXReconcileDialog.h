// Shows an entry of the database beside a different version that is being imported, and asks which to keep.
#pragma once

#include "engine/exchange/OXImportUIFunctor.h"
#include "ui/OXDialog.h"

class OXReconcileDialog : public OXDialog {
public:
    OXReconcileDialog(QWidget* parent, const OXEntry& existing, const OXEntry& incoming,
                      const QStringList& differences);

    ReconcileAnswer ChosenAnswer() const { return m_answer; }

private:
    void AddAnswer(const QString& name, const QString& text, ReconcileAnswer answer);

    ReconcileAnswer m_answer = ReconcileAnswer::Cancel;
};
