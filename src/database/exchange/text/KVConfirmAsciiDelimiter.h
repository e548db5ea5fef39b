// Lets the user confirm or correct the delimiter that a text file appears to use.
#pragma once

#include "database/exchange/text/DelimitedText.h"
#include "ui/OXDialog.h"

class QButtonGroup;

class KVConfirmAsciiDelimiter : public OXDialog {
public:
    /// Closing the dialog without OK keeps the proposal.
    static Delimiter Ask(QWidget* parent, Delimiter proposal);

private:
    KVConfirmAsciiDelimiter(QWidget* parent, Delimiter proposal);

    QButtonGroup* m_choices;
};
