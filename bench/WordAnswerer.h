#pragma once
// Answers the word search's dialog for a benchmark: types the words and presses OK, noting the moment of the OK.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QTimer>

class WordAnswerer : public QObject {
public:
    /// `clock` tells the moment of the OK: the process's processor time or the wall clock, as the figure counts.
    WordAnswerer(const QString& words, double (*clock)())
        : m_words(words)
        , m_clock(clock)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->findChild<QComboBox*>("words"))
            QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
        return false;
    }

    double OkTime() const { return m_okTime; }

private:
    void Answer(QDialog& dialog)
    {
        dialog.findChild<QComboBox*>("words")->setEditText(m_words);
        m_okTime = m_clock();
        dialog.findChild<QAbstractButton*>("ok")->click();
    }

    QString m_words;
    double (*m_clock)();
    double m_okTime = -1;
};
