// Plays an erratic user in front of the whole program: commands, keys, clicks, drags, the wheel and the passing time.
#pragma once

#include "shell/Command.h"

#include <QPoint>
#include <QString>

#include <functional>

class ActionLog;
class Dice;
class QWidget;

class RandomUser {
public:
    /// `tick` runs the program's timer once, after the clock has moved.
    RandomUser(Dice& dice, ActionLog& log, std::function<void()> tick);

    /// Does one thing, and writes into the log what it is before doing it.
    void Act(int number);

    /// Commands that would end the program, start other programs, or lose the database that the run checks.
    static bool IsSkipped(Command command);

private:
    void RunCommand();
    void PressKey();
    void TypeWords();
    void Click();
    void Drag();
    void TurnWheel();
    void SwitchWindow();
    void PassTime();
    void Resize();

    void Say(const QString& what);

    /// The window that a person would be looking at: the active one, or the main window.
    QWidget& Window() const;
    /// A point inside the active view when there is one, else inside the window, and the widget under it.
    std::pair<QWidget*, QPoint> PointInWindow();

    Dice& m_dice;
    ActionLog& m_log;
    std::function<void()> m_tick;
    int m_number = 0;
};
