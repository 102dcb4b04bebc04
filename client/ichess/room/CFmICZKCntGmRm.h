/*
 * Declares the room as the meeting point of three parties. Server messages enter through the dts_
 * and rec_ overrides, most of which pass straight to the frame. The board reports local moves
 * through the privately inherited host interface, and answers leave through sender(). The
 * remaining overrides give the frame the chess side of its work: texts, user levels, records,
 * study and sounds.
 */
#pragma once

// The chess contest game room: the shared chess contest frame with the chess
// contest board (white moves first, other watchers eight half-moves late,
// promotion with its piece), the stalemate claim, the automatic rule
// verdicts of the board, and the chess contest messages.

#include "CFrameICHSPlayRoom.h"

#include "client/ichess/CKXICZKCntGmMng.h"
#include "client/protocol/IChsContestTargets.h"
#include "client/room/TKXChsContestFrame.h"
#include "client/model/GameTypes.h"

// The host base is private, so only the room itself can hand out that interface, as its
// constructor does when it creates the board.
class TFmICZKCntGmRm final : public TKXChsContestFrame<ichess::TKXICZKCntGmMng, ichess::TKXIChsGameRuleInfo,
                                                       ichess::KXIC_MOVPOS, TKXIChsRoomServices>,
                             public ichess::TFmICZKCntGmRmTarget,
                             public TKXChsRoomTarget,
                             private ichess::TKXICZKCntGmHost {
    Q_OBJECT
public:
    using Mng = ichess::TKXICZKCntGmMng;

    TFmICZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXIChsRoomServices& services,
                   TKXContestRoomHost& cnthost, QWidget* parent = nullptr);
    ~TFmICZKCntGmRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX&) override { mng_->to_ResizeBdSize(); }
    qint32 get_ChessType() const override { return kChessTypeIChess; }
    qint32 get_RoomNum() const override { return Room_Num; }
    qint32 get_RoomType() const override { return kRmContestGame; }
    // Switches the sound of both the frame and the board.
    void set_StoneSoundAffect(bool issd) override;
    void add_ChatMsg(const QString& html) override { TKXContestRoomFrame::add_ChatMsg(html); }

    // ---- the handler's room
    bool is_SelfPlayGming() const override { return TKXContestGameFrame::is_SelfPlayGming(); }
    void do_SelfSurnd() override { resign_Now(); }
    void dts_RecIniGmPlayRm(const ichess::TKXICCntGmRoomEntry& entry) override { enter_Entry(entry); }
    // Plays a received move on the board. The sender and remaining time are checked first, and a
    // move the board refuses has no further effect.
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg,
                        qint32 lefttime) override;
    // The base name in this call and its neighbours is needed: an unqualified call would enter the
    // same override again without end.
    void dts_RecStdOff(const QString& usid) override { TKXContestGameFrame::dts_RecStdOff(usid); }
    void dts_RecRspStdOff(const QString& usid, bool isagree) override {
        TKXContestGameFrame::dts_RecRspStdOff(usid, isagree);
    }
    // Hands winner and score text to the frame; scoreText is where such a text becomes readable
    // wording.
    void dts_GameOver(qint32 winner, const QString& winscr) override { game_Over(winner, winscr); }
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus) override {
        TKXContestGameFrame::dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        TKXContestGameFrame::dts_SOneDisConnect(usid, usnick);
    }
    // Declaring this override hides the other overloads of the name, which is why the using line
    // below brings those of TKXChsRoomTarget back.
    void dts_RecChatMsg(const QString& usid, const QString& msg) override {
        TKXContestGameFrame::dts_RecChatMsg(usid, msg);
    }
    using TKXChsRoomTarget::dts_RecChatMsg;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { TKXContestGameFrame::rec_UsScmDgm(dgminfo); }
    // Opens the diagram in the study window under this room's number, passing on whether diagram
    // messages are allowed.
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override {
        services_.toShowStudyDlgDgm_IC(dgm, get_RoomNum(), is_CanDgmMsg);
    }
    // The local player claims stalemate: the game waits for the server.
    void dts_BiHe();

    // ---- controls (the movers' seats: white moves first)
    QLabel* Label_WTName;
    // Like the labels around it, this points to one of the frame's own labels and is set in the
    // constructor; no second widget exists.
    QLabel* Label_BKName;
    QLabel* SpTm_Wt_AllTm;
    QLabel* SpTm_BK_AllTm;

private:
    // ---- TKXICZKCntGmHost
    void dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst, qint32 pwchg) override;
    // Each verdict has its own server message; None sends nothing.
    void send_Verdict(OwnVerdict verdict) override;
    // ---- the board
    bool board_FirstAtFoot() const override { return mng_->get_IsWhiteDown(); }
    // Passes on a record completed with the game's details, together with the board's current
    // position in it.
    void open_Study() override;
    void record_Save() override;
    void refresh_Study(qint32 shownBefore) override;
    // ---- texts and users
    QString levelText(qint32 level) const override;
    // Level and score are read here from the chess fields of the user. set_UserLevel must write
    // the same two fields, us_ichs_level and usScore_IC, or updates would not show.
    qint32 userLevel(const TKXGoUserInfo& user) const override { return user.us_ichs_level; }
    qint32 userScore(const TKXGoUserInfo& user) const override { return user.usScore_IC; }
    void set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const override;
    // The first side is white, in agreement with the colours given to the frame.
    QString sideCaption(bool first) const override { return text(first ? "CAP_WHITE" : "CAP_BLACK"); }
    QString scoreText(const QString& winscr) const override;
    // The result with the board's decisive rule verdict.
    QString result_Notice() const override;
    // ---- sending
    void send_DrawOffer() override;
    void send_DrawAnswer(bool agree) override;
    void send_TimeOver() override;
    void send_Resign() override;
    void play_Wave(const QByteArray& wave) override;
    // May be empty when the resource is not loaded, which play_Wave accepts.
    QByteArray timeOverWave() const override;

    // The handler is fetched from the services at each call, so the room keeps no pointer to it.
    TKXIChsTrsBean& sender() const { return services_.handler(); }
};
