/*
 * Turns received draughts messages, normal and contest, into calls on one TKXPDTrsBean and gives
 * the root a class for each message name. A two-way class pairs a sending base, which fixes the
 * operation and the field types, with a do_ReceiveTrs that mostly reads the body by element index.
 * The values go to the handler only once everything needed has been read; otherwise the message is
 * dropped, and 0 is returned either way. Send-only messages are plain aliases of the sending
 * templates, and received-only ones use a base that refuses to send.
 */
#include "CKXNetTRANSOBJPD.h"

#include "ContestGameEntry.h"

#include "client/model/TKXGOGameRuleInfo.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/DraughtsOps.h"

namespace {

using K = FieldKind;

// A String list element: a Sequence of Strings only.
bool readStrList(BodyReader& r, int index, QStringList& list) {
    const TKXGONETSERObject* v = r.value(index);
    if (!r.ok()) return false;
    // The type test must come before the static_cast below, which does not check that v really is
    // a sequence object. A wrong type is recorded in the reader, so a caller may ignore the return
    // value and test r.ok() at its end.
    if (v->get_Type() != SER_TAG_SEQUENCE) {
        r.fail();
        return false;
    }
    trs_SERToStrList(v, list);
    // Comparing sizes finds elements that did not become strings: a sequence of 3 that yields 2
    // strings fails the reader instead of passing on a shortened list. The count works because
    // each caller passes a list that is still empty.
    if (list.size() != static_cast<const TKXGONETSERSequenceObject*>(v)->count()) r.fail();
    return r.ok();
}

// A negotiation record element; null when it cannot be read.
std::unique_ptr<TKXZKNGmConsule> readConsult(BodyReader& r, int index) {
    const TKXGONETSERObject* v = r.value(index);
    // Null has two causes. After a failed read r.ok() is already false, but an element that does
    // not convert leaves the reader as it was, so callers must test the pointer as well as r.ok()
    // before they use the record.
    return r.ok() ? trs_SERToNGmConsule(v) : nullptr;
}

// A message class the handler receives, with the sending side of Send.
template <class Send>
class PDMessage : public Send {
public:
    // The sending base gets only the handler's sender, while the receiving side keeps the handler
    // by reference, so the handler must outlive the message object.
    explicit PDMessage(TKXPDTrsBean& handler) : Send(handler.sender()), handler_(handler) {}

protected:
    TKXPDTrsBean& handler() const { return handler_; }

private:
    TKXPDTrsBean& handler_;
};

// Received only.
class NoSend : public GameSendMessage {
public:
    using GameSendMessage::GameSendMessage;
    // The parameters are ignored and false is returned, so a received-only class can be registered
    // like the others without ever sending.
    bool do_SendTrs(const QStringList&) override { return false; }
};


// Send-only classes: room id alone, or room id and a flag.
template <qint32 Op>
using RoomSend = SingleSendMessage<Op, K::Integer>;
template <qint32 Op>
using RoomFlagSend = FieldsSendMessage<Op, false, K::Integer, K::Boolean>;
template <qint32 Op>
using MoveSend = FieldsSendMessage<Op, false, K::Integer, K::String, K::Integer, K::String>;

// Received: room id and a user id.
template <class Send, void (TKXPDTrsBean::*Receiver)(qint32, const QString&)>
class RoomUserMessage final : public PDMessage<Send> {
public:
    using PDMessage<Send>::PDMessage;
    // The receiver is a template argument, so each alias binds its handler method at compile time.
    // this-> is required because PDMessage<Send> depends on a template parameter and its members
    // are not found by plain lookup.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        if (r.ok()) (this->handler().*Receiver)(rmid, usid);
        return 0;
    }
};

// Received: room id, a user id and a flag.
template <class Send, void (TKXPDTrsBean::*Receiver)(qint32, const QString&, bool)>
class RoomUserFlagMessage final : public PDMessage<Send> {
public:
    using PDMessage<Send>::PDMessage;
    // Elements 0 to 2 are read without a check in between; one r.ok() afterwards is enough as long
    // as a reader that has failed once stays failed. Values read after a failure are then never
    // passed on.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const bool agree = r.boolean(2);
        if (r.ok()) (this->handler().*Receiver)(rmid, usid, agree);
        return 0;
    }
};

// Received: a move (room id, user id, seconds left, PDN text).
template <class Send, void (TKXPDTrsBean::*Receiver)(qint32, const QString&, qint32, const QString&)>
class MoveMessage final : public PDMessage<Send> {
public:
    using PDMessage<Send>::PDMessage;
    // The same class serves normal and contest moves; the two aliases differ in the sending
    // operation and the handler method, so a change to this layout changes both messages.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const qint32 rmtm = r.integer(2);
        const QString text = r.string(3);
        if (r.ok()) (this->handler().*Receiver)(rmid, usid, rmtm, text);
        return 0;
    }
};

// Received: another player is back (9 elements).
template <void (TKXPDTrsBean::*Receiver)(qint32, const QString&, bool, bool, qint32, qint32, qint32, qint32, qint32)>
class ComeBackMessage final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const bool dc1 = r.boolean(2);
        const bool dc2 = r.boolean(3);
        // The integers at 4 to 8 share a type, so neither the compiler nor the reader would notice
        // two swapped indexes; the order must match the handler's parameters.
        const qint32 t1 = r.integer(4);
        const qint32 t2 = r.integer(5);
        const qint32 n1 = r.integer(6);
        const qint32 n2 = r.integer(7);
        const qint32 actvus = r.integer(8);
        if (r.ok()) (handler().*Receiver)(rmid, usid, dc1, dc2, t1, t2, n1, n2, actvus);
        return 0;
    }
};

// ---- the classes ----

// 40001 / operation 40001: the user applied to; received 40002: an applicant.
class TXAct_PD_GmApply final : public PDMessage<SingleSendMessage<draughtsops::kOpApply, K::String>> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        // The body itself is the string here, not a sequence of elements, so no BodyReader is
        // used. A body that is not a string gives an empty result and the handler is not called.
        if (const auto usid = serString(recmsg.MSG_Body.get())) handler().dRec_NGm_ApplyGm(*usid);
        return 0;
    }
};

// 40002 / operation 40003: answer, applicant; received 40004: the answer to the own application.
class TXAct_PD_GmAppRsp final
    : public PDMessage<FieldsSendMessage<draughtsops::kOpApplyAnswer, false, K::Integer, K::String>> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rst = r.integer(0);
        const QString usid = r.string(1);
        const bool candblv = r.boolean(2);
        if (r.ok()) handler().dRec_NGm_ApplyGmRst(rst, usid, candblv);
        return 0;
    }
};

// 40003 / operation 40005: game type, opponent.
using TXAct_PD_GmTpSel = FieldsSendMessage<draughtsops::kOpGameType, false, K::Integer, K::String>;

// Received 40006: a new room (room, game type, owner, challenger).
class TXAct_PD_CrtGmRm final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const qint32 gmtype = r.integer(1);
        const QString owner = r.string(2);
        const QString challenger = r.string(3);
        if (r.ok()) handler().dRec_NGm_GmTypeRst(rmid, gmtype, owner, challenger);
        return 0;
    }
};

// 40004 / operation 40010: the 14 values of the negotiation record; received 40011: a record.
class TXAct_PD_GmConsult final
    : public PDMessage<FieldsSendMessage<draughtsops::kOpConsult, false, K::Integer, K::Integer, K::Integer, K::Integer,
                                         K::Integer, K::Integer, K::Integer, K::Integer, K::Boolean, K::Boolean,
                                         K::Integer, K::Integer, K::Integer, K::Integer>> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        // The whole body is the record, whereas the start and re-entry messages carry it as one
        // element among others. A null result drops the message; otherwise the record is freed
        // once the call has returned, so the handler must not keep its address.
        if (const auto record = trs_SERToNGmConsule(recmsg.MSG_Body.get())) handler().dRec_NGm_Consult(*record);
        return 0;
    }
};

// 40005 / operation 40012: answer, room; received 40013: answer, room.
class TXAct_PD_GmCstRst final
    : public PDMessage<FieldsSendMessage<draughtsops::kOpConsultAnswer, false, K::Integer, K::Integer>> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        // The answer comes before the room number in this message. Both are integers, so reading
        // them in the room-first order of the other messages would compile and hand over swapped
        // values.
        const qint32 ctrst = r.integer(0);
        const qint32 rmid = r.integer(1);
        if (r.ok()) handler().dRec_NGm_ConsultRst(ctrst, rmid);
        return 0;
    }
};

// 40006 / operation 40015: room, first mover.
using TXAct_PD_GmStCol = FieldsSendMessage<draughtsops::kOpFirstUser, false, K::Integer, K::String>;

// Received 40016: a game starts (room, first, second, negotiation record).
class TXAct_PD_NGmStart final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString fst = r.string(1);
        const QString sct = r.string(2);
        const auto record = readConsult(r, 3);
        if (r.ok() && record) handler().dRec_NGm_GmStart(rmid, fst, sct, *record);
        return 0;
    }
};

// 40007 / operation 40020 and received 40021: a move.
using TXAct_PD_GmGoStone = MoveMessage<MoveSend<draughtsops::kOpMove>, &TKXPDTrsBean::dRec_NGm_GmMvStn>;
// 40008 / operation 40025: take-back request; received 40026.
using TXAct_PD_GmRegApp = RoomUserMessage<RoomSend<draughtsops::kOpTakeBack>, &TKXPDTrsBean::dRec_NGm_RBackApplay>;
// 40009 / operation 40027: take-back answer; received 40028.
using TXAct_PD_GmRegRsp =
    RoomUserFlagMessage<RoomFlagSend<draughtsops::kOpTakeBackAnswer>, &TKXPDTrsBean::dRec_NGm_RBackRst>;
// 40010 / operation 40030: draw offer; received 40031.
using TXAct_PD_GmStdOffApp = RoomUserMessage<RoomSend<draughtsops::kOpDraw>, &TKXPDTrsBean::dRec_NGm_EquApplay>;
// 40011 / operation 40032: draw answer; received 40033.
using TXAct_PD_GmStdOffRsp =
    RoomUserFlagMessage<RoomFlagSend<draughtsops::kOpDrawAnswer>, &TKXPDTrsBean::dRec_NGm_EquRst>;
using TXAct_PD_GmSurrender = RoomSend<draughtsops::kOpSurrender>;
using TXAct_PD_GmTmOvFlow = RoomSend<draughtsops::kOpTimeOut>;
using TXAct_PD_GmSfWin = RoomSend<draughtsops::kOpOwnWin>;
using TXAct_PD_GmRuleSFl = RoomSend<draughtsops::kOpOwnLoss>;
using TXAct_PD_GmRuleSEq = RoomSend<draughtsops::kOpRuleDraw>;

// Received 40045: the game ended (room, requesting user, end code).
class TXAct_PD_GmOver final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString requsid = r.string(1);
        const QString ovrst = r.string(2);
        if (r.ok()) handler().dRec_NGm_GmOver(rmid, requsid, ovrst);
        return 0;
    }
};

// 40017 / operation 40051: rematch answer; received 40050: the rematch question.
class TXAct_PD_ReGmSQry final : public PDMessage<RoomFlagSend<draughtsops::kOpRematch>> {
public:
    using PDMessage::PDMessage;
    // Only the sending side is a rematch answer; what arrives is the question, with a string and
    // the game type in place of the flag. Received answers come through TXAct_PD_ReGmFl.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const QString fst = r.string(1);
        const qint32 gmtype = r.integer(2);
        if (r.ok()) handler().dRec_NGm_ReGmQry(rmid, fst, gmtype);
        return 0;
    }
};

// Received 40052: a rematch answer.
using TXAct_PD_ReGmFl = RoomUserFlagMessage<NoSend, &TKXPDTrsBean::dRec_NGm_ReGmNo>;

// Received 40060: the user is back in his own game (11 elements).
class TXAct_PD_GmCntnDsNet final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const qint32 wtlftm = r.integer(1);
        const qint32 bklftm = r.integer(2);
        const QString ownerid = r.string(3);
        const QString rivalid = r.string(4);
        const bool owniswt = r.boolean(5);
        const qint32 regrmct = r.integer(6);
        const qint32 stdcut = r.integer(7);
        const auto record = readConsult(r, 8);
        QStringList strec, uslist;
        // The return values can be ignored because a failure stays in the reader and is caught by
        // the r.ok() test below. A list that failed may be partly filled, but it is not passed on.
        readStrList(r, 9, strec);
        readStrList(r, 10, uslist);
        if (!r.ok() || !record) return 0;
        // The rule object is built from the record's address, so the null test has to come first;
        // record stays owned by this function until after the handler call.
        const draughts::TKXPDGmRuleIf rule(record.get());
        handler().dRec_NGm_BkToGmSelf(rmid, wtlftm, bklftm, ownerid, rivalid, owniswt, regrmct, stdcut, rule, strec,
                                      uslist);
        return 0;
    }
};

// Received 40061 and 42013: another player is back.
using TXAct_PD_GmCntnUsRBk = ComeBackMessage<&TKXPDTrsBean::dRec_NGm_BkToGmOther>;
using TXAct_PD_CtGmCntnUsRBk = ComeBackMessage<&TKXPDTrsBean::dRec_ZKPDGm_GmUsCmBk>;

// 40018 / operation 40100: description, locked, password; received 40101: the room created.
class TXAct_PD_CrtNGmRm final
    : public PDMessage<FieldsSendMessage<draughtsops::kOpCreateRoom, false, K::String, K::Boolean, K::String>> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        // The test asks whether an integer was read, not whether it is nonzero, so room number 0
        // still reaches the handler; a body that is not an integer is dropped.
        if (const auto rnum = serInteger(recmsg.MSG_Body.get())) handler().dRec_NGm_CrtNRm(*rnum);
        return 0;
    }
};

// Received 40102: entering a normal game room (18 elements).
class TXAct_PD_CmToGmRm final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        const qint32 rmstus = r.integer(1);
        const QString ownusid = r.string(2);
        const QString chgusid = r.string(3);
        const QString adusid = r.string(4);
        const QString fstusnk = r.string(5);
        const qint32 fstuslev = r.integer(6);
        const QString sctusnk = r.string(7);
        const qint32 sctuslev = r.integer(8);
        const bool ownisfst = r.boolean(9);
        const qint32 fstuslftm = r.integer(10);
        const qint32 sctuslftm = r.integer(11);
        const qint32 stdyidx = r.integer(12);
        const QString ovrst = r.string(13);
        const auto record = readConsult(r, 14);
        QStringList rmuslist, gmstrec, studyrec;
        readStrList(r, 15, rmuslist);
        readStrList(r, 16, gmstrec);
        readStrList(r, 17, studyrec);
        if (!r.ok() || !record) return 0;
        const draughts::TKXPDGmRuleIf rule(record.get());
        handler().dRec_NGm_CToRm(rmid, rmstus, ownusid, chgusid, adusid, fstusnk, fstuslev, sctusnk, sctuslev, ownisfst,
                                 fstuslftm, sctuslftm, stdyidx, ovrst, rule, rmuslist, gmstrec, studyrec);
        return 0;
    }
};

// Received 42000: entering a contest game room (31 elements).
class TXAct_PD_CtGmToRm final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        // The head reader fills the fields that the entry inherits from TKXCntGmEntryHead; the two
        // lists are read separately because the draughts entry declares them itself. The entry is
        // passed on only when the head and both lists were read.
        TKXPDCntGmRoomEntry e;
        readCntGmEntryHead(r, e);
        readStrList(r, kCntGmEntryMoves, e.strec);
        readStrList(r, kCntGmEntryUsers, e.uslist);
        if (r.ok()) handler().dRec_ZKPDGm_CmStRm(e);
        return 0;
    }
};

// 40020 / operation 42001 and received 42002: a contest move.
using TXAct_PD_CtGmGoStn = MoveMessage<MoveSend<draughtsops::kOpContestMove>, &TKXPDTrsBean::dRec_ZKPDGm_GmMvStn>;
// 40021 / operation 42003: draw offer; received 42004.
using TXAct_PD_CtGmStdOffApp =
    RoomUserMessage<RoomSend<draughtsops::kOpContestDrawOffer>, &TKXPDTrsBean::dRec_ZKPDGm_EquApplay>;
// 40022 / operation 42005: draw answer; received 42006.
using TXAct_PD_CtGmStdOffRsp =
    RoomUserFlagMessage<RoomFlagSend<draughtsops::kOpContestDrawAnswer>, &TKXPDTrsBean::dRec_ZKPDGm_EquRst>;
using TXAct_PD_CtGmTmOvFlow = RoomSend<draughtsops::kOpContestTimeOut>;
using TXAct_PD_CtGmSurrender = RoomSend<draughtsops::kOpContestSurrender>;
using TXAct_PD_CtGmRuleSFl = RoomSend<draughtsops::kOpContestOwnLoss>;
using TXAct_PD_CtGmSfWin = RoomSend<draughtsops::kOpContestOwnWin>;
using TXAct_PD_CtGmRuleSEq = RoomSend<draughtsops::kOpContestRuleDraw>;

// Received 42012: a contest game ended (room, winner, end code).
class TXAct_PD_CtGmOver final : public PDMessage<NoSend> {
public:
    using PDMessage::PDMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 rmid = r.integer(0);
        // The winner is an integer here, while the normal game's end message has a user id string
        // in this place, so the two end classes cannot share one layout.
        const qint32 winner = r.integer(1);
        const QString ovrst = r.string(2);
        if (r.ok()) handler().dRec_ZKPDGm_GmOver(rmid, winner, ovrst);
        return 0;
    }
};

template <class T>
void reg(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler, const char* name) {
    // Classes built on PDMessage inherit its constructor and take the handler; the send-only
    // aliases do not, and are given handler.sender(). So TXAct_PD_GmOver takes the first branch
    // and TXAct_PD_GmTpSel the second. A plain if would compile both calls for each class, and the
    // wrong one would not fit the constructor.
    if constexpr (std::is_constructible_v<T, TKXPDTrsBean&>)
        root.registerClassOf<T>(name, handler);
    else
        root.registerClassOf<T>(name, handler.sender());
}

}  // namespace

void registerPDMessages(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler) {
// #cls turns the argument into text as written, so the registered name is the identifier, also
// where it is an alias: TXAct_PD_GmGoStone is registered under that name and not as MoveMessage.
// Renaming a class or alias therefore changes its name at the root.
#define PD_REGISTER(cls) reg<cls>(root, handler, #cls)
    PD_REGISTER(TXAct_PD_GmApply);
    PD_REGISTER(TXAct_PD_GmAppRsp);
    PD_REGISTER(TXAct_PD_GmTpSel);
    PD_REGISTER(TXAct_PD_CrtGmRm);
    PD_REGISTER(TXAct_PD_GmConsult);
    PD_REGISTER(TXAct_PD_GmCstRst);
    PD_REGISTER(TXAct_PD_GmStCol);
    PD_REGISTER(TXAct_PD_NGmStart);
    PD_REGISTER(TXAct_PD_GmGoStone);
    PD_REGISTER(TXAct_PD_GmRegApp);
    PD_REGISTER(TXAct_PD_GmRegRsp);
    PD_REGISTER(TXAct_PD_GmStdOffApp);
    PD_REGISTER(TXAct_PD_GmStdOffRsp);
    PD_REGISTER(TXAct_PD_GmSurrender);
    PD_REGISTER(TXAct_PD_GmTmOvFlow);
    PD_REGISTER(TXAct_PD_GmSfWin);
    PD_REGISTER(TXAct_PD_GmRuleSFl);
    PD_REGISTER(TXAct_PD_GmRuleSEq);
    PD_REGISTER(TXAct_PD_GmOver);
    PD_REGISTER(TXAct_PD_ReGmSQry);
    PD_REGISTER(TXAct_PD_ReGmFl);
    PD_REGISTER(TXAct_PD_GmCntnDsNet);
    // This and TXAct_PD_CtGmCntnUsRBk at the end are instances of one template; they are different
    // types because their receiver arguments differ, so each needs its own registration.
    PD_REGISTER(TXAct_PD_GmCntnUsRBk);
    PD_REGISTER(TXAct_PD_CrtNGmRm);
    PD_REGISTER(TXAct_PD_CmToGmRm);
    PD_REGISTER(TXAct_PD_CtGmToRm);
    PD_REGISTER(TXAct_PD_CtGmGoStn);
    PD_REGISTER(TXAct_PD_CtGmStdOffApp);
    PD_REGISTER(TXAct_PD_CtGmStdOffRsp);
    PD_REGISTER(TXAct_PD_CtGmTmOvFlow);
    PD_REGISTER(TXAct_PD_CtGmSurrender);
    PD_REGISTER(TXAct_PD_CtGmRuleSFl);
    PD_REGISTER(TXAct_PD_CtGmSfWin);
    PD_REGISTER(TXAct_PD_CtGmRuleSEq);
    PD_REGISTER(TXAct_PD_CtGmOver);
    PD_REGISTER(TXAct_PD_CtGmCntnUsRBk);
#undef PD_REGISTER
}

// Registers exactly the same names, so calling both functions on one root registers each class
// twice.
void registerPDHallMessages(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler) { registerPDMessages(root, handler); }
