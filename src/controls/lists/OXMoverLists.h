// Two lists with buttons between them: what is left out, and what is chosen, in the user's order.
#pragma once

#include <QWidget>

#include <vector>

class QListWidget;
class QPushButton;

struct MoverItem {
    int id;
    QString name;
};

class OXMoverLists : public QWidget {
public:
    explicit OXMoverLists(QWidget* parent = nullptr);

    /// `offered` may hold the chosen items too; they are left out of its list. So are items without a name.
    void SetItems(const std::vector<MoverItem>& offered, const std::vector<MoverItem>& chosen);
    std::vector<int> ChosenIds() const;

    /// Each moves the selected item to the end of the other list, and selects the one that followed it.
    void MoveToChosen();
    void MoveToAvailable();

private:
    void EnableButtons();

    QListWidget* m_available;
    QListWidget* m_chosen;
    QPushButton* m_choose;
    QPushButton* m_giveBack;
};
