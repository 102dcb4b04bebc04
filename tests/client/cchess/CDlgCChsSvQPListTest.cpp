// The Chinese chess server record list on its own: the requests it sends for
// the room it serves, repeated entries, empty pages, searches refused or
// kept at home, and the row colours.

#include "ControlsTestSupport.h"

#include "client/cchess/CDlgCChsSvQPList.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "platform/LanguageTexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace cdlg_cchs_sv_qplist_test {

namespace {

using namespace cchess;
using Dlg = TDlgCChsSvQPList;

// Answers each query with 1 at once, so no modal box stops a test, and keeps the texts in the
// order they were asked.
class Boxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        asked << request.text;
        return 1;
    }
    QStringList asked;
};

// Writes the requests as text lines in one list, so a test checks kind, arguments, order and the
// absence of a request with a single comparison.
class Host final : public TKXCChsSvQPListHost {
public:
    QString ownUserId() const override { return QStringLiteral("me"); }
    QString ownUserNick() const override { return QStringLiteral("Myself"); }
    void dts_CChsSclAppQPLIST(qint32 k, const QString& t, qint32 rm, qint32 pg) override {
        note("QPLIST", k, t, rm, pg);
    }
    void dts_CCAppVRGmQPList(qint32 k, const QString& t, qint32 rm, qint32 pg) override { note("VRGM", k, t, rm, pg); }
    void dts_CCAppBocQPList(qint32 k, const QString& t, qint32 rm, qint32 pg) override { note("BOC", k, t, rm, pg); }
    void dts_CChsSclAppQPINFO(qint32 rm, const QString& id) override {
        sent << QStringLiteral("QPINFO %1 %2").arg(rm).arg(id);
    }
    void dts_CCAppVRGmQPInfo(qint32 rm, const QString& id) override {
        sent << QStringLiteral("VRGMINFO %1 %2").arg(rm).arg(id);
    }
    void dts_CCAppBocQPInfo(qint32 rm, const QString& id) override {
        sent << QStringLiteral("BOCINFO %1 %2").arg(rm).arg(id);
    }
    QStringList sent;

private:
    void note(const char* what, qint32 k, const QString& t, qint32 rm, qint32 pg) {
        // An empty search text still leaves its separators, so a request for all records reads
        // "QPLIST 1003  -202 0" with two spaces after 1003.
        sent << QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(what)).arg(k).arg(t).arg(rm).arg(pg);
    }
};

// Each player's nick is made equal to his user id, so tests built on it cannot tell which of the
// two a lookup used.
KXCChsQPList_Info record(const QString& id, const QString& redId, const QString& blackId, const QString& result) {
    KXCChsQPList_Info e;
    e.cchsqp_id = id;
    e.cchsqp_rduserid = e.cchsqp_rdnick = redId;
    e.cchsqp_bkuserid = e.cchsqp_bknick = blackId;
    e.cchsqp_result = result;
    return e;
}

class CChsSvQPListTest : public ::testing::Test {
protected:
    // The members are built in declaration order, so the texts, context, boxes and host exist
    // before the dialog that takes them, and outlive it.
    CChsSvQPListTest() : ctx(controlstest::makeContext(lang)), dlg(ctx, boxes, host) {
        lang.set(QStringLiteral("MSG_NOQPLISTINFO"), QStringLiteral("没有棋谱"));
        lang.set(QStringLiteral("MSG_INPUT_ERROR"), QStringLiteral("输入错误"));
        dlg.set_ServQPAll(true);
        dlg.set_RoomID(-202);
    }
    // Puts the dialog past its opening request: the answer under the own user id fills the own tab
    // and frees the controls for what the test does next.
    void showAndAnswerFirstPage(const QList<KXCChsQPList_Info>& page) {
        dlg.show();
        dlg.add_SgfListInfo(QStringLiteral("me"), page);
    }

    platform::MapLanguageTexts lang;
    TKXUiContext ctx;
    Boxes boxes;
    Host host;
    Dlg dlg;
};

TEST_F(CChsSvQPListTest, ShowingAsksTheOwnFirstPageUntilOneCame) {
    dlg.show();
    // Showing sends page 0 of the own records, and the search button stays off while that answer
    // is awaited.
    EXPECT_EQ(host.sent, QStringList{"QPLIST 1001 me -202 0"});
    EXPECT_FALSE(dlg.SBtn_SrhUserId->isEnabled());
    dlg.add_SgfListInfo(QStringLiteral("me"), {record("q1", "me", "u2", "RM-"), record("q1", "me", "u2", "RM-")});
    EXPECT_TRUE(dlg.SBtn_SrhUserId->isEnabled());
    // The repeated id is skipped; a short page ends the list.
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowCount(), 1);
    EXPECT_TRUE(dlg.pages(Dlg::kTabSelf).is_enough);
    // Since the first page has come, showing the dialog a second time must send nothing: the one
    // request from the first show is still the only one.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(host.sent.size(), 1);
}

TEST_F(CChsSvQPListTest, SearchesSendTheirKindOrStayAtHome) {
    showAndAnswerFirstPage({record("q1", "me", "u2", "ST")});
    host.sent.clear();
    struct Case {
        int kind;
        int key;  // 0 all, 1 nick or name, 2 record id
        const char* text;
        QString sent;  // empty: nothing sent
        bool refused;
    };
    // The own nick is neither sent nor refused, while an empty nick or record id is refused with a
    // box. Key 0 needs no text.
    const Case cases[] = {
        {Dlg::kKindGame, 1, "", "", true},
        {Dlg::kKindGame, 2, "", "", true},
        {Dlg::kKindGame, 1, "Myself", "", false},
        {Dlg::kKindGame, 0, "", "QPLIST 1003  -202 0", false},
        {Dlg::kKindGame, 1, "Rival", "QPLIST 1004 Rival -202 0", false},
        {Dlg::kKindVRGm, 2, "r9", "VRGM 1002 r9 -202 0", false},
        {Dlg::kKindBoc, 0, "", "BOC 1003  -202 0", false},
    };
    for (const Case& c : cases) {
        host.sent.clear();
        boxes.asked.clear();
        // A row that sent a request may have left the controls held, so they are released before
        // each search.
        dlg.set_OpeCtrlEnable(true);
        dlg.CmBox_QPType->setCurrentIndex(c.kind);
        dlg.ComboBox_SchKey->setCurrentIndex(c.key);
        dlg.Edit_UserId->setText(QString::fromUtf8(c.text));
        dlg.SBtn_SrhUserIdClick();
        const QString what = QStringLiteral("%1/%2/%3").arg(c.kind).arg(c.key).arg(QString::fromUtf8(c.text));
        EXPECT_EQ(host.sent, c.sent.isEmpty() ? QStringList() : QStringList{c.sent}) << what.toStdString();
        // Testing isEmpty first keeps first() off an empty list. A row with refused false also
        // passes when some other text was asked, since only the input error prefix counts.
        EXPECT_EQ(!boxes.asked.isEmpty() && boxes.asked.first().startsWith(QStringLiteral("输入错误 : ")), c.refused)
            << what.toStdString();
    }
}

TEST_F(CChsSvQPListTest, EmptyPagesEndTheirListAndOnlyOthersAreTold) {
    showAndAnswerFirstPage({});
    EXPECT_TRUE(dlg.pages(Dlg::kTabSelf).is_enough);
    EXPECT_TRUE(boxes.asked.isEmpty());
    dlg.add_SgfListInfo(QStringLiteral("u2"), {});
    dlg.add_VRGmQPListInfo({});
    // Two boxes for three empty pages: the own list ended without one.
    EXPECT_EQ(boxes.asked, (QStringList{"没有棋谱", "没有棋谱"}));
    EXPECT_TRUE(dlg.pages(Dlg::kTabOther).is_enough);
    EXPECT_TRUE(dlg.pages(Dlg::kTabVRGm).is_enough);
    // An empty page of another user's records brings no tab forward.
    EXPECT_FALSE(dlg.isTabShown(Dlg::kTabOther));
    EXPECT_EQ(dlg.PgCtrl_SgfList->currentIndex(), Dlg::kTabSelf);
}

TEST_F(CChsSvQPListTest, RecordRequestsFollowTheListAndTheRoom) {
    showAndAnswerFirstPage({record("q1", "me", "u2", "RM-")});
    KXCCVRGmQPList_Info relay;
    relay.cchsqp_id = QStringLiteral("b1");
    dlg.add_BocQPListInfo({relay});
    host.sent.clear();
    // The double click acts on the current row, so it has to be chosen first.
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.model(Dlg::kTabSelf).index(0, 1));
    dlg.LstVw_DblClick(Dlg::kTabSelf);
    // One request at a time: the second double click waits for the answer.
    dlg.LstVw_DblClick(Dlg::kTabSelf);
    dlg.set_OpeCtrlEnable(true);
    dlg.LstVw_BocQP->setCurrentIndex(dlg.model(Dlg::kTabBoc).index(0, 1));
    dlg.LstVw_DblClick(Dlg::kTabBoc);
    dlg.set_OpeCtrlEnable(true);
    // A school room's list asks no broadcast record.
    dlg.set_RoomID(7);
    // The broadcast row is still current and the controls are free, so room 7 is what stops this
    // request. The search button being enabled at the end shows that nothing was left pending.
    dlg.LstVw_DblClick(Dlg::kTabBoc);
    EXPECT_EQ(host.sent, (QStringList{"QPINFO -202 q1", "BOCINFO -202 b1"}));
    EXPECT_TRUE(dlg.SBtn_SrhUserId->isEnabled());
}

// Results are judged from the reference user's side: RM- counts as a win for black, so the same
// game is maroon for black and grey for red. ST is blue for both sides, and REVOKE falls to grey.
TEST(CChsSvQPListColourTest, RowsAreColouredForTheReferenceUser) {
    struct Case {
        const char* red;
        const char* black;
        const char* result;
        const char* ref;
        QColor colour;
    };
    const QColor maroon(128, 0, 0), blue(0, 0, 255), grey(Qt::gray);
    const Case cases[] = {
        {"u2", "me", "RM-", "me", maroon},                                     // black won, the user played black
        {"me", "u2", "RM-", "me", grey},                                       // the same game seen by red
        {"me", "u2", "ST", "me", blue},                                        // draw
        {"u2", "me", "ST", "me", blue},    {"me", "u2", "RL+", "me", maroon},  // black lost: red won
        {"me", "u2", "REVOKE", "", grey},                                      // an empty reference keeps black's side
        {"me", "u2", "RM-", "", maroon},
    };
    for (const Case& c : cases) {
        const KXCChsQPList_Info e = record("q", QLatin1String(c.red), QLatin1String(c.black), QLatin1String(c.result));
        EXPECT_EQ(Dlg::rowColour(e, QLatin1String(c.ref)), c.colour) << c.red << ' ' << c.black << ' ' << c.result;
    }
}

}  // namespace

}  // namespace cdlg_cchs_sv_qplist_test
