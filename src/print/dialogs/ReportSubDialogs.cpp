/*
 * Builds five small dialogs that edit one shared ReportParams, which each holds by reference.
 * Every constructor fills its controls from stored values, and CanClose copies them back, so
 * nothing reaches the options while the user is still editing. Four of the CanClose methods accept
 * whatever was entered; the one for address positions can refuse, and then leaves the options as
 * they were. The label dialog also reads and writes a form that is stored per style, apart from
 * the options.
 */
#include "print/dialogs/ReportSubDialogs.h"

#include "controls/lists/OXFieldMover.h"
#include "controls/lists/OXMoverLists.h"
#include "engine/tables/FieldNames.h"
#include "os/Messages.h"
#include "print/PrintStyles.h"
#include "print/dialogs/LengthEdits.h"
#include "print/reports/ReportSettings.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace help {
inline constexpr HelpContext PrintMargins{535};
inline constexpr HelpContext ColumnsSelection{536};
inline constexpr HelpContext SectionsSelection{576};
inline constexpr HelpContext CustomLabels{537};
inline constexpr HelpContext AddressPosition{536};
} // namespace help

namespace {

// Display factor against inches: a distance of 2 inches is 5.08 centimeters.
constexpr double CentimetresPerInch = 2.54;
// Fixes the order of the offered list. A section left out here would not be offered, though one
// already chosen would still be passed on as chosen.
constexpr Section AllSections[] = {Section::Appointment, Section::ToDo, Section::Diary, Section::Expense,
                                   Section::Upcoming};

} // namespace

OXMarginsDlg::OXMarginsDlg(QWidget* parent, ReportParams& params)
    : OXDialog(help::PrintMargins, parent, "Print Margins")
    , m_params(params)
    , m_top(Named<LengthEdit>("top"))
    , m_bottom(Named<LengthEdit>("bottom"))
    , m_left(Named<LengthEdit>("left"))
    , m_right(Named<LengthEdit>("right"))
{
    m_top->SetLength(params.margins.top());
    m_bottom->SetLength(params.margins.bottom());
    m_left->SetLength(params.margins.left());
    m_right->SetLength(params.margins.right());
    Body()->addLayout(
        Form({{"&Top (inches):", m_top}, {"&Bottom:", m_bottom}, {"&Left:", m_left}, {"&Right:", m_right}}));
    setMinimumWidth(CaptionWidth(*this));
}

bool OXMarginsDlg::CanClose()
{
    // QMargins takes left, top, right, bottom, which is not the order of the form on screen.
    // Swapped arguments would still compile.
    m_params.margins = QMargins(m_left->Length(), m_top->Length(), m_right->Length(), m_bottom->Length());
    return true;
}

OXColumnsDlg::OXColumnsDlg(QWidget* parent, ReportParams& params)
    : OXDialog(help::ColumnsSelection, parent, "Columns Selection")
    , m_params(params)
    , m_mover(Named<OXFieldMover>("columns", params.query.Database()))
{
    // The style decides which entry type the columns belong to, so it must be set in the options
    // before this dialog is built.
    const EntryType type = InfoOf(params.style).columnType;
    m_mover->SetFields(type, params.columns, OfferedColumnFields(type));
    Body()->addWidget(m_mover);
}

bool OXColumnsDlg::CanClose()
{
    // Replaces the whole list, so a column that the user took out leaves the options too.
    m_params.columns = m_mover->ReadChosenOrder();
    return true;
}

OXSectionsDlg::OXSectionsDlg(QWidget* parent, ReportParams& params)
    : OXDialog(help::SectionsSelection, parent, "Sections Selection")
    , m_params(params)
    , m_mover(Named<OXMoverLists>("sections"))
{
    std::vector<MoverItem> offered;
    std::vector<MoverItem> chosen;
    // The ids are the enum's own numbers, so CanClose can cast a chosen id straight back to its
    // Section.
    for (const Section section : AllSections)
        offered.push_back({static_cast<int>(section), NameOf(section)});
    // Walks the stored list and not AllSections, so that the user's own order is passed on.
    for (const Section section : params.sections)
        chosen.push_back({static_cast<int>(section), NameOf(section)});
    m_mover->SetItems(offered, chosen);
    Body()->addWidget(m_mover);
}

// A Section added to the enum needs a case here, or its name comes out as the empty string at the
// end.
QString OXSectionsDlg::NameOf(Section section)
{
    switch (section) {
    case Section::Appointment:
        return "Appointment";
    case Section::ToDo:
        return "To Do";
    case Section::Diary:
        return "Diary";
    case Section::Expense:
        return "Expense";
    case Section::Upcoming:
        return "Upcoming Event";
    }
    return {};
}

bool OXSectionsDlg::CanClose()
{
    // Emptied first because the loop appends; otherwise each OK would add the choice to the
    // previous one. Choosing nothing is accepted and leaves the list empty.
    m_params.sections.clear();
    for (const int id : m_mover->ChosenIds())
        m_params.sections.push_back(static_cast<Section>(id));
    return true;
}

OXCustomLabelsDlg::OXCustomLabelsDlg(QWidget* parent, ReportParams& params)
    : OXDialog(help::CustomLabels, parent,
               params.style == PrintStyle::RotaryCards ? "Custom Rotary Card Settings" : "Custom Label Settings")
    , m_params(params)
    , m_height(Named<LengthEdit>("height", 1500))
    , m_width(Named<LengthEdit>("width", 4000))
    , m_topMargin(Named<LengthEdit>("topMargin"))
    , m_leftMargin(Named<LengthEdit>("leftMargin"))
    , m_columnDistance(Named<LengthEdit>("columnDistance"))
    , m_rowDistance(Named<LengthEdit>("rowDistance"))
    , m_across(Named<CountEdit>("across"))
    , m_down(Named<CountEdit>("down"))
    , m_laser(Named<QCheckBox>("laser", "For use on a &Laser Printer"))
{
    // Starts from the form stored for this style and not from params.labelForm, so labels and
    // rotary cards each bring up their own.
    const LabelForm form = ReadCustomForm(params.style);
    m_height->SetLength(form.height);
    m_width->SetLength(form.width);
    m_topMargin->SetLength(form.topMargin);
    m_leftMargin->SetLength(form.leftMargin);
    m_columnDistance->SetLength(form.columnDistance);
    m_rowDistance->SetLength(form.rowDistance);
    m_across->SetCount(form.across);
    m_down->SetCount(form.down);
    m_laser->setChecked(form.laser);
    Body()->addLayout(Form({{"&Height (inches):", m_height},
                            {"&Width:", m_width},
                            {"Labels &across:", m_across},
                            {"Labels &down:", m_down},
                            {"&Top margin of the page:", m_topMargin},
                            {"L&eft margin of the page:", m_leftMargin},
                            {"Distance between &columns:", m_columnDistance},
                            {"Distance between &rows:", m_rowDistance}}));
    Body()->addWidget(m_laser);
    setMinimumWidth(CaptionWidth(*this));
}

bool OXCustomLabelsDlg::CanClose()
{
    LabelForm form;
    form.height = m_height->Length();
    form.width = m_width->Length();
    form.across = m_across->Count();
    form.down = m_down->Count();
    form.topMargin = m_topMargin->Length();
    form.leftMargin = m_leftMargin->Length();
    form.columnDistance = m_columnDistance->Length();
    form.rowDistance = m_rowDistance->Length();
    form.laser = m_laser->isChecked();
    // Without a laser printer the form is a single row with no top margin, whatever the fields
    // say: 3 across and 10 down is kept as 3 across and 1 down.
    if (!form.laser) {
        form.down = 1;
        form.topMargin = 0;
    }
    // The result of the write does not hold the dialog open: the form still goes into the options
    // for this run.
    ReportError(WriteCustomForm(m_params.style, form), "The custom form could not be saved.");
    m_params.labelForm = form;
    return true;
}

OXAddressPositionDlg::OXAddressPositionDlg(QWidget* parent, ReportParams& params, EnvelopeAddress address)
    : OXDialog(help::AddressPosition, parent,
               address == EnvelopeAddress::Recipient ? "Address Position Selection"
                                                     : "Return Address Position Selection")
    , m_params(params)
    , m_address(address)
    , m_unit(Named<QComboBox>("unit"))
    , m_left(Named<LengthEdit>("left"))
    , m_top(Named<LengthEdit>("top"))
    , m_leftUnit(new QLabel)
    , m_topUnit(new QLabel)
{
    m_unit->addItem("inches");
    m_unit->addItem("centimeters");
    m_unit->setCurrentIndex(params.distanceInInches ? 0 : 1);
    QPoint offset = Position().offset;
    // A QPoint is null when both coordinates are 0, so (0, 0) brings up the default for this
    // address, while a point with a single zero is shown as it is.
    if (offset.isNull()) {
        offset = address == EnvelopeAddress::Recipient ? ReportOptions::DefaultRecipientPosition
                                                       : ReportOptions::DefaultReturnPosition;
    }
    // Needed here as well as in the handler below, which is connected after the initial index is
    // set and so does not run for it.
    m_left->SetFactor(Factor());
    m_top->SetFactor(Factor());
    m_left->SetLength(offset.x());
    m_top->SetLength(offset.y());
    ShowUnit();
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] {
        m_left->SetFactor(Factor());
        m_top->SetFactor(Factor());
        ShowUnit();
    });
    Body()->addLayout(Form({{"Express distance &in:", m_unit},
                            {"From the &left edge:", Row({m_left, m_leftUnit})},
                            {"From the &top edge:", Row({m_top, m_topUnit})}}));
    setMinimumWidth(CaptionWidth(*this));
}

AddressPosition& OXAddressPositionDlg::Position() const
{
    return m_address == EnvelopeAddress::Recipient ? m_params.recipientPosition : m_params.returnPosition;
}

// Index 0 is inches because that item is added first; this test, ShowUnit and CanClose all rely on
// that order.
double OXAddressPositionDlg::Factor() const
{
    return m_unit->currentIndex() == 0 ? 1.0 : CentimetresPerInch;
}

void OXAddressPositionDlg::ShowUnit()
{
    const QString unit = m_unit->currentIndex() == 0 ? "Inches" : "Centimeters";
    m_leftUnit->setText(unit);
    m_topUnit->setText(unit);
}

bool OXAddressPositionDlg::CanClose()
{
    // Both texts are checked before anything is stored, so a refusal changes neither unit nor
    // offset. Trimming catches a minus sign behind blanks too.
    for (LengthEdit* edit : {m_left, m_top}) {
        if (edit->text().trimmed().startsWith(u'-')) {
            return Refuse(edit, "Negative numbers are invalid for address positions", "Positioning Error",
                          MessageKind::Information);
        }
    }
    // One flag serves both addresses, so the unit picked for the recipient also shows up for the
    // return address.
    m_params.distanceInInches = m_unit->currentIndex() == 0;
    // Replaces the offset alone; the automatic flag of the same position is set by the options
    // page.
    Position().offset = {m_left->Length(), m_top->Length()};
    return true;
}
