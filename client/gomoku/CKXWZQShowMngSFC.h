#pragma once

#include "CKXWZQPaintCtrl.h"
#include "CKXWZQQIPU.h"
#include "WZQRecordStepper.h"
#include "client/gomoku/core/CKXWZQBoard.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QMouseEvent;
class QPainter;
class QWidget;
class TKXGoResourceMIX;
class TKXGoSoundOutput;

namespace platform {
class LanguageTexts;
}

// What a gomoku board tells the room that hosts it.
class TKXWZQBoardHost {
public:
    virtual ~TKXWZQBoardHost() = default;
    // The own move just made: a stone, a pass at (-1, -1), or colour -1 for
    // the removal of an offered fifth stone.
    virtual void game_goStone(int px, int py, int stcol) = 0;
};

// What a gomoku board manager needs of the window around it.
struct TKXWZQShowServices {
    const platform::LanguageTexts& lang;
    TKXGoSoundOutput& sound;
    // The own user's id: a player is told apart from a watcher by it.
    QString ownUserId;
    // INFO_WZQ_MOUSEDTIMG: 1 no hover marker, 3 a translucent stone, else a square.
    int mouseDtImg = 3;
    // The rule "gmrule_wzq_fbsts": black's overlines and forbidden points are
    // placed and reported (true) or refused.
    bool placeForbidden = true;
};

// The base of the gomoku board managers: one painter, one board model and one
// record for one room. It lays the automatic first stone, keeps the stone
// marks, plays the stone and pass sounds, turns the top layer's mouse events
// into calls of the virtual operations and steps through the record.
class TKXWZQShowMngSFC : public QObject {
public:
    // Wrong forbidden-point claims allowed before claiming stops; negative: no limit.
    static constexpr int kMaxFbStsClaims = 3;

    TKXWZQShowMngSFC(TKXWZQBoardHost* pfm, QWidget* owner, TKXGoResourceMIX& mix, TKXWZQShowServices services,
                     int goroad = WZQ_DEFAULT_ROAD, bool smallboard = false);
    ~TKXWZQShowMngSFC() override;

    void InitialMngCtrls();
    void Set_GmRoadSize(int gmroad, bool issmallbd);
    void Set_GmRoadSize() { Set_GmRoadSize(WZQ_DEFAULT_ROAD, false); }
    void ini_QPInfo();
    void Do_TrsDwBdCod();
    void Do_DrawStMark();
    void PlaySoundOfGo();
    void PlaySoundOfPass();
    bool can_Pass() const { return p_board.is52Changed(); }
    static bool can_AsgBkFbSts(const TKXWZQBoard& board, int asgct);
    bool can_AsgBkFbSts(int asgct) const { return can_AsgBkFbSts(p_board, asgct); }
    bool is_Gm_BkFbSts() const;
    bool is_Gm_PassOne() const;
    bool Is_CanMsgRmAftGStn() const;
    int go_OneStep_Logic(int px, int py, int stcol) { return p_board.QP_SetStone(px, py, stcol); }
    int go_OneStep_Logic(const TKXWZQStone* stnobj);
    bool go_BackStep_Logic() { return p_board.Do_BackOne() == WZQ_RS_PLACED; }
    void goLogic_End() { stepper_.goLogic_End(); }

    // The virtual operations.
    virtual void Do_SetReSize();
    virtual void DoMouse_Move(Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void DoMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void DoMouse_Up(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void Gm_DoGoFirst();
    virtual void Do_TrsDwStnMkMode();
    virtual void Do_DrawSpOther() {}
    virtual bool goQP_Pres();
    virtual bool goQP_Next();
    virtual bool goQP_End();
    virtual bool goQP_Start();
    virtual int goQP_Jump(int jmpto);
    virtual bool goQP_BackOne_Stdy();

    // Parts for the room and the tests.
    TKXWZQPaintCtrl& Ctrl_Show() { return *ctrl_show_; }
    const TKXWZQPaintCtrl& Ctrl_Show() const { return *ctrl_show_; }
    const TKXWZQBoard& board() const { return p_board; }
    const TKXWZQQIPU& record() const { return p_qpobj; }
    TKXWZQQIPU& record() { return p_qpobj; }
    int qp_stidx_nm() const { return stepper_.position(); }
    int road() const { return p_road; }
    int mode() const { return p_mod; }
    int mark_Mode() const { return p_dwmark_md; }
    bool is_BlackTurn() const { return p_Is_BlackTurn; }
    QPoint mouse_Point() const { return {p_mouse_X, p_mouse_Y}; }
    int mvnt_Result() const { return p_mvnt_result; }
    const QString& mvnt_Desc() const { return p_mvnt_desc; }
    const WZQRect& nt_Rect() const { return p_nt_rect; }
    const TKXWZQStoneList& nt_Sts() const { return p_nt_sts; }

    int Room_ID = 0;
    bool is_SoundAffect = true;
    int qp_stidx_stdy = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The hover marker of the top layer.
    virtual void paint_CodLayer(QPainter& painter) const;
    // The mark of the last stone in the current mark mode, and the plain
    // look of a stone that is no longer the last.
    void mark_Last(const TKXWZQStone& stone);
    void mark_Plain(const TKXWZQStone& stone);
    void set_Hover(int x, int y);
    void clear_Hover() { set_Hover(-1, -1); }
    const TKXWZQStone* history_At(int index) const;
    const TKXWZQShowServices& services() const { return services_; }
    TKXGoResourceMIX& mix() const { return mix_; }

    TKXWZQBoardHost* p_pfm;
    int p_road = WZQ_DEFAULT_ROAD;
    TKXWZQBoard p_board;
    int p_mouse_X = -1;
    int p_mouse_Y = -1;
    bool p_Is_BlackTurn = true;
    int p_mod = 0;
    int p_dwmark_md = 0;
    TKXWZQStoneList p_nt_sts;
    WZQRect p_nt_rect{0, 0, 0, 0};
    int p_mvnt_result = 0;
    QString p_mvnt_desc;
    TKXWZQQIPU p_qpobj;
    WZQRecordStepper stepper_{p_board, p_qpobj};

private:
    void play(const QByteArray& wave);

    QPointer<QWidget> owner_;  // the room may free its board panel first
    TKXGoResourceMIX& mix_;
    TKXWZQShowServices services_;
    std::unique_ptr<TKXWZQPaintCtrl> ctrl_show_;
};
