// The choices that the TAPI telephony component offers in the program's dialogs.
#pragma once

/// The telephone line, its address and the calling card chosen in the combo boxes of one dialog.
class TapiSelection {
public:
    /// A phone field that names no calling card of its own.
    static constexpr int DefaultCard = 0xFFFF;

    virtual ~TapiSelection() = default;

    virtual int GetSelectedLineDevID() const = 0;
    virtual int GetSelectedCardID() const = 0;
    /// Offers the addresses of another line.
    virtual void UpdateAddressList(int line) = 0;
    /// Selects the calling card of another phone number.
    virtual void UpdateCardList(int card) = 0;
};
