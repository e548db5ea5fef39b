// Shows a print job as it will come out of the printer.
#pragma once

#include "ui/OXDialog.h"

class PreviewCanvas;
class QComboBox;
class QSpinBox;
class QToolButton;
struct PrintJob;

/// Execute gives true when the user asks for the job to be printed.
class PreviewWindow : public OXDialog {
public:
    /// The job must have a page, and outlive the window.
    PreviewWindow(QWidget* parent, const PrintJob& job);

private:
    QToolButton* CreateTool(const QString& name, const QString& tip, const QKeySequence& key,
                            const std::function<void()>& action);
    QLayout* CreateToolRow();
    void ShowSide(int number);
    void ZoomIn();
    void ZoomOut();

    const PrintJob& m_job;
    PreviewCanvas* m_canvas;
    QSpinBox* m_page;
    QComboBox* m_zoom;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
};
