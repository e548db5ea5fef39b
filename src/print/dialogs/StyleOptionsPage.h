// The options of one print style, as the Printing Options dialog shows them below its common choices.
#pragma once

#include "print/ReportParams.h"

#include <QWidget>

#include <functional>

class CountEdit;
class LengthEdit;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class StyleOptionsPage : public QWidget {
public:
    /// The page keeps `params` for its buttons, which open the dialogs that refine the options.
    StyleOptionsPage(ReportParams& params, QWidget* parent);

    void ShowOptions();
    /// Corrects what does not parse, and shows the correction.
    void ReadOptions();

    /// Called when another sort is chosen: the range of the address styles follows it.
    std::function<void(SortChoice)> onSortChanged;
    /// Called when a dialog has changed the custom label form.
    std::function<void()> onCustomFormChanged;

    SortChoice ChosenSort() const;

private:
    void BuildOrganizerPage();
    void BuildBookPage();
    void BuildMailingPage();
    void BuildListPage();
    void BuildWordProcessorPage();

    QBoxLayout* Column() const;
    QLayout* CreateChoices(const QString& caption);
    QLayout* CreateAddressChoice(bool withBoth);
    QLayout* CreatePageLines();
    QComboBox* CreateAmountOfText(bool withNone);
    void ShowBothAddresses();
    void ShowAutomatic();
    void ShowWordProcessor(int index);
    QPushButton* CreateDialogButton(const QString& name, const QString& text, std::function<void()> open);

    ReportParams& m_params;
    PrintStyle m_style;

    // Each page has only some of these.
    QButtonGroup* m_choices = nullptr;
    QButtonGroup* m_address = nullptr;
    QComboBox* m_amountOfText = nullptr;
    QButtonGroup* m_pages = nullptr;
    QCheckBox* m_customSections = nullptr;
    QCheckBox* m_overdue = nullptr;
    QCheckBox* m_excludeAssignees = nullptr;
    QCheckBox* m_banner = nullptr;
    QButtonGroup* m_taskTypes = nullptr;
    QComboBox* m_increments = nullptr;
    QCheckBox* m_pageBreak = nullptr;
    QCheckBox* m_lastNameFirst = nullptr;
    QCheckBox* m_drawBox = nullptr;
    QCheckBox* m_letterHeadings = nullptr;
    QCheckBox* m_bothAddresses = nullptr;
    QCheckBox* m_nameAndOrganization = nullptr;
    QComboBox* m_phoneNumbers = nullptr;
    QCheckBox* m_barcodes = nullptr;
    std::vector<LengthEdit*> m_margins;
    CountEdit* m_firstAcross = nullptr;
    CountEdit* m_firstDown = nullptr;
    CountEdit* m_copies = nullptr;
    QPlainTextEdit* m_returnAddress = nullptr;
    QCheckBox* m_omitReturnAddress = nullptr;
    QCheckBox* m_feeder = nullptr;
    QCheckBox* m_recipientAutomatic = nullptr;
    QCheckBox* m_returnAutomatic = nullptr;
    QPushButton* m_recipientSpecify = nullptr;
    QPushButton* m_returnSpecify = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_header = nullptr;
    QLineEdit* m_footer = nullptr;
    QComboBox* m_titleJust = nullptr;
    QComboBox* m_headerJust = nullptr;
    QComboBox* m_footerJust = nullptr;
    QButtonGroup* m_listText = nullptr;
    QComboBox* m_wordProcessors = nullptr;
    QLineEdit* m_wpPath = nullptr;
    QLineEdit* m_wpOptions = nullptr;
    QLineEdit* m_wpMacro = nullptr;
};
