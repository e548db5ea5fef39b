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
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

/// Long enough for the program to paint a window that has come.
constexpr int DrawingMilliseconds = 350;
/// A window that has not come by then will not come.
constexpr int WindowTimeoutMilliseconds = 8000;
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

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static constexpr char Name[] = "_NET_FRAME_EXTENTS";
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof Name - 1, Name), nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

/// The part of the screen that the window takes with the frame that the window manager put around it, as the X server
/// tells it: nothing until the manager has framed the window. Qt's own idea of the frame may lag behind, or be none
/// yet, on a busy machine; and the frames differ, since a window of a fixed size has no handle to be resized by.
std::optional<QRect> FramedPart(const QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle() || !window.windowHandle()->isExposed())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XReply<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, FrameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 4 * sizeof(quint32))
        return std::nullopt;
    const auto* frame = static_cast<const quint32*>(xcb_get_property_value(extents.get()));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const XReply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return std::nullopt;
    const QRect client(origin->dst_x, origin->dst_y, window.width(), window.height());
    const QMargins margins(static_cast<int>(frame[0]), static_cast<int>(frame[2]), static_cast<int>(frame[1]),
                           static_cast<int>(frame[3]));
    return (client + margins).intersected(window.screen()->geometry());
}

/// Waits until the window manager has framed the window and it is in sight, and the program has painted it there.
std::optional<QRect> ShownPart(const QWidget& window)
{
    const QDeadlineTimer deadline(WindowTimeoutMilliseconds);
    std::optional<QRect> shown = FramedPart(window);
    if (shown)
        return shown;
    while (!shown && !deadline.hasExpired()) {
        Wait(DrawingMilliseconds / 4);
        shown = FramedPart(window);
    }
    if (shown)
        Wait(DrawingMilliseconds);
    return shown;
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
    const std::optional<QRect> shown = ShownPart(window);
    if (!shown || shown->width() < SmallestPicture || shown->height() < SmallestPicture) {
        Report("The window is not on the screen for its picture: " + name);
        return;
    }
    SavePixmap(window.screen()->grabWindow(0, shown->x(), shown->y(), shown->width(), shown->height()), name);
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
