// Every transaction the client can send, sent through the real main window's
// transaction root with ordinary fields, and every frame the handlers build
// themselves: each reaches the test peer as the body the message tables give
// for that transaction (tools/testpeer/bodies). And every message the client
// reads, in the tables' layout, is read by the main window's readers.

#include "GoGameWindow.h"

#include "client/net/TransActionCatalogue.h"
#include "client/protocol/EconomyMessages.h"
#include "client/protocol/MailMessages.h"
#include "client/protocol/UserContestMessages.h"
#include "tools/testpeer/WireTable.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace main_window_senders_test {

namespace {

using peerwire::WireTable;

// Enough fields for the longest body a class takes from its parameters.
constexpr int kMostFields = 40;
// The result of a message that does not read.
constexpr qint32 kMalformedResult = 1001;

// What a frame of the transaction should be, against what came.
QString faultOf(const WireTable& table, qint32 trsId, const TestPeer::Received& frame) {
    const auto rows = table.sendRows(trsId);
    const SerObjectPtr body = TKXGONETSERCodeUtils::decodeSEROBJ(frame.body);
    QStringList misses;
    for (const peerwire::BodyRow* row : rows) {
        if (row->op != frame.op || row->msgType != frame.msgType) {
            misses << QStringLiteral("not %1/%2").arg(row->op).arg(row->msgType);
            continue;
        }
        const QString miss = WireTable::checkBody(*row, body.get());
        if (miss.isEmpty()) return {};
        misses << miss;
    }
    return QStringLiteral("%1 sent %2/%3: %4").arg(trsId).arg(frame.op).arg(frame.msgType).arg(misses.join("; "));
}

class NoHost final : public TransActionHost {
public:
    void opt_Error(qint32, qint32) override {}
    void KXGlobExceptionHandler(const std::exception&, qint32) override {}
};

// Frames written by the handlers that build their own, kept in order.
class Capture final : public NetSender {
public:
    bool net_SendMsg(NetSocket, const QByteArray& bytes) override {
        frames << bytes;
        return true;
    }
    QList<QByteArray> frames;
};

class MainWindowSendersTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

// Each class is given 0 to kMostFields fields of "1", which every kind reads
// (an Integer, a String, a true Boolean); each frame it sends for any count
// must be one of its transaction's rows.
TEST_F(MainWindowSendersTest, EveryTransactionSendsTheBodyTheTablesGive) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    // From here on the peer answers nothing: the frames below only go out,
    // once what the login set going has arrived.
    ASSERT_TRUE(peer.loadScript(QString()));
    QTest::qWait(1000);
    const WireTable& table = WireTable::instance();
    TKXGONETTransActionRoot& root = form.trsRoot();

    struct Sent {
        qint32 trsId;
        int fields;
    };
    std::vector<Sent> sent;
    QStringList unregistered, silent, sendsAlthoughNone;
    const size_t before = peer.received().size();
    for (const FamilyRows& rows : idFamilies()) {
        const IdFamily family = rows.family;
        for (const SendRow& row : sendRows(family)) {
            if (!root.isRegistered(row.className)) {
                unregistered << QStringLiteral("%1 %2").arg(row.trsId).arg(row.className);
                continue;
            }
            bool any = false;
            for (int n = 0; n <= kMostFields; ++n) {
                if (!root.do_SendTrs(row.trsId, QStringList(n, QStringLiteral("1")))) continue;
                sent.push_back({row.trsId, n});
                any = true;
            }
            if (any && table.sendsNothing(row.trsId)) sendsAlthoughNone << QString::number(row.trsId);
            if (!any && !table.sendsNothing(row.trsId) && !table.sendRows(row.trsId).empty())
                silent << QStringLiteral("%1 %2").arg(row.trsId).arg(row.className);
        }
    }
    EXPECT_TRUE(unregistered.isEmpty()) << "not registered: " << unregistered.join(", ").toStdString();
    EXPECT_TRUE(sendsAlthoughNone.isEmpty())
        << "send although their class sends nothing: " << sendsAlthoughNone.join(", ").toStdString();
    ASSERT_GT(sent.size(), 400u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.received().size() >= before + sent.size(); }, 60000))
        << peer.received().size() - before << " of " << sent.size();
    ASSERT_EQ(peer.received().size(), before + sent.size());

    QStringList faults;
    for (size_t i = 0; i < sent.size(); ++i) {
        const QString fault = faultOf(table, sent[i].trsId, peer.received()[before + i]);
        if (!fault.isEmpty()) faults << QStringLiteral("%1 (%2 fields)").arg(fault).arg(sent[i].fields);
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The ones that sent nothing for any count: the port query's, whose
    // connections are closed once logged in (every login sends them to the
    // peer, which holds them to the tables), and those whose frames the
    // handlers build (the next test). Named so that a new one is seen.
    EXPECT_EQ(silent.join(", ").toStdString(),
              "130 TXAct_SckPortQry, 131 TXAct_SckPortQryOK, 132 TXAct_SckExtPortCnt, 2058 TXAct_UMailGrp, "
              "2452 TXAct_STS_BuyWGd, 2453 TXAct_STS_ExgDmd, 2454 TXAct_STS_RcySf, 3806 TXAct_CmC_VtbOpe");
}

// The reading class of an operation and message type.
std::unique_ptr<TKXGONETTransActionBean> readerOf(const TKXGONETTransActionRoot& root, qint32 type, qint32 op) {
    switch (familyOf(op)) {
    case IdFamily::General: return root.get_RecTrsBean(type, op);
    case IdFamily::ChineseChess: return root.get_CCHSRecTrsBean(type, op);
    case IdFamily::InternationalChess: return root.get_ICHSRecTrsBean(type, op);
    case IdFamily::Draughts: return root.get_RecTrsBean_PD(type, op);
    case IdFamily::Gomoku: return root.get_RecTrsBean_WZQ(type, op);
    case IdFamily::None: break;
    }
    return nullptr;
}

// Every message the client reads, in the layout its row gives, is read
// without the malformed-message result (1001): the readers meet the tables.
TEST_F(MainWindowSendersTest, EveryMessageInItsTablesLayoutIsRead) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(peer.loadScript(QString()));
    // A message may open a modal dialog (a game request): each is closed as
    // it opens.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    closer.start(10);
    QStringList malformed, unread;
    int read = 0;
    for (const peerwire::BodyRow& row : WireTable::instance().rows()) {
        if (row.direction != peerwire::Direction::ToClient) continue;
        const qint32 type = row.msgType < 0 ? 1 : row.msgType;
        const auto reader = readerOf(form.trsRoot(), type, row.op);
        if (!reader) {
            unread << QStringLiteral("%1/%2").arg(row.op).arg(type);
            continue;
        }
        const TKXGONETSERMessage message(TKXGONETUtils::crt_Msg(type, row.op, WireTable::sample(row)));
        ASSERT_TRUE(message.isDecoded()) << row.op;
        try {
            if (reader->do_ReceiveTrs(message) == kMalformedResult)
                malformed << QStringLiteral("%1/%2 %3 (%4)").arg(row.op).arg(type).arg(row.text, row.where);
        } catch (const std::exception& e) {
            malformed << QStringLiteral("%1/%2 raised %3").arg(row.op).arg(type).arg(QString::fromUtf8(e.what()));
        }
        ++read;
    }
    EXPECT_GT(read, 600);
    EXPECT_TRUE(unread.isEmpty()) << "no reader: " << unread.join(", ").toStdString();
    EXPECT_TRUE(malformed.isEmpty()) << malformed.join('\n').toStdString();
}

// The frames the handlers build themselves, with lists in them.
TEST(HandlerFrames, EveryBuiltFrameHasTheBodyTheTablesGive) {
    const WireTable& table = WireTable::instance();
    NoHost host;
    TKXGONETTransActionRoot root(host);
    Capture capture;

    TKXZKCmCSender contests(root, capture);
    TKXZKCmCCreate create;
    create.cmcname = QStringLiteral("春季赛");
    create.dbstnms = {QStringLiteral("红"), QStringLiteral("蓝")};
    TKXZKCsmCntRgsRstnInfo limit;
    limit.csmctrgs_mark = 1;
    limit.csmctrgs_dsc = {QStringLiteral("5段以上")};
    create.rgslmtlst = {limit};
    TKXZKCsmCntRwdInfo prize;
    create.rwdmng.add_OneRwdInfo(&prize);
    TDbListStrPkg order;
    order.str_list = {QStringLiteral("u1"), QStringLiteral("u2")};

    TKXEconomyRequests economy(root, capture);
    const TZKPropsCtList items{TZKPropsCtInfo(5, 2)};
    TKXMailSender mail(root, capture, [] { return QStringLiteral("demo"); });

    struct Built {
        qint32 op;
        std::function<bool()> send;
    };
    const Built built[] = {
        {3800, [&] { return contests.dSnd_CmC_AppCrt(create); }},
        {2020,
         [&] {
             return contests.dSnd_Cmc_MngRmDel(QStringLiteral("C1"), {101, 102});
         }},
        {3825, [&] { return contests.dSnd_Cmc_MngVdCnt(QStringLiteral("C1"), 1, {401}); }},
        {3830,
         [&] {
             return contests.dSnd_CmC_CsVtbLst(QStringLiteral("C1"), 1, {order, order});
         }},
        {3833, [&] { return contests.dSnd_CmC_VtbOpe(QStringLiteral("C1"), 4, true, QStringLiteral("n"), {"g~1"}); }},
        {3857, [&] { return contests.dSnd_Cmc_MngURgsOpe(QStringLiteral("C1"), 1, {QStringLiteral("Bob")}); }},
        {3202, [&] { return economy.dSnd_Sts_BuyStsWGold(1, items); }},
        {3205, [&] { return economy.dSnd_Sts_ChgStsWDmd(1, items); }},
        {3208, [&] { return economy.dSnd_Sts_RcyStsWCop(1, items); }},
        {1528,
         [&] {
             return mail.dSnd_GrpMultMail(QStringLiteral("t"), QStringLiteral("c"), {"u1", "u2"}, {"A", "B"});
         }},
    };
    for (const Built& b : built) {
        capture.frames.clear();
        ASSERT_TRUE(b.send()) << b.op;
        ASSERT_EQ(capture.frames.size(), 1) << b.op;
        const TKXGONETSERMessage message(capture.frames.first());
        EXPECT_EQ(message.get_Head_Operation(), b.op);
        EXPECT_EQ(table.check(peerwire::Direction::FromClient, message), QString()) << b.op;
    }
}

}  // namespace

}  // namespace main_window_senders_test
