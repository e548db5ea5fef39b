/*
 * Forwards each call of the engine to the frame, the alarms, the shell, the preferences or a
 * dialog, and keeps no state but the reference to the application. News is passed on without a
 * result, while questions return what the user or the program answers. Services that may be absent
 * are tested before use, and an absent one leads to an empty answer or to no action.
 */
#include "app/KVAPPListener.h"

#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "engine/OXEntry.h"
#include "os/Messages.h"
#include "os/SlowWork.h"
#include "ui/KVPreferences.h"
#include "ui/OXStatusBar.h"
#include "whocat/login/OXDbPasswordDialog.h"
#include "whocat/login/OXUserPasswordDialog.h"

KVAPPListener::KVAPPListener(OXApp& application)
    : m_application(application)
{
}

void KVAPPListener::NotifyFrame()
{
    // Marks the write as this program's own in the change feed, which MainTimer follows to find
    // what other programs wrote.
    Changes().NoteOwnWrite();
}

void KVAPPListener::NotifyUi(const QString& text)
{
    // The text is set before the signal goes out, so a directly connected slot already finds it in
    // the status bar.
    m_application.Frame().StatusBar().SetText(text);
    emit Shell::Instance().DatabaseChanged();
}

void KVAPPListener::SetUserName(const QString& name, const QString& workingAs)
{
    m_application.SetUserName(name, workingAs);
}

void KVAPPListener::NotifyNewMessage(bool waiting, EntryId)
{
    // The entry's id is dropped: the frame learns only whether a message is waiting.
    m_application.Frame().NotifyNewMessage(waiting);
}

void KVAPPListener::ReportDateTime(PackedDateTime alarmTime)
{
    m_application.Alarms().ReportDateTime(alarmTime);
}

Result KVAPPListener::AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser)
{
    // The login dialog handles events while its user types; it handles them while the password is checked too (a
    // tenth of a second by design), so that the window goes on painting. The main timer stays stopped meanwhile.
    const EventsDuringSlowWork painting;
    const bool accepted = kind == LoginKind::User ? OXUserPasswordDialog(nullptr, database, proposedUser).Execute()
                                                  : OXDbPasswordDialog(nullptr, database).Execute();
    // Every way of leaving the dialog without success becomes LoginRefused. OXApp shows no error
    // for that result, and its search through the recent databases stops there instead of asking
    // for the next login.
    return accepted ? Result::Ok : Result::LoginRefused;
}

bool KVAPPListener::ConfirmDeleteDatabase(const QString& name)
{
    const QString question = "Are you sure you want to delete database %1?\n\nAll of its entries will be lost.";
    // No is passed as the default answer, and anything but Yes keeps the database.
    return ShowMessage({question.arg(name), text::ProductTitle, MessageKind::Warning, MessageButtons::YesNo,
                        Answer::No}) == Answer::Yes;
}

std::optional<SeriesScope> KVAPPListener::AskRecurringScope(const OXEntry& entry, PackedDateTime day)
{
    // Without an editing service nobody can be asked, and the empty result says that no scope was
    // chosen.
    return EntryEditing::Provided() ? EntryEditing::Require().AskRecurringScope(entry, day) : std::nullopt;
}

std::optional<MessageResponse> KVAPPListener::ShowIncomingMessage(IncomingKind kind, EntryType type)
{
    // The question concerns a single entry. With none or several selected it is not put, and
    // `asked = false` tells the engine so; an empty result is different and is also what a missing
    // responder gives.
    if (Selection().Count() != 1)
        return MessageResponse{.asked = false};
    return MessageResponder::Provided() ? MessageResponder::Require().ShowIncomingMessage(kind, type) : std::nullopt;
}

QString KVAPPListener::GetLocalAreaCode() const
{
    return Preferences().GetLocalAreaCode();
}

Weekday KVAPPListener::GetFirstDayOfWeek() const
{
    return Preferences().GetFirstDayOfWeek();
}

std::optional<PackedDateTime> KVAPPListener::GetActiveViewDate() const
{
    // No view may be active, for instance before the startup views are opened, and then there is
    // no date to give.
    return ActiveView() ? std::optional(ActiveView()->ViewDate()) : std::nullopt;
}

bool KVAPPListener::IsExternalMailAvailable() const
{
    return MailProgram::Get() != nullptr;
}

void KVAPPListener::SendExternalMail(const ExternalMail& mail)
{
    // The program is looked up again here and not remembered from IsExternalMailAvailable. Without
    // one, nothing is sent and nothing is reported.
    if (MailProgram* program = MailProgram::Get())
        ReportError(program->SendSilently(mail.type, {mail.recipient}, mail.text), "The mail was not sent.");
}
