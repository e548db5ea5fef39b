// A list whose lines are marked one by one, with a click or the space bar, apart from where its caret stands.
#pragma once

#include <QListWidget>

class OXWCOwnerDrawListBox : public QListWidget {
    Q_OBJECT

public:
    explicit OXWCOwnerDrawListBox(const QString& name);

    /// The user cannot change the marks of a read-only list.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

    void AddLine(const QString& text, const QIcon& icon = {});
    bool IsLineSelected(int row) const;
    void SetLineSelection(int row, bool selected);
    void SelectAll(bool selected);

    QSize sizeHint() const override;

signals:
    /// Only for what the user does in the list.
    void LineToggled(int row);
    void FocusGained();

protected:
    /// A click or the space bar on that line.
    virtual void ChooseLine(int row);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_readOnly = false;
};
