/*
 * Runs the whole program inside a test and steers it through its commands. Start builds a fresh
 * application and Trigger runs a command; both end in Settle, so what they set off has happened
 * before the test looks at the result. Time moves only through PassTime, which advances the clock
 * before it ticks the timer.
 */
#include "support/app/AppTest.h"

#include "app/startup/OXViewDialog.h"
#include "os/Clock.h"
#include "os/Paths.h"
#include "ui/Theme.h"

#include <QApplication>

namespace {

class ChooserCanceller : public QObject {
public:
    explicit ChooserCanceller(const bool& wanted)
        : m_wanted(wanted)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_wanted) {
            // The Show event comes while the dialog is still opening, so the rejection waits for
            // the event loop. With the chooser as context, the call is dropped if the dialog goes
            // first.
            if (auto* chooser = qobject_cast<OXViewDialog*>(watched))
                QTimer::singleShot(0, chooser, &QDialog::reject);
        }
        return false;
    }

private:
    // A reference, so that a test can still set the flag after the fixture has been built.
    const bool& m_wanted;
};

} // namespace

AppTest::AppTest()
    : m_chooserCanceller(std::make_unique<ChooserCanceller>(wantsViewChooser))
{
    Theme::Apply(Theme::Look::Light);
    // A test moves the clock and ticks itself (PassTime): a busy machine may not choose when a tick comes.
    MainTimer::TickOnlyWhenCalled();
}

AppTest::~AppTest() = default;

void AppTest::SetUp()
{
    ASSERT_TRUE(Start({"-x" + CreateDatabase("test")}));
}

QString AppTest::CreateDatabase(const QString& name, DatabaseKind kind)
{
    const QString path = Paths::FilesDirectory() + '/' + name;
    RecordingListener listener;
    EXPECT_OK(OXDatabase(listener).Create(path, kind, {}, {.supervisor = SupervisorPassword}));
    return path;
}

bool AppTest::Start(const QStringList& arguments)
{
    // Without this reset the new application would be constructed while the old one still existed.
    m_application.reset();
    m_application = std::make_unique<OXApp>(ParseCommandLine(arguments));
    const bool started = m_application->InitInstance();
    if (started && Frame().isVisible())
        Activate(Frame());
    Settle();
    return started && !App().HasExited();
}

bool AppTest::Exit()
{
    Trigger(Command::Exit);
    return App().HasExited();
}

void AppTest::Restart()
{
    ASSERT_TRUE(Exit());
    ASSERT_TRUE(Start());
}

void AppTest::Trigger(Command command)
{
    EXPECT_TRUE(Commands().Run(command)) << "Disabled: " << Commands().Action(command)->text().toStdString();
    Settle();
}

View& AppTest::OpenView(ViewType type)
{
    Trigger(ViewOpenCommand(type));
    if (ActiveViewType() != type)
        throw std::runtime_error("The view did not open: " + ViewTypeName(type).toStdString());
    return *ActiveView();
}

void AppTest::Select(const std::vector<EntryId>& ids)
{
    Selection().Clear();
    for (const EntryId id : ids) {
        const OXEntry entry = ReadEntry(CurrentDatabase(), id);
        Selection().Add({id, entry.Type(), entry.StartDate(), entry.Record().IsSeries(), entry.IsMultiDay()});
    }
}

void AppTest::PassTime(std::chrono::milliseconds span)
{
    Clock::Advance(span);
    App().Timer().Tick();
    Settle();
}

void AppTest::Settle()
{
    QApplication::processEvents();
    // processEvents may leave deferred deletions waiting, so they are sent explicitly; the second
    // round handles what they post.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}
