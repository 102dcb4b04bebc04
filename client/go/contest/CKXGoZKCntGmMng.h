#pragma once

// The board of the Go contest game room. It keeps the game record, plays
// the players' moves on the view through the play room's board, and shows
// ordinary watchers the game ten moves behind the record (players and
// managers follow without delay; at game over everybody sees the whole
// record). Watchers and finished games are browsed here.
//
// How the room uses it: it implements TKXGoGamePlayHost; the own move,
// dead mark and seki mark reach it there as the play room's transactions
// (kTrsPlayStone, kTrsMarkDead, kTrsMarkShared), and it calls add_OwnStep
// for the own move. Other users' moves come through game_GoStone and
// game_PassOne (stcol), the own pass through game_PassOne ().

#include "client/go/CKXGoGamePlayManager.h"
#include "client/go/CKXGoSGFInfo.h"

#include <optional>

class TKXGoZKCntGmMng final : public TKXGoGamePlayManager {
public:
    // Mode of a finished game.
    static constexpr int kModOver = 999;
    // Moves an ordinary watcher stays behind the record.
    static constexpr int kWatchDelay = 10;
    // UsLkOn_Md: following the newest visible move, browsing back.
    static constexpr int kFollow = 30;
    static constexpr int kBrowse = 32;

    TKXGoZKCntGmMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services,
                    TKXGoGamePlayHost& host);

    // ---- rules, roles and the game
    // The contest rules: Chinese rule, no take-backs, no handicap, no komi
    // given, the board size of the rule when it is 9, 13 or 19, else 19.
    void game_setRule(const TKXGOGameRuleInfo& ruleinfo);
    // 1 black, 2 white, -1 a watcher (or a manager who does not play).
    void game_setSelfActor(int ussts);
    int UsTp_Self() const { return usTpSelf_; }
    // The own user is a contest manager (follows without delay).
    void set_SelfIsManager(bool ismanager) { selfIsManager_ = ismanager; }
    // A new game; the own user plays black when his id is fstuser.
    void game_Start(const TKXGOGameRuleInfo& ruleinfo, const QString& fstuser, const QString& selfid);
    // The record of a game under way or over (a pass is a point off the
    // board); false when the record does not fit the board.
    bool ini_QPAllInfo(const TKXGOGameRuleInfo& ruleinfo, const QString& fstuser, const QString& selfid, bool isOver,
                       const QString& gmovrst, const QList<TKXGoStone>& stids);
    void set_MBNQUserInfo(const QString& gmname, const QString& gmbknk, const QString& gmbklv, const QString& gmwtnk,
                          const QString& gmwtlv, const QString& gmovrst, const QString& place);
    void game_Over();

    // ---- moves
    // Another user's stone; 1 when taken into the record, -1 refused.
    int game_GoStone(int posx, int posy, int stcol);
    // Another user's pass (playing mode only).
    int game_PassOne(int stcol);
    // The own pass: played, recorded; the colour passed, or -1 refused.
    int game_PassOne();
    // The own stone the board just played: into the record.
    void add_OwnStep(int posx, int posy, int stcol);

    // ---- counting
    // The own marks (false) and the ones from the network (true): 1 done, -1 refused.
    int game_markDead(int x, int y, bool fmnet);
    int game_markDBLive(int x, int y, bool fmnet);
    // [margin for black with komi 3.75, black's total, white's total].
    QList<float> game_calcResult() const;

    // ---- browsing
    void go_Start();
    void go_Pres5();
    void go_Pres();
    void go_Next();
    void go_Next5();
    void go_End();
    void go_ToNum(int num);

    // ---- record access
    bool can_LkOnWithGmUsAct() const;
    bool can_ShowStone_ByLkOn() const;
    int get_NowStCount() const { return int(record().size()); }
    // The last move this user may see; none when there is none.
    std::optional<TKXGoStone> get_LastStep() const;
    // The last ten moves (fewer when the record is shorter).
    QList<TKXGoStone> get_LastStep_All() const;
    // The record as this user may study it; none when there is nothing.
    std::optional<TKXGoSGFInfo> get_NowStdyManulChs() const;
    // Moves applied to the board.
    int shown() const { return St_Index; }
    int UsLkOn_Md = kFollow;

    void on_BoardClick(QPoint point, Qt::MouseButton button) override;
    void on_BoardMouseMove(QPoint point) override;

private:
    const QList<TKXGoStone>& record() const;
    void append(int x, int y, int colour);
    bool is_Delayed() const { return !can_LkOnWithGmUsAct(); }
    int visibleEnd() const;
    // Replays the first n record moves on an empty board without sounds.
    void show_Upto(int n);
    // One record move on the view, with its sound.
    void step_Full();
    void step_Back(int n, bool sound);

    TKXGOGameRuleInfo rule_;
    int usTpSelf_ = -1;
    bool selfIsManager_ = false;
};
