/*
 * Lets the user leaf through the sides of a print job and look at them at several scales. The page
 * box and the zoom box hold the state: the tool buttons only change these boxes, whose signals
 * then update the canvas. The window refers to the job without copying it, and the canvas points
 * at a side within it.
 */
#include "report/output/PreviewWindow.h"

#include "report/output/PreviewCanvas.h"
#include "report/output/PrintJob.h"
#include "ui/Controls.h"
#include "ui/Icons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

namespace help {
constexpr HelpContext PrintPreview{1801};
} // namespace help

namespace {

constexpr qreal ZoomSteps[] = {0.5, 0.75, 1, 1.5, 2, 3};
constexpr qreal Percent = 100;
constexpr QSize ToolIconSize{24, 24};
constexpr QSize LargestWindow{1000, 1100};
constexpr qreal ShareOfScreen = 0.9;

} // namespace

PreviewWindow::PreviewWindow(QWidget* parent, const PrintJob& job)
    : OXDialog(help::PrintPreview, parent, "Print Preview", QDialogButtonBox::Ok | QDialogButtonBox::Close)
    , m_job(job)
    , m_canvas(new PreviewCanvas(job.plan.SheetSize()))
    , m_page(Named<QSpinBox>("page"))
    , m_zoom(Named<QComboBox>("zoom"))
{
    Button(QDialogButtonBox::Ok)->setText("&Print");
    Button(QDialogButtonBox::Ok)->setIcon(Icon("ribbon/print"));
    // The range has to be set before CreateToolRow, which takes the number of sides for its label
    // from the maximum.
    m_page->setRange(1, static_cast<int>(job.sides.size()));
    m_page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_page->setAlignment(Qt::AlignCenter);
    // The canvas starts with zoom 0 as well, so this first entry agrees with it before any signal
    // is connected.
    m_zoom->addItem("Whole Page", 0.0);
    for (const qreal zoom : ZoomSteps)
        m_zoom->addItem(QString("%1%").arg(zoom * Percent), zoom);

    auto* desk = Named<QScrollArea>("desk");
    // The canvas was created without a parent, and the scroll area becomes its owner here.
    desk->setWidget(m_canvas);
    desk->setWidgetResizable(true);
    Body()->addLayout(CreateToolRow());
    Body()->addWidget(desk, 1);

    connect(m_page, &QSpinBox::valueChanged, this, &PreviewWindow::ShowSide);
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
            [this] { m_canvas->SetZoom(m_zoom->currentData().toReal()); });
    // The box stands at 1 since its range was set, before the signal was connected, so the first
    // side is shown by hand. ShowSide uses both arrow buttons and must come after CreateToolRow.
    ShowSide(1);
    resize(LargestWindow.boundedTo(screen()->availableSize() * ShareOfScreen));
    desk->setFocus();
}

QToolButton* PreviewWindow::CreateTool(const QString& name, const QString& tip, const QKeySequence& key,
                                       const std::function<void()>& action)
{
    auto* button = Named<QToolButton>(name);
    button->setIcon(Icon("preview/" + name));
    button->setIconSize(ToolIconSize);
    button->setAutoRaise(true);
    button->setShortcut(key);
    button->setAccessibleName(tip);
    button->setToolTip(QString("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText)));
    connect(button, &QToolButton::clicked, this, action);
    return button;
}

QLayout* PreviewWindow::CreateToolRow()
{
    m_previous = CreateTool("previous", "Previous page", Qt::Key_PageUp, [this] { m_page->stepDown(); });
    m_next = CreateTool("next", "Next page", Qt::Key_PageDown, [this] { m_page->stepUp(); });
    auto* zoomOut = CreateTool("zoom-out", "Zoom out", Qt::CTRL | Qt::Key_Minus, [this] { ZoomOut(); });
    auto* zoomIn = CreateTool("zoom-in", "Zoom in", Qt::CTRL | Qt::Key_Plus, [this] { ZoomIn(); });
    return Row({m_previous, CreateLabel("Pa&ge", m_page), m_page, CreateLabel(QString("of %1").arg(m_page->maximum())),
                m_next, Stretch, CreateLabel("&Zoom:", m_zoom), m_zoom, zoomOut, zoomIn});
}

void PreviewWindow::ShowSide(int number)
{
    // The box counts from 1 and the sides from 0.
    m_canvas->ShowSide(m_job.sides[number - 1]);
    m_previous->setEnabled(number > 1);
    m_next->setEnabled(number < m_page->maximum());
}

void PreviewWindow::ZoomIn()
{
    // The search starts from the scale in view, not from the chosen entry, so it also works from
    // Whole Page: a sheet shown at 0.6 goes to 0.75. At 3 there is no larger step and nothing
    // changes.
    const auto* larger = std::ranges::upper_bound(ZoomSteps, m_canvas->ShownZoom());
    if (larger != std::end(ZoomSteps))
        m_zoom->setCurrentIndex(m_zoom->findData(*larger));
}

void PreviewWindow::ZoomOut()
{
    // Index 0 is Whole Page, so zooming out from 50% at index 1 fits the sheet to the window, and
    // a further step stays there.
    m_zoom->setCurrentIndex(std::max(0, m_zoom->currentIndex() - 1));
}
