// Telling and asking the user, from any layer. The error manager decides how a message appears.
#pragma once

#include "os/Product.h"
#include "os/Result.h"

enum class MessageKind { Information, Question, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

/// One message box. Its text is always shown as plain text.
struct ErrorReport {
    QString text;
    QString caption = text::ProductTitle;
    MessageKind kind = MessageKind::Warning;
    MessageButtons buttons = MessageButtons::Ok;
    /// The button that Enter presses, when it is not the first.
    std::optional<Answer> defaultAnswer;
};

Answer ShowMessage(const ErrorReport& report);
void ShowInformation(const QString& text, const QString& caption = text::ProductTitle);
void ShowWarning(const QString& text, const QString& caption = text::ProductTitle);
[[nodiscard]] bool AskYesNo(const QString& text, const QString& caption = text::ProductTitle);
[[nodiscard]] bool AskOkCancel(const QString& text, const QString& caption = text::ProductTitle);
[[nodiscard]] Answer AskYesNoCancel(const QString& text, const QString& caption = text::ProductTitle);

/// Explains a failure, after the sentence `whatFailed` if there is one. Says nothing for Ok and Cancelled.
void ReportError(Result result, const QString& whatFailed = {});

/// Reports a failure as ReportError does, and returns whether the result was Ok.
bool Succeeded(Result result, const QString& whatFailed = {});
