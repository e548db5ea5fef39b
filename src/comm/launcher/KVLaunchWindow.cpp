/*
 * Shows the launcher as a row or column of program buttons with a trash button at the end, and
 * lets the user add, start, move and delete programs. The list of command lines in m_applications
 * is what counts: each change edits it, saves it and has LayOut build all program buttons anew. A
 * button's number is therefore its command line's index. The orientation is saved together with
 * the window's position, on a change and on closing.
 */
#include "comm/launcher/KVLaunchWindow.h"

#include "comm/launcher/KVAppButton.h"
#include "comm/launcher/LauncherDialogs.h"
#include "drivers/Programs.h"
#include "os/Messages.h"
#include "ui/Icons.h"
#include "ui/OXSmartButton.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int Gap = 3;
constexpr int TrashPressedMs = 500;
constexpr QPoint ScreenPosition(100, 100);
constexpr char NotSaved[] = "The launcher's settings could not be saved.";

QString FailureCaption(Result result, const QString& program)
{
    if (result != Result::FileNotFound)
        return "Error in WinExec";
    // Only a program given with a slash can lack its folder; a bare name is reported as a missing
    // file.
    const bool inMissingFolder = program.contains('/') && !QFileInfo(program).dir().exists();
    return inMissingFolder ? "Path not found" : "File not found";
}

} // namespace

KVLaunchWindow::KVLaunchWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool)
    , m_bar(new QHBoxLayout(this))
    , m_trash(new OXSmartButton("ribbon/delete", "Drop a button here to remove it. Right-click to add applications."))
{
    setObjectName("launcher");
    setWindowTitle("Launcher");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    SetHelpContext(this, help::Launcher);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    AddMenuItem("Add Application(s)...", &KVLaunchWindow::AddApplications);
    AddMenuItem("Orientation...", &KVLaunchWindow::ChangeOrientation);

    m_trash->setObjectName("trash");
    m_trash->setIconSize({LargeIconSize, LargeIconSize});
    m_bar->setContentsMargins(Gap, Gap, Gap, Gap);
    m_bar->setSpacing(Gap);
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->addWidget(m_trash);
    LayOut();
    // Where the frame has always put it; the position that it saves is not read back.
    move(ScreenPosition);
}

void KVLaunchWindow::closeEvent(QCloseEvent*)
{
    // A failed save is reported but does not keep the window open.
    ReportError(m_applications.SaveConfig(pos()), NotSaved);
}

void KVLaunchWindow::AddMenuItem(const QString& text, void (KVLaunchWindow::*action)())
{
    connect(addAction(text), &QAction::triggered, this, action);
}

void KVLaunchWindow::AddApplications()
{
    // The dialog returns after each added program, with the list as it now stands, until the user
    // cancels or the list is full.
    while (true) {
        KVAddAppDialog dialog(this, m_applications.commandLines);
        if (!dialog.Execute() || !AddApplication(dialog.Position(), dialog.CommandLine()))
            return;
    }
}

bool KVLaunchWindow::AddApplication(int position, const QString& commandLine)
{
    // SavePaths writes no more keys than this, so a further program would be shown but not stored.
    if (m_applications.commandLines.size() >= KVAppMgr::MaxApplications) {
        ShowWarning("The maximum number of apps have already been added", "Error");
        return false;
    }
    m_applications.commandLines.insert(position, commandLine);
    StoreAndShowApplications();
    return true;
}

void KVLaunchWindow::RemoveApplication(int index)
{
    m_applications.commandLines.removeAt(index);
    m_trash->setDown(true);
    // The trash button is the timer's context, so the call is dropped if the window is destroyed,
    // and the button with it, before the time is up.
    QTimer::singleShot(TrashPressedMs, m_trash, [this] { m_trash->setDown(false); });
    StoreAndShowApplications();
}

void KVLaunchWindow::ChangeOrientation()
{
    KVConfigDialog dialog(this, m_applications.horizontal);
    if (!dialog.Execute())
        return;
    m_applications.horizontal = dialog.IsHorizontal();
    LayOut();
    ReportError(m_applications.SaveConfig(pos()), NotSaved);
}

void KVLaunchWindow::StartApplication(int index)
{
    const QString commandLine = m_applications.commandLines.value(index);
    const QStringList words = CommandWords(commandLine);
    const Result result = StartProgram(words);
    if (result != Result::Ok)
        ShowWarning("App:\n" + commandLine, FailureCaption(result, words.value(0)));
}

void KVLaunchWindow::MoveOrDelete(int index, QPoint screenPoint)
{
    const QPoint point = mapFromGlobal(screenPoint);
    if (!rect().contains(point))
        return;

    QStringList& commandLines = m_applications.commandLines;
    if (childAt(point) == m_trash) {
        if (AskOkCancel(commandLines[index], "DELETING?"))
            RemoveApplication(index);
        return;
    }
    // A drop between the buttons finds no target and moves the program to the end.
    const qsizetype target = m_buttons.indexOf(childAt(point));
    const qsizetype before = target < 0 ? commandLines.size() : target;
    // The program lands before the button it is dropped on. Taking it out first shifts the later
    // ones down by one, so dragging 0 onto 3 moves it to 2, while dragging 3 onto 1 moves it to 1.
    commandLines.move(index, before > index ? before - 1 : before);
    StoreAndShowApplications();
}

void KVLaunchWindow::StoreAndShowApplications()
{
    // If saving fails, the change is still shown and kept while the window is open.
    ReportError(m_applications.SavePaths(), NotSaved);
    LayOut();
}

void KVLaunchWindow::LayOut()
{
    qDeleteAll(std::exchange(m_buttons, {}));
    m_bar->setDirection(m_applications.horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (int index = 0; index < m_applications.commandLines.size(); ++index) {
        auto* button = new KVAppButton(m_applications.commandLines[index]);
        button->setObjectName(QString("application%1").arg(index));
        // The captured index stays right because every change to the list replaces the buttons.
        connect(button, &KVAppButton::clicked, this, [this, index] { StartApplication(index); });
        // Queued, because a drop replaces the button that reports it.
        connect(
            button, &KVAppButton::Dropped, this, [this, index](QPoint point) { MoveOrDelete(index, point); },
            Qt::QueuedConnection);
        // Inserting at the index keeps the trash button, which the constructor added, behind all
        // programs.
        m_bar->insertWidget(index, button);
        m_buttons << button;
    }
    // A window manager cuts off the caption of a window narrower than its icon, title and buttons need, the close box
    // among them, so a bar of few buttons keeps them in the middle of a window that wide.
    const int captionWidth =
        5 * style()->pixelMetric(QStyle::PM_TitleBarHeight) + fontMetrics().horizontalAdvance(windowTitle());
    setFixedSize(m_bar->sizeHint().expandedTo({captionWidth, 0}));
}
