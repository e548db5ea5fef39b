// The one-line dialogs that rename a phone number or an e-mail address of an address entry.
#pragma once

#include <QString>

#include <optional>

class QWidget;

/// Both give nothing when the user cancels.
std::optional<QString> AskPhoneLabel(const QString& label, QWidget* parent);
std::optional<QString> AskEmailDescription(const QString& description, QWidget* parent);
