// Shows a long list of labelled fields through a few rows of a dialog and a scroll bar.
#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollBar;

/// The dialog makes the rows and the scroll bar and lays them out. The scroller belongs to the scroll bar.
class KVFieldScroller : public QObject {
public:
    struct FieldRow {
        QLabel* label;
        QLineEdit* edit;
    };

    KVFieldScroller(std::vector<FieldRow> rows, QScrollBar* scrollBar);

    /// Appends a field, and shows it if its row is in sight.
    void AddField(int fieldId, const QString& label, const QString& value);
    /// With what the user has typed. Nothing when there is no such field.
    std::optional<QString> GetItemValue(int fieldId) const;

private:
    struct KVFieldScrollerItem {
        int fieldId;
        QString label;
        QString value;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    KVFieldScrollerItem* ItemInRow(std::size_t row);
    void ShowItems();

    std::vector<FieldRow> m_rows;
    QScrollBar* m_scrollBar;
    std::vector<KVFieldScrollerItem> m_items;
};
