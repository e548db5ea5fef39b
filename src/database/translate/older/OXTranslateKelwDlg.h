// File > Translate > From Other Kelvane Products: adds an older address file to the open database.
#pragma once

#include "database/translate/older/AddressTranslation.h"
#include "ui/OXThermoDialogBase.h"

class OXTranslateKelwDlg : public OXThermoDialogBase {
    Q_OBJECT

public:
    OXTranslateKelwDlg(QWidget* parent, OXDatabase& database);

    /// Asks for the file and its key fields. Returns whether the translation is ready to run.
    bool TranslateOlderProductDatabase();
    void Run();

private:
    bool ChooseOlderDatabaseFile();
    Result AskKeyField(const QString& name);

    OXDatabase& m_database;
    QString m_path;
    QByteArray m_content;
    int m_edition = 0;
    KeyFieldPlaces m_places;
};
