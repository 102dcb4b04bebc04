#include "FakeMailHost.h"

#include "client/mail/TKXMailBoxModel.h"

#include "ShownToolTip.h"

#include <gtest/gtest.h>

// The first mail's sender and title hold markup: the tool tips of the
// sender, title and time columns show them as typed; the tick column has none.
TEST(MailListToolTip, SenderAndTitleShowAsTyped) {
    mailtest::FakeHost host;
    host.store.set_SelfMailUser();
    host.store.dNtRec_FstMailLst(mailtest::page(0, 2, 1), {}, {}, {}, {});
    TKXMailBoxModel model(host.store, 1, {QString(), "from", "title", "time"}, {}, {});
    model.appendIds(host.store.mailIds(1));
    const int row = model.rowOf(QStringLiteral("m0"));
    ASSERT_GE(row, 0);
    const auto tip = [&](int column) {
        return testsupport::shownToolTip(model.index(row, column).data(Qt::ToolTipRole).toString());
    };
    EXPECT_TRUE(model.index(row, 0).data(Qt::ToolTipRole).isNull());
    EXPECT_EQ(tip(1), QStringLiteral("<b>若水</b>"));
    EXPECT_EQ(tip(2), QStringLiteral("<script>周末来下一盘？</script>"));
    EXPECT_EQ(tip(3), QStringLiteral("2024-05-01 10:00"));
}
