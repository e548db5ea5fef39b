// Type-ahead across one list or several: typing moves the caret to the line that begins so.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

class QListWidget;

/// It watches the lists' keys by itself. The same letter again steps through the lines that begin with it.
class OXListBoxSpeller : public QObject {
public:
    OXListBoxSpeller(std::vector<QListWidget*> lists, QObject* parent);

private:
    struct Line {
        QListWidget* list;
        int row;

        bool operator==(const Line&) const = default;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Spell(QChar character, const Line& caret);
    bool BeginsWithPrefix(const Line& line) const;
    /// The lines that begin with the prefix, those of `first` before the others.
    std::vector<Line> Matches(QListWidget* first) const;

    std::vector<QListWidget*> m_lists;
    QString m_prefix;
    std::optional<Line> m_lastMatch;
};
