#pragma once

// The frame of a play room where two players sit at one board, one moving
// first (draughts, gomoku): the two players and the room's owner and
// challenger, what the local user is among them, the game's state and
// result text, the players' column beside the board (two seats with face,
// piece icon, result mark, name and clock, and the game information panel
// with the ready panel) and the room's title. Each game's room derives from
// it and adds its board, rule, clocks and game flow.

#include "TKXPlayRoomFrame.h"

#include "client/model/TKXGoUserInfo.h"

#include <QImage>

class QLabel;
class TKXGoResourceMIX;

class TKXTwoSeatRoomFrame : public TKXPlayRoomFrame {
    Q_OBJECT
public:
    // Game states of the room.
    static constexpr qint32 kNoGame = -1;
    static constexpr qint32 kPlaying = 3;
    static constexpr qint32 kOver = 4;

    // ---- the local user
    // A player of the room's game (or of the last one).
    bool is_SelfGmUser() const;
    // 1 the local user moves first, 2 second, -1 not a player.
    qint32 is_SelfIsFirst() const;
    bool is_SelfRmGmUs() const;
    bool is_SelfRmOwner() const;

    // ---- frame operations both rooms answer alike
    QString get_FrameTitleInfo() const override;
    void doRec_UsOwnerId(const QString& usid) override;

    qint32 status() const { return Status_CntGm; }
    const QString& resultText() const { return GmOverRst_ShowStr; }

    // ---- the players' column
    QWidget* Panel_GMUsBase = nullptr;
    QWidget* Panel_FstUser = nullptr;
    QWidget* Panel_SctUser = nullptr;
    QWidget* Panel_GmInfo = nullptr;
    QLabel* ImgStone_F = nullptr;
    QLabel* ImgStone_S = nullptr;
    QLabel* Image_WTFace = nullptr;
    QLabel* Image_BKFace = nullptr;
    QLabel* Label_WTName = nullptr;
    QLabel* Label_BKName = nullptr;
    QLabel* Img_RstF_WT = nullptr;
    QLabel* Img_RstF_BK = nullptr;
    QLabel* SpTm_Wt_AllTm = nullptr;
    QLabel* SpTm_BK_AllTm = nullptr;
    QLabel* Label_LmtmInfo = nullptr;
    QLabel* Label_SctTmInfo = nullptr;
    QLabel* Img_RstF_EQ = nullptr;
    QLabel* SpTm_DisCnt = nullptr;

protected:
    // The owner's items are not offered on the challenger.
    bool ownerItems_ForChallenger() const override { return false; }
    // How the column looks in one game.
    struct SeatLook {
        bool firstIsWhite = true;
        int width = 112;
        int faceSize = 48;
        QImage face;       // the default face
        QImage firstIcon;  // the first player's piece icon
        QImage secondIcon;
        QImage winMark;       // SGmRstPng_W
        QImage noResultMark;  // SGmRstPng_N
        QImage drawMark;      // SGmRstPng_S
    };

    TKXTwoSeatRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent);

    // The pictures of the column from the resource object: the default
    // face, the result marks and the game's two piece icons.
    static SeatLook seatLookOf(const TKXGoResourceMIX& mix, const QList<QImage>& icons);

    // Builds the column in parent: the second player's seat at the top, the
    // information panel (with Pnl_GmRdy) in the middle, the first player's
    // seat at the foot; returns Panel_GMUsBase.
    QWidget* ini_PlayersColumn(QWidget* parent, const SeatLook& look);
    // The seat of the first or the second player.
    QWidget* seatPanel(bool first) const { return first ? Panel_FstUser : Panel_SctUser; }
    QLabel* seatName(bool first) const;
    QLabel* seatFace(bool first) const;
    QLabel* seatClock(bool first) const;
    // The first player's seat at the foot (firstAtFoot), else the second's.
    void order_Seats(bool firstAtFoot);
    // Result marks of a result (0 none, 1 first won, 2 second won, 3 draw;
    // anything else hides them all).
    void show_ResultMarks(qint32 result);
    // A user named in a notice: "【 nick 】" with the player's (or the
    // hall's) nickname, else the id.
    QString playerTag(const QString& usid) const;
    QString nickOf(const QString& usid) const;
    QString selfId() const;
    // The players of a room entered with a game, matched by user id: the
    // owner is the first player when ownisfst, else the challenger. The
    // seats keep the nicknames and levels as sent and take the hall's user
    // where the hall knows it; answers how many players the hall knows.
    int seat_EnteredPlayers(const QString& ownusid, const QString& chgusid, bool ownisfst);

    TKXGoUserInfo GmUserObj_Fst;
    TKXGoUserInfo GmUserObj_Sct;
    QString RmOwner_UsId;
    QString RmChg_UsId;
    qint32 Status_CntGm = kNoGame;
    QString GmOverRst_ShowStr;

private:
    SeatLook look_;
};
