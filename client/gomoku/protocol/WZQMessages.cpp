/*
 * Translates gomoku messages between text parameter lists or typed bodies on the wire and calls of
 * the handler. To send, do_SendTrs pairs the texts by position with field kinds and reports false
 * when it cannot send. To receive, do_ReceiveTrs reads the fields by position, checks the complete
 * body and then makes a single handler call; a body that fails is dropped whole, and the return
 * value is 0 either way. The wzqwire readers do the nested parts that several messages share.
 * Nothing is active until registerWZQMessages has entered the classes in the root under their
 * names.
 */
#include "WZQMessages.h"

#include "CKXWZQTrsBean.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/gomoku/net/GomokuOps.h"

namespace wzqwire {

// Gives a stone only if it is a sequence of three readable integers, its colour is 1 or 2, and it
// lies on the board or is a pass. Later code can thus use the coordinates of a stone that is not a
// pass as board indexes without testing them again.
std::optional<TKXWZQNetStone> readStone(const TKXGONETSERObject* value) {
    BodyReader r(value);
    TKXWZQNetStone stone;
    stone.p_x = r.integer(0);
    stone.p_y = r.integer(1);
    stone.p_col = r.integer(2);
    if (!r.ok() || !r.isSequence()) return std::nullopt;
    // Coordinates count from 0, so kMaxRoad - 1 is the last valid one and kMaxRoad itself is
    // already off the board.
    const auto onBoard = [](qint32 v) { return v >= 0 && v < kMaxRoad; };
    const bool placed = onBoard(stone.p_x) && onBoard(stone.p_y);
    // A pass is excused from the board range but not from the colour test: a pass with colour 0 is
    // refused just like a placed stone with colour 0.
    if (!(placed || stone.is_Pass()) || (stone.p_col != 1 && stone.p_col != 2)) return std::nullopt;
    return stone;
}

std::optional<TKXWZQNetStoneList> readStoneList(const TKXGONETSERObject* value) {
    BodyReader r(value);
    // The count comes from the wire, so it is bounded before reserve() and the loop use it; a huge
    // count costs neither memory nor time. A sequence of no stones passes and gives an empty list,
    // which is different from nothing.
    if (!r.isSequence() || r.count() > kMaxMoves) return std::nullopt;
    TKXWZQNetStoneList stones;
    stones.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        const auto stone = readStone(r.value(i));
        // One bad stone rejects the whole list. Skipping it would move the later stones down one
        // place and change their move numbers.
        if (!stone) return std::nullopt;
        stones.append(*stone);
    }
    return stones;
}

// Wraps the shared conversion so that callers can test the consult like the other nested parts.
// The value may be a whole body, as in TXAct_WZQ_GmConsult, or one field of a larger one, as in
// TXAct_WZQ_NGmStart.
std::optional<TKXZKNGmConsule> readConsult(const TKXGONETSERObject* value) {
    const auto consult = trs_SERToNGmConsule(value);
    if (!consult) return std::nullopt;
    return *consult;
}

std::optional<QStringList> readUsers(const TKXGONETSERObject* value) {
    // The tag is tested first so that a missing or wrongly typed value gives nothing, which makes
    // the caller drop the message, rather than a user list that merely looks empty.
    if (!value || value->get_Type() != SER_TAG_SEQUENCE) return std::nullopt;
    QStringList users;
    trs_SERToStrList(value, users);
    return users;
}

}  // namespace wzqwire

namespace {

using K = FieldKind;
using namespace wzqwire;

// Base of the gomoku message classes: sends nothing and receives nothing
// unless a class says otherwise.
class WZQMessage : public TKXGONETTransActionBean {
public:
    // Both references are kept, not copied, so the sender and the handler have to live longer than
    // any message object made with them.
    WZQMessage(NetSender& sender, TKXWZQTrsBean& handler) : sender_(sender), handler_(handler) {}
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }

protected:
    bool sendSingle(qint32 op, const QStringList& params, K kind) const {
        // The empty test must stay in front: first() may not be called on an empty list. Texts
        // after the first are ignored.
        return !params.isEmpty() &&
               TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, op, params.first(), int(kind));
    }
    // The kinds line up with the texts by position, so a change in the order of a sender's
    // parameters needs the same change in the list passed here.
    bool sendList(qint32 op, const QStringList& params, std::initializer_list<K> kinds) const {
        return net::sendFields(sender_, NetSocket::Normal, op, params, kinds);
    }
    NetSender& sender() const { return sender_; }
    TKXWZQTrsBean& handler() const { return handler_; }

private:
    NetSender& sender_;
    TKXWZQTrsBean& handler_;
};

// The seven texts of a move: the Integer at index i, or nothing.
std::optional<qint32> intAt(const QStringList& params, int i) {
    bool ok = false;
    // value() gives an empty text for an index past the end, where at() would not be allowed, and
    // toInt then fails. So "12" gives 12, while "1x" or a missing text gives nothing.
    const qint32 v = params.value(i).toInt(&ok);
    // A failed toInt returns 0, which is also a valid coordinate; ok is what tells the two apart.
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

class TXAct_WZQ_GmApply final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(gomokuops::kOpApply, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The body is the user id itself, not a sequence of fields, so it is read without a
        // BodyReader.
        if (const auto userid = serString(m.MSG_Body.get())) handler().dRec_NGm_ApplyGm(*userid);
        return 0;
    }
};

class TXAct_WZQ_GmAppRsp final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    // The two directions differ: two fields go out, but three are expected back, the third being
    // the boolean candblv.
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpApplyAnswer, p, {K::Integer, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rst = r.integer(0);
        const QString usid = r.string(1);
        const bool candblv = r.boolean(2);
        if (r.ok()) handler().dRec_NGm_ApplyGmRst(rst, usid, candblv);
        return 0;
    }
};

// Sends only; a received message of this class falls to the base and is ignored. The room number
// arrives through TXAct_WZQ_CrtGmRm instead.
class TXAct_WZQ_GmTpSel final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpGameType, p, {K::Integer, K::String});
    }
};

// Receives only, so an attempt to send it gets false from the base class.
class TXAct_WZQ_CrtGmRm final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const qint32 gmtype = r.integer(1);
        const QString own = r.string(2);
        const QString chg = r.string(3);
        if (r.ok()) handler().dRec_NGm_GmTypeRst(rmid, gmtype, own, chg);
        return 0;
    }
};

class TXAct_WZQ_GmStCol final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpFirstUser, p, {K::Integer, K::String});
    }
};

class TXAct_WZQ_GmGoStone final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    // Built by hand because the stone is a nested sequence, which a flat list of kinds cannot
    // express. For example the texts 8, u1, 300, 3, 7, 7, 1 become the body 8, u1, 300, 3, (7, 7,
    // 1).
    bool do_SendTrs(const QStringList& p) override {
        const auto room = intAt(p, 0), time = intAt(p, 2), periods = intAt(p, 3);
        const auto x = intAt(p, 4), y = intAt(p, 5), colour = intAt(p, 6);
        // Checked before anything is dereferenced or p.at(1) is read. A move with one unreadable
        // number is not sent at all, rather than sent with a 0 in its place.
        if (p.size() < 7 || !room || !time || !periods || !x || !y || !colour) return false;
        net::SequenceBuilder stone;
        stone.integer(*x).integer(*y).integer(*colour);
        net::SequenceBuilder body;
        body.integer(*room).string(p.at(1)).integer(*time).integer(*periods).sequence(stone);
        return net::sendBody(sender(), NetSocket::Normal, gomokuops::kOpMove, body.build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 rmtm = r.integer(2);
        const qint32 sct = r.integer(3);
        // readStone works with a reader of its own, so a bad stone does not show in r.ok(). Both
        // tests are needed below.
        const auto stone = readStone(r.value(4));
        if (r.ok() && stone) handler().dRec_NGm_GmMvStn(rmid, usid, rmtm, sct, *stone);
        return 0;
    }
};

class TXAct_WZQ_GmGoDelStn final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpDelete, p, {K::Integer, K::String, K::Integer, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 rmtm = r.integer(2);
        const qint32 sct = r.integer(3);
        const qint32 delidx = r.integer(4);
        // Valid indexes start at 1, so 0 and negative values are dropped here. The upper bound is
        // the longest list of moves accepted, since this class does not know how many moves the
        // room has.
        if (r.ok() && delidx >= 1 && delidx <= kMaxMoves) handler().dRec_NGm_GmDelStn(rmid, usid, rmtm, sct, delidx);
        return 0;
    }
};

class TXAct_WZQ_GmGoBkOne final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpBackOne, p, {K::Integer, K::String, K::Integer, K::Integer});
    }
    // Same leading fields as a deletion, but with no index.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 rmtm = r.integer(2);
        const qint32 sct = r.integer(3);
        if (r.ok()) handler().dRec_NGm_GmBackOne(rmid, usid, rmtm, sct);
        return 0;
    }
};

class TXAct_WZQ_GmAsgGmUs final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpColours, p, {K::Integer, K::String, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const QString fst = r.string(2);
        const QString sct = r.string(3);
        if (r.ok()) handler().dRec_NGm_AsgBlackUser(rmid, usid, fst, sct);
        return 0;
    }
};

class TXAct_WZQ_GmAsgFbErr final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpWrongClaim, p, {K::Integer, K::String});
    }
};

// A request of a room (take-back or draw): sent with the room alone;
// received with the room and the requesting user.
template <qint32 SendOp, void (TKXWZQTrsBean::*Receive)(qint32, const QString&)>
class WZQRoomRequest final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(SendOp, p, K::Integer); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString appusid = r.string(1);
        // Receive is fixed at compile time by the alias, so take-back and draw share this code.
        // The parentheses around handler().*Receive are required, because a call binds tighter
        // than .* does.
        if (r.ok()) (handler().*Receive)(rmid, appusid);
        return 0;
    }
};

// The answer to a request: sent with the room and the answer; received with
// the room, the answering user and the answer.
template <qint32 SendOp, void (TKXWZQTrsBean::*Receive)(qint32, const QString&, bool)>
class WZQRoomAnswer final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override { return sendList(SendOp, p, {K::Integer, K::Boolean}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        // The answer is field 1 when sent but field 2 when received, because the received body has
        // the answering user in between.
        const bool isagree = r.boolean(2);
        if (r.ok()) (handler().*Receive)(rmid, usid, isagree);
        return 0;
    }
};

using TXAct_WZQ_GmRegApp = WZQRoomRequest<gomokuops::kOpTakeBack, &TKXWZQTrsBean::dRec_NGm_RBackApplay>;
using TXAct_WZQ_GmRegRsp = WZQRoomAnswer<gomokuops::kOpTakeBackAnswer, &TKXWZQTrsBean::dRec_NGm_RBackRst>;
using TXAct_WZQ_GmStdOffApp = WZQRoomRequest<gomokuops::kOpDraw, &TKXWZQTrsBean::dRec_NGm_EquApplay>;
using TXAct_WZQ_GmStdOffRsp = WZQRoomAnswer<gomokuops::kOpDrawAnswer, &TKXWZQTrsBean::dRec_NGm_EquRst>;

// A send-only message whose body is the room number alone.
template <qint32 Op>
class WZQRoomNotice final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    // The room number is the complete body, and the notices differ only in Op. There is no
    // receiving side.
    bool do_SendTrs(const QStringList& p) override { return sendSingle(Op, p, K::Integer); }
};

using TXAct_WZQ_GmSurrender = WZQRoomNotice<gomokuops::kOpSurrender>;
using TXAct_WZQ_GmTmOvFlow = WZQRoomNotice<gomokuops::kOpTimeOver>;
using TXAct_WZQ_GmSfWin = WZQRoomNotice<gomokuops::kOpFive>;
using TXAct_WZQ_GmRuleSFl = WZQRoomNotice<gomokuops::kOpOverline>;
using TXAct_WZQ_GmBkFbRu = WZQRoomNotice<gomokuops::kOpForbidden>;
using TXAct_WZQ_GmRuleSEq = WZQRoomNotice<gomokuops::kOpRuleDraw>;

class TXAct_WZQ_CrtNGmRm final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpCreateRoom, p, {K::String, K::Boolean, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // What comes back is a bare Integer, the room number, although three fields were sent.
        if (const auto rnum = serInteger(m.MSG_Body.get())) handler().dRec_NGm_CrtNRm(*rnum);
        return 0;
    }
};

class TXAct_WZQ_GmConsult final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        // Fourteen texts in a fixed order: eight Integers, then Booleans at positions 8 and 9
        // counted from 0, then four Integers. The list built by the sender has to follow exactly
        // this order.
        return sendList(gomokuops::kOpConsult, p,
                        {K::Integer, K::Integer, K::Integer, K::Integer, K::Integer, K::Integer, K::Integer, K::Integer,
                         K::Boolean, K::Boolean, K::Integer, K::Integer, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        if (const auto consult = readConsult(m.MSG_Body.get())) handler().dRec_NGm_Consult(*consult);
        return 0;
    }
};

class TXAct_WZQ_GmCstRst final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendList(gomokuops::kOpConsultAnswer, p, {K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // The answer is field 0 and the room field 1, the reverse of most room messages here; the
        // handler takes them in this same order.
        const qint32 ctrst = r.integer(0);
        const qint32 rmid = r.integer(1);
        if (r.ok()) handler().dRec_NGm_ConsultRst(ctrst, rmid);
        return 0;
    }
};

class TXAct_WZQ_NGmStart final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString fst = r.string(1);
        const QString sct = r.string(2);
        const auto consult = readConsult(r.value(3));
        // The consult is nested as field 3 and checked by its own reader, so a start whose terms
        // cannot be read never reaches the room.
        if (r.ok() && consult) handler().dRec_NGm_GmStart(rmid, fst, sct, *consult);
        return 0;
    }
};

class TXAct_WZQ_GmOver final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString requsid = r.string(1);
        const QString ovrst = r.string(2);
        if (r.ok()) handler().dRec_NGm_GmOver(rmid, requsid, ovrst);
        return 0;
    }
};

class TXAct_WZQ_GmCntnDsNet final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // Filled in wire order, fields 0 to 11 directly and 12 to 14 through the nested readers.
        // The numbers are positions in the body, so a field cannot be inserted without moving all
        // those after it.
        TKXWZQResumeInfo info;
        info.rmid = r.integer(0);
        info.bklftm = r.integer(1);
        info.wtlftm = r.integer(2);
        info.bksct = r.integer(3);
        info.wtsct = r.integer(4);
        info.ownerid = r.string(5);
        info.rivalid = r.string(6);
        info.ownisbk = r.boolean(7);
        info.regrmct = r.integer(8);
        info.stdcut = r.integer(9);
        info.fberrct = r.integer(10);
        info.is52chgd = r.boolean(11);
        const auto consult = readConsult(r.value(12));
        const auto stones = readStoneList(r.value(13));
        const auto users = readUsers(r.value(14));
        // All or nothing: the three optionals may be dereferenced below only because this test has
        // passed, and the handler never gets a partly filled resume.
        if (!r.ok() || !consult || !stones || !users) return 0;
        info.ngmcsobj = *consult;
        info.stones = *stones;
        info.users = *users;
        handler().dRec_NGm_BkToGmSelf(info);
        return 0;
    }
};

class TXAct_WZQ_GmCntnUsRBk final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // The room number stays outside the info structure and is passed to the handler beside it,
        // unlike in the resume and room entry messages, where it is a member.
        const qint32 rmid = r.integer(0);
        TKXWZQComeBackInfo info;
        info.usid = r.string(1);
        info.us1isdcnet = r.boolean(2);
        info.us2isdcnet = r.boolean(3);
        info.us1lftm = r.integer(4);
        info.us2lftm = r.integer(5);
        info.us1sct = r.integer(6);
        info.us2sct = r.integer(7);
        info.us1dsct = r.integer(8);
        info.us2dsct = r.integer(9);
        info.sctfberrct = r.integer(10);
        info.actvus = r.integer(11);
        info.is52chgd = r.boolean(12);
        if (r.ok()) handler().dRec_NGm_BkToGmOther(rmid, info);
        return 0;
    }
};

class TXAct_WZQ_CmToGmRm final : public WZQMessage {
public:
    using WZQMessage::WZQMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXWZQRoomEntryInfo info;
        info.rmid = r.integer(0);
        info.rmstus = r.integer(1);
        info.ownusid = r.string(2);
        info.chgusid = r.string(3);
        info.adusid = r.string(4);
        info.fstusnk = r.string(5);
        info.fstuslev = r.integer(6);
        info.sctusnk = r.string(7);
        info.sctuslev = r.integer(8);
        info.ownisfst = r.boolean(9);
        info.fstuslftm = r.integer(10);
        info.sctuslftm = r.integer(11);
        info.fstsct = r.integer(12);
        info.sctsct = r.integer(13);
        info.fberrct = r.integer(14);
        info.stdyidx = r.integer(15);
        info.is52chgd = r.boolean(16);
        info.ovrst = r.string(17);
        const auto consult = readConsult(r.value(18));
        // Users come before the stone lists here, while in TXAct_WZQ_GmCntnDsNet they come after
        // the stones. The two layouts are not interchangeable.
        const auto users = readUsers(r.value(19));
        const auto gmstrec = readStoneList(r.value(20));
        // The game record and the study record are separate lists, and the kMaxMoves limit applies
        // to each by itself. Either may be empty, but both must be present as sequences.
        const auto studyrec = readStoneList(r.value(21));
        if (!r.ok() || !consult || !users || !gmstrec || !studyrec) return 0;
        info.ngmcsobj = *consult;
        info.users = *users;
        info.gmstrec = *gmstrec;
        info.studyrec = *studyrec;
        handler().dRec_NGm_CToRm(info);
        return 0;
    }
};

}  // namespace

void registerWZQMessages(TKXGONETTransActionRoot& root, TKXWZQTrsBean& handler) {
    // The sender comes from the handler, so the messages registered here and the handler's own use
    // the same one.
    NetSender& sender = handler.sender();
    // The class cannot be deduced from the name text, so it is given explicitly through
    // add.operator()<T>. Type and text are two separate entries in each row below, and a new row
    // needs both to agree.
    const auto add = [&]<class T>(const char* name) { root.registerClassOf<T>(name, sender, handler); };
    add.operator()<TXAct_WZQ_GmApply>("TXAct_WZQ_GmApply");
    add.operator()<TXAct_WZQ_GmAppRsp>("TXAct_WZQ_GmAppRsp");
    add.operator()<TXAct_WZQ_GmTpSel>("TXAct_WZQ_GmTpSel");
    add.operator()<TXAct_WZQ_CrtGmRm>("TXAct_WZQ_CrtGmRm");
    add.operator()<TXAct_WZQ_GmStCol>("TXAct_WZQ_GmStCol");
    add.operator()<TXAct_WZQ_GmGoStone>("TXAct_WZQ_GmGoStone");
    add.operator()<TXAct_WZQ_GmGoDelStn>("TXAct_WZQ_GmGoDelStn");
    add.operator()<TXAct_WZQ_GmGoBkOne>("TXAct_WZQ_GmGoBkOne");
    add.operator()<TXAct_WZQ_GmAsgGmUs>("TXAct_WZQ_GmAsgGmUs");
    add.operator()<TXAct_WZQ_GmAsgFbErr>("TXAct_WZQ_GmAsgFbErr");
    // This and the following aliases are distinct template instances, so they register as separate
    // classes although they share their source.
    add.operator()<TXAct_WZQ_GmRegApp>("TXAct_WZQ_GmRegApp");
    add.operator()<TXAct_WZQ_GmRegRsp>("TXAct_WZQ_GmRegRsp");
    add.operator()<TXAct_WZQ_GmStdOffApp>("TXAct_WZQ_GmStdOffApp");
    add.operator()<TXAct_WZQ_GmStdOffRsp>("TXAct_WZQ_GmStdOffRsp");
    add.operator()<TXAct_WZQ_GmSurrender>("TXAct_WZQ_GmSurrender");
    add.operator()<TXAct_WZQ_GmTmOvFlow>("TXAct_WZQ_GmTmOvFlow");
    add.operator()<TXAct_WZQ_GmSfWin>("TXAct_WZQ_GmSfWin");
    add.operator()<TXAct_WZQ_GmRuleSFl>("TXAct_WZQ_GmRuleSFl");
    add.operator()<TXAct_WZQ_GmBkFbRu>("TXAct_WZQ_GmBkFbRu");
    add.operator()<TXAct_WZQ_GmRuleSEq>("TXAct_WZQ_GmRuleSEq");
    add.operator()<TXAct_WZQ_CrtNGmRm>("TXAct_WZQ_CrtNGmRm");
    add.operator()<TXAct_WZQ_GmConsult>("TXAct_WZQ_GmConsult");
    add.operator()<TXAct_WZQ_GmCstRst>("TXAct_WZQ_GmCstRst");
    add.operator()<TXAct_WZQ_NGmStart>("TXAct_WZQ_NGmStart");
    add.operator()<TXAct_WZQ_GmOver>("TXAct_WZQ_GmOver");
    add.operator()<TXAct_WZQ_GmCntnDsNet>("TXAct_WZQ_GmCntnDsNet");
    add.operator()<TXAct_WZQ_GmCntnUsRBk>("TXAct_WZQ_GmCntnUsRBk");
    add.operator()<TXAct_WZQ_CmToGmRm>("TXAct_WZQ_CmToGmRm");
}
