// The pages of an address book or a phone book.
#pragma once

#include "report/page/ColumnFlow.h"

#include <QStringList>

#include <vector>

class ReportDocument;

struct LabelledValue {
    QString label;
    QString value;
};

struct BookEntry {
    /// What it is filed under; empty when the book is not in alphabetical order.
    QString letter;
    QString name;
    QStringList lines;
    /// Phone numbers and the like.
    std::vector<LabelledValue> values;
    QString note;
};

enum class BookKind {
    /// Each entry is a block of lines.
    Addresses,
    /// The values stand beside the name.
    Phones,
};

class BookPages {
public:
    /// Starts the first page.
    BookPages(ReportDocument& document, BookKind kind);
    Q_DISABLE_COPY_MOVE(BookPages)

    void Add(const BookEntry& entry);

private:
    /// One printed line.
    struct Row {
        QString text;
        bool isName = false;
        LabelledValue beside;
    };

    std::vector<Row> RowsOf(const BookEntry& entry) const;
    void AddValues(std::vector<Row>& rows, const std::vector<LabelledValue>& values) const;
    qreal InnerWidth() const;
    qreal ValueWidth() const;
    void PrintLetter(const QString& letter);
    void PrintRow(QRectF box, const Row& row);
    void CloseEntry(const QRectF& printed);

    ReportDocument& m_document;
    BookKind m_kind;
    ColumnFlow m_flow;
    qreal m_padding;
    QString m_letter;
};
