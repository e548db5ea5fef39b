// The dialogs that rename the phone numbers and e-mail addresses of an address entry, one or all at once.
#pragma once

#include <QStringList>

#include <optional>

class QWidget;

/// All give nothing when the user cancels.
std::optional<QString> AskPhoneLabel(const QString& label, QWidget* parent);
std::optional<QString> AskEmailDescription(const QString& description, QWidget* parent);
std::optional<QStringList> AskPhoneDescriptions(const QStringList& descriptions, QWidget* parent);
std::optional<QStringList> AskEmailDescriptions(const QStringList& descriptions, QWidget* parent);
