// The small dialogs behind the buttons of the Printing Options dialog. Each edits the options only on OK.
#pragma once

#include "print/ReportParams.h"
#include "ui/OXDialog.h"

class CountEdit;
class LengthEdit;
class OXFieldMover;
class OXMoverLists;
class QCheckBox;
class QComboBox;
class QLabel;

// Reads and replaces the four page margins together, as one QMargins.
class OXMarginsDlg : public OXDialog {
public:
    OXMarginsDlg(QWidget* parent, ReportParams& params);

protected:
    bool CanClose() override;

private:
    // Held by reference, as in the other dialogs here, so the options must outlive the dialog.
    ReportParams& m_params;
    LengthEdit* m_top;
    LengthEdit* m_bottom;
    LengthEdit* m_left;
    LengthEdit* m_right;
};

// Offers the fields of the style's column type and stores the chosen ones in order.
class OXColumnsDlg : public OXDialog {
public:
    OXColumnsDlg(QWidget* parent, ReportParams& params);

protected:
    bool CanClose() override;

private:
    ReportParams& m_params;
    OXFieldMover* m_mover;
};

// Edits which sections a daily page prints and their order.
class OXSectionsDlg : public OXDialog {
public:
    OXSectionsDlg(QWidget* parent, ReportParams& params);

    static QString NameOf(Section section);

protected:
    bool CanClose() override;

private:
    ReportParams& m_params;
    OXMoverLists* m_mover;
};

/// Also stores the form as the style's custom one.
class OXCustomLabelsDlg : public OXDialog {
public:
    OXCustomLabelsDlg(QWidget* parent, ReportParams& params);

protected:
    bool CanClose() override;

private:
    ReportParams& m_params;
    LengthEdit* m_height;
    LengthEdit* m_width;
    LengthEdit* m_topMargin;
    LengthEdit* m_leftMargin;
    LengthEdit* m_columnDistance;
    LengthEdit* m_rowDistance;
    CountEdit* m_across;
    CountEdit* m_down;
    // When unchecked, the labels down and the top margin are not taken from their fields.
    QCheckBox* m_laser;
};

// Selects which of the two positions in the options the dialog edits.
enum class EnvelopeAddress { Return, Recipient };

// Serves both envelope addresses, one per instance.
class OXAddressPositionDlg : public OXDialog {
public:
    OXAddressPositionDlg(QWidget* parent, ReportParams& params, EnvelopeAddress address);

protected:
    bool CanClose() override;

private:
    // Const, yet the result is writable, because m_params is a reference.
    AddressPosition& Position() const;
    void ShowUnit();
    double Factor() const;

    ReportParams& m_params;
    EnvelopeAddress m_address;
    QComboBox* m_unit;
    LengthEdit* m_left;
    LengthEdit* m_top;
    QLabel* m_leftUnit;
    QLabel* m_topUnit;
};
