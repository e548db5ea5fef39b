// A cursor on the user's settings store, or on another file of the same form. It needs no database.
#pragma once

#include "engine/settings/SettingsSection.h"
#include "os/Result.h"

#include <QVariant>

#include <functional>

/// Made on the stack for one use. It sees the file as it was when the cursor was made, and its own changes.
/// Those are pending until Commit or the destructor merges them into the file, so cursors may be nested freely.
/// Names are compared without regard to case.
class OXInitFile {
public:
    /// Opens the user's settings store.
    OXInitFile();
    explicit OXInitFile(QString path);
    ~OXInitFile();
    Q_DISABLE_COPY_MOVE(OXInitFile)

    static QString SettingsFileName();
    /// A name that no other section has.
    static QString NewSubsectionName(const QString& prefix = "Section");

    /// Why the file could not be read. The cursor then sees an empty file.
    Result Status() const { return m_status; }

    /// Moves to a top-level section. Where that is missing, it returns false and every read finds nothing.
    bool SelectSection(const QString& name);
    /// Moves to a top-level section, which is added if it is missing.
    void CreateSection(const QString& name);
    void DeleteSection(const QString& name);

    /// Moves into a sub-section of the current section. Where that is missing, it returns false and stays.
    bool SelectSubsection(const QString& name);
    /// Moves into a sub-section of the current section, which is added if it is missing.
    void CreateSubsection(const QString& name);
    void DeleteSubsection(const QString& name);
    void SelectParent();
    /// Before any section is selected, these are the top-level sections.
    QStringList SubsectionNames() const;

    /// A read gives nothing when the key is missing or does not hold a value of the type.
    std::optional<bool> ReadBool(const QString& key) const;
    std::optional<int> ReadShort(const QString& key) const;
    std::optional<qint64> ReadLong(const QString& key) const;
    std::optional<QString> ReadString(const QString& key) const;
    QStringList KeyNames() const;

    void WriteBool(const QString& key, bool value);
    void WriteShort(const QString& key, int value);
    void WriteLong(const QString& key, qint64 value);
    void WriteString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);

    /// The list of the current section.
    QStringList ListItems() const;
    void AppendListItem(const QString& item);
    /// The list of a sub-section, without moving there. It is empty when the sub-section is missing.
    QStringList ReadList(const QString& subsection) const;
    /// Replaces a sub-section by one that holds this list, without moving there.
    void WriteList(const QString& subsection, const QStringList& items);
    /// Writes texts and numbers as a list. Numbers read back with QString::toInt and QString::toDouble.
    void WriteRecord(const QString& subsection, const QVariantList& fields);

    /// Stores the pending changes, all or none.
    Result Commit();
    /// Drops the pending changes.
    void Abandon();

private:
    using Change = std::function<void(SettingsSection& root)>;

    void Apply(Change change);
    void ChangeCurrentSection(std::function<void(SettingsSection&)> change);
    const SettingsSection& CurrentSection() const;
    void Reload();

    QString m_path;
    Result m_status = Result::Ok;
    SettingsSection m_root;
    QStringList m_position;
    std::vector<Change> m_pending;
};

/// One string key of a top-level section of the user's settings store.
QString ReadSettingString(const QString& section, const QString& key, const QString& fallback = {});
Result WriteSettingString(const QString& section, const QString& key, const QString& value);
