// The fields of an expense: its type and amount, with the details of entertainment or of mileage.
#pragma once

#include "entry/form/DatedForm.h"
#include "entry/form/TextFields.h"

class KVComboBox;
class OXEdit;
class QCheckBox;
class QComboBox;
class QFormLayout;

class ExpenseForm : public DatedForm {
public:
    explicit ExpenseForm(EntryDraft& draft);

    QWidget* Read() override;
    /// Expenses are entered afterwards, so a past date needs no question.
    QWidget* Confirm() override;
    void RememberChoices() override;

private:
    QLayout* CreateMileageRow();
    bool IsKind(int expenseType) const;
    void ShowExpenseKind();
    /// The types may be renamed while the dialog is open.
    void ShowTypeNames();
    void ShowMileageTotal();
    QWidget* ReadAmount();
    QWidget* ReadMileage();

    TextFields m_texts;
    QComboBox* m_type;
    OXEdit* m_amount;
    QCheckBox* m_submitted;
    OXEdit* m_mileage;
    KVComboBox* m_rate;
    OXEdit* m_total;
    QList<QWidget*> m_entertainmentFields;
    QLayout* m_mileageRow;
    QFormLayout* m_rows;
};
