// The start of a user-created league as the hall tells it: only an entrant
// of a league that now plays reads the notice, with the league's name as
// plain text.

#include "GoGameWindow.h"

#include "client/app/CZKMForm.h"
#include "client/app/TFmZKArea.h"
#include "client/app/TFmZKAreaCsm.h"
#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/WebPane.h"
#include "client/hall/CFrameHall.h"
#include "client/protocol/UserContestMessages.h"
#include "TestPeer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace user_contest_start_notice_test {

namespace {

class UserContestStartNoticeTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(UserContestStartNoticeTest, AStartedLeagueIsAnnouncedToItsEntrantsInTheHall) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TFrameHall& hall = *form.hallFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall.WBsw_HallInfo->hasDocument(); }, 5000));
    TFmZKAreaCsm& area = form.zkArea().csmEvents();
    const struct {
        qint32 kind;
        bool entrant;
        qint32 opemark, stage;
        bool active;
        bool told;
    } cases[] = {
        {16, true, 3, 3, true, true},    // started, the own user plays
        {16, false, 3, 3, true, false},  // not an entrant
        {15, true, 3, 3, true, false},   // not a league
        {16, true, 2, 2, false, false},  // registration stopped
        {16, true, 3, 3, false, false},  // started but not active
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(serial);
        const QString name = QStringLiteral("<b>联赛%1</b>").arg(++serial);
        TKXZKContestInfo base;
        // The id's fourth field codes the kind: 91 kind 15, 121 kind 16.
        base.zkcnt_seqid = QStringLiteral("2~%1~0~%2~own~2026-12-15~20:00").arg(serial).arg(c.kind == 16 ? 121 : 91);
        base.zkcnt_type = c.kind;
        base.zkcnt_IsCsmCnt = true;
        base.zkcnt_name = name;
        base.zkcnt_nowstage = 2;
        base.zkcnt_selfinct = c.entrant;
        area.rec_NewCsmCtBaseInfo(base);
        TKXZKCmCStgOpe ope;
        ope.cntid = base.zkcnt_seqid;
        ope.opemark = c.opemark;
        ope.ctnowstg = c.stage;
        ope.stgisactv = c.active;
        area.dRec_CmC_Ope(ope);
        const auto shown = [&] { return hall.WBsw_HallInfo->toPlainText().contains(name); };
        if (c.told) {
            EXPECT_TRUE(QTest::qWaitFor(shown, 2000)) << hall.WBsw_HallInfo->toPlainText().toStdString();
        } else {
            QTest::qWait(100);
            EXPECT_FALSE(shown());
        }
    }
}

}  // namespace

}  // namespace user_contest_start_notice_test
