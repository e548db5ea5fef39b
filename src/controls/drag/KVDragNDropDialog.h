// The base of dialogs in which things are dragged from one control to another.
#pragma once

#include "controls/drag/KVDragNDropChild.h"
#include "ui/OXDialog.h"
#include "ui/WaitCursor.h"

#include <map>

class KVDragNDropDialog : public OXDialog {
public:
    using OXDialog::OXDialog;

    /// The control, which must live as long as the dialog, no longer sees the presses that begin a drag.
    template <typename Control>
    void AddSource(Control* control)
    {
        Watch(control, control);
    }

    /// Where targets overlap, the first that accepts takes the drop.
    template <typename Control>
    void AddTarget(Control* control)
    {
        m_targets.push_back({control, control});
    }

    bool IsDragging() const { return m_payload != nullptr; }

    /// During a drag, Esc cancels only the drag.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Target {
        QWidget* widget;
        KVDragNDropChildTarget* role;

        bool Contains(QPoint screenPoint) const;
    };

    void Watch(QWidget* widget, KVDragNDropChildSource* source);
    bool EvLButtonDown(KVDragNDropChildSource& source, QPoint screenPoint);
    void EvMouseMove(QPoint screenPoint);
    void EvLButtonUp(QPoint screenPoint);
    QCursor CursorAt(QPoint screenPoint) const;
    void FinishDrag(DragOutcome outcome);

    /// By the widget that receives their mouse events.
    std::map<const QObject*, KVDragNDropChildSource*> m_sources;
    std::vector<Target> m_targets;
    KVDragNDropChildSource* m_dragSource = nullptr;
    std::unique_ptr<KVDialogDragNDropData> m_payload;
    std::optional<OverrideCursor> m_cursor;
};
