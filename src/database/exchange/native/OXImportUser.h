// Asks what is to become of the entries of a user whom the database does not know.
#pragma once

#include "engine/exchange/OXImportUIFunctor.h"
#include "ui/OXDialog.h"

class QRadioButton;

class OXImportUser : public OXDialog {
public:
    OXImportUser(QWidget* parent, const QString& name, bool mayAdd);

    UnknownUserChoice Choice() const;

private:
    QRadioButton* m_add;
    QRadioButton* m_assign;
};
