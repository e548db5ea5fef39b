// The base of the pages whose edits stand for fields of the record. Each passes the focus on to its first field.
#pragma once

#include "entry/form/EntryDraft.h"
#include "entry/form/TextFields.h"

#include <QWidget>

class FieldPage : public QWidget {
public:
    virtual void Store() { m_texts.Store(); }
    /// Takes up the captions of the address format and the descriptions in the record.
    virtual void ShowCaptions() {}

protected:
    explicit FieldPage(EntryDraft& draft)
        : m_draft(draft)
    {
    }

    EntryDraft& Draft() const { return m_draft; }
    TextFields& Texts() { return m_texts; }

private:
    EntryDraft& m_draft;
    TextFields m_texts;
};
