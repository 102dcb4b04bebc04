#pragma once

// What the Go commentator's and watchers' broadcast rooms share besides
// their boards and the social side of every broadcast room: the relayed
// game as both rooms follow it (the small board, the game's information,
// the commentary page following the big board), the estimate on the big
// board and saving the record. Each room derives from it, places the
// controls and adds its big board.

#include "client/go/CKXGoBoard.h"
#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXBocSocialRoomFrame.h"

#include <memory>

class TDialogOrbitJudgeShow;
class TKXGoBocFollowMng;
class TKXGoBocRoomHost;
class TKXGoBocSmallBdMng;
class TKXGoSGFInfo;
struct TKXGoShowServices;

class TKXGoBocRoomFrame : public TKXBocSocialRoomFrame, public virtual TKXGoBocGameTarget {
    Q_OBJECT
public:
    static constexpr int kBoardLines = 19;

    TKXGoBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                      TKXGoBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TKXGoBocRoomFrame() override;

    // ---- the relayed game (the Go handler)
    void ntRc_GmInfoChg(const GoBocGameHeader& gminfo) override;
    void ntRc_GmStart() override;
    void ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 stcol, qint32 bklftm, qint32 bksct, qint32 wtlftm,
                     qint32 wtsct) override;
    void ntRc_GmPassOne() override;
    void ntRc_GmRegretOne() override;
    // The result joins the header, the commentary and the title; later
    // moves still show.
    void ntRc_GmOver(const QString& ovinfo, const QString& otherinfo) override;
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) override { add_BocDgm(dgminfo); }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) override { add_UserDgm(dgminfo); }

    // The estimate on the big board, in its window, or off again.
    void toshow_OrbitJudge();
    // The relayed game's record saved where the user chooses.
    void Menu_SaveSGFClick();

    TKXGoBocSmallBdMng& Boc_SmallBdMng() const { return *Boc_SmallBdMng_; }
    TDialogOrbitJudgeShow* orbitDialog() const { return dlg_orbit; }
    qint32 gm_now_mode() const { return gm_now_mode_; }


    KXGO_GAMEINFO Boc_GmInfo;

    // ---- room operations of this side
    // Both boards take the program's pictures again.
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    // The big board sends with the room's number.
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override;

protected:
    TKXGoBocRoomHost& bocHost() const { return bocHost_; }
    // The room's big board.
    virtual TKXGoBocFollowMng& bigBoard() const = 0;
    // The room's controls after the game or the big board changed.
    virtual void upd_BocCtrlState() = 0;
    qint32 shown_StIdx() const override;
    // The small board on its panel.
    void crt_SmallBoard(QWidget* panel, const TKXGoShowServices& services);
    // What every opening sets: the rooms, the game's state and information,
    // the commentary diagrams and the small board; the moves so far.
    QList<TKXGoStone> ini_Opening(const GoBocOpening& opening);
    void show_GmInfoLines();
    // The relayed game's record with the header, null without moves.
    std::unique_ptr<TKXGoSGFInfo> relayed_Record() const;

    qint32 gm_now_mode_ = gobroadcast::kGameNotStarted;

private:
    // After a relayed event: the page follows a big board that follows the game.
    void follow_Page(bool isregt);

    TKXGoBocRoomHost& bocHost_;
    std::unique_ptr<TKXGoBocSmallBdMng> Boc_SmallBdMng_;
    TDialogOrbitJudgeShow* dlg_orbit = nullptr;
};
