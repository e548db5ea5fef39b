// The two windows of a conversion from Tenzari.
#pragma once

#include "os/Result.h"
#include "ui/OXThermoDialogBase.h"

class OXDatabase;
class QButtonGroup;

enum class ConvertibleDatabase { TenzariVersion2 = 0, KelvaneAddressBook = 1, TenzariVersion1 = 2 };

class OXTranslateDBTypeDlg : public OXDialog {
    Q_OBJECT

public:
    explicit OXTranslateDBTypeDlg(QWidget* parent);

    ConvertibleDatabase Choice() const;

private:
    QButtonGroup* m_choices;
};

class OXTranslateDlg : public OXThermoDialogBase {
    Q_OBJECT

public:
    explicit OXTranslateDlg(QWidget* parent);

    /// `path` has no extension.
    Result Run(OXDatabase& database, const QString& path);
};
