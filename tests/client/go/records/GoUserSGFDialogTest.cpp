// One user's record list: pages while scrolling, ends on a short page,
// colours each row for the listed user, asks for a double-clicked record.

#include "ControlsTestSupport.h"
#include "GoViewTestSupport.h"
#include "RecordsTestSupport.h"

#include "client/go/records/CDialogUserSGF.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace go_user_sgfdialog_test {

namespace {

class UserHost final : public TKXGoUserSGFHost {
public:
    void dotrs_ReqUserQPList(const QString& usid, const QString& nick, qint32 page) override {
        log << QStringLiteral("list %1 %2 %3").arg(usid, nick).arg(page);
    }
    void dotrs_ReqUserQPInfo(const QString& num) override { log << "record " + num; }
    void userQPListClosed() override { log << "closed"; }
    QStringList log;
};

GoSgfList page(int first, int count) {
    GoSgfList list;
    for (int i = first; i < first + count; ++i) {
        KXGoSGF_Info e;
        e.sgf_id = QStringLiteral("r%1").arg(i);
        e.sgf_bkuserid = i % 2 ? QStringLiteral("u1") : QStringLiteral("x");
        e.sgf_wtuserid = i % 2 ? QStringLiteral("x") : QStringLiteral("u1");
        e.sgf_result = QStringLiteral("BM+");
        e.sgf_gmrule = 1;
        list << e;
    }
    return list;
}

TEST(GoUserSGFDialogTest, PagesWhileScrollingAndEndsOnAShortPage) {
    platform::MapLanguageTexts lang;
    recordstest::loadLanguageList(lang);
    goview::RecordingBoxes boxes;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    UserHost host;
    TDialogUserSGF dlg(ctx, boxes, host);
    dlg.set_UserID("u1");
    dlg.set_UserNick("Lee");
    dlg.set_PageIndex(0);
    dlg.resize(820, 300);
    dlg.show();
    dlg.add_SgfListInfo(page(0, 28));
    EXPECT_FALSE(dlg.pages().is_enough);
    QTest::qWait(20);

    dlg.LstVw_UserSGF->verticalScrollBar()->setValue(dlg.LstVw_UserSGF->verticalScrollBar()->maximum());
    EXPECT_EQ(host.log, QStringList{"list u1 Lee 1"});
    // Nothing more while the page is on its way.
    dlg.LstVw_UserSGF->verticalScrollBar()->setValue(0);
    dlg.LstVw_UserSGF->verticalScrollBar()->setValue(dlg.LstVw_UserSGF->verticalScrollBar()->maximum());
    EXPECT_EQ(host.log.size(), 1);

    dlg.add_SgfListInfo(page(28, 3));
    EXPECT_TRUE(dlg.pages().is_enough);
    EXPECT_EQ(dlg.model().rowCount(), 31);
    // The listed user won as black (dark red) and lost as white (grey).
    const auto colour = [&](int row) {
        return dlg.model().data(dlg.model().index(row, 1), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(1), QColor(128, 0, 0));
    EXPECT_EQ(colour(0), QColor(Qt::gray));

    // No row selected: nothing; a row: its record, the list disabled.
    dlg.LstVw_UserSGFDblClick();
    EXPECT_EQ(host.log.size(), 1);
    dlg.LstVw_UserSGF->setCurrentIndex(dlg.model().index(30, 1));
    dlg.LstVw_UserSGFDblClick();
    EXPECT_EQ(host.log.last(), "record r30");
    EXPECT_FALSE(dlg.LstVw_UserSGF->isEnabled());
    controlstest::screenshot(dlg, "go_records_user_list");
    dlg.close();
    EXPECT_EQ(host.log.last(), "closed");
}

}  // namespace

}  // namespace go_user_sgfdialog_test
