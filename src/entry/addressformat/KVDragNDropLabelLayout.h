// The box that shows an address format's lines, into, within and out of which fields are dragged.
#pragma once

#include "controls/drag/KVDragNDropChild.h"
#include "engine/tables/KVAddressLayout.h"

#include <QWidget>

/// The standard name, with the mark of the format dialog's footnote where the field has one.
QString AddressFieldLabel(AddressField field);

/// The item id of what is dragged is the AddressField.
class KVDragNDropLabelLayout : public QWidget, public KVDragNDropChildSource, public KVDragNDropChildTarget {
public:
    using Lines = std::vector<KVAddressLayout::Line>;

    explicit KVDragNDropLabelLayout(Lines lines);

    const Lines& GetLines() const { return m_lines; }
    QRect FieldRect(int line, int place) const;

    std::unique_ptr<KVDialogDragNDropData> BeginDrag(QPoint screenPoint) override;
    void EndDrag(const KVDialogDragNDropData& data, DragOutcome outcome) override;
    std::optional<QCursor> CanAccept(const KVDialogDragNDropData& data, QPoint screenPoint) override;
    Result Drop(const KVDialogDragNDropData& data, QPoint screenPoint) override;

    QSize sizeHint() const override;

private:
    struct Place {
        int line = 0;
        int place = 0;
        /// Between the lines: a new one would come before `line`.
        bool newLine = false;
    };

    void paintEvent(QPaintEvent* event) override;
    int LineHeight() const;
    int LineTop(int line) const;
    Place PlaceAt(QPoint screenPoint) const;
    bool HasRoomAt(Place place) const;

    Lines m_lines;
    /// Where the field that is being dragged out of its place stands.
    std::optional<Place> m_dragged;
};
