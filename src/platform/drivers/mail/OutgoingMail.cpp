#include "drivers/mail/OutgoingMail.h"

#include "drivers/Programs.h"
#include "os/Clock.h"
#include "os/Files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {

constexpr int BytesPerBase64Line = 57;
constexpr int CharactersPerEncodedWord = 11;

QByteArray Base64Lines(const QByteArray& bytes)
{
    QByteArray lines;
    for (qsizetype offset = 0; offset < bytes.size(); offset += BytesPerBase64Line)
        lines += bytes.mid(offset, BytesPerBase64Line).toBase64() + "\r\n";
    return lines;
}

/// Line breaks become blanks, so that a subject cannot add a header.
QByteArray HeaderText(const QString& text)
{
    const QString line = text.simplified();
    if (std::ranges::all_of(line, [](QChar character) { return character >= ' ' && character <= '~'; }))
        return line.toLatin1();

    const QList<uint> characters = line.toUcs4();
    QByteArrayList words;
    for (qsizetype offset = 0; offset < characters.size(); offset += CharactersPerEncodedWord) {
        const QList<uint> part = characters.mid(offset, CharactersPerEncodedWord);
        const QString word = QString::fromStdU32String({part.begin(), part.end()});
        words << "=?UTF-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray EncodedPart(const QByteArray& headers, const QByteArray& content)
{
    return headers + "Content-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(content);
}

Fallible<QByteArray> FormatBody(const OutgoingMail& mail)
{
    const QByteArray text = mail.text.toUtf8().replace("\r\n", "\n").replace("\n", "\r\n");
    const QByteArray textPart = EncodedPart("Content-Type: text/plain; charset=UTF-8\r\n", text);
    if (mail.attachment.isEmpty())
        return textPart;

    const Fallible<QByteArray> file = ReadFile(mail.attachment);
    KV_TRY(file.Status());
    const QByteArray fileHeaders = "Content-Type: application/octet-stream\r\n"
                                   "Content-Disposition: attachment; filename*=UTF-8''" +
                                   QUrl::toPercentEncoding(QFileInfo(mail.attachment).fileName()) + "\r\n";
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body = "Content-Type: multipart/mixed; boundary=" + boundary + "\r\n\r\n";
    for (const QByteArray& part : {textPart, EncodedPart(fileHeaders, *file)})
        body += "--" + boundary + "\r\n" + part;
    return body + "--" + boundary + "--\r\n";
}

} // namespace

bool IsPlainMailAddress(const QString& address)
{
    static const QRegularExpression plain(R"(\A\w[^\x00-\x20\x7F<>(),;:"\\|/]*\z)");
    return plain.match(address).hasMatch();
}

Fallible<QByteArray> FormatMimeMessage(const OutgoingMail& mail, const QString& sender)
{
    if (mail.recipients.isEmpty() || !std::ranges::all_of(mail.recipients + QStringList(sender), IsPlainMailAddress))
        return Result::InvalidArgument;
    const Fallible<QByteArray> body = FormatBody(mail);
    KV_TRY(body.Status());

    const QByteArrayList headers{
        "Date: " + Clock::Now().toUTC().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + sender.toUtf8(),
        "To: " + mail.recipients.join(",\r\n ").toUtf8(),
        "Subject: " + HeaderText(mail.subject),
        "MIME-Version: 1.0",
    };
    return headers.join("\r\n") + "\r\n" + *body;
}

Result ComposeInMailProgram(const OutgoingMail& mail)
{
    QByteArrayList recipients;
    for (const QString& recipient : mail.recipients)
        recipients << QUrl::toPercentEncoding(recipient.simplified(), "@");

    QStringList command{"xdg-email", "--utf8"};
    const std::pair<const char*, QString> options[] = {
        {"--subject", mail.subject.simplified()}, {"--body", mail.text}, {"--attach", mail.attachment}};
    for (const auto& [option, value] : options) {
        if (!value.isEmpty())
            command << option << value;
    }
    return StartProgram(command << "mailto:" + recipients.join(','));
}
