/*
 * Lets the user choose how the program starts, and applies the choice to the preferences and to
 * the saved startup views. The button group carries the style from the constructor to Save,
 * because each button's id is its StartupStyle value. CanClose calls Save and reports its failure.
 */
#include "setup/OXStartUpDlg.h"

#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "shell/Services.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

OXStartUpDlg::OXStartUpDlg(QWidget* parent)
    : OXDialog(help::StartupScreen, parent, "Startup Screen")
    , m_styles(new QButtonGroup(this))
    , m_includeSearch(
          CreateCheckBox("includeSearch", "&Include Search When Saving", Preferences().GetIncludeSearchWhenSaving()))
    , m_startMinimized(CreateCheckBox("startMinimized", "Start &Minimized", Preferences().GetStartMinimized()))
{
    const auto choice = [this](const QString& name, const QString& text, StartupStyle style) {
        QRadioButton* button = CreateRadioButton(name, text, style == Preferences().GetStartupStyle());
        // The id has to be the enum's value, since Save casts checkedId straight back to a
        // StartupStyle.
        m_styles->addButton(button, static_cast<int>(style));
        return button;
    };
    QBoxLayout* styles = Column({choice("saveCurrent", "Save &Current Views", StartupStyle::SavedViews),
                                 choice("saveAtExit", "Save Views at &Exit", StartupStyle::SaveAtExit),
                                 choice("useScreen", "Use &Startup Screen", StartupStyle::StartupScreen)});
    Body()->addLayout(
        Column({Group("How should Kelvane Organizer look initially?", styles), m_includeSearch, m_startMinimized}));
}

bool OXStartUpDlg::CanClose()
{
    return Succeeded(Save(), text::SettingsNotSaved);
}

Result OXStartUpDlg::Save()
{
    const auto style = static_cast<StartupStyle>(m_styles->checkedId());
    KVPreferences& preferences = Preferences();
    // The preferences are set before the views are saved, so the new choice about the search is
    // already in place when SaveStartupViews runs.
    preferences.SetIncludeSearchWhenSaving(m_includeSearch->isChecked());
    preferences.SetStartMinimized(m_startMinimized->isChecked());
    preferences.SetStartupStyle(style);
    // SaveAtExit has no branch because nothing is saved or cleared at this moment. If saving the
    // views fails, KV_TRY returns before preferences.Save, although the preferences in memory have
    // already changed.
    if (style == StartupStyle::SavedViews)
        KV_TRY(ViewHost::Require().SaveStartupViews());
    else if (style == StartupStyle::StartupScreen)
        ViewHost::Require().ClearStartupViews();
    return preferences.Save();
}
