// Asks for the beginning of the name, organization or zip code that the address book is to go to.
#pragma once

#include "ui/OXDialog.h"

#include <optional>

class KVComboBox;

enum class FindNameKind { Name, Organization, ZipCode };

/// It offers the last four texts of the kind, which it keeps for as long as the program runs.
class OXFindNameDlg : public OXDialog {
public:
    OXFindNameDlg(QWidget* parent, FindNameKind kind);

    QString Text() const;

private:
    bool CanClose() override;

    QStringList& m_history;
    KVComboBox* m_text;
};

/// Nothing when the user cancelled.
std::optional<QString> AskFindName(FindNameKind kind, QWidget* parent);
