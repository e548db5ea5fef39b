/*
 * Run reserves a working copy of three tables, shows the pages over them and lets Save write them
 * when the user accepts. The tables live in Run's scope and the dialog holds only a reference, so
 * they outlast the pages that refer to them. Preferences are not part of that copy: they are
 * shared, so a cancelled dialog has to reload them.
 */
#include "setup/dialer/OXDialerSettingDlg.h"

#include "engine/OXDatabase.h"
#include "engine/tables/DialCodeTable.h"
#include "engine/tables/NameTable.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "setup/dialer/DialCodesPage.h"
#include "setup/dialer/DialerPages.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

#include <QPushButton>
#include <QStackedWidget>

/// Only the supervisor reserves and writes the shared ones.
struct OXDialerSettingDlg::Tables {
    DialCodeTable ownCodes{CurrentDatabase(), DialCodeScope::User};
    DialCodeTable sharedCodes{CurrentDatabase(), DialCodeScope::Shared};
    OXCallStatus callStatuses{CurrentDatabase()};
    // Points at the members above, so a Tables must not be copied: the copy's pointers would still
    // lead to the original.
    std::array<KVGenericRecord*, 3> all{&ownCodes, &sharedCodes, &callStatuses};
};

void OXDialerSettingDlg::Run(QWidget* parent)
{
    Tables tables;
    // Stops at the first table that cannot be reserved, and then no dialog appears.
    if (!std::ranges::all_of(tables.all, [](KVGenericRecord* table) { return ReserveTableIfAllowed(*table); }))
        return;
    if (OXDialerSettingDlg(parent, tables).Execute()) {
        // The dialling options are not the database's, and the commands may depend on them.
        emit Shell::Instance().DatabaseChanged();
    } else {
        ReloadPreferences();
    }
}

OXDialerSettingDlg::OXDialerSettingDlg(QWidget* parent, Tables& tables)
    : PagedSetupDialog(help::ModemSetup, parent, "Setup Dialer")
    , m_tables(tables)
{
    DialCodeTable* sharedCodes = CurrentDatabase().IsNetwork() ? &tables.sharedCodes : nullptr;
    AddPage(CreateAreaCodePage(), "Local Area Code", "setup/area-code", help::LocalAreaCode);
    AddPage(CreateModemPage(), "Modem Settings", "setup/modem", help::ModemSetup);
    AddPage(new DialCodesPage(sharedCodes, tables.ownCodes), "Dial Codes", "entry/dial-code", help::DialCodeSetup);
    AddPage(CreateDdeDialingPage(), "DDE Dialing", "ribbon/dialer", help::DdeDialing);
    if (tables.callStatuses.MayChange())
        AddPage(CreateCallStatusPage(tables.callStatuses), "Call Status", "views/phone-log", help::None);

    // Null for a page without factory settings. The button's handler uses the result without a
    // test, so the button may be enabled only while such a page is current.
    const auto resettable = [this] { return dynamic_cast<ResettablePage*>(CurrentPage()); };
    QPushButton* factory = AddButton("factory", "&Factory Settings", [=] { resettable()->FactorySettings(); });
    // The pages were added before the connection below, so no signal arrives for the first one.
    // The button starts disabled to suit the area code page.
    factory->setEnabled(false);
    connect(PageArea(), &QStackedWidget::currentChanged, factory, [=] { factory->setEnabled(resettable()); });
}

Result OXDialerSettingDlg::Save()
{
    // The first failure ends Save, so the preferences are written only once the tables have gone
    // through.
    for (KVGenericRecord* table : m_tables.all)
        KV_TRY(StoreTableIfAllowed(*table));
    return Preferences().Save();
}
