// The begin time of a schedule item or phone call, and the end time of a schedule item.
#pragma once

#include <QObject>

#include <optional>

class EntryDraft;
class OXTimeEdit;
class QWidget;

/// The end that the user means: a morning time before the begin is taken as afternoon. Nothing when no reading of it
/// follows the begin. Either time may be NoTime.
std::optional<int> ResolveEndTime(int begin, int end);

class TimeFields : public QObject {
public:
    TimeFields(EntryDraft& draft, QWidget* form);

    /// The form lays these out. A phone call has no end field.
    QWidget* Begin() const;
    QWidget* End() const;

    /// Gives the field that cannot be read, or null.
    [[nodiscard]] QWidget* Read();
    /// A text that is no time gives way to the record's time.
    void TakeTypedTimes();
    void Show();

private:
    enum class EndReading { Accepted, Unreadable, BeforeBegin };

    bool ReadBeginTime();
    EndReading ReadEndTime();
    bool ReadCommonBeginTime();
    EndReading ReadCommonEndTime();
    void SetLength(int minutes);
    void PickRange();

    EntryDraft& m_draft;
    OXTimeEdit* m_begin;
    OXTimeEdit* m_end = nullptr;
    /// The texts that stand for the record. Only a field that differs from its text has been typed in.
    QString m_beginText;
    QString m_endText;
};
