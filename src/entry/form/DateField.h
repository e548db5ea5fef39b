// An entry's date field, and the buttons for what hangs on the date: recurrence, alarm, advance notice, several days.
#pragma once

#include <QObject>

class EntryDraft;
class OXDateEdit;
class OXSmartButton;
class QBoxLayout;
class QLayout;
class QWidget;
struct EntryRecord;

class DateField : public QObject {
    Q_OBJECT

public:
    DateField(EntryDraft& draft, QWidget* form);

    /// The form lays these out. Phone calls and expenses have no buttons.
    QWidget* Edit() const;
    QLayout* CreateButtonRow();

    /// These two give the field when the dialog must stay open on it, and else null.
    [[nodiscard]] QWidget* Read();
    [[nodiscard]] QWidget* ConfirmPastDate() const;

    /// A text that is no date gives way to the record's date.
    void TakeTypedDate();
    void Clear();
    void ShowButtons();

signals:
    /// A sub-dialog is about to read the record.
    void AboutToAsk();
    void Changed();
    /// The entry has stopped being a multi-day event, and needs a time again.
    void BecameSingleDay();

private:
    EntryRecord& Record() const;
    OXSmartButton* AddButton(QBoxLayout& row, const QString& name, const QString& icon, QString text,
                             const QString& tip, void (DateField::*action)());
    bool ReadDate();
    QString DateText() const;
    void Show();
    bool NeedsOwnDate() const;

    void CmRecurrence();
    void CmAlarm();
    void CmAdvanceNotice();
    void CmMultiDay();

    EntryDraft& m_draft;
    OXDateEdit* m_edit;
    OXSmartButton* m_recurrence = nullptr;
    OXSmartButton* m_alarm = nullptr;
    OXSmartButton* m_notice = nullptr;
    OXSmartButton* m_multiDay = nullptr;
};
