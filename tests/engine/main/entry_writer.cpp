// Another program on the same database: entry_writer PATH NAME COUNTER_ID ROUNDS.
// Each round adds the note "NAME:round" and raises the number in the counter note, then prints the round.
// With 0 rounds it locks the counter, prints a line and waits to be killed.
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/sql/Transaction.h"
#include "support/RecordingListener.h"

#include <QThread>

#include <iostream>
#include <unistd.h>

namespace {

Result WriteRound(OXDatabase& database, const QString& title, EntryId counterId)
{
    OXEntry counter(database);
    Result locked = Result::EntryInUse;
    while ((locked = counter.ReadById(counterId, ReadMode::ForChange)) == Result::EntryInUse)
        QThread::msleep(1);
    KV_TRY(locked);

    OXEntry note(database);
    note.InitNew(EntryType::Note);
    note.Record().title = title;
    note.Record().text = title.repeated(2000); // Several pages, so that a torn write would show.
    counter.Record().text = QString::number(counter.Record().text.toInt() + 1);

    Transaction transaction(database.Sql());
    KV_TRY(note.Write());
    KV_TRY(counter.Write(WriteMode::KeepLock));
    return transaction.Commit();
}

Result Run(const QString& path, const QString& name, EntryId counterId, int rounds)
{
    RecordingListener listener;
    OXDatabase database(listener);
    KV_TRY(database.Open(path, "Supervisor"));
    if (rounds == 0) {
        OXEntry counter(database);
        KV_TRY(counter.ReadById(counterId, ReadMode::ForChange));
        std::cout << "locked" << std::endl;
        pause();
    }
    for (int round = 0; round < rounds; ++round) {
        KV_TRY(WriteRound(database, name + ":" + QString::number(round), counterId));
        std::cout << round << std::endl;
        // This write takes no entry lock, so it meets the other programs at the file itself.
        OXEntry task(database);
        task.InitNew(EntryType::Task);
        KV_TRY(task.Write());
    }
    return Result::Ok;
}

} // namespace

int main(int argc, char** argv)
{
    const Result result =
        argc == 5 ? Run(argv[1], argv[2], std::atoi(argv[3]), std::atoi(argv[4])) : Result::InvalidArgument;
    if (result != Result::Ok)
        std::cerr << qPrintable(DescribeResult(result)) << std::endl;
    return result == Result::Ok ? 0 : 1;
}
