#pragma once

// The Chinese chess contest game room: the shared contest frame with the
// Chinese chess contest board (TKXCCZKCntGmMng: red moves first, other
// watchers eight half-moves late), the game memo, the rule and record, and
// the Chinese chess contest messages.

#include "CFrameCCHSPlayRoom.h"

#include "client/cchess/CKXCCZKCntGmMng.h"
#include "client/protocol/CChsTargets.h"
#include "client/room/TKXChsContestFrame.h"
#include "client/model/GameTypes.h"

#include <memory>

// The chat lines of prepared messages in a Chinese chess contest room.
class TKXCChsPreparedChat {
public:
    virtual ~TKXCChsPreparedChat() = default;
    // The chat line of a user's prepared message.
    virtual QString preparedChatLine(const QString& userid, qint32 msgid) const = 0;
};

class TFmCCZKCntGmRm final : public TKXChsContestFrame<cchess::TKXCCZKCntGmMng, cchess::TKXCChsGameRuleInfo,
                                                       cchess::CXCCMovPs, TKXCChsRoomServices>,
                             public cchess::TFmCCZKCntGmRmTarget,
                             private cchess::TKXCCZKCntGmHost {
    Q_OBJECT
public:
    using Mng = cchess::TKXCCZKCntGmMng;
    // Moves in the record before the rule hints of a move are shown.
    static constexpr qint32 kRulePromptMoves = 6;

    TFmCCZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCChsRoomServices& services,
                   TKXContestRoomHost& cnthost, const TKXCChsPreparedChat& chat, QWidget* parent = nullptr);
    ~TFmCCZKCntGmRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return kRmContestGame; }
    qint32 get_ChessType() const override { return kChessTypeCChess; }
    qint32 get_RoomNum() const override { return Room_Num; }
    void set_StoneSoundAffect(bool issd) override;
    void add_ChatMsg(const QString& html) override { TKXContestRoomFrame::add_ChatMsg(html); }

    // ---- the handler's room
    bool is_SelfPlayGming() const override { return TKXContestGameFrame::is_SelfPlayGming(); }
    void do_SelfSurnd() override { resign_Now(); }
    void dts_RecIniGmPlayRm(const cchess::TKXCCCntGmRoomEntry& entry) override { enter_Entry(entry); }
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                        qint32 lefttime) override;
    void dts_RecStdOff(const QString& usid) override { TKXContestGameFrame::dts_RecStdOff(usid); }
    void dts_RecRspStdOff(const QString& usid, bool isagree) override {
        TKXContestGameFrame::dts_RecRspStdOff(usid, isagree);
    }
    void dts_GameOver(qint32 winner, const QString& winscr) override { game_Over(winner, winscr); }
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus) override {
        TKXContestGameFrame::dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        TKXContestGameFrame::dts_SOneDisConnect(usid, usnick);
    }
    void dts_RecChatMsg(const QString& usid, const QString& msg) override {
        TKXContestGameFrame::dts_RecChatMsg(usid, msg);
    }
    void dts_RecChatMsg(const QString& usid, qint32 msgid) override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { TKXContestGameFrame::rec_UsScmDgm(dgminfo); }
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override {
        services_.toShowStudyDlgDgm_CC(dgm, get_RoomNum(), is_CanDgmMsg);
    }

    // ---- controls (the movers' seats: red moves first)
    QLabel* Label_RedName;
    QLabel* Label_BlackName;
    QLabel* SpTm_Rd_AllTm;
    QLabel* SpTm_Bk_AllTm;

private:
    // ---- TKXCCZKCntGmHost
    void dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst) override;
    void send_Verdict(OwnVerdict verdict) override;
    // ---- the board
    bool board_FirstAtFoot() const override { return mng_->get_IsRedDown(); }
    void open_Study() override;
    void record_Save() override;
    void refresh_Study(qint32 shownBefore) override;
    // ---- texts and users
    QString levelText(qint32 level) const override;
    qint32 userLevel(const TKXGoUserInfo& user) const override { return user.us_cchs_level; }
    qint32 userScore(const TKXGoUserInfo& user) const override { return user.usScore_CC; }
    void set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const override;
    QString sideCaption(bool first) const override { return text(first ? "CAP_RED" : "CAP_BLACK"); }
    QString scoreText(const QString& winscr) const override;
    // The result with the last move's rule verdict once the game is long enough.
    QString result_Notice() const override;
    // ---- sending
    void send_DrawOffer() override;
    void send_DrawAnswer(bool agree) override;
    void send_TimeOver() override;
    void send_Resign() override;
    void play_Wave(const QByteArray& wave) override;
    QByteArray timeOverWave() const override;

    TKXCChsTrsBean* sender() const { return services_.cchsTrsBean(); }
    const TKXCChsPreparedChat& chat_;
};
