// A check box with a date beside it, which typing a date checks.
#pragma once

#include "os/PackedDateTime.h"

#include <QObject>

class OXDateEdit;
class QCheckBox;

/// The owner puts the two controls into its layout.
class DateCondition : public QObject {
public:
    /// The edit is named as the box, with "Date" after it.
    DateCondition(const QString& name, const QString& label, QObject* parent);

    QWidget* Box() const;
    QWidget* Edit() const;

    /// Checked, but without a date.
    bool IsIncomplete() const;
    /// Nothing unless it is checked.
    std::optional<PackedDateTime> Date() const;

private:
    std::optional<PackedDateTime> TypedDate() const;

    QCheckBox* m_box;
    OXDateEdit* m_edit;
};
