// The one-line edit of all dialogs: it limits typing, capitalises, and reads its text as a value.
#pragma once

#include "controls/edits/OXEditCaps.h"
#include "controls/parser/ParsedValue.h"

#include <QLineEdit>

enum class OnInvalid { Beep, StaySilent };

/// It refuses no text, since dialogs also show words such as "Unchanged" in a field for numbers.
class OXEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int NoLimit = 32767;

    explicit OXEdit(int textLimit = NoLimit, OXEditCaps caps = OXEditCaps::None, QWidget* parent = nullptr);

    /// The most characters that the user can enter. setText is not bound by it.
    void SetTextLimit(int characters) { m_textLimit = characters; }
    int TextLimit() const { return m_textLimit; }

    ParsedValue ParseText(const ParseOptions& options = {}, OnInvalid onInvalid = OnInvalid::Beep) const;
    /// For the interval edits: an empty text gives the amount 0, an unreadable one nothing.
    std::optional<IntervalValue> ParseValueOrClear(OnInvalid onInvalid = OnInvalid::Beep) const;

    QSize sizeHint() const override;

signals:
    /// The focus has moved on, and the text is capitalised. A pop-up menu does not count.
    void FocusLost();

protected:
    OXEdit(EditValueKind kind, int textLimit, QWidget* parent);

    /// Makes the edit as wide as this text rather than as wide as Qt's default.
    void SetSampleText(const QString& sample);
    virtual void ExtendContextMenu(QMenu&) {}

    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DropOverflow();
    void ApplyCapitalization();

    EditValueKind m_kind = EditValueKind::PlainText;
    OXEditCaps m_caps;
    int m_textLimit;
    qsizetype m_lengthBeforeEdit = 0;
    QString m_sampleText;
};

/// The character that a key types; empty for control keys and shortcuts.
QString TypedText(const QKeyEvent& event);
