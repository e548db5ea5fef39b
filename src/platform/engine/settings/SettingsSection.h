// One section of a settings file in memory: its keys, its list and its sub-sections, each in the order written.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

/// Names are compared without regard to case. The whole file is a section without a name.
class SettingsSection {
public:
    /// Sub-sections are headed `[Section/Sub-section]`, and list items are lines without a key: `=item`. A heading
    /// of more levels than any that the program writes is skipped, with the lines below it.
    static SettingsSection Parse(const QString& text);
    QString ToText() const;

    /// `path` names one sub-section on each level.
    const SettingsSection* Find(const QStringList& path) const;
    SettingsSection& FindOrAdd(const QStringList& path);
    void Remove(const QStringList& path);
    QStringList SubsectionNames() const;

    std::optional<QString> Value(const QString& key) const;
    void SetValue(const QString& key, const QString& value);
    void RemoveKey(const QString& key);
    QStringList KeyNames() const;

    const QStringList& Items() const { return m_items; }
    void AppendItem(const QString& item) { m_items.append(item); }

private:
    struct Key {
        QString name;
        QString value;
    };

    void ParseAssignment(const QString& line);
    /// The sub-section of `parent` named `name`, for a section and for a const one.
    template <typename Section>
    static Section* ChildOf(Section& parent, const QString& name);
    void AppendTo(QString& text, const QString& heading) const;

    QString m_name;
    std::vector<Key> m_keys;
    QStringList m_items;
    std::vector<SettingsSection> m_children;
};
