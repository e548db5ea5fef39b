// The Printing Options dialog: the style, the entries, the range, the page and the options of a print run.
#pragma once

#include "print/ReportParams.h"
#include "print/reports/RunReport.h"
#include "shell/SearchKind.h"
#include "ui/OXDialog.h"

class OXDateEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class StyleOptionsPage;

/// What the dialog knows of the view that it prints from.
struct PrintContext {
    /// The view's date, where a run without a range starts; today when it has none.
    PackedDateTime viewDate;
    /// The entries highlighted in the view.
    OXEntrySet selection;
};

class OXReportDlg : public OXDialog {
public:
    enum class Mode { Print, MailMerge };

    /// With `keepOptions` the dialog shows the options of the last pass, as after a preview, instead of the saved ones.
    OXReportDlg(QWidget* parent, ReportParams& params, PrintContext context, Mode mode = Mode::Print,
                bool keepOptions = false);

    /// Once accepted: whether the user asked for a preview or a print.
    ReportOutput Output() const { return m_output; }

protected:
    bool CanClose() override;

private:
    void BuildStyleList();
    QLayout* CreateScope();
    QLayout* CreateSearchButtons();
    QLayout* CreatePageChoices();
    void CreateButtons();

    void OnStyleChosen();
    void SelectStylePage(bool loadSettings);
    void ShowOptions();
    /// Reads every control into the options, correcting in place what does not parse.
    void ReadOptions();
    void FillPageSizes();
    void OnPageSizeChosen();
    void ShowRangeKind(RangeLimits limits);
    void ShowRange();
    void ReadRange();
    void UpdateSearchButtons();
    void EnableScope();
    void ShowFontName();
    void SetMailMergeMode();

    void ChooseFont();
    void RunSearch(SearchKind kind);
    void RunEntryKindSearch();
    void ClearSearch();
    void SaveSettings();
    void PrintSetup();
    void PaperHelp();

    ReportParams& m_params;
    PrintContext m_context;
    Mode m_mode;
    ReportOutput m_output = ReportOutput::Print;

    QListWidget* m_styles;
    QRadioButton* m_allApplicable;
    QRadioButton* m_highlighted;
    QCheckBox* m_range;
    OXDateEdit* m_fromDate;
    OXDateEdit* m_toDate;
    QLineEdit* m_fromText;
    QLineEdit* m_toText;
    QToolButton* m_assigneeSearch;
    QToolButton* m_categorySearch;
    QToolButton* m_wordSearch;
    QToolButton* m_prioritySearch;
    QToolButton* m_clearSearch;
    QToolButton* m_kindSearch;
    QLabel* m_pageSizeCaption;
    QComboBox* m_pageSizes;
    QLabel* m_fontName;
    QPushButton* m_font;
    QCheckBox* m_doubleSided;
    QVBoxLayout* m_pageHolder;
    StyleOptionsPage* m_page = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_printSetup = nullptr;
    QPushButton* m_paperHelp = nullptr;
};
