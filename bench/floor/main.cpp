// kelvane-bench-floor: the least that a Qt program with a desk of windows costs to start. It shows an empty
// QMdiArea in a main window, prints the moment when it has been painted, and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget& desk)
        : m_desk(desk)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == &m_desk && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted %.3f\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6);
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    QWidget& m_desk;
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    auto* desk = new QMdiArea;
    window.setCentralWidget(desk);
    PaintWatcher watcher(*desk->viewport());
    desk->viewport()->installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
