#include "screenshots/PictureTaker.h"

#include "shell/CommandTable.h"
#include "shell/Shell.h"
#include "shell/splash/OXSplash.h"
#include "ui/OXThermoDialogBase.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {

/// Long enough for the window manager to frame a new window and for the program to paint it.
constexpr int DrawingMilliseconds = 350;
/// A window that has not come by then will not come.
constexpr int WindowTimeoutMilliseconds = 8000;
/// How often a window whose frame Qt does not know is waited for.
constexpr int FramingRetries = 2;
/// A picture narrower or lower than this shows nothing of the window.
constexpr int SmallestPicture = 16;

void Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool OnRealScreen()
{
    return QGuiApplication::platformName() == "xcb";
}

QRect ClientPart(const QWidget& window)
{
    return {window.mapToGlobal(QPoint()), window.size()};
}

bool HasFrame(const QWidget& window)
{
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

/// Whether Qt knows the frame that the window manager put around the window.
bool IsFramed(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return frame.contains(ClientPart(window)) && frame != ClientPart(window);
}

/// The part of the screen that the window takes with its frame. Qt may not yet know the frame of a window that the
/// window manager has framed, after it came or changed its size: every frame of the window manager is the same, so
/// the last one that Qt knew stands in for it.
QRect ShownPart(const QWidget& window, QMargins& knownFrame)
{
    const QRect client = ClientPart(window);
    if (!HasFrame(window))
        return client.intersected(window.screen()->geometry());
    for (int retry = 0; retry < FramingRetries && !IsFramed(window); ++retry)
        Wait(DrawingMilliseconds);
    QRect taken = client + knownFrame;
    if (IsFramed(window)) {
        taken = window.frameGeometry();
        knownFrame = {client.left() - taken.left(), client.top() - taken.top(), taken.right() - client.right(),
                      taken.bottom() - client.bottom()};
    }
    return taken.intersected(window.screen()->geometry());
}

} // namespace

QString PictureName(QString text)
{
    text = text.section('\t', 0, 0).remove('&').toLower();
    text.replace(QRegularExpression("[^a-z0-9]+"), "-");
    return text.remove(QRegularExpression("^-+|-+$"));
}

PictureTaker::PictureTaker(const QString& directory)
    : m_directory(directory)
{
    QDir().mkpath(directory);
    qApp->installEventFilter(this);
}

PictureTaker::~PictureTaker()
{
    qApp->removeEventFilter(this);
}

void PictureTaker::Expect(const QString& name, Step step)
{
    m_expected.push_back({name, std::move(step)});
}

void PictureTaker::Run(Command command)
{
    if (!Commands().Action(command)->isEnabled()) {
        Report("The command is disabled: " + PictureName(Commands().Action(command)->text()));
        if (!m_expected.empty())
            m_expected.pop_back();
        return;
    }
    Open([command] { Commands().Run(command); });
}

void PictureTaker::Open(const std::function<void()>& action)
{
    // The windows of the steps that run around this one stay open until it is done.
    const qsizetype outerWindows = m_handling.size();
    action();
    // A modal window has come and gone inside the action; one without a loop of its own is handled now.
    WaitForExpected();
    while (m_handling.size() > outerWindows)
        Wait(DrawingMilliseconds);
    Settle();
}

void PictureTaker::WaitForExpected()
{
    const QDeadlineTimer deadline(WindowTimeoutMilliseconds);
    while (!m_expected.empty() && !deadline.hasExpired())
        Wait(DrawingMilliseconds / 4);
    // What did not come must not take the name of the next window.
    for (const Expectation& missing : m_expected)
        Report("No window came for " + missing.name);
    m_expected.clear();
}

bool PictureTaker::IsCandidate(const QWidget& window)
{
    if (!window.isWindow() || &window == MainWindow() || qobject_cast<const QMenu*>(&window))
        return false;
    // Progress is too quick to picture; the splash is pictured with the dialog that stands on it.
    if (qobject_cast<const OXThermoDialogBase*>(&window) || qobject_cast<const OXSplash*>(&window))
        return false;
    switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Drawer:
        return false;
    default:
        return true;
    }
}

bool PictureTaker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (!IsCandidate(window) || m_handling.contains(&window))
        return false;

    Expectation expectation;
    if (!m_expected.empty()) {
        expectation = std::move(m_expected.front());
        m_expected.pop_front();
    } else if (qobject_cast<QDialog*>(&window)) {
        // It is pictured as well, under its title, and closed so that it waits for nobody.
        expectation.name = "dialog-" + PictureName(window.windowTitle());
        Report("A dialog came that was not asked for: " + expectation.name);
    } else {
        return false;
    }
    m_handling.append(&window);
    QTimer::singleShot(0, this, [this, guarded = QPointer(&window), expectation] { Handle(guarded, expectation); });
    return false;
}

void PictureTaker::Handle(QPointer<QWidget> window, Expectation expectation)
{
    Wait(DrawingMilliseconds);
    if (window) {
        Save(*window, expectation.name);
        if (expectation.step)
            expectation.step(*window);
    } else {
        Report("The window closed before its picture: " + expectation.name);
    }
    if (window && window->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->reject();
        else
            window->close();
    }
    m_handling.removeAll(window);
    m_handling.removeAll(nullptr);
}

void PictureTaker::Save(QWidget& window, const QString& name)
{
    Settle();
    if (!OnRealScreen()) {
        SavePixmap(window.grab(), name);
        return;
    }
    const QRect shown = ShownPart(window, m_knownFrame);
    if (shown.width() < SmallestPicture || shown.height() < SmallestPicture) {
        Report("The window is not on the screen for its picture: " + name);
        return;
    }
    SavePixmap(window.screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()), name);
}

void PictureTaker::SaveScreen(const QString& name)
{
    Settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    SavePixmap(screen->grabWindow(0), name);
}

void PictureTaker::SavePixmap(const QPixmap& picture, const QString& name)
{
    const QString path = m_directory + '/' + name + ".png";
    if (QFile::exists(path))
        Report("Two pictures are called " + name);
    if (picture.isNull() || !picture.save(path))
        Report("Could not save " + path);
}

void PictureTaker::Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Wait(DrawingMilliseconds);
}

void PictureTaker::Report(const QString& problem)
{
    m_problems.append(problem);
    QTextStream(stderr) << problem << Qt::endl;
}
