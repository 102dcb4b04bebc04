#pragma once

#include "CKXPDSMngItfc.h"

#include "client/draughts/core/CKXPDGmRuleIf.h"

#include <functional>

class TKXPDRoomFinder;
class TKXPDRoomFrameTarget;

namespace draughts {

// What a game board manager needs beyond the board services.
struct TKXPDPlayServices {
    // Finds the room the manager's moves go to; null: moves are not sent.
    TKXPDRoomFinder* finder = nullptr;
    // Whether the hall lists a user as online.
    std::function<bool(const QString& usid)> isOnline;
    // The own user may manage contest rooms.
    bool selfManagesContests = false;
};

// Look-on modes of a watcher.
inline constexpr qint32 PD_LKON_LIVE = 30;
inline constexpr qint32 PD_LKON_BACK = 32;
// Game states.
inline constexpr qint32 PD_GMSTS_NONE = -1;
inline constexpr qint32 PD_GMSTS_PLAYING = 3;
inline constexpr qint32 PD_GMSTS_OVER = 4;

// What the normal and the contest game managers share: the players and the
// turn, starting and entering games, the own move and the other player's.
class TKXPDPlyMngerBase : public TKXPDSMngItfc {
    Q_OBJECT
public:
    TKXPDPlyMngerBase(QWidget* owner, const TKXPDShowServices& services, const TKXPDPlayServices& play);

    qint32 UsTp_Self = -1;
    TKXPDGmRuleIf GM_RuleInfo;
    bool Game_Turn = false;
    qint32 self_color = -1;
    bool Is_InDiscont = false;
    qint32 UsLkOn_Md = PD_LKON_LIVE;
    bool Is_GmFstTurn = true;
    qint32 Gm_Stauts = PD_GMSTS_NONE;

    void game_setRule(const TKXPDGmRuleIf& ruleinfo) { GM_RuleInfo.set_Rule(&ruleinfo, false); }
    void game_setSelfActor(qint32 ussts);
    void game_Start(const TKXPDGmRuleIf& ruleinfo, const QString& fstusid, const QString& sctusid);
    void game_Start(const TKXPDGmRuleIf& ruleinfo, const QString& fstusid, const QString& sctusid,
                    const QStringList& strec);
    void ini_RmQpInfo(const QStringList& strec);
    void game_Pause();
    void game_Continue();
    virtual void game_Over();
    bool is_InGmPlaying() const { return Gm_Stauts == PD_GMSTS_PLAYING; }
    qint32 get_NowStCount() const { return qint32(record().stone_id.size()); }

    bool doGoStep_Self(const TPDMvPsMk& mvobj, const QPoint& dstpt);
    bool doGoStep_Self(const QPoint& dstpt);
    // A move from the server as PDN text; false when it cannot be read or
    // the rules refuse it after the game so far. outsimp gets its short text.
    bool doGoStep_Other(const QString& pdnstr, QString* outsimp = nullptr);
    bool doSBtn_GoBackOne();
    // The side to move and the own turn taken again from the game's record
    // (after moves were taken back).
    void sync_Turn();
    bool can_ZKCnt_ShowStone_ByLkOn() const { return true; }

    virtual bool goGmQP_Next() = 0;
    virtual bool goGmQP_Pres() = 0;
    virtual bool goGmQP_End() = 0;
    virtual bool goGmQP_Start() = 0;
    virtual bool goGmQP_Jump(qint32 idx) = 0;

    void isStMv_DrawOver() override;
    void to_RePaintAll() override;
    void doMouse_Down(Qt::MouseButton button, qint32 x, qint32 y) override;
    void doSel_Stone(const QPoint& pt) override;
    void doMouse_DblClick() override;

protected:
    // The conditions under which the user's mouse may enter a move.
    virtual bool canEnterMove() const = 0;
    // The room the own move goes to.
    virtual TKXPDRoomFrameTarget* findRoom() const = 0;
    // A watcher following live is shown a received move.
    virtual void showLiveMove() = 0;
    const TKXPDPlayServices& playServices() const { return play_; }

private:
    void stopAnimation();
    bool afterSelfMove();
    // The colour that moves next in the game's record and, with dsc, plays
    // dsc there by the full rules; 0 when the record or dsc is refused.
    qint32 recordMover(const TPDPdnDsc* dsc) const;
    void startCommon(const TKXPDGmRuleIf& ruleinfo, const QString& fstusid, const QString& sctusid);
    void takeSides(const QString& fstusid, const QString& sctusid, bool firstTurn);
    void playSelf(const TPDMvPsMk* path, const QPoint& dst);

    TKXPDPlayServices play_;
};

}  // namespace draughts
