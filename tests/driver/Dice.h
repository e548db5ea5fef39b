// The one source of chance of a random run: the same seed makes the same choices.
#pragma once

#include <QString>

#include <random>

class Dice {
public:
    explicit Dice(unsigned long long seed)
        : m_engine(seed)
    {
    }

    /// Both limits are included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_engine); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }

    template <typename Items>
    const auto& Pick(const Items& items)
    {
        return items[Between(0, static_cast<int>(std::size(items)) - 1)];
    }

    /// The index of the weight that comes up, each as likely as its share of the sum.
    template <typename Weights>
    int Weighted(const Weights& weights)
    {
        int total = 0;
        for (const int weight : weights)
            total += weight;
        int roll = Between(1, total);
        int index = 0;
        for (const int weight : weights) {
            roll -= weight;
            if (roll <= 0)
                return index;
            ++index;
        }
        return index - 1;
    }

    /// What a hurried typist enters: words, numbers, dates and times, and odd characters, but never a path that
    /// leaves the current folder, nor a host name or address that could be reached.
    QString Text();

private:
    std::mt19937_64 m_engine;
};
