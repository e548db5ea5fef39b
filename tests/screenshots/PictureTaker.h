// Saves pictures of the program's windows as a person sees them on the screen.
#pragma once

#include "shell/Command.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

/// Say which window comes next, then do what opens it:
///
///     pictures.Expect("dialog-preferences");
///     pictures.Run(Command::Preferences);
///
/// The window is saved when it has been drawn, then `step` runs on it (and may open further windows the same way),
/// then it is closed. A dialog that nobody expected is saved under its title and closed, so that nothing waits for
/// a user.
class PictureTaker : public QObject {
public:
    using Step = std::function<void(QWidget&)>;

    explicit PictureTaker(const QString& directory);
    ~PictureTaker() override;

    void Expect(const QString& name, Step step = {});
    /// Runs the command, and waits until the expected window has come and gone.
    void Run(Command command);
    /// Does what opens the expected window, and waits until it has come and gone.
    void Open(const std::function<void()>& action);

    /// Saves the window, its frame from the window manager included, as <name>.png.
    void Save(QWidget& window, const QString& name);
    /// Saves the whole screen.
    void SaveScreen(const QString& name);

    /// Lets the window manager and the program draw everything that is waiting.
    static void Settle();
    /// What went wrong, one line each; the pictures that were saved are fine as they are.
    const QStringList& Problems() const { return m_problems; }
    void Report(const QString& problem);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation {
        QString name;
        Step step;
    };

    static bool IsCandidate(const QWidget& window);
    void Handle(QPointer<QWidget> window, Expectation expectation);
    void WaitForExpected();
    void SavePixmap(const QPixmap& picture, const QString& name);

    QString m_directory;
    std::deque<Expectation> m_expected;
    /// Windows being pictured now; a window shows again when a step hides and reopens part of it.
    QList<QPointer<QWidget>> m_handling;
    QStringList m_problems;
};

/// A file name of lower-case words joined by dashes: "&Open Database..." gives "open-database".
QString PictureName(QString text);
