// The base of the dialogs that show the personal and the shared assignees, or categories, side by side.
#pragma once

#include "engine/whocat/OXWhoCatFilter.h"
#include "ui/OXDialog.h"
#include "whocat/lists/OXWhoCatListBox.h"

class QLabel;
class QMenu;
struct AddChoice;

class WhocatDialog : public OXDialog {
public:
    struct Lists {
        WhoCatFamily family;
        bool personal = true;
        /// A single-user database never has a shared list.
        bool shared = true;
        bool readOnly = false;
        /// Whether a group can be marked itself, and not only its members.
        bool keepGroup = true;
        /// Asked each time that the lists are filled. Without one they show everything.
        std::function<OXWhoCatFilter()> filter = {};
        OXWhoCatPaint painter = {};
    };

    ~WhocatDialog() override;

protected:
    using ItemHandler = std::function<void(const OXWhoCatItem&)>;

    WhocatDialog(HelpContext context, QWidget* parent, const QString& title, const QString& showText, Lists lists,
                 QDialogButtonBox::StandardButtons buttons = OkCancel);

    WhoCatFamily Family() const { return m_options.family; }
    bool IsReadOnly() const { return m_options.readOnly; }

    /// Everything that has a line in either list.
    WhoCatBitSet Offered() const;
    WhoCatBitSet Selection() const;
    void SetSelection(const WhoCatBitSet& selection);
    /// The caret's item in the list that last had the focus.
    std::optional<OXWhoCatItem> CaretItem() const;
    void MoveCaretTo(const OXWhoCatItem& item);
    /// Reads the tables again. Nothing is marked afterwards.
    void Fill();

    /// A button that hands the focus back to the list.
    QPushButton* CreateListButton(const QString& name, const QString& text, std::function<void()> action);
    /// Adds such a button to the column beside the lists.
    QPushButton* AddSideButton(const QString& name, const QString& text, std::function<void()> action);
    QPushButton* ShowButton() const { return m_show; }
    /// Adds the button that offers the kinds of item that the user may add, and returns its menu.
    /// When `onAdded` is called, the lists have been filled again, with the marks that they had.
    QMenu* CreateAddButton(const ItemHandler& onAdded);

    /// The marks or the caret have changed.
    virtual void UpdateButtons();
    virtual void CmShowSelection();

private:
    QLayout* CreateList(const QString& name, const QString& label);
    void AppendToSide(QPushButton* button);
    void SelectGroupMembers(OXWhoCatListBox& list, const OXWhoCatItem& group);
    void AddItem(const AddChoice& choice, const ItemHandler& onAdded);

    Lists m_options;
    /// The personal list comes first, where there is one.
    std::vector<OXWhoCatListBox*> m_lists;
    OXWhoCatListBox* m_focusList = nullptr;
    QBoxLayout* m_side;
    QLabel* m_description;
    QPushButton* m_all;
    QPushButton* m_none;
    QPushButton* m_show;
};
