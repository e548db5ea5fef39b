// The small button in the note editor's corner that drops the editor's menu.
#pragma once

#include "ui/OXSmartButton.h"

class OXTextEditor;

/// The menu comes with the press, as a menu bar's does, and not only when the button is let go.
class OXEditorMenuButton : public OXSmartButton {
    Q_OBJECT

public:
    explicit OXEditorMenuButton(OXTextEditor& editor);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    OXTextEditor& m_editor;
};
