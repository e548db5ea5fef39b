#include "engine/query/QuerySchema.h"

#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"

#include <QString>

namespace {

QString ModificationIndexSql(const char* create)
{
    return QString("%1 %2 ON entries (%3);").arg(create, ModificationIndex, ModificationIndexColumns);
}

} // namespace

const char* QuerySchema()
{
    const QString script = R"sql(
CREATE INDEX entries_by_date ON entries (filing_date);
CREATE INDEX entries_pending ON entries (filing_date) WHERE %1;
CREATE INDEX entries_announced ON entries (filing_date) WHERE %2;
CREATE INDEX entries_by_notice ON entries (%3) WHERE %2;
%4

-- The text index holds the entries up to this id; 0 while there is none.
CREATE TABLE text_index_state (last_entry INTEGER NOT NULL);
INSERT INTO text_index_state VALUES (0);
)sql";
    static const QByteArray text =
        script.arg(IsPending, HasNotice, NoticeDays, ModificationIndexSql("CREATE INDEX")).toUtf8();
    return text.constData();
}

bool HasModificationIndex(SqlConnection& sql)
{
    // The file keeps the statement that made the index, without its closing semicolon.
    static const QString made = ModificationIndexSql("CREATE INDEX").chopped(1);
    const auto found = sql.QueryNumber("SELECT count(*) FROM sqlite_schema WHERE name = ? AND sql = ?",
                                       QString(ModificationIndex), made);
    return found.value_or(0) > 0;
}

void AddModificationIndex(SqlConnection& sql)
{
    if (HasModificationIndex(sql))
        return;
    static const std::string drop = std::string("DROP INDEX IF EXISTS ") + ModificationIndex;
    static const std::string create = ModificationIndexSql("CREATE INDEX").toStdString();
    Transaction transaction(sql);
    transaction.Execute(drop);
    transaction.Execute(create);
    static_cast<void>(transaction.Commit());
}
