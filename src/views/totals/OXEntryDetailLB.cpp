/*
 * Shows totalled entries in a two-column table that reads an entry's text from the database only
 * when the view asks for it. The model holds the entries by value and belongs to the view, while
 * the view sets the row height, the column widths and the dividing line. FormatTotalledAmount is
 * shared with the dialog, so that rows and total are written alike.
 */
#include "views/totals/OXEntryDetailLB.h"

#include "engine/format/Formatting.h"
#include "viewkit/render/Fonts.h"
#include "viewkit/render/OXOutputEntry.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

enum ListColumn { TextColumn, AmountColumn, ColumnCount };

constexpr int MaxLineLength = 99;
constexpr int RowPadding = 4;
constexpr int WidthInCharacters = 100;
constexpr int HeightInRows = 14;
constexpr qreal TextShareOfWidth = 0.75;

/// Empty when the entry can no longer be read.
QString DescribeEntry(OXDatabase& database, const OXKey& key)
{
    OXOutputEntry entry(database);
    if (entry.Load(key) != Result::Ok)
        return {};
    const EntryRecord& record = entry.Record();
    // An occurrence takes its date from the key, since the record's own date is not that of the
    // occurrence; so does an entry whose record has no date.
    const bool hasOwnDate = !key.occurrence && record.entryDate.HasDate();

    QStringList parts{FormatDate(hasOwnDate ? record.entryDate : key.date)};
    if (record.type == EntryType::PhoneCall)
        parts << record.call.name << record.call.phone.GetPart(PhonePart::Number);
    else
        parts << entry.BuildLineText();
    // A null string equals an empty one, so empty parts go too and leave no stray dash between the
    // others.
    parts.removeAll(QString());
    return parts.join(" - ").left(MaxLineLength);
}

class DetailModel : public QAbstractTableModel {
public:
    DetailModel(OXDatabase& database, std::vector<TotalledEntry> entries, QObject* parent)
        : QAbstractTableModel(parent)
        , m_database(database)
        , m_entries(std::move(entries))
    {
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(m_entries.size()); }
    int columnCount(const QModelIndex&) const override { return ColumnCount; }

    // The display text is built anew on each request and not cached, so a repaint may read the
    // database again.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const TotalledEntry& entry = m_entries.at(index.row());
        const bool isAmount = index.column() == AmountColumn;
        if (role == Qt::DisplayRole)
            return isAmount ? FormatTotalledAmount(entry.key.type, entry.amount) : DescribeEntry(m_database, entry.key);
        if (role == Qt::TextAlignmentRole && isAmount)
            return (Qt::AlignRight | Qt::AlignVCenter).toInt();
        return {};
    }

private:
    // Held by reference, so the database must outlive the model.
    OXDatabase& m_database;
    std::vector<TotalledEntry> m_entries;
};

/// The selected line shows which line is current; a frame round one of its cells would cut the line in two.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills in the state, so the focus flag can be cleared only after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

OXEntryDetailLB::OXEntryDetailLB(OXDatabase& database, std::vector<TotalledEntry> entries)
{
    setModel(new DetailModel(database, std::move(entries), this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setItemDelegate(new LineDelegate(this));
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // One fixed height for all rows, taken from the font, means that no entry has to be read to
    // measure its line.
    verticalHeader()->setDefaultSectionSize(TextLineHeight(font()) + RowPadding);
}

QSize OXEntryDetailLB::sizeHint() const
{
    // The height is that of 14 rows plus the frame at top and bottom.
    return {WidthInCharacters * fontMetrics().averageCharWidth(),
            HeightInRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

void OXEntryDetailLB::resizeEvent(QResizeEvent* event)
{
    // In a viewport 400 wide the text column gets 300, and the stretched last section takes up the
    // other 100.
    setColumnWidth(TextColumn, qRound(viewport()->width() * TextShareOfWidth));
    QTableView::resizeEvent(event);
}

/// The texts and the amounts are parted by a line from top to bottom, below the last entry too.
void OXEntryDetailLB::paintEvent(QPaintEvent* event)
{
    // The base class paints first; otherwise the cells could cover the line.
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Mid));
    const int divider = columnViewportPosition(AmountColumn);
    painter.drawLine(divider, 0, divider, viewport()->height());
}

QString FormatTotalledAmount(EntryType type, qint64 amount)
{
    return type == EntryType::Expense ? FormatMoney(amount) : FormatDuration(amount);
}
