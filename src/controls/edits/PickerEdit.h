// An edit with a picker, which its button or the Down key opens.
#pragma once

#include "controls/edits/OXEdit.h"

#include <functional>

class PickerEdit : public OXEdit {
    Q_OBJECT

public:
    /// Replaces the standard picker, which starts from the text and writes its answer there.
    void SetPicker(std::function<void()> picker) { m_picker = std::move(picker); }
    /// Takes the button away and leaves Down alone.
    void RemovePicker();

protected:
    PickerEdit(EditValueKind kind, int textLimit, QWidget* parent);

    void AddPickerButton(const QIcon& icon, const QString& toolTip);
    /// Returns whether the user chose something.
    virtual bool RunStandardPicker() = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenPicker();

    QAction* m_button = nullptr;
    std::function<void()> m_picker;
};
