/*
 * Asks whether the settings of a view should become the default for its type, and has the view
 * save them when the dialog closes with consent. The search is left out unless the user ticks the
 * box, which starts unticked.
 */
#include "setup/OXSaveSettingsDlg.h"

#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "shell/View.h"
#include "ui/Controls.h"
#include "ui/Icons.h"
#include "viewkit/ribbon/CommandIcons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

OXSaveSettingsDlg::OXSaveSettingsDlg(QWidget* parent, View& view)
    : OXDialog(help::SaveSettings, parent, "Save Settings", QDialogButtonBox::Yes | QDialogButtonBox::No)
    , m_view(view)
    , m_includeSearch(CreateCheckBox("includeSearch", "&Include Search", false))
{
    const ViewType type = view.GetViewType();
    QLabel* icon = CreateIconLabel(CommandIconName(ViewOpenCommand(type)), LargeIconSize);
    QLabel* question = CreateLabel(QString("Save current settings as default for %1?").arg(ViewTypeName(type)));
    question->setObjectName("question");
    Body()->addLayout(Row({icon, Column({question, m_includeSearch})}));
}

bool OXSaveSettingsDlg::CanClose()
{
    // The section is named after the type and not the single view, so saving from a second view of
    // the same type goes to the same section.
    const QString section = ViewTypeName(m_view.GetViewType());
    return Succeeded(m_view.SaveViewSettings(section, m_includeSearch->isChecked()), text::SettingsNotSaved);
}
