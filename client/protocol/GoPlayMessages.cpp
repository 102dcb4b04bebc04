#include "GoPlayMessages.h"
#include "MessageParams.h"

#include "GoWireValues.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/GoRoomOps.h"

#include <optional>

namespace {

using K = FieldKind;
using net::SequenceBuilder;

constexpr qint32 kTypePlain = 0;
constexpr qint32 kTypeAnswer = 1;

// Transaction ids of the typed senders.
constexpr qint32 kTrsArrange = 1006;
constexpr qint32 kTrsStart = 1007;
constexpr qint32 kTrsStone = 1100;
constexpr qint32 kTrsPass = 1101;
constexpr qint32 kTrsRegret = 1102;
constexpr qint32 kTrsSurrender = 1201;
constexpr qint32 kTrsTimeFlow = 1202;
constexpr qint32 kTrsDraw = 1203;
constexpr qint32 kTrsCount = 1301;
constexpr qint32 kTrsContinue = 1302;
constexpr qint32 kTrsMarkDead = 1303;
constexpr qint32 kTrsMarkOver = 1304;
constexpr qint32 kTrsResult = 1305;
constexpr qint32 kTrsResultAgreed = 1306;
constexpr qint32 kTrsMarkSeki = 1310;
constexpr qint32 kTrsDiagram = 1403;

// Parameter counts of the game-request variants.
constexpr qsizetype kAnswerParams = 2;
constexpr qsizetype kProposalParams = 12;
constexpr qsizetype kChangedParams = 13;
constexpr qint32 kCodeAgree = 0;
constexpr qint32 kCodeRefuse = 1;
constexpr qint32 kCodeChanged = 2;

std::optional<qint32> number(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok, 10);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

bool flagOf(const QString& text) { return text != QStringLiteral("0"); }

// Integer parameters from..from+count-1 into the builder; false when one is
// not a number.
bool appendIntegers(SequenceBuilder& b, const QStringList& params, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i) {
        const auto v = number(params[i]);
        if (!v) return false;
        b.integer(*v);
    }
    return true;
}

// The game-conditions sequence from the twelve parameters of a proposal.
std::unique_ptr<TKXGONETSERSequenceObject> conditionsOf(const QStringList& p) {
    SequenceBuilder room, times, terms;
    if (!appendIntegers(room, p, 0, 1) || !appendIntegers(times, p, 1, 3) || !appendIntegers(terms, p, 4, 5))
        return nullptr;
    terms.boolean(flagOf(p[9]));
    if (!appendIntegers(terms, p, 10, 2)) return nullptr;
    room.sequence(times).sequence(terms);
    return room.build();
}

// The parameter texts of a proposal.
QStringList proposalParams(qint32 roomid, const TKXGOGameRuleInfo& r) {
    const auto n = [](qint32 v) { return QString::number(v); };
    return {n(roomid),        n(r.time_base),
            n(r.time_sec),    n(r.time_count),
            n(r.game_type),   n(r.game_rule),
            n(r.game_road),   n(r.yield_count),
            n(r.regt_count),  TKXGONETUtils::crt_SERBooleanStrPmt(r.orbit_judge),
            n(r.white_yield), n(r.stone_col)};
}

// ---- Bases

class GoPlayMessage : public TKXGONETTransActionBean {
public:
    GoPlayMessage(NetSender& sender, TKXGoPlayTarget& target) : sender_(sender), target_(target) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    // Parameter 0 as the whole body, an Integer.
    bool sendRoom(qint32 op, const QStringList& p, qint32 msgType = kTypePlain) const {
        return !p.isEmpty() &&
               TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, msgType, op, p.first(), int(K::Integer));
    }
    // [room, agree] from the first two parameters.
    bool sendAnswer(qint32 op, const QStringList& p, qint32 msgType) const {
        return net::sendFields(sender_, NetSocket::Normal, op, p, {K::Integer, K::Boolean}, msgType);
    }
    bool sendBody(qint32 op, std::unique_ptr<TKXGONETSERSequenceObject> body, qint32 msgType = kTypePlain) const {
        return body && net::sendBody(sender_, NetSocket::Normal, op, std::move(body), msgType);
    }
    // [room, point triple] from room, colour, x, y.
    bool sendPoint(qint32 op, const QStringList& p) const {
        if (p.size() < 4) return false;
        SequenceBuilder body, triple;
        if (!appendIntegers(body, p, 0, 1) || !appendIntegers(triple, p, 1, 3)) return false;
        return sendBody(op, body.sequence(triple).build());
    }
    // The head of a move or pass: room (parameter 0), the own id, base time
    // and periods left (parameters clockAt, clockAt + 1).
    bool appendMoverHead(SequenceBuilder& body, const QStringList& p, qsizetype clockAt) const {
        if (!appendIntegers(body, p, 0, 1)) return false;
        body.string(target_.selfUserId());
        return appendIntegers(body, p, clockAt, 2);
    }
    // Reads that head; false when it is missing or a clock value is out of range.
    static bool readMoverHead(BodyReader& r, qint32& roomid, QString& usid, qint32& bstime, qint32& secct) {
        roomid = r.integer(0);
        usid = r.string(1);
        bstime = r.integer(2);
        secct = r.integer(3);
        return r.ok() && goplay::isClockBase(bstime) && goplay::isClockPeriods(secct);
    }
    // [room, agree] of an answer; nothing for a malformed body, and a body
    // of fewer than two elements reported (1001) where shortIsMalformed.
    template <typename F>
    qint32 receiveAnswer(const TKXGONETSERMessage& m, bool shortIsMalformed, F&& call) const {
        BodyReader r(m);
        if (r.count() < 2) return shortIsMalformed ? kMalformed : 0;
        const qint32 roomid = r.integer(0);
        const bool agree = r.boolean(1);
        if (r.ok()) call(roomid, agree);
        return 0;
    }

    NetSender& sender_;
    TKXGoPlayTarget& target_;
};

using RoomCall = void (TKXGoPlayTarget::*)(qint32);
using AnswerCall = void (TKXGoPlayTarget::*)(qint32, bool);
using PointCall = void (TKXGoPlayTarget::*)(qint32, qint32, qint32, qint32);

// A message whose body is the room number alone, both ways.
template <qint32 Op, RoomCall Call>
class RoomOnlyMessage : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override { return sendRoom(Op, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        if (const auto roomid = serInteger(m.MSG_Body.get())) (target_.*Call)(*roomid);
        return 0;
    }
};

// A request (the room alone, type 0) and its answer ([room, agree]). The
// request goes for exactly one parameter; the answer for exactly two, or,
// with AnswerFromTwo, for two or more. A short answer is malformed (1001)
// with ShortIsMalformed, else it has no effect.
template <qint32 ReqOp, qint32 AnsOp, qint32 AnsType, bool AnswerFromTwo, bool ShortIsMalformed, RoomCall ReqCall,
          AnswerCall AnsCall>
class RequestAnswerMessage : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() == 1) return sendRoom(ReqOp, p);
        if (p.size() == 2 || (AnswerFromTwo && p.size() > 2)) return sendAnswer(AnsOp, p, AnsType);
        return false;
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const qint32 op = m.get_Head_Operation();
        const qint32 type = m.get_Msg_Type();
        if (op == ReqOp && type == kTypePlain) {
            if (const auto roomid = serInteger(m.MSG_Body.get())) (target_.*ReqCall)(*roomid);
            return 0;
        }
        if (op == AnsOp && type == AnsType)
            return receiveAnswer(m, ShortIsMalformed,
                                 [this](qint32 roomid, bool agree) { (target_.*AnsCall)(roomid, agree); });
        return 0;
    }
};

// A dead-stone or seki mark: [room, point triple] both ways.
template <qint32 Op, PointCall Call>
class PointMessage : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override { return sendPoint(Op, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const auto point = goplay::readPoint(r, 1);
        if (r.ok() && point) (target_.*Call)(roomid, point->pos_x, point->pos_y, point->st_color);
        return 0;
    }
};

// ---- The game request

// 1006: the proposal (601), changed conditions (602, code 2), agreement and
// refusal (602, codes 0 and 1). Received: 602 / 0 a proposal, 601 / 1 an
// answer.
class TKXGONTAct_GameArranger final : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;

    bool do_SendTrs(const QStringList& p) override {
        if (p.size() == kAnswerParams) {
            const auto code = number(p[0]);
            if (p[0] != QStringLiteral("0") && p[0] != QStringLiteral("1")) return false;
            SequenceBuilder body;
            body.integer(*code);
            if (!appendIntegers(body, p, 1, 1)) return false;
            return sendBody(goroomops::kOpRequestAnswer, body.build(), kTypeAnswer);
        }
        if (p.size() == kProposalParams) return sendBody(goroomops::kOpRequest, conditionsOf(p));
        if (p.size() == kChangedParams) {
            const auto code = number(p[kProposalParams]);
            auto conditions = conditionsOf(p);
            if (!code || !conditions) return false;
            SequenceBuilder body;
            body.integer(*code).value(std::move(conditions));
            return sendBody(goroomops::kOpRequestAnswer, body.build(), kTypeAnswer);
        }
        return false;
    }

    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const qint32 op = m.get_Head_Operation();
        const qint32 type = m.get_Msg_Type();
        if (op == goroomops::kOpRequestAnswer && type == kTypePlain) return do_RecTrs_Arrange(m);
        if (op == goroomops::kOpRequest && type == kTypeAnswer) return do_RecRsp(m);
        return 0;
    }

private:
    qint32 do_RecTrs_Arrange(const TKXGONETSERMessage& m) {
        BodyReader r(m);
        if (r.count() < 3) return kMalformed;
        qint32 roomid = 0;
        const auto rule = goplay::readConditions(r, roomid);
        if (!rule) return kMalformed;
        target_.dotrs_ShowGmReqDlg(roomid, *rule);
        return 0;
    }

    qint32 do_RecRsp(const TKXGONETSERMessage& m) {
        BodyReader r(m);
        if (r.count() < 2) return kMalformed;
        const qint32 code = r.integer(0);
        if (!r.ok()) return kMalformed;
        if (code == kCodeAgree || code == kCodeRefuse) {
            const qint32 roomid = r.integer(1);
            if (!r.ok()) return kMalformed;
            code == kCodeAgree ? target_.dotrs_GMPlayOK(roomid) : target_.dotrs_GMPlayCancel(roomid);
        } else if (code == kCodeChanged) {
            BodyReader conditions = r.sequence(1);
            qint32 roomid = 0;
            const auto rule = goplay::readConditions(conditions, roomid);
            if (!rule) return kMalformed;
            target_.dotrs_ShowGmReqDlg(roomid, *rule);
        }
        return 0;
    }
};

// 1007 / 605: room, black player's id. Received 606: the owner started the game.
class TKXGONTAct_GameStart final : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override {
        return net::sendFields(sender_, NetSocket::Normal, goroomops::kOpStart, p, {K::Integer, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 roomid = r.integer(0);
        const QString black = r.string(1);
        if (r.ok()) target_.dotrs_GMBegin(roomid, black, true);
        return 0;
    }
};

// ---- Moves

// 1100 / 701: room, colour, x, y, base time left, periods left; the frame
// carries the own id. Received: every move of the game, the own included.
class TKXGONTAct_PlayGoStone final : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 6) return false;
        SequenceBuilder body, triple;
        if (!appendMoverHead(body, p, 4) || !appendIntegers(triple, p, 1, 3)) return false;
        return sendBody(goroomops::kOpStone, body.sequence(triple).build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        qint32 roomid = 0, bstime = 0, secct = 0;
        QString usid;
        const bool head = readMoverHead(r, roomid, usid, bstime, secct);
        const auto point = goplay::readPoint(r, 4);
        if (head && point && r.ok())
            target_.dotrs_PlayGoStone(usid, roomid, point->pos_x, point->pos_y, point->st_color, bstime, secct);
        return 0;
    }
};

// 1101 / 704: room, base time left, periods left; the frame carries the own id.
class TKXGONTAct_PlayPassOne final : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override {
        SequenceBuilder body;
        return p.size() >= 3 && appendMoverHead(body, p, 1) && sendBody(goroomops::kOpPass, body.build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        qint32 roomid = 0, bstime = 0, secct = 0;
        QString usid;
        if (readMoverHead(r, roomid, usid, bstime, secct)) target_.dotrs_PlayPassOne(usid, roomid, bstime, secct);
        return 0;
    }
};

// 1102: take-back request (702) and answer (703, type 1).
class TKXGONTAct_PlayRegret final
    : public RequestAnswerMessage<goroomops::kOpRegret, goroomops::kOpRegretAnswer, kTypeAnswer, false, false,
                                  &TKXGoPlayTarget::dotrs_GMRegRequest, &TKXGoPlayTarget::dotrs_GMRegResponse> {
public:
    using RequestAnswerMessage::RequestAnswerMessage;
};

// 1201 / 706: resignation.
class TKXGONTAct_GMSurrender final
    : public RoomOnlyMessage<goroomops::kOpSurrender, &TKXGoPlayTarget::dotrs_GMSurrend> {
public:
    using RoomOnlyMessage::RoomOnlyMessage;
};

// 1202 / 712: the own time ran out.
class TKXGONTAct_GMTimeFlow final : public RoomOnlyMessage<goroomops::kOpTimeFlow, &TKXGoPlayTarget::dotrs_GMTimeFlow> {
public:
    using RoomOnlyMessage::RoomOnlyMessage;
};

// 1203: draw offer (708) and answer (709, type 1).
class TKXGONTAct_GMOverStdOff final
    : public RequestAnswerMessage<goroomops::kOpDraw, goroomops::kOpDrawAnswer, kTypeAnswer, false, false,
                                  &TKXGoPlayTarget::dotrs_GMStdOffRequest, &TKXGoPlayTarget::dotrs_GMStdOffResponse> {
public:
    using RequestAnswerMessage::RequestAnswerMessage;
};

// ---- Counting

// 1301: count request (801) and answer (802, two or more parameters).
class TKXGONTAct_GMAPPCALC final
    : public RequestAnswerMessage<goroomops::kOpCount, goroomops::kOpCountAnswer, kTypePlain, true, true,
                                  &TKXGoPlayTarget::dotrs_GMAPPCalcReq, &TKXGoPlayTarget::dotrs_GMAPPCalcRsp> {
public:
    using RequestAnswerMessage::RequestAnswerMessage;
};

// 1302 / 807: counting cancelled, play goes on.
class TKXGONTAct_GMCONTINUE final : public RoomOnlyMessage<goroomops::kOpContinue, &TKXGoPlayTarget::dotrs_GMContinue> {
public:
    using RoomOnlyMessage::RoomOnlyMessage;
};

// 1303 / 803: a group marked dead.
class TKXGONTAct_GMCALCDEAD final
    : public PointMessage<goroomops::kOpMarkDead, &TKXGoPlayTarget::dotrs_GMCalcDeadStone> {
public:
    using PointMessage::PointMessage;
};

// 1310 / 808: a seki mark.
class TKXGONTAct_GMCALCDBALIVE final
    : public PointMessage<goroomops::kOpMarkSeki, &TKXGoPlayTarget::dotrs_GMCalcDBAlive> {
public:
    using PointMessage::PointMessage;
};

// 1304 / 804: marking finished.
class TKXGONTAct_GMCALCOVER final
    : public RoomOnlyMessage<goroomops::kOpMarkOver, &TKXGoPlayTarget::dotrs_GMCalOVERReq> {
public:
    using RoomOnlyMessage::RoomOnlyMessage;
};

// 1305 / 805: room, winner, score.
class TKXGONTAct_GMCALResult final : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override {
        return net::sendFields(sender_, NetSocket::Normal, goroomops::kOpResult, p, {K::Integer, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (r.count() < 3) return kMalformed;
        const qint32 roomid = r.integer(0);
        const QString winner = r.string(1);
        const QString score = r.string(2);
        if (r.ok()) target_.dotrs_GMCalResultReq(roomid, winner, score);
        return 0;
    }
};

// 1306 / 806: the result agreed.
class TKXGONTAct_GMCALAgreeRst final
    : public RoomOnlyMessage<goroomops::kOpResultAgreed, &TKXGoPlayTarget::dotrs_GMCalAgreeRst> {
public:
    using RoomOnlyMessage::RoomOnlyMessage;
};

// ---- Diagrams

// 1403 / 930: room, poster, record, marks, note. Received (931 / 1): the
// same with the diagram id the server gave it, after the room.
class TKXGONTAct_SmcDgm final : public GoPlayMessage {
public:
    using GoPlayMessage::GoPlayMessage;
    bool do_SendTrs(const QStringList& p) override {
        return net::sendFields(sender_, NetSocket::Normal, goroomops::kOpDiagram, p,
                               {K::Integer, K::String, K::String, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXOrvanSmcDgm dgm;
        const qint32 roomid = r.integer(0);
        dgm.sdgm_id = r.string(1);
        dgm.sdgm_usid = r.string(2);
        dgm.sdgm_qpinfo = r.string(3);
        dgm.sdgm_admkinfo = r.string(4);
        dgm.sdgm_note = r.string(5);
        if (r.ok()) target_.dts_RecSmcDgm(roomid, dgm);
        return 0;
    }
};

}  // namespace

// ---- Typed senders

bool TKXGoPlaySender::sendProposal(qint32 roomid, const TKXGOGameRuleInfo& rule) {
    return send(kTrsArrange, proposalParams(roomid, rule));
}

bool TKXGoPlaySender::sendChangedProposal(qint32 roomid, const TKXGOGameRuleInfo& rule) {
    return send(kTrsArrange, proposalParams(roomid, rule) << QString::number(kCodeChanged));
}

bool TKXGoPlaySender::sendProposalAnswer(qint32 roomid, bool agree) {
    return send(kTrsArrange, {QString::number(agree ? kCodeAgree : kCodeRefuse), QString::number(roomid)});
}

bool TKXGoPlaySender::sendGameStart(qint32 roomid, const QString& blackUserId) {
    return send(kTrsStart, {QString::number(roomid), blackUserId});
}

bool TKXGoPlaySender::sendStone(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy, qint32 bstime, qint32 secct) {
    const auto n = [](qint32 v) { return QString::number(v); };
    return send(kTrsStone, {n(roomid), n(stcol), n(posx), n(posy), n(bstime), n(secct)});
}

bool TKXGoPlaySender::sendPass(qint32 roomid, qint32 bstime, qint32 secct) {
    return send(kTrsPass, {QString::number(roomid), QString::number(bstime), QString::number(secct)});
}

namespace {

QString roomText(qint32 roomid) { return QString::number(roomid); }
QString agreeText(bool agree) { return TKXGONETUtils::crt_SERBooleanStrPmt(agree); }

}  // namespace

bool TKXGoPlaySender::sendRegretRequest(qint32 roomid) { return send(kTrsRegret, {roomText(roomid)}); }

bool TKXGoPlaySender::sendRegretAnswer(qint32 roomid, bool agree) {
    return send(kTrsRegret, {roomText(roomid), agreeText(agree)});
}

bool TKXGoPlaySender::sendSurrender(qint32 roomid) { return send(kTrsSurrender, {roomText(roomid)}); }

bool TKXGoPlaySender::sendTimeFlow(qint32 roomid) { return send(kTrsTimeFlow, {roomText(roomid)}); }

bool TKXGoPlaySender::sendDrawOffer(qint32 roomid) { return send(kTrsDraw, {roomText(roomid)}); }

bool TKXGoPlaySender::sendDrawAnswer(qint32 roomid, bool agree) {
    return send(kTrsDraw, {roomText(roomid), agreeText(agree)});
}

bool TKXGoPlaySender::sendCountRequest(qint32 roomid) { return send(kTrsCount, {roomText(roomid)}); }

bool TKXGoPlaySender::sendCountAnswer(qint32 roomid, bool agree) {
    return send(kTrsCount, {roomText(roomid), agreeText(agree)});
}

bool TKXGoPlaySender::sendCountContinue(qint32 roomid) { return send(kTrsContinue, {roomText(roomid)}); }

bool TKXGoPlaySender::sendMarkDead(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy) {
    return send(kTrsMarkDead, {roomText(roomid), QString::number(stcol), QString::number(posx), QString::number(posy)});
}

bool TKXGoPlaySender::sendMarkSeki(qint32 roomid, qint32 stcol, qint32 posx, qint32 posy) {
    return send(kTrsMarkSeki, {roomText(roomid), QString::number(stcol), QString::number(posx), QString::number(posy)});
}

bool TKXGoPlaySender::sendMarkOver(qint32 roomid) { return send(kTrsMarkOver, {roomText(roomid)}); }

bool TKXGoPlaySender::sendCountResult(qint32 roomid, const QString& winner, const QString& score) {
    return send(kTrsResult, {roomText(roomid), winner, score});
}

bool TKXGoPlaySender::sendResultAgreed(qint32 roomid) { return send(kTrsResultAgreed, {roomText(roomid)}); }

bool TKXGoPlaySender::sendDiagram(qint32 roomid, const QString& usid, const QString& qpinfo, const QString& admkinfo,
                                  const QString& note) {
    return send(kTrsDiagram, {roomText(roomid), usid, qpinfo, admkinfo, note});
}

void registerGoPlayMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGoPlayTarget& target) {
    root.registerClassOf<TKXGONTAct_GameArranger>("TKXGONTAct_GameArranger", sender, target);
    root.registerClassOf<TKXGONTAct_GameStart>("TKXGONTAct_GameStart", sender, target);
    root.registerClassOf<TKXGONTAct_PlayGoStone>("TKXGONTAct_PlayGoStone", sender, target);
    root.registerClassOf<TKXGONTAct_PlayPassOne>("TKXGONTAct_PlayPassOne", sender, target);
    root.registerClassOf<TKXGONTAct_PlayRegret>("TKXGONTAct_PlayRegret", sender, target);
    root.registerClassOf<TKXGONTAct_GMSurrender>("TKXGONTAct_GMSurrender", sender, target);
    root.registerClassOf<TKXGONTAct_GMTimeFlow>("TKXGONTAct_GMTimeFlow", sender, target);
    root.registerClassOf<TKXGONTAct_GMOverStdOff>("TKXGONTAct_GMOverStdOff", sender, target);
    root.registerClassOf<TKXGONTAct_GMAPPCALC>("TKXGONTAct_GMAPPCALC", sender, target);
    root.registerClassOf<TKXGONTAct_GMCONTINUE>("TKXGONTAct_GMCONTINUE", sender, target);
    root.registerClassOf<TKXGONTAct_GMCALCDEAD>("TKXGONTAct_GMCALCDEAD", sender, target);
    root.registerClassOf<TKXGONTAct_GMCALCDBALIVE>("TKXGONTAct_GMCALCDBALIVE", sender, target);
    root.registerClassOf<TKXGONTAct_GMCALCOVER>("TKXGONTAct_GMCALCOVER", sender, target);
    root.registerClassOf<TKXGONTAct_GMCALResult>("TKXGONTAct_GMCALResult", sender, target);
    root.registerClassOf<TKXGONTAct_GMCALAgreeRst>("TKXGONTAct_GMCALAgreeRst", sender, target);
    root.registerClassOf<TKXGONTAct_SmcDgm>("TKXGONTAct_SmcDgm", sender, target);
}
