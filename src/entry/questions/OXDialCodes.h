// The choice of a dial code in a combo box, as the dial-code dialog and the Phone Dialer offer it.
#pragma once

class QComboBox;

/// The items carry the codes' numbers: the user's default code, those that are set up (the database's and the
/// user's own) and none.
class OXDialCodes {
public:
    explicit OXDialCodes(QComboBox* list);

    /// A number whose code has been removed since stays on offer, so that OK does not change it unasked.
    void FillList(int current);
    /// Leaves the choice as it is when the code is not on offer.
    void SelectCode(int code);
    int GetSelectedCode() const;

private:
    QComboBox* m_list;
};
