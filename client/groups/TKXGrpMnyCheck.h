#pragma once

// The checks of money for a group's fund: a donation (the rule minimum and
// unit), money dispatched from the own group's fund to members (an amount for
// each recipient, a multiple of 100) and to another user (the rule unit and
// maximum, plus a commission). A fund total that is not a whole number skips
// the balance check.

#include <QString>

class TKXZKContestDftRuleObj;

enum class TKXGrpDspCheck {
    Ok,
    NotNumber,  // the typed amount is no whole number of its width
    BadAmount,  // outside the limits or not a multiple of the unit
    OverFund,   // the fund does not cover it
};

struct TKXGrpDonation {
    TKXGrpDspCheck result = TKXGrpDspCheck::NotNumber;
    qint64 amount = 0;
};

struct TKXGrpDspToMembers {
    TKXGrpDspCheck result = TKXGrpDspCheck::NotNumber;
    qint64 amount = 0;  // for each recipient
};

struct TKXGrpDspToOther {
    TKXGrpDspCheck result = TKXGrpDspCheck::NotNumber;
    qint32 amount = 0;
    qint64 commission = 0;
    qint64 total = 0;  // amount plus commission
};

// The commission of a dispatch to another user: amount times the fee, to the
// nearest whole number, halves to even.
qint64 grpDspCommission(qint64 amount, double fee);

// The commission of a donation from the money box: amount times the fee, cut
// toward zero.
qint64 grpDonationCommission(qint64 amount, double fee);

// typed may carry thousands separators; recipients is above 0. A donation's
// balance is checked by its caller (with or without a commission).
TKXGrpDonation check_SdMnyToGrp(const QString& typed, const TKXZKContestDftRuleObj& rules);
TKXGrpDspToMembers check_DspToMembers(const QString& typed, qint64 recipients, const QString& fundTotal);
TKXGrpDspToOther check_DspToOther(const QString& typed, const TKXZKContestDftRuleObj& rules, const QString& fundTotal);
