// The twelve numbers of the speed-dial list, kept in the settings store.
#pragma once

#include "os/Result.h"

#include <QString>

#include <array>

struct SpeedDial {
    static constexpr int MaxNameLength = 72;
    static constexpr int MaxNumberLength = 19;

    QString name;
    QString number;

    bool IsEmpty() const { return name.isEmpty() && number.isEmpty(); }
};

class SpeedDials {
public:
    static constexpr int Count = 12;

    /// Reads the stored list. An emptied or missing slot is an empty entry.
    SpeedDials();

    const SpeedDial& At(int slot) const { return m_dials.at(slot); }
    void Set(int slot, const SpeedDial& dial) { m_dials.at(slot) = dial; }

    /// Writes the slots that were changed. A slot that was stored and is now empty is marked as emptied.
    Result Save() const;

private:
    std::array<SpeedDial, Count> m_dials;
    std::array<bool, Count> m_stored{};
};
