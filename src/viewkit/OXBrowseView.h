// A zoom window: a small list that a planner opens over one of its cells to show all that is in it.
#pragma once

#include "viewkit/OXViewWindowSupport.h"

#include <QFrame>

class CaptionBar;
class OXViewWindow;

/// It lists one day under its owner's search, follows the owner's redraws, and deletes itself when it is closed.
/// It never becomes the active view: its entries are selected on the owner's behalf.
/// A click anywhere else in the owner closes it.
class OXBrowseView : public QFrame, public OXViewWindowSupport {
    Q_OBJECT

public:
    OXBrowseView(OXViewWindow& owner, PackedDateTime date);
    ~OXBrowseView() override;

    /// Fills the window and shows it there, on the owner's page, or as near as fits. Call it once.
    void Open(const QRect& place);

    ViewType GetViewType() const override;
    PackedDateTime ViewDate() const override { return m_date; }
    Command Mode() const override { return Command::None; }
    KVViewQuery& Query() override;
    CollectorKind GetPaneSortKind(int /*paneId*/) const override { return CollectorKind::Dated; }
    QColor GetBackgroundColor() const override;
    bool IsActiveView() const override;

signals:
    void Closed();

protected:
    OXViewWindow& Owner() const { return m_owner; }
    /// In place of the date.
    void SetTitle(const QString& title);

    void SetUpColumns(OXViewPane& pane) override;
    void LayoutPanes() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ColourFrame();
    void MoveWithinPage(QPoint topLeft);

    OXViewWindow& m_owner;
    PackedDateTime m_date;
    CaptionBar* m_caption;
};
