/*
 * Runs the Preferences dialog over a reserved user record and the shared preferences. The look of
 * the views is captured before any page exists and compared after a successful save, so that the
 * views are updated only when something they show has changed. Save writes the preferences,
 * reschedules alarm series if the week now starts on another day, and stores the user record last.
 */
#include "setup/preferences/OXPreferencesDlg.h"

#include "engine/OXDatabase.h"
#include "engine/alarms/KVAlarmFile.h"
#include "engine/whocat/UserRecord.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "setup/preferences/ButtonBarPage.h"
#include "setup/preferences/PreferencePages.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"
#include "ui/KVPreferences.h"

void OXPreferencesDlg::Run(QWidget* parent, OXMainRibbon& ribbon)
{
    UserRecord user(CurrentDatabase());
    if (!ReserveTableIfAllowed(user))
        return;
    OXPreferencesDlg dialog(parent, user, ribbon);
    if (!dialog.Execute()) {
        // The pages change the preferences as they store, so Cancel after a failed save has to take that back.
        ReloadPreferences();
        return;
    }
    // Emitted after every accepted dialog, changed or not; only the update of the views depends on
    // a difference.
    emit Shell::Instance().DatabaseChanged();
    if (dialog.CurrentLook() != dialog.m_lookBefore)
        UpdateAllViews();
}

// CurrentLook reads m_user, so m_user must be initialised before m_lookBefore.
OXPreferencesDlg::OXPreferencesDlg(QWidget* parent, UserRecord& user, OXMainRibbon& ribbon)
    : PagedSetupDialog(help::DatePreferences, parent, "Preferences")
    , m_user(user)
    , m_lookBefore(CurrentLook())
{
    AddPage(CreateDatePage(), "Date", "ribbon/calendar", help::DatePreferences);
    AddPage(CreateAlarmPage(), "Alarm Settings", "alarm-clock", help::AlarmSettings);
    AddPage(CreateBusinessHoursPage(), "Business Hours", "setup/business-hours", help::BusinessHours);
    AddPage(CreateMiscellaneousPage(user), "Miscellaneous", "setup/options", help::MiscellaneousPreferences);
    AddPage(CreateScreenFontsPage(), "Screen Fonts", "setup/fonts", help::ScreenFonts);
    AddPage(new ButtonBarPage(ribbon), "Button Bar", "setup/button-bar", help::ButtonBar);
    if (CurrentDatabase().IsNetwork())
        AddPage(CreateMessagesPage(user), "Messages", "views/messages", help::MessagePreferences);
}

OXPreferencesDlg::ViewLook OXPreferencesDlg::CurrentLook() const
{
    const KVPreferences& preferences = Preferences();
    QStringList fonts;
    // The order of the fonts is fixed, so exchanging two of them also counts as a new look. As
    // text they are a snapshot that later changes to the preferences do not touch.
    for (const QFont& font : {preferences.GetDailyWeeklyFont(), preferences.GetMonthlyFont(),
                              preferences.GetOtherViewsFont(), preferences.GetTextFieldFont()})
        fonts << font.toString();
    return {preferences.GetFirstDayOfWeek(), preferences.GetFirstWorkDay(), fonts, m_user.Options().displayOwnName};
}

Result OXPreferencesDlg::Save()
{
    // A failure here leaves the alarms and the user record alone. m_lookBefore keeps its old
    // value, so if a later step fails, a second attempt still sees the changed first day and
    // reschedules again.
    KV_TRY(Preferences().Save());
    // Bi-weekly series count their weeks from the first day of the week.
    if (Preferences().GetFirstDayOfWeek() != m_lookBefore.firstDay)
        KV_TRY(KVAlarmFile(CurrentDatabase()).RescheduleSeries());
    // By now the preferences are already written, so a failure here does not undo them.
    return StoreTableIfAllowed(m_user);
}
