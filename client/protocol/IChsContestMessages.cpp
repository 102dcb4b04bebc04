// The chess contest game messages: the game's state on entering its room,
// the moves with their promotion codes, draw offers and answers, the ends
// the players report, the server's result and a player's return.

#include "IChsPlayMessages.h"

#include "client/net/IChessOps.h"

using namespace ichsblocks;

namespace {

using K = FieldKind;
using H = TKXIChsTrsBean;

// 32000: the 31 values of the entry; nothing for a short body or a bad list.
class TXAct_ZKCtGmCmRm_IC final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        ichess::TKXICCntGmRoomEntry e;
        // The entry is filled in stages: the head here, the two lists below. It reaches the
        // handler after the last stage has succeeded.
        readCntGmEntryHead(r, e);
        // Both lists are single items at fixed positions of the outer body, each with a reader of
        // its own.
        BodyReader moves = r.sequence(kCntGmEntryMoves);
        BodyReader users = r.sequence(kCntGmEntryUsers);
        // The order matters: the outer body is checked before the lists are read, and the first
        // failure stops the rest.
        if (!r.ok() || !readMoves(moves, e.strec) || !readUsers(users, e.uslist)) return 0;
        handler().dts_GoZKGm_CmStRm(e);
        return 0;
    }
};

// Passed to IChsGoStoneMessage as a template argument. The handler takes the remaining time before
// the squares, whereas dts_RecGoStone of the room takes it last.
void recvMove(H& h, const GoStoneFields& f) {
    h.dts_ICZKCntGm_RecStepGo(f.room, f.mover, f.lefttime, f.src, f.dst, f.pwchg);
}
using TXAct_ZKCtGmGoStn_IC = IChsGoStoneMessage<ichessops::kOpContestMove, recvMove>;

// 32003: room. Received 32004: room, the offering player.
class TXAct_ZKCtGmAppStdOff_IC final : public IChsRoomMessage<ichessops::kOpContestDrawOffer> {
public:
    using IChsRoomMessage::IChsRoomMessage;
    // Replaces just the receiving half; sending the room number comes from the base class.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString usid = r.string(1);
        if (r.ok()) handler().dts_ICZKGm_RecStdOff(room, usid);
        return 0;
    }
};

// 32005: room, accepted. Received 32006: room, the answering player, accepted.
class TXAct_ZKCtGmAgreStdOff_IC final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& p) override {
        // Any number of texts other than two gives false. Otherwise a temporary message on the
        // same handler does the sending, with the room as an integer and the answer as a boolean.
        return p.size() == 2 &&
               IChsFieldsMessage<ichessops::kOpContestDrawAnswer, 0, 1, K::Integer, K::Boolean>(handler()).do_SendTrs(
                   p);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const QString usid = r.string(1);
        const bool agreed = r.boolean(2);
        // The answer carries the player's id between the room and the flag, so its items are not
        // laid out like those of the request.
        if (r.ok()) handler().dts_ICZKGm_RecRspStdOff(room, usid, agreed);
        return 0;
    }
};

// 32012: room, winner, score text.
class TXAct_ZKCtGmOver_IC final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        const qint32 room = r.integer(0);
        const qint32 winner = r.integer(1);
        const QString winscr = r.string(2);
        // Winner and score text are passed on as received; the one condition is that all three
        // items could be read.
        if (r.ok()) handler().dts_ICZKGm_RecGameOver(room, winner, winscr);
        return 0;
    }
};

// 32013: the nine values of a player's return.
class TXAct_ZKCtGmDsNetCmBack_IC final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        BodyReader r(msg);
        TKXCntGmComeBack c;
        // The nine values go out as separate arguments. After the room and the returning player's
        // id they come in pairs, player one before player two, and the active player is last.
        if (readCntGmComeBack(r, c))
            handler().dts_ICZKGm_RecGmUsComBack(c.rmid, c.usid, c.us1isdcnet, c.us2isdcnet, c.us1lftm, c.us2lftm,
                                                c.us1dsct, c.us2dsct, c.actvus);
        return 0;
    }
};

// T cannot be deduced from the arguments, so each call names it. The string is given separately
// because it is the name the root uses.
template <typename T>
void reg(TKXGONETTransActionRoot& root, const char* name, H& handler) {
    root.registerClassOf<T>(name, handler);
}

}  // namespace

void registerIChsContestMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& h) {
    reg<TXAct_ZKCtGmCmRm_IC>(root, "TXAct_ZKCtGmCmRm_IC", h);
    reg<TXAct_ZKCtGmGoStn_IC>(root, "TXAct_ZKCtGmGoStn_IC", h);
    reg<TXAct_ZKCtGmAppStdOff_IC>(root, "TXAct_ZKCtGmAppStdOff_IC", h);
    reg<TXAct_ZKCtGmAgreStdOff_IC>(root, "TXAct_ZKCtGmAgreStdOff_IC", h);
    // This and the next five rows need no class of their own: they send a room number and differ
    // just in the operation. As the operation is a template argument, each is still a distinct
    // type.
    reg<IChsRoomMessage<ichessops::kOpContestTimeOver>>(root, "TXAct_ZKCtGmTmOFlow_IC", h);
    reg<IChsRoomMessage<ichessops::kOpContestSurrender>>(root, "TXAct_ZKCtGmSurnd_IC", h);
    reg<IChsRoomMessage<ichessops::kOpContestRuleLoss>>(root, "TXAct_ZKCtGmOvRule_IC", h);
    reg<IChsRoomMessage<ichessops::kOpContestWin>>(root, "TXAct_ZKCtGmKillGtm_IC", h);
    reg<IChsRoomMessage<ichessops::kOpContestStalemate>>(root, "TXAct_ZKCtGmBIHE_IC", h);
    reg<IChsRoomMessage<ichessops::kOpContestRuleDraw>>(root, "TXAct_ZKCtGmRuleEq_IC", h);
    reg<TXAct_ZKCtGmOver_IC>(root, "TXAct_ZKCtGmOver_IC", h);
    reg<TXAct_ZKCtGmDsNetCmBack_IC>(root, "TXAct_ZKCtGmDsNetCmBack_IC", h);
}
