/*
 * Builds a dialog that asks for the kind of database and a progress window that runs the
 * conversion. The progress window passes itself to ConvertTenzariDatabase as the feedback, so the
 * steps of the conversion are reported to it.
 */
#include "database/translate/tenzari/TenzariDialogs.h"

#include "database/translate/tenzari/TenzariConversion.h"
#include "ui/Controls.h"
#include "ui/WaitCursor.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace help {
constexpr HelpContext DatabaseType{649};
}

OXTranslateDBTypeDlg::OXTranslateDBTypeDlg(QWidget* parent)
    : OXDialog(help::DatabaseType, parent, "Database Type")
    , m_choices(new QButtonGroup(this))
{
    const auto addChoice = [this](const QString& name, const QString& text, ConvertibleDatabase choice) {
        auto* button = Named<QRadioButton>(name, text);
        // The button's id is the number of the choice, which Choice turns back; the order on
        // screen differs from those numbers.
        m_choices->addButton(button, static_cast<int>(choice));
        Body()->addWidget(button);
        return button;
    };
    Body()->addWidget(CreateLabel("Choose type of database to convert"));
    addChoice("version2", "Tenzari Version 2", ConvertibleDatabase::TenzariVersion2)->setChecked(true);
    addChoice("version1", "Tenzari Version 1", ConvertibleDatabase::TenzariVersion1);
    addChoice("addressBook", "Kelvane Address Book", ConvertibleDatabase::KelvaneAddressBook);
}

ConvertibleDatabase OXTranslateDBTypeDlg::Choice() const
{
    // Without a checked button the id would be -1; the constructor checks one, and the group keeps
    // one checked.
    return static_cast<ConvertibleDatabase>(m_choices->checkedId());
}

OXTranslateDlg::OXTranslateDlg(QWidget* parent)
    : OXThermoDialogBase(parent, "Translating 1.x Database")
{
}

Result OXTranslateDlg::Run(OXDatabase& database, const QString& path)
{
    const WaitCursor wait;
    Begin(path);
    return ConvertTenzariDatabase(database, path, *this);
}
