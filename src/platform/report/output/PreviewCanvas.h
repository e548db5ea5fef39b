// One side of a sheet, drawn on the desk at any scale.
#pragma once

#include <QWidget>

class ReportPage;

class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(QSizeF sheetSize);

    /// The side must live for as long as it is shown.
    void ShowSide(const ReportPage& side);
    /// 1 is the size of the paper. At 0 the sheet is as large as the widget allows.
    void SetZoom(qreal zoom);
    /// The zoom at which the sheet is drawn now.
    qreal ShownZoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF TrueSize() const;

    QSizeF m_sheetSize;
    const ReportPage* m_side = nullptr;
    qreal m_zoom = 0;
};
