// A small INI file that people and other programs may edit by hand.
#pragma once

#include "os/Result.h"

/// Section and key names are compared without regard to case. Writing keeps every other line as it is.
class ProfileFile {
public:
    explicit ProfileFile(QString path);

    /// profile.ini: what belongs to this machine and country, such as currency, mail server and serial devices.
    static ProfileFile System();
    /// kelvane.ini: what the organizer tells other programs about itself.
    static ProfileFile Private();

    const QString& Path() const { return m_path; }

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInt(const QString& section, const QString& key, int fallback) const;
    Result WriteString(const QString& section, const QString& key, const QString& value) const;

private:
    QString m_path;
};
