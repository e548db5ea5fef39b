// The edits of a form or page that each stand for one plain text of the record.
#pragma once

#include "controls/edits/OXEditCaps.h"
#include "engine/entry/KVFieldHistory.h"

#include <vector>

class OXEdit;

class TextFields {
public:
    /// These give an edit that shows `value`. The layout that takes it owns it.
    OXEdit* Add(const QString& name, QString& value, int limit, OXEditCaps caps = OXEditCaps::None);
    OXEdit* AddQuickFill(const QString& name, QString& value, HistoryList history, int limit,
                         OXEditCaps caps = OXEditCaps::None);

    void Store() const;

private:
    struct Field {
        OXEdit* edit;
        QString* value;
    };

    OXEdit* Bind(OXEdit* edit, QString& value);

    std::vector<Field> m_fields;
};
