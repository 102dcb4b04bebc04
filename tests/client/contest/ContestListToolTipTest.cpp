#include "TKXZKCntListModels.h"
#include "TKXZKContestInfo.h"
#include "tests/client/model/FakeModelServices.h"

#include "ShownToolTip.h"

#include <gtest/gtest.h>

// A contest's information text comes from its creator: its tool tip shows
// the markup and the line breaks as typed, in every column.
TEST(ContestListToolTip, TheInformationTextShowsAsTyped) {
    FakeModelServices services;
    const QString info =
        QStringLiteral("<b>周末</b>快棋赛<img src=\"x.png\">\n<a href=\"http://x\">报名</a> &amp; 1 < 2");
    TKXZKContestInfo contest(QStringLiteral("2~c1~0~11~D"));
    contest.zkcnt_allinfo = info;
    TKXZKCsmCntModel model;
    model.lstvw_addCsmCntInfo(&contest, false);
    ASSERT_EQ(model.rowCount(), 1);
    for (int column = 0; column < model.columnCount(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(testsupport::shownToolTip(model.index(0, column).data(Qt::ToolTipRole).toString()), info);
    }
    contest.zkcnt_allinfo.clear();
    EXPECT_TRUE(model.index(0, 0).data(Qt::ToolTipRole).toString().isEmpty());
}
