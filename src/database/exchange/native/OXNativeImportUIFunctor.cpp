/*
 * Answers the import's questions by opening a dialog for each one and turning the way it was
 * closed into an answer the import can act on.
 */
#include "database/exchange/native/OXNativeImportUIFunctor.h"

#include "database/exchange/native/OXImportUser.h"
#include "database/exchange/native/OXReconcileDialog.h"

OXNativeImportUIFunctor::OXNativeImportUIFunctor(QWidget* parent)
    : m_parent(parent)
{
}

ReconcileAnswer OXNativeImportUIFunctor::Reconcile(const OXEntry& existing, const OXEntry& incoming,
                                                   const QStringList& differences)
{
    OXReconcileDialog dialog(m_parent, existing, incoming, differences);
    // The result can be ignored: a dialog closed without an answer still holds its initial Cancel.
    dialog.Execute();
    return dialog.ChosenAnswer();
}

UnknownUserChoice OXNativeImportUIFunctor::AskUnknownUser(const QString& name, bool mayAdd)
{
    OXImportUser dialog(m_parent, name, mayAdd);
    // Dismissing the dialog means Skip, whichever button was checked.
    return dialog.Execute() ? dialog.Choice() : UnknownUserChoice::Skip;
}
