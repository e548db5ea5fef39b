// The organizer's own export files, as mail and other databases bring them: any file is imported whole or refused.
// The fuzzer's inputs are files without their checksum line, which is added, so that the contents are reached.
#include "engine/OXDatabase.h"
#include "engine/exchange/KVDBNativeExport.h"
#include "engine/exchange/KVImportEngine.h"
#include "os/Files.h"
#include "sample/SampleDatabase.h"
#include "sample/SilentListener.h"
#include "support/Fuzzer.h"

#include <QCryptographicHash>
#include <QSaveFile>

namespace {

class FuzzQuestions : public OXImportUIFunctor {
public:
    ReconcileAnswer Reconcile(const OXEntry&, const OXEntry&, const QStringList&) override
    {
        return ReconcileAnswer::Both;
    }
    UnknownUserChoice AskUnknownUser(const QString&, bool mayAdd) override
    {
        return mayAdd ? UnknownUserChoice::Add : UnknownUserChoice::AssignToCurrentUser;
    }
};

/// Appends the checksum line that a whole file ends with, taken as the reader takes it.
QByteArray WithChecksum(const QByteArray& input)
{
    const QByteArray body = input.trimmed();
    QCryptographicHash checksum(QCryptographicHash::Sha256);
    for (const QByteArray& line : QByteArray(body).replace("\r\n", "\n").split('\n'))
        checksum.addData(line);
    return body + "\nSHA-256 " + checksum.result().toHex();
}

QByteArray WithoutLastLine(const QByteArray& file)
{
    const QByteArray body = file.trimmed();
    return body.left(body.lastIndexOf('\n') + 1);
}

QByteArray ExportOf(DatabaseKind kind, int entryCount, ExportedNames names)
{
    const QString path = FuzzPath(QStringLiteral("seed-%1-%2").arg(int(kind)).arg(entryCount));
    SilentListener listener(SamplePassword);
    OXDatabase database(listener);
    if (CreateSampleDatabase(path, kind, entryCount) != Result::Ok || database.Open(path, "Supervisor") != Result::Ok)
        FuzzFailure("a seed database cannot be made");
    OXEntrySet all;
    for (const EntryId id : database.ChangesSince(0))
        all.Add(id);
    QSaveFile file(path + ".exp");
    if (!file.open(QIODevice::WriteOnly))
        FuzzFailure("a seed export cannot be opened");
    KVDBNativeExport writer(database, file);
    if (!writer.WriteEntries(all, names, NoFeedback()) || !file.commit())
        FuzzFailure("a seed export cannot be written");
    return WithoutLastLine(ReadFile(path + ".exp").ValueOr({}));
}

} // namespace

std::vector<QByteArray> Seeds()
{
    return {ExportOf(DatabaseKind::SingleUser, 3, ExportedNames::OfTheEntries),
            ExportOf(DatabaseKind::SingleUser, 20, ExportedNames::All),
            ExportOf(DatabaseKind::Network, 12, ExportedNames::OfTheEntries)};
}

void FuzzOne(const QByteArray& input)
{
    (void)ExportFileContent::Parse(input);

    OXDatabase& database = FuzzDatabase();
    const qint64 before = database.ChangeStamp();
    FuzzQuestions questions;
    KVImportEngine importer(database, questions);
    const Result result = importer.Import(WithChecksum(input), NoFeedback());
    (void)importer.Omissions();
    // The whole file is checked before the first entry is written.
    if ((result == Result::Damaged || result == Result::NewerVersion) && database.ChangeStamp() != before)
        FuzzFailure("a file that was refused changed the database");
}
