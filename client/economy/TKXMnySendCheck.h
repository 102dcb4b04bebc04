#pragma once

// The checks made before money is given to another user, from the
// transfer dialog or from the own money box. Amounts are typed with
// thousands separators; they are read as 64-bit whole numbers before any
// comparison.

#include <QString>

#include <optional>

// The typed amount without its separators as a 64-bit whole number;
// nothing when it is not one (also when it does not fit 64 bits).
std::optional<qint64> readTypedAmount(const QString& typed);

struct TKXMnySendCheck {
    // Where the transfer is typed: the transfer dialog (silver or copper)
    // or the money box (copper only, checked against online managers).
    enum class Form { Dialog, Box };

    Form form = Form::Dialog;
    bool selfIsManager = false;
    // The receiver is an online system or contest manager.
    bool receiverIsManager = false;
    QString receiver;
    QString typedAmount;
    qint32 moneyKind = 3;  // 2 silver, 3 copper
    qint64 balance = 0;    // the own balance of that kind

    // The language key of the refusal, empty when the transfer may go.
    QString refusal() const;
    // The amount to send, digits only; valid when refusal() is empty.
    QString amountDigits() const;
};
