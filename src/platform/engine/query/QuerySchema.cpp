#include "engine/query/QuerySchema.h"

#include "engine/sql/SqlConnection.h"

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

void AddModificationIndex(SqlConnection& sql)
{
    static const QByteArray text = ModificationIndexSql("CREATE INDEX IF NOT EXISTS").toUtf8();
    static_cast<void>(sql.ExecuteScript(text.constData()));
}
