/*
 * Shows one day's entries in a framed window on the owner's page, with a single pane below a
 * caption bar. The constructor builds the frame and caption; Open then sizes the window, creates
 * and fills the pane, and installs an application-wide event filter that watches for presses
 * elsewhere in the owner. Query, view type and active state are passed through from the owner, so
 * the owner has to outlive this window. The owner's Redrawn signal makes the pane read its entries
 * again.
 */
#include "viewkit/OXBrowseView.h"

#include "engine/format/Formatting.h"
#include "engine/query/OXEntryCollector.h"
#include "ui/Theme.h"
#include "viewkit/OXViewWindow.h"
#include "viewkit/page/CaptionBar.h"
#include "viewkit/panes/OXViewPane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int BorderWidth = 2;
constexpr int LinesPerEntry = 2;

// Widths of columns, in characters.
constexpr int TimeWidth = 7;
constexpr int AmountWidth = 9;
constexpr int WhoWidth = 12;

} // namespace

OXBrowseView::OXBrowseView(OXViewWindow& owner, PackedDateTime date)
    : QFrame(&owner.Page())
    , m_owner(owner)
    , m_date(date)
    , m_caption(new CaptionBar(FormatDate(date), this))
{
    setObjectName("zoom");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMousePropagation);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(BorderWidth);
    ColourFrame();

    m_caption->SetColour(owner.GetBackgroundColor());
    m_caption->setFont(owner.HeaderFont());
    m_caption->EnableDragging(Qt::SizeAllCursor);
    connect(m_caption->AddButton("page/close", "Close"), &QAbstractButton::clicked, this, &QWidget::close);
    // The bar reports a screen position, while move() wants the frame's corner in page
    // coordinates, hence the mapping and the subtraction of the bar's offset inside the frame.
    connect(m_caption, &CaptionBar::Dragged, this, [this](QPoint captionOnScreen) {
        MoveWithinPage(parentWidget()->mapFromGlobal(captionOnScreen) - m_caption->pos());
    });
    connect(&owner, &OXViewWindow::Redrawn, this, [this] { RedrawPanes(); });
}

OXBrowseView::~OXBrowseView()
{
    // The panes go while this object is still whole; left to QWidget's destructor, they would
    // outlive the members and overrides of this class.
    DestroyPanes();
}

void OXBrowseView::Open(const QRect& place)
{
    // The size must be settled first, because MoveWithinPage works from size().
    resize(place.size().boundedTo(parentWidget()->size()));
    MoveWithinPage(place.topLeft());

    CreatePanes(1, this);
    Pane().SetHeaderShown(false);
    Pane().SetLinesPerEntry(LinesPerEntry);
    Pane().Collector().SetDate(m_date);
    PositionPanes();
    ClearSelectedTime();

    show();
    raise();
    Pane().setFocus();
    // The owner's panes, tabs and buttons keep their clicks to themselves.
    qApp->installEventFilter(this);
}

void OXBrowseView::SetTitle(const QString& title)
{
    m_caption->SetTitle(title);
}

void OXBrowseView::MoveWithinPage(QPoint topLeft)
{
    // On an 800 by 600 page, a 300 by 200 window has room for 500 by 400, so a wish for (700, 500)
    // ends at (500, 400). Room never falls below zero, since std::clamp needs an upper bound that
    // is not under the lower one.
    const QSize room = (parentWidget()->size() - size()).expandedTo({0, 0});
    move(std::clamp(topLeft.x(), 0, room.width()), std::clamp(topLeft.y(), 0, room.height()));
}

ViewType OXBrowseView::GetViewType() const
{
    return m_owner.GetViewType();
}

KVViewQuery& OXBrowseView::Query()
{
    return m_owner.Query();
}

QColor OXBrowseView::GetBackgroundColor() const
{
    return m_owner.GetBackgroundColor();
}

bool OXBrowseView::IsActiveView() const
{
    return m_owner.IsActiveView();
}

void OXBrowseView::SetUpColumns(OXViewPane& pane)
{
    pane.AddPaneColumn({.key = FieldCode::BeginTime, .width = CharacterWidth(TimeWidth), .isInline = true});
    pane.AddPaneColumn({.key = FieldCode::Amount, .width = CharacterWidth(AmountWidth), .isInline = true});
    if (ShowsWhoColumn())
        pane.AddPaneColumn({.key = FieldCode::Who, .width = CharacterWidth(WhoWidth), .isInline = true});
    pane.AddPaneColumn({.key = FieldCode::FirstLine});
}

void OXBrowseView::LayoutPanes()
{
    QRect area = contentsRect();
    m_caption->setGeometry(area.left(), area.top(), area.width(), m_caption->sizeHint().height());
    // QRect::bottom() is the last row inside the rectangle, so the pane starts one further down.
    area.setTop(m_caption->geometry().bottom() + 1);
    for (OXViewPane* pane : Panes())
        pane->setGeometry(area);
}

bool OXBrowseView::eventFilter(QObject* watched, QEvent* event)
{
    // A closed window is deleted only later and still filters events until then; the visibility
    // test keeps it from closing twice.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto* clicked = qobject_cast<QWidget*>(watched);
        if (m_owner.isAncestorOf(clicked) && !isAncestorOf(clicked))
            close();
    }
    // The press goes on to its target, so one click both closes this window and does its usual
    // work.
    return false;
}

void OXBrowseView::ColourFrame()
{
    // The frame is the cover's colour, where it stands out on the paper.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Theme::Visible(Theme::Cover, Theme::Paper()));
    setPalette(colours);
}

void OXBrowseView::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ColourFrame();
}

void OXBrowseView::resizeEvent(QResizeEvent*)
{
    LayoutPanes();
}

/// No key goes on to the owner, whose own pane lies behind this window.
void OXBrowseView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Alt)
        close();
    else
        ForwardKeyToPane(*event);
}

void OXBrowseView::closeEvent(QCloseEvent*)
{
    // The owner gets the keyboard back before Closed is emitted, and listeners still find this
    // object alive.
    if (OXViewPane* pane = m_owner.ActivePane())
        pane->setFocus();
    emit Closed();
}
