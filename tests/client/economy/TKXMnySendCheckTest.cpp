/*
 * Runs the rule that decides whether a money transfer may go out, using plain field values and no
 * window. One table fills a fresh check per row and compares the text key that refusal() returns,
 * where an empty key means the transfer may be sent. A second test looks at what follows
 * acceptance: the digits handed on without commas, and the reader of typed amounts by itself.
 */
#include "TKXMnySendCheck.h"

#include <gtest/gtest.h>

namespace {

using Form = TKXMnySendCheck::Form;

struct Case {
    Form form;
    // 2 is silver and 3 is copper. The hundreds rule is for copper: 333 of 1001 silver passes
    // (1001 / 2 = 500), while 950 of 2000 copper does not.
    qint32 kind;
    qint64 balance;
    QString typed;
    QString refusal;  // empty: sent
    // The rows are filled by position, so a new member belongs after the existing ones, and a row
    // that sets the receiver has to spell out both flags first.
    bool selfManager = false;
    bool receiverManager = false;
    QString receiver = QStringLiteral("u1001");
};

TEST(TKXMnySendCheckTest, RefusesAtTheBoundaries) {
    const Case cases[] = {
        // The dialog: half the balance, integer-divided, and units of 100 for copper.
        {Form::Dialog, 3, 1999, "1,000", "MNY_MNYCPNOTEGH"},
        {Form::Dialog, 3, 2000, "1,000", ""},
        {Form::Dialog, 3, 2000, "950", "MNY_MNYSENDCPMSTUT"},
        {Form::Dialog, 2, 3, "1", ""},
        {Form::Dialog, 2, 3, "2", "MNY_MNYSVNOTEGH"},
        {Form::Dialog, 2, 1001, "333", ""},
        {Form::Dialog, 3, 2000, "0", "MNY_SENDREQERR"},
        {Form::Dialog, 3, 2000, "", "MNY_SENDREQERR"},
        {Form::Dialog, 3, 2000, "1,000", "MNY_SENDREQERR", false, false, "  "},
        {Form::Dialog, 3, 2000, "12a", "MNY_MNYINPUTERROR"},
        {Form::Dialog, 3, 2000, "-100", "MNY_SENDREQERR"},
        {Form::Dialog, 3, 2000, "1,000", "MNY_ERRMNGOPEPMT", true},
        // 64-bit balances; an amount past 64 bits is not a number.
        {Form::Dialog, 3, 9223372036854775807LL, "4,611,686,018,427,387,900", ""},
        {Form::Dialog, 3, 9223372036854775807LL, "4,611,686,018,427,388,000", "MNY_MNYCPNOTEGH"},
        {Form::Dialog, 3, 9223372036854775807LL, "9,223,372,036,854,775,808", "MNY_MNYINPUTERROR"},
        {Form::Dialog, 3, 9223372036854775807LL, "99999999999999999999999", "MNY_MNYINPUTERROR"},
        // The box: copper only, one refusal text for the balance.
        {Form::Box, 3, 1000, "500", ""},
        {Form::Box, 3, 1000, "501", "MNY_SENDREQERR"},
        {Form::Box, 3, 1000, "600", "MNY_SENDREQERR"},
        {Form::Box, 3, 1000, "450", "MNY_MNYSENDCPMSTUT"},
        {Form::Box, 3, 999, "500", "MNY_SENDREQERR"},
        {Form::Box, 3, 999, "400", ""},
        {Form::Box, 3, 1000, "500", "ERR_ZKADM_NOTAPPGM", false, true},
        {Form::Box, 3, 1000, "500", "MNY_ERRMNGOPEPMT", true, true},
        // The dialog leaves the manager receiver to the main window.
        {Form::Dialog, 3, 1000, "500", "", false, true},
    };
    for (const Case& c : cases) {
        TKXMnySendCheck check;
        check.form = c.form;
        check.moneyKind = c.kind;
        check.balance = c.balance;
        check.typedAmount = c.typed;
        check.selfIsManager = c.selfManager;
        check.receiverIsManager = c.receiverManager;
        check.receiver = c.receiver;
        // The rows also fix the order of the checks. In the box, 501 of 1000 breaks both the half
        // limit and the hundreds rule and is reported as the balance refusal; a manager as sender
        // is reported before a manager as receiver.
        EXPECT_EQ(check.refusal(), c.refusal) << c.typed.toStdString() << " of " << c.balance;
    }
}

TEST(TKXMnySendCheckTest, TheAmountIsSentWithoutSeparators) {
    TKXMnySendCheck check;
    check.receiver = "u1001";
    check.balance = 100000;
    check.typedAmount = "12,300";
    EXPECT_TRUE(check.refusal().isEmpty());
    EXPECT_EQ(check.amountDigits(), "12300");
    EXPECT_EQ(readTypedAmount("9,223,372,036,854,775,807"), 9223372036854775807LL);
    // An empty text is as unreadable as 1,2x, yet refusal() tells them apart: MNY_SENDREQERR for
    // nothing typed, MNY_MNYINPUTERROR for 12a.
    EXPECT_FALSE(readTypedAmount("1,2x"));
    EXPECT_FALSE(readTypedAmount(""));
}

}  // namespace
