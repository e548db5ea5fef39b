#include "drivers/modem/ModemAnswer.h"

#include <QList>

namespace {

struct AnswerForms {
    ModemAnswer answer;
    QByteArray verbal;
    QByteArray numeric;
};

const AnswerForms Answers[] = {
    {ModemAnswer::Ok, "OK", "0"},
    {ModemAnswer::Error, "ERROR", "4"},
    {ModemAnswer::NoDialTone, "NO DIALTONE", "6"},
    {ModemAnswer::Busy, "BUSY", "7"},
};

constexpr char CommandEcho[] = "AT";

/// The lines whose carriage return has come, without the line feeds that some modems add.
QList<QByteArray> CompleteLines(const QByteArray& received)
{
    QByteArray text = received;
    text.replace('\n', "");
    QList<QByteArray> lines = text.split('\r');
    lines.removeLast(); // Still coming.
    return lines;
}

} // namespace

std::optional<ModemAnswer> FindModemAnswer(const QByteArray& received)
{
    QList<QByteArray> lines = CompleteLines(received);
    lines.removeIf([](const QByteArray& line) { return line.toUpper().startsWith(CommandEcho); });
    for (const AnswerForms& forms : Answers) {
        if (lines.contains(forms.verbal) || lines.contains(forms.numeric))
            return forms.answer;
    }
    return std::nullopt;
}
