// The frame's status bar: help or a notice, the editor's state, the selection, new messages, the user and the clock.
#pragma once

#include <QStatusBar>

class QLabel;

class OXStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit OXStatusBar(QWidget* parent = nullptr);

    /// The standing text. A command's status tip covers it while the command is pointed at.
    void SetText(const QString& text);
    void SetSelectionCount(int count);
    void SetUserName(const QString& name);
    /// Shows or hides the sign for new messages.
    void SetIndicator(bool on);
    /// Called by the main timer with the date and time, as the user wants them written.
    void Tick(const QString& dateAndTime);

    /// The editor's fields are shown only while a note editor has the focus.
    void SetEditorMode(bool on);
    void SetLineColumn(int line, int column);
    void SetInsertMode(bool inserting);
    void SetReadOnly(bool readOnly);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The icon's ink follows the palette.
    void ShowIndicator();
    QLabel* AddField(const QString& name);
    void ShowEditorState();

    QLabel* m_text;
    QLabel* m_editor;
    QLabel* m_selection;
    QLabel* m_indicator = nullptr;
    QLabel* m_user;
    QLabel* m_clock;
    int m_line = 1;
    int m_column = 1;
    bool m_inserting = true;
    bool m_readOnly = false;
};
