// Another program on a shared database that rewrites the note of an entry: rewriter PATH ENTRY TEXT.
// It ends with 0 when the note is stored, 2 when the entry is in use, and 1 for any other refusal.
#include "support/TestDatabase.h"

namespace {

constexpr int Stored = 0;
constexpr int Refused = 1;
constexpr int InUse = 2;

int Run(const QString& path, EntryId id, const QString& text)
{
    TestDatabase database(path, "Supervisor");
    OXEntry entry(database);
    const Result read = entry.ReadById(id, ReadMode::ForChange);
    if (read == Result::EntryInUse)
        return InUse;
    if (read != Result::Ok || !entry.IsLocked())
        return Refused;
    entry.KeepReferenceCopy();
    entry.Record().text = text;
    entry.MarkChanged(EntryChange::Text);
    return entry.Write() == Result::Ok ? Stored : Refused;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Refused;
    return Run(argv[1], static_cast<EntryId>(std::stoll(argv[2])), QString::fromLocal8Bit(argv[3]));
}
