/*
 * Wraps the short calls for telling and asking into an ErrorReport and sends each through
 * ShowMessage to the shared KVErrorMgr, whose Answer comes back the same way. The calls that take
 * a Result build the text from its description and number.
 */
#include "os/Messages.h"

#include "os/KVErrorMgr.h"

Answer ShowMessage(const ErrorReport& report)
{
    return KVErrorMgr::Instance().ShowError(report);
}

void ShowInformation(const QString& text, const QString& caption)
{
    ShowMessage({text, caption, MessageKind::Information});
}

void ShowWarning(const QString& text, const QString& caption)
{
    ShowMessage({text, caption, MessageKind::Warning});
}

bool AskYesNo(const QString& text, const QString& caption)
{
    // Any answer but Yes counts as no, also the Cancel that comes back when no presenter is set.
    return ShowMessage({text, caption, MessageKind::Question, MessageButtons::YesNo}) == Answer::Yes;
}

bool AskOkCancel(const QString& text, const QString& caption)
{
    return ShowMessage({text, caption, MessageKind::Question, MessageButtons::OkCancel}) == Answer::Ok;
}

Answer AskYesNoCancel(const QString& text, const QString& caption)
{
    return ShowMessage({text, caption, MessageKind::Question, MessageButtons::YesNoCancel});
}

void ReportError(Result result, const QString& whatFailed)
{
    if (result == Result::Ok || result == Result::Cancelled)
        return;
    const QString reason = QString("%1 (Error %2)").arg(DescribeResult(result)).arg(static_cast<int>(result));
    const QString text = whatFailed.isEmpty() ? reason : whatFailed + "\n\n" + reason;
    ShowMessage({text, text::ProductName, MessageKind::Error});
}

bool Succeeded(Result result, const QString& whatFailed)
{
    // A cancelled operation shows no message here but still returns false.
    ReportError(result, whatFailed);
    return result == Result::Ok;
}
