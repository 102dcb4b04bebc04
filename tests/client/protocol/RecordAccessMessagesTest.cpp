/*
 * Checks the record access messages in both directions against fakes. Outgoing requests pass
 * through the action root, and the frames left in the fake sender are compared with golden ones.
 * Incoming frames are decoded and handed to the same root, and a recording target turns each
 * resulting call into one line of text. Malformed input must leave no trace on either side: no
 * frame, no call and no exception at the host.
 */
#include "CChsProtocolFakes.h"
#include "ProtocolFakes.h"
#include "RecordAccessMessages.h"

#include <gtest/gtest.h>

namespace record_access_messages_test {

using cchstest::frame;

namespace {

QString n(qint32 v) { return QString::number(v); }
// An empty string field keeps its slot, so a fee without its last two fields reads "3/0/1/200//".
QString fee(const TKXUsCsmFee& f) {
    return QStringList{n(f.csmtp), n(f.csmchstp), n(f.csmmytp), n(f.csmcount), f.mnkey, f.owusid}.join('/');
}

class AccessTarget final : public TKXRecordAccessTarget {
public:
    // Pairs become "401:12,402:0". An empty list still logs its call, leaving a trailing blank as
    // in "groups 1 0 ".
    void doRec_GpOw_RdUnLst(qint32 k, qint32 g, const QList<TKXGrpOwnRdUnCut>& l) override {
        QStringList counts;
        for (const TKXGrpOwnRdUnCut& c : l) counts << n(c.grp_id) + ":" + n(c.own_count);
        log << "groups " + n(k) + " " + n(g) + " " + counts.join(',');
    }
    void doRec_UsCms_Qry(const TKXUsCsmFee& f) override { log << "quote " + fee(f); }
    void doRec_UsCms_QryErr(const TKXUsCsmFee& f, qint32 code) override { log << "refused " + fee(f) + " " + n(code); }
    QStringList log;
};

// Declaration order matters: root is built from host and requests from root, so each must follow
// what it uses.
class RecordAccessMessagesTest : public ::testing::Test {
protected:
    RecordAccessMessagesTest() { registerRecordAccessMessages(root, sender, target); }
    void receive(const QString& notation) {
        const TKXGONETSERMessage msg(frame(notation));
        // ASSERT_TRUE leaves only this function, so the caller's loop goes on. It separates a
        // frame that does not decode from one that decodes and is then dropped.
        ASSERT_TRUE(msg.isDecoded()) << notation.toStdString();
        root.do_ReceiveTrs(msg);
    }

    prototest::Host host;
    prototest::Sender sender;
    TKXGONETTransActionRoot root{host};
    AccessTarget target;
    TKXRecordAccessRequests requests{root};
};

TEST_F(RecordAccessMessagesTest, SendersBuildGoldenFrames) {
    struct Case {
        std::function<bool()> call;
        QString golden;  // empty: nothing may be sent
    };
    // The last three cases call the root directly with a surplus item, a non-number and a missing
    // item, which the typed requests cannot express.
    const Case cases[] = {
        {[&] { return requests.doSnd_GpOw_RdUnLst(2, 0); }, "0 190 [I:2 I:0]"},
        {[&] {
             return requests.doSnd_UsCms_Qry({2, 0, 3, 1500, "v7", "u9"});
         },
         "0 3021 [I:2 I:0 I:3 I:1500 S:v7 S:u9]"},
        {[&] {
             return root.do_SendTrs(2102, {"1", "0", "9"});
         },
         ""},
        {[&] {
             return root.do_SendTrs(2102, {"x", "0"});
         },
         ""},
        {[&] {
             return root.do_SendTrs(2408, {"2", "0", "3", "1500", "v7"});
         },
         ""},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        // An empty golden also means that the call must return false.
        EXPECT_EQ(c.call(), !c.golden.isEmpty()) << c.golden.toStdString();
        if (c.golden.isEmpty())
            EXPECT_TRUE(sender.frames.isEmpty());
        else
            EXPECT_EQ(sender.frames, QList<QByteArray>{frame(c.golden)}) << c.golden.toStdString();
    }
}

TEST_F(RecordAccessMessagesTest, AnswersReachTheTargetAndHostileOnesAreDropped) {
    struct Case {
        QString frame;
        QString call;  // empty: no call
    };
    const Case cases[] = {
        {"1 191 [I:2 I:0 [[I:401 I:12] [I:402 I:0]]]", "groups 2 0 401:12,402:0"},
        {"1 191 [I:1 I:0 []]", "groups 1 0 "},
        {"1 3020 [I:2 I:0 I:1 I:200 S:v1 S:u1]", "quote 2/0/1/200/v1/u1"},
        {"1 3022 [I:3 I:0 I:1 I:200 I:18003]", "refused 3/0/1/200// 18003"},
        {"1 191 [I:2]", ""},
        // The pairs spread from item 2 on are not the layout.
        {"1 191 [I:2 I:0 [I:401 I:12] [I:402 I:0]]", ""},
        {"1 191 [I:1 I:0]", ""},
        {"1 191 [I:2 I:0 [[I:401]]]", ""},
        {"1 191 [I:2 I:0 [[I:401 S:12]]]", ""},
        {"1 191 [I:2 I:0 I:401]", ""},
        {"1 3020 [I:2 I:0 I:1 I:200 S:v1]", ""},
        {"1 3020 [I:2 I:0 I:1 S:200 S:v1 S:u1]", ""},
        {"1 3022 [I:3 I:0 I:1 I:200]", ""},
        {"1 3022 S:x", ""},
    };
    for (const Case& c : cases) {
        // One target serves all cases, so calls left from the previous frame must go first.
        target.log.clear();
        receive(c.frame);
        EXPECT_EQ(target.log, c.call.isEmpty() ? QStringList{} : QStringList{c.call}) << c.frame.toStdString();
    }
    EXPECT_TRUE(host.exceptions.isEmpty()) << host.exceptions.join(';').toStdString();
}

}  // namespace

}  // namespace record_access_messages_test
