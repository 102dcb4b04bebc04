#pragma once

// The international chess play messages: game application and answer, room
// creation and the second player, conditions, colours, moves, take-backs,
// draw offers, resignation, time-out, king taken, stalemate, rule verdicts,
// the result, the watchers' notices, the return after a disconnection and
// the re-game. Each class builds its message from parameter texts and reads
// a received one into the handler's receiver.

#include "CKXIChsTrsBean.h"

#include "client/net/BodyReader.h"

// Base of the international chess message classes.
class IChsMessage : public TKXGONETTransActionBean {
public:
    explicit IChsMessage(TKXIChsTrsBean& handler) : handler_(handler) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    TKXIChsTrsBean& handler() const { return handler_; }

private:
    TKXIChsTrsBean& handler_;
};

// The first texts by kind as a Sequence; nothing with fewer texts than kinds
// or an Integer text that is no number. StrictBool names the position of a
// Boolean that is true only for the text "1" (the others are false only for
// "0"); -1 for none.
template <qint32 Op, qint32 MsgType, int StrictBool, FieldKind... Kinds>
class IChsFieldsMessage : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& parmeters) override {
        QStringList params = parmeters;
        if (StrictBool >= 0 && StrictBool < params.size())
            params[StrictBool] = params[StrictBool] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
        return net::sendFields(handler().sender(), NetSocket::Normal, Op, params, {Kinds...}, MsgType);
    }
};

// The room number s0 as the whole body.
template <qint32 Op>
class IChsRoomMessage : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& parmeters) override {
        return !parmeters.isEmpty() && TKXGONETUtils::do_SendMsg(handler().sender(), NetSocket::Normal, 0, Op,
                                                                 parmeters.first(), int(FieldKind::Integer));
    }
};

// Decoding of the value blocks several messages share; each fails (false)
// on a missing element, another kind, or a value out of its range.
namespace ichsblocks {
bool readRule(BodyReader& seq, qint32& roomid, ichess::TKXIChsGameRuleInfo& rule);
bool readMove(BodyReader& seq, ichess::KXIC_MOVPOS& move);
bool readMoves(BodyReader& seq, QList<ichess::KXIC_MOVPOS>& moves);
bool readUsers(BodyReader& seq, QStringList& users);
// A lesson board: mode, record text and step from index first on, the five
// lists (set-up pieces, set-up marks, play moves, study moves, study marks)
// from index lists on.
bool readLessonSnapshot(BodyReader& r, int first, int lists, ichess::TKXICLessonBoard& board);
// A promotion code of the wire: 0 none (-1 read as none), 10 to 13; else -2.
qint32 wirePromotion(qint32 code);
// A move with its mover: room, mover, time left, source, target, promotion.
struct GoStoneFields {
    qint32 room = 0;
    QString mover;
    qint32 lefttime = 0;
    QPoint src, dst;
    qint32 pwchg = 0;
};
// Sends room, the local user, then the six numbers of texts 1 to 6; false
// with fewer than seven texts or a text that is no number.
bool sendGoStone(TKXIChsTrsBean& handler, qint32 op, const QStringList& p);
// False for a missing value, a square off the board or a bad promotion code.
bool readGoStone(const TKXGONETSERMessage& msg, GoStoneFields& f);
}  // namespace ichsblocks

// A move message: sent under the head SendOp, received into Receive.
template <qint32 SendOp, void (*Receive)(TKXIChsTrsBean&, const ichsblocks::GoStoneFields&)>
class IChsGoStoneMessage final : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    bool do_SendTrs(const QStringList& p) override { return ichsblocks::sendGoStone(handler(), SendOp, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& msg) override {
        ichsblocks::GoStoneFields f;
        if (ichsblocks::readGoStone(msg, f)) Receive(handler(), f);
        return 0;
    }
};

void registerIChsPlayMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
// The review messages (after-game review, entering a room under review).
void registerIChsReviewMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
// The record and lesson list messages.
void registerIChsListMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
// The relay and broadcast messages (the operator's, commentator's and
// watchers' rooms).
void registerIChsBroadcastMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
// The contest game messages.
void registerIChsContestMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& handler);
