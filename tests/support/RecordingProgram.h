// A program on the search path that only records how it was called.
#pragma once

#include <QStringList>

class RecordingProgram {
public:
    /// `output` is what it prints, and `exitCode` how it ends.
    explicit RecordingProgram(const QString& name, const QByteArray& output = {}, int exitCode = 0);
    ~RecordingProgram();

    QString Path() const { return m_path; }
    /// Waits for the next call, and gives its arguments.
    QStringList TakeArguments();
    /// What the last call of a program named sendmail was given on its standard input.
    QByteArray Input() const;

private:
    QString m_path;
    QByteArray m_searchPath;
};
