// Puts the questions of an import to the user.
#pragma once

#include "engine/exchange/OXImportUIFunctor.h"

class QWidget;

// Each question opens its own dialog, and the call returns once that is closed, so the import
// waits for the user.
class OXNativeImportUIFunctor : public OXImportUIFunctor {
public:
    explicit OXNativeImportUIFunctor(QWidget* parent);

    ReconcileAnswer Reconcile(const OXEntry& existing, const OXEntry& incoming,
                              const QStringList& differences) override;
    UnknownUserChoice AskUnknownUser(const QString& name, bool mayAdd) override;

private:
    // Not owned. It must outlive this object, as each dialog is given it as parent.
    QWidget* m_parent;
};
