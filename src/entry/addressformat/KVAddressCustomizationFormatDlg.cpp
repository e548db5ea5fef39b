/*
 * Edits one address format through three controls: a name, a scrolling set of field captions and a
 * box with the label's lines. More fields exist than rows are shown, so KVFieldScroller holds the
 * captions by field and moves them through a few fixed rows. Standard names are drag sources, and
 * the layout box is both source and target. Nothing reaches the table of formats until CanClose
 * hands it a changed copy.
 */
#include "entry/addressformat/KVAddressCustomizationFormatDlg.h"

#include "controls/edits/OXEdit.h"
#include "controls/lists/KVFieldScroller.h"
#include "engine/record/EntryRecord.h"
#include "engine/tables/KVAddressCustomization.h"
#include "entry/addressformat/KVDragNDropLabelLayout.h"
#include "ui/Controls.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollBar>

namespace help {
constexpr HelpContext AddressFormatDialog{676};
}

namespace {

constexpr int VisibleRows = 4;

enum GridColumn { NameColumn, CaptionColumn, ScrollColumn };

/// A standard name, which can be dragged into the layout. Which field it names changes as the rows scroll.
class KVDragNDropStaticText : public QLabel, public KVDragNDropChildSource {
public:
    // The minimum width grows to that of the widest label, so the column does not change its width
    // when scrolling puts another name into the row.
    KVDragNDropStaticText()
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setCursor(Qt::OpenHandCursor);
        for (const AddressField field : AllAddressFields)
            setMinimumWidth(qMax(minimumWidth(), fontMetrics().horizontalAdvance(AddressFieldLabel(field))));
    }

    // The field is found from the text shown at this moment, as a row stands for different fields
    // over time. The comparison uses AddressFieldLabel, asterisks included, so the rows must show
    // exactly those labels: the result of the search is dereferenced unchecked.
    std::unique_ptr<KVDialogDragNDropData> BeginDrag(QPoint) override
    {
        auto data = std::make_unique<KVDialogDragNDropData>();
        data->itemId = static_cast<int>(*std::ranges::find(AllAddressFields, text(), AddressFieldLabel));
        return data;
    }
};

} // namespace

KVAddressCustomizationFormatDlg::KVAddressCustomizationFormatDlg(KVAddressCustomization& formats, int number,
                                                                 QWidget* parent)
    : KVDragNDropDialog(help::AddressFormatDialog, parent, "Field Names and Label/Envelope Address Layout")
    , m_formats(formats)
    , m_number(number)
    , m_name(Named<OXEdit>("formatName", KVAddressLayout::MaxNameLength))
    , m_layoutBox(Named<KVDragNDropLabelLayout>("layoutBox", formats.SelectLayout(number).GetLines()))
{
    Body()->addWidget(CreateWrappedLabel("This dialog allows you to customize field names, and the order in which "
                                         "fields appear when printed on a label or envelope."));
    Body()->addLayout(Form({{"Format Name", m_name}}));
    // Also creates m_scroller, so it must run before the fields are added at the end of the
    // constructor.
    QLayout* names = Column({CreateCaptionRows(), Stretch, CreateLabel("* Not displayed with home address"),
                             CreateLabel("** May be multiple lines")});
    Body()->addLayout(Row({names, Column({CreateLabel("Address Layout"), m_layoutBox})}));
    Body()->addWidget(CreateLabel("Drag Standard Names to, from, and within the Address Layout to customize."));
    // Being source and target at once lets a field be moved within the box.
    AddSource(m_layoutBox);
    AddTarget(m_layoutBox);

    const KVAddressLayout& format = formats.SelectLayout(number);
    m_name->setText(format.GetName());
    // The standard format keeps its name, though its captions and lines can be edited.
    m_name->setEnabled(number != AddressFields::StandardFormat);
    for (const AddressField field : AllAddressFields)
        m_scroller->AddField(static_cast<int>(field), AddressFieldLabel(field), format.GetFieldCaption(field));
}

// Builds the fixed rows and gives the scroller the pairs of name and caption that it fills. Each
// name is registered as a drag source here.
QLayout* KVAddressCustomizationFormatDlg::CreateCaptionRows()
{
    auto* grid = new QGridLayout;
    grid->addWidget(CreateLabel("Standard Name"), 0, NameColumn, Qt::AlignRight);
    grid->addWidget(CreateLabel("Display Name"), 0, CaptionColumn);
    std::vector<KVFieldScroller::FieldRow> rows;
    // Row 0 holds the headings, so the field rows start at 1, and the scroll bar spans them from
    // there.
    for (int row = 1; row <= VisibleRows; ++row) {
        auto* name = Named<KVDragNDropStaticText>(QString("standardName%1").arg(row));
        auto* caption = Named<OXEdit>(QString("caption%1").arg(row), KVAddressLayout::MaxCaptionLength);
        // Room for the longest caption allowed, measured in average characters; a text of wide
        // letters may still scroll.
        caption->setMinimumWidth(KVAddressLayout::MaxCaptionLength * fontMetrics().averageCharWidth());
        grid->addWidget(name, row, NameColumn);
        grid->addWidget(caption, row, CaptionColumn);
        AddSource(name);
        rows.push_back({name, caption});
    }
    auto* scrollBar = Named<QScrollBar>("fields", Qt::Vertical);
    grid->addWidget(scrollBar, 1, ScrollColumn, VisibleRows, 1);
    m_scroller = new KVFieldScroller(std::move(rows), scrollBar);
    return grid;
}

bool KVAddressCustomizationFormatDlg::CanClose()
{
    // A copy is edited, so the table sees the name, captions and lines together in ModifyFormat.
    KVAddressLayout format = m_formats.SelectLayout(m_number);
    format.SetName(m_name->text());
    // All fields are asked for, not just those in view. Dereferencing the value relies on the
    // constructor having added every one of them under the same number.
    for (const AddressField field : AllAddressFields)
        format.SetFieldCaption(field, *m_scroller->GetItemValue(static_cast<int>(field)));
    format.SetLines(m_layoutBox->GetLines());

    const Result result = m_formats.ModifyFormat(format);
    if (result == Result::Ok)
        return true;
    // Leads the user back to the name field, with a message of its own for a name that is already
    // taken.
    return Refuse(m_name, result == Result::NameExists ? "Another format has this name." : "Enter a format name.");
}
