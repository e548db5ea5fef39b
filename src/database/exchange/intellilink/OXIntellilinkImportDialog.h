// Asks which IntelliLink translator is to import into the open database, and starts it.
#pragma once

#include "database/exchange/intellilink/IntellilinkOptions.h"
#include "ui/OXDialog.h"

class OXIntellilinkImportDialog : public OXDialog {
public:
    explicit OXIntellilinkImportDialog(QWidget* parent);

private:
    bool CanClose() override;

    IntellilinkOptions m_options{TranslatorJob::Import};
};
