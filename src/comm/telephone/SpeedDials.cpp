#include "comm/telephone/SpeedDials.h"

#include "engine/settings/OXInitFile.h"

namespace {

constexpr char Section[] = "Speed Dial Section";
/// Between the name and the number; alone, it marks an emptied slot.
constexpr char Separator[] = "#$#";

QString KeyOf(int slot)
{
    return QString("SpeedDial%1").arg(slot + 1);
}

} // namespace

SpeedDials::SpeedDials()
{
    OXInitFile settings;
    if (!settings.SelectSection(Section))
        return;
    for (int slot = 0; slot < Count; ++slot) {
        const std::optional<QString> value = settings.ReadString(KeyOf(slot));
        if (!value)
            continue;
        m_stored[slot] = true;
        // The name may hold a '#' or '$' of its own, even at its end, and a number holds no '$': the last whole
        // separator divides. The whole value is read: the longest name and number do not fit in 92 characters.
        const QString& text = *value;
        const qsizetype at = text.lastIndexOf(Separator);
        if (at < 0 || text == Separator)
            continue;
        m_dials[slot] = {text.left(at), text.mid(at + qstrlen(Separator))};
    }
}

Result SpeedDials::Save() const
{
    OXInitFile settings;
    settings.CreateSection(Section);
    for (int slot = 0; slot < Count; ++slot) {
        const SpeedDial& dial = m_dials[slot];
        if (!dial.IsEmpty())
            settings.WriteString(KeyOf(slot), dial.name + Separator + dial.number);
        else if (m_stored[slot])
            settings.WriteString(KeyOf(slot), Separator);
    }
    return settings.Commit();
}
