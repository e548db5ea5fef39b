// The temporary folder that a random run lives in, and the environment that keeps the program inside it.
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

/// Everything the program writes goes below one temporary folder: its home, settings and databases, the files that it
/// exports, prints and backs up, and the current directory. No program can be started, since the search path is an
/// empty folder; the serial ports name files that do not exist; the session bus cannot be reached; and addresses that
/// would open a browser, a mail or a call stop here. Make it before the application object.
class Sandbox : public QObject {
    Q_OBJECT

public:
    Sandbox();
    ~Sandbox() override;

    bool IsValid() const { return m_root.isValid(); }
    QString Root() const;
    /// The program's home: settings, and the databases in files/.
    QString Home() const;
    /// Where file dialogs save what the program writes.
    QString Output() const;

    /// A file below the folder, for a dialog that opens one; empty when there is none.
    QStringList Files() const;

    /// What has appeared beside the folder, in the temporary folder that holds it and nothing else: the program wrote
    /// where it should not have.
    QStringList Strays() const;

    /// Keeps the folder after the run, for a look at what went wrong.
    void Keep() { m_root.setAutoRemove(false); }

    /// Addresses that would go to the desktop's programs stop here from now on. Needs the application object.
    void TakeAddresses();

    /// How many addresses the program asked the desktop to open.
    int OpenedAddresses() const { return m_openedAddresses; }

public slots:
    void Open(const QUrl& address);

private:
    void ConfineEnvironment() const;
    void WriteProfile() const;

    /// Holds the root alone.
    QTemporaryDir m_root;
    int m_openedAddresses = 0;
    bool m_tookAddresses = false;
};
