/*
 * Writes the SQL that makes the indexes of the entries table, and brings those of an existing file
 * into line. One array of indexes and CreateIndexSql feed both: QuerySchema joins the statements
 * into a script, while the checks compare the text that the file keeps with the text made here. A
 * change to an index's columns or condition therefore makes AddCoveringIndexes rebuild it.
 */
#include "engine/query/QuerySchema.h"

#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"

#include <QStringList>

namespace {

constexpr CoveringIndex CoveringIndexes[] = {
    DateIndex,    ModificationIndex, SeriesSpanIndex,   LongSeriesIndex,   CarriedSeriesIndex, AnnouncingSeriesIndex,
    PendingIndex, AnnouncedIndex,    TypeIndex,         FolderIndex,       NameIndex,          CompanyIndex,
    WorkZipIndex, FollowUpIndex,     NotePositionIndex, TaskPriorityIndex, OutOfOrderKeyIndex};

// Even a change of spacing here makes the indexes in existing files count as lacking.
QString CreateIndexSql(const CoveringIndex& index)
{
    QString sql = QString("CREATE INDEX %1 ON entries (%2)").arg(index.name, index.columns);
    if (*index.condition)
        sql += QString(" WHERE %1").arg(index.condition);
    return sql + ';';
}

// Drops by name first, since an index with other columns may hold the name.
void ReplaceIndex(SqlConnection& sql, const CoveringIndex& index)
{
    const std::string drop = std::string("DROP INDEX IF EXISTS ") + index.name;
    Transaction transaction(sql);
    transaction.Execute(drop);
    transaction.Execute(CreateIndexSql(index).toStdString());
    static_cast<void>(transaction.Commit());
}

} // namespace

const char* QuerySchema()
{
    const QString script = R"sql(
%3
CREATE INDEX entries_by_notice ON entries (%2) WHERE %1;

-- The text index holds the entries up to this id; 0 while there is none.
CREATE TABLE text_index_state (last_entry INTEGER NOT NULL);
INSERT INTO text_index_state VALUES (0);
)sql";
    // Built once and kept, since the caller gets a pointer into it.
    static const QByteArray text = [&] {
        QStringList indexes;
        for (const CoveringIndex& index : CoveringIndexes)
            indexes += CreateIndexSql(index);
        // One call fills all three places, so a percent sign within an inserted text is not taken
        // for a place.
        return script.arg(HasNotice, NoticeDays, indexes.join('\n')).toUtf8();
    }();
    return text.constData();
}

bool HasCoveringIndex(SqlConnection& sql, const CoveringIndex& index)
{
    // The file keeps the statement that made the index, without its closing semicolon.
    const QString made = CreateIndexSql(index).chopped(1);
    const auto found =
        sql.QueryNumber("SELECT count(*) FROM sqlite_schema WHERE name = ? AND sql = ?", QString(index.name), made);
    return found.value_or(0) > 0;
}

std::vector<std::string_view> PresentCoveringIndexes(SqlConnection& sql)
{
    std::vector<std::string_view> present;
    SqlStatement made = sql.Query("SELECT name, sql FROM sqlite_schema WHERE type = 'index'");
    while (made.Next()) {
        const QString name = made.Text(0);
        const QString text = made.Text(1);
        for (const CoveringIndex& index : CoveringIndexes) {
            // The view is of the constant name, not of the text read from the row, which does not
            // outlive the pass.
            if (name == index.name && text == CreateIndexSql(index).chopped(1))
                present.push_back(index.name);
        }
    }
    return present;
}

void AddCoveringIndexes(SqlConnection& sql)
{
    // The index of the keys out of order held them under another name, and missed those after a zero character.
    if (sql.QueryNumber("SELECT count(*) FROM sqlite_schema WHERE name = 'entries_with_wide_keys'").value_or(0) > 0) {
        Transaction transaction(sql);
        transaction.Execute("DROP INDEX entries_with_wide_keys");
        static_cast<void>(transaction.Commit());
    }
    for (const CoveringIndex& index : CoveringIndexes) {
        // An index that matches is left alone, so a file that is up to date has nothing rebuilt.
        // Each of the others gets a transaction of its own.
        if (!HasCoveringIndex(sql, index))
            ReplaceIndex(sql, index);
    }
}
