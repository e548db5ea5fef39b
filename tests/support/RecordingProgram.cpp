/*
 * Writes a shell script into the test's home and puts its directory first in PATH, so that the
 * program under test starts the script by name. The script leaves its arguments in a file beside
 * itself, which TakeArguments waits for and removes. Each object restores the PATH it found, so
 * several must be destroyed in reverse order.
 */
#include "support/RecordingProgram.h"

#include "os/Files.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

RecordingProgram::RecordingProgram(const QString& name, const QByteArray& output, int exitCode)
    : m_path(TestPath("programs/" + name))
    , m_searchPath(qgetenv("PATH"))
{
    // The arguments are written to a second file and then renamed, so that TakeArguments cannot
    // read half a list. Each ends in a null character, which keeps blanks and line breaks inside
    // an argument intact. `output` stands between single quotes and must not contain one.
    const QByteArray script = "#!/bin/sh\n"
                              "case $0 in *sendmail) cat > \"$0.input\";; esac\n"
                              "for word; do printf '%s\\0' \"$word\"; done > \"$0.new\"\n"
                              "mv \"$0.new\" \"$0.arguments\"\n"
                              "echo '" +
                              output + "'\n" + "exit " + QByteArray::number(exitCode) + "\n";
    QDir().mkpath(TestPath("programs"));
    EXPECT_OK(WriteFile(m_path, script));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", TestPath("programs").toLocal8Bit() + ':' + m_searchPath);
}

RecordingProgram::~RecordingProgram()
{
    qputenv("PATH", m_searchPath);
}

QStringList RecordingProgram::TakeArguments()
{
    constexpr int TimeoutMs = 30000;
    const QString record = m_path + ".arguments";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, TimeoutMs)) << "Not called";
    // The arguments "a" and "b" are stored as a\0b\0 and split into "a", "b" and an empty piece,
    // which is dropped. A call without arguments leaves an empty file and gives an empty list.
    QStringList arguments = QString::fromUtf8(QByteArrayView(ReadFile(record).ValueOr({}))).split(QChar::Null);
    arguments.removeLast();
    // Without this, the next TakeArguments would return the same call again and not wait for a new
    // one.
    QFile::remove(record);
    return arguments;
}

QByteArray RecordingProgram::Input() const
{
    return ReadFile(m_path + ".input").ValueOr({});
}
