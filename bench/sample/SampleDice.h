// Chance that comes out the same in every run, and the words that sample entries are made of.
#pragma once

#include <QString>

#include <random>

class SampleDice {
public:
    /// Both limits are included.
    int Between(int low, int high) { return low + static_cast<int>(m_engine() % (high - low + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }

    template <typename Items>
    auto Pick(const Items& items)
    {
        return items[Between(0, static_cast<int>(std::size(items)) - 1)];
    }

    QString FirstName();
    QString LastName();
    QString FullName();
    QString Company();
    QString JobTitle();
    QString Street();
    QString Topic();
    QString Appointment();
    QString Chore();
    QString Paragraph(int sentences);

private:
    /// Replaces {name}, {company} and {topic}.
    QString Complete(QString pattern);

    std::mt19937 m_engine;
};
