/*
 * Decodes incoming notices about a game cut off by a lost connection and sends the claim for the
 * missing opponent's time. Each message class reads the body, checks it, and only then calls out:
 * plain notices go to the TKXDisconnectTarget, the two come-back messages to the TKXGoTrsBean. A
 * body that does not decode or is out of range is dropped without a call, and do_ReceiveTrs still
 * returns 0. The claim starts in dSnd_NGm_AppUsDisconTmFlow, which goes through sendTrs.
 * registerDisconnectMessages ties the classes to the sender, target and handler they share.
 */
#include "DisconnectMessages.h"

#include "CKXGnrlTrsBean.h"
#include "CKXGoTrsBean.h"
#include "GoWireValues.h"

#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

namespace {

// Number given to sendTrs to choose the claim. The operation put on the wire is a different one,
// hallops::kOpAwayClaim.
constexpr qint32 kTrsClaimTimeOut = 2150;

// Base with a do-nothing version of both directions, so a subclass overrides just the one it
// handles. It keeps references, not copies: sender, target and handler must outlive the message
// object.
class DisconnectMessage : public TKXGONETTransActionBean {
public:
    DisconnectMessage(NetSender& sender, TKXDisconnectTarget& target, TKXGoTrsBean& handler)
        : sender_(sender), target_(target), handler_(handler) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    // [time left, periods left] of one clock.
    static bool readClock(BodyReader& r, int index, qint32& seconds, qint32& periods) {
        // The outputs are written before the range checks, so callers must not use them when the
        // result is false.
        BodyReader clock = r.sequence(index);
        seconds = clock.integer(0);
        periods = clock.integer(1);
        return clock.ok() && goplay::isClockBase(seconds) && goplay::isClockPeriods(periods);
    }

    NetSender& sender_;
    TKXDisconnectTarget& target_;
    TKXGoTrsBean& handler_;
};

using NoticeCall = void (TKXDisconnectTarget::*)(qint32, const QString&, const QString&);
using RoomNoticeCall = void (TKXDisconnectTarget::*)(qint32);

// A notice about a user of a room: [room, user id, nickname].
template <NoticeCall Call>
class UserNoticeMessage : public DisconnectMessage {
public:
    using DisconnectMessage::DisconnectMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 rmid = r.integer(0);
        const QString usid = r.string(1);
        const QString usnick = r.string(2);
        // One ok() after all the reads covers the three fields, so the target never gets a
        // half-read notice. Call is a template argument, which lets one body serve different
        // target methods.
        if (r.ok()) (target_.*Call)(rmid, usid, usnick);
        return 0;
    }
};

// A notice whose body is the room number alone.
template <RoomNoticeCall Call>
class RoomNoticeMessage : public DisconnectMessage {
public:
    using DisconnectMessage::DisconnectMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The body is a bare integer, not a list, so no BodyReader is used. Any integer is passed
        // on, also zero or a negative one.
        if (const auto rmid = serInteger(m.MSG_Body.get())) (target_.*Call)(*rmid);
        return 0;
    }
};

// 1200: a player of the room lost the connection.
class TKXGONTAct_SOneDisConnect final : public UserNoticeMessage<&TKXDisconnectTarget::dotrs_DisConnectSomeOne> {
public:
    using UserNoticeMessage::UserNoticeMessage;
};

// 1201: this user comes back into the Go game a disconnection interrupted.
class TKXGONTAct_DisConGmContinueSelf final : public DisconnectMessage {
public:
    using DisconnectMessage::DisconnectMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        qint32 bkltm = 0, bklsct = 0, wtltm = 0, wtlsct = 0;
        const qint32 rmid = r.integer(0);
        // If the first clock fails, && skips the second and its values stay 0; the clocks test
        // below then drops the message.
        const bool clocks = readClock(r, 1, bkltm, bklsct) && readClock(r, 2, wtltm, wtlsct);
        const QString turnuser = r.string(3);
        const bool isowner = r.boolean(4);
        const QString tgtuser = r.string(5);
        const qint32 stfcut = r.integer(6);
        // The rule is a nested list; its elements 1 and 2 hold the times and the terms.
        BodyReader rule = r.sequence(7);
        BodyReader times = rule.sequence(1);
        BodyReader terms = rule.sequence(2);
        const auto gmrule = r.ok() ? goplay::readRule(times, terms) : std::nullopt;
        // This has to return before the stones are read, because readStones needs game_road from
        // the rule. A stfcut of 0 and one equal to kMaxGameMoves both pass.
        if (!clocks || !gmrule || stfcut < 0 || stfcut > goplay::kMaxGameMoves) return 0;
        BodyReader moves = r.sequence(8);
        const auto strec = goplay::readStones(moves, gmrule->game_road, goplay::kMaxGameMoves, true);
        BodyReader users = r.sequence(9);
        const auto uslist = goplay::readUserIds(users);
        // r.ok() is asked a second time because elements 8 and 9 were fetched after the first
        // check.
        if (!r.ok() || !strec || !uslist) return 0;
        handler_.dotrs_GoUsCmBackToGmSelf(rmid, bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut,
                                          *gmrule, *strec, *uslist);
        return 0;
    }
};

// 1202: the opponent came back.
class TKXGONTAct_DisConGmContinueOther final : public DisconnectMessage {
public:
    using DisconnectMessage::DisconnectMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        qint32 bkltm = 0, bklsct = 0, wtltm = 0, wtlsct = 0;
        const qint32 rmid = r.integer(0);
        const QString rmowner = r.string(1);
        const QString uslogin = r.string(2);
        const bool clocks = readClock(r, 3, bkltm, bklsct) && readClock(r, 4, wtltm, wtlsct);
        const QString turnuser = r.string(5);
        // The two strings at 1 and 2 precede the clocks in the body but follow them in the call,
        // so body order and argument order must not be mixed up.
        if (r.ok() && clocks)
            handler_.dotrs_GoUsCmBackToGmOther(rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
        return 0;
    }
};

// 2150 / 1203: claims the disconnected opponent's time-out. Received
// (1204): the disconnected player lost by time.
class TKXGONTAct_DisConUserOverTime final : public UserNoticeMessage<&TKXDisconnectTarget::dotrs_DisConnectUserGmLose> {
public:
    using UserNoticeMessage::UserNoticeMessage;
    bool do_SendTrs(const QStringList& p) override {
        // Only the first parameter is sent, as a bare integer body; an empty list sends nothing
        // and gives false.
        return !p.isEmpty() && TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, hallops::kOpAwayClaim,
                                                         p.first(), int(FieldKind::Integer));
    }
};

// 1205: the game ended through the disconnection.
class TKXGONTAct_DisConGmFail final : public RoomNoticeMessage<&TKXDisconnectTarget::dotrs_GmFailByDisconnect> {
public:
    using RoomNoticeMessage::RoomNoticeMessage;
};

// 830 / 1: the game was declared invalid.
class TKXGONTAct_GMNotValid final : public RoomNoticeMessage<&TKXDisconnectTarget::dotrs_GMNotValid> {
public:
    using RoomNoticeMessage::RoomNoticeMessage;
};

}  // namespace

// Parameters travel as text, so room 37 becomes {"37"} and is turned into an integer field in
// do_SendTrs.
void TKXGnrlTrsBean::dSnd_NGm_AppUsDisconTmFlow(qint32 roomid) { sendTrs(kTrsClaimTimeOut, {QString::number(roomid)}); }

void registerDisconnectMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXDisconnectTarget& target,
                                TKXGoTrsBean& handler) {
    root.registerClassOf<TKXGONTAct_SOneDisConnect>("TKXGONTAct_SOneDisConnect", sender, target, handler);
    root.registerClassOf<TKXGONTAct_DisConGmContinueSelf>("TKXGONTAct_DisConGmContinueSelf", sender, target, handler);
    root.registerClassOf<TKXGONTAct_DisConGmContinueOther>("TKXGONTAct_DisConGmContinueOther", sender, target, handler);
    root.registerClassOf<TKXGONTAct_DisConUserOverTime>("TKXGONTAct_DisConUserOverTime", sender, target, handler);
    root.registerClassOf<TKXGONTAct_DisConGmFail>("TKXGONTAct_DisConGmFail", sender, target, handler);
    root.registerClassOf<TKXGONTAct_GMNotValid>("TKXGONTAct_GMNotValid", sender, target, handler);
}
