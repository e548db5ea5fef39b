// A message for someone outside the organizer, and its form on the wire.
#pragma once

#include "os/Result.h"

#include <QStringList>

struct OutgoingMail {
    QStringList recipients;
    QString subject;
    QString text;
    /// The path of a file, or empty.
    QString attachment = {};
};

/// Whether the text can stand as one address in a header or an envelope, without reading as anything else.
bool IsPlainMailAddress(const QString& address);

/// The whole message with its headers. InvalidArgument when it has no recipient or an address is not plain.
Fallible<QByteArray> FormatMimeMessage(const OutgoingMail& mail, const QString& sender);

/// Opens the message in the desktop's mail program, where the user finishes and sends it.
Result ComposeInMailProgram(const OutgoingMail& mail);
