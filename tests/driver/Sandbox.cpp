#include "Sandbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>

#include <unistd.h>

namespace {

/// Serial ports that the program might open; each names a file that is never made.
constexpr int SerialPorts = 4;

/// Schemes that would hand an address to another program: a browser, a mail program, a telephone.
const QStringList DesktopSchemes = {"http", "https", "ftp", "mailto", "file", "tel", "callto", "sip", "fax"};

/// The root's name in the temporary folder that holds it; everything else there is a stray.
constexpr char RootName[] = "run";

void SetVariable(const char* name, const QString& value)
{
    qputenv(name, value.toLocal8Bit());
}

} // namespace

Sandbox::Sandbox()
    : m_root(QDir::tempPath() + "/kelvane-driver-XXXXXX")
{
    if (!IsValid())
        return;
    QDir(Root()).mkpath("home");
    QDir(Root()).mkpath("out");
    QDir(Root()).mkpath("no-programs");
    ConfineEnvironment();
    WriteProfile();
}

Sandbox::~Sandbox()
{
    if (m_tookAddresses) {
        for (const QString& scheme : DesktopSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
}

QString Sandbox::Root() const
{
    return m_root.path() + '/' + RootName;
}

QString Sandbox::Home() const
{
    return Root() + "/home";
}

QString Sandbox::Output() const
{
    return Root() + "/out";
}

QStringList Sandbox::Files() const
{
    QStringList files;
    QDirIterator found(Root(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    files.sort();
    return files;
}

QStringList Sandbox::Strays() const
{
    QStringList strays;
    for (const QString& name : QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name != RootName)
            strays << name;
    }
    return strays;
}

void Sandbox::Open(const QUrl&)
{
    ++m_openedAddresses;
}

void Sandbox::ConfineEnvironment() const
{
    SetVariable("KELVANE_HOME", Home());
    SetVariable("HOME", Home());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        SetVariable(name, Home() + "/xdg");
    SetVariable("XDG_RUNTIME_DIR", Root() + "/run");
    QDir(Root()).mkpath("run");
    QFile::setPermissions(Root() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetVariable("TMPDIR", Root() + "/out");
    SetVariable("PATH", Root() + "/no-programs");
    SetVariable("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Root() + "/no-bus");
    // Qt's own file dialog, whose fields can be filled in, rather than one of the desktop's.
    SetVariable("QT_QPA_PLATFORMTHEME", "");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        SetVariable("QT_QPA_PLATFORM", "offscreen");
    static_cast<void>(chdir(QFile::encodeName(Home()).constData()));
}

void Sandbox::WriteProfile() const
{
    QFile profile(Home() + "/profile.ini");
    if (!profile.open(QIODevice::WriteOnly))
        return;
    profile.write("[Serial Ports]\n");
    for (int port = 1; port <= SerialPorts; ++port)
        profile.write(QString("Com%1=%2/no-modem-%1\n").arg(port).arg(Root()).toLocal8Bit());
}

void Sandbox::TakeAddresses()
{
    for (const QString& scheme : DesktopSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    m_tookAddresses = true;
}
