// A set of daily tips, read from its file.
#pragma once

#include "os/Result.h"

#include <QImage>
#include <QStringList>

class KVPopupTips {
public:
    enum class Type { Text, Graphic };

    explicit KVPopupTips(const QString& path);

    QString FileName() const;
    /// A file without a description is not a set of tips.
    const std::optional<QString>& GetDescription() const { return m_description; }
    const QString& GetCourtesyOf() const { return m_courtesyOf; }
    Type GetType() const { return m_type; }

    /// Tips are numbered from 1, and begin again after the last.
    int WrapNumber(int number) const;
    Fallible<QString> GetText(int number) const;
    /// Drawings are rendered to fit `size`.
    Fallible<QImage> GetPicture(int number, QSize size) const;

private:
    Fallible<QString> GetTip(int number) const;

    QString m_path;
    std::optional<QString> m_description;
    QString m_courtesyOf;
    Type m_type = Type::Text;
    int m_numberOfTips = 0;
};

/// The paths of the tip files in `directory`.
QStringList PopupTipFiles(const QString& directory);
bool PopupTipsPresent(const QString& directory);
