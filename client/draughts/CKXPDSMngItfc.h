#pragma once

#include "client/draughts/core/CKXPDBoard.h"
#include "CKXPDPaintCtrl.h"
#include "CKXPDQiPu.h"

#include <QMap>
#include <QObject>

#include <functional>
#include <memory>

class QMouseEvent;
class QWidget;
class TKXGoResourceMIX;
class TKXGoSoundOutput;
class TKXOrvanSmcDgm;
class TKXQueryBoxes;

namespace platform {
class LanguageTexts;
}

namespace draughts {

// What a draughts board manager needs of the program around it.
struct TKXPDShowServices {
    const TKXGoResourceMIX& mix;
    const platform::LanguageTexts& lang;
    const PDRecordNames& names;
    TKXGoSoundOutput& sound;
    TKXQueryBoxes& boxes;
    TKXPDPaintSettings paint;
    QString selfUserId;
    // The draughts record folder.
    QString recordFolder;
    // Asks for a file to open in a folder with a filter; empty when cancelled.
    std::function<QString(const QString& folder, const QString& filter)> openFile;
};

// Manager modes.
enum : qint32 {
    PD_MNG_NONE = -1,
    PD_MNG_ADDSTONES = 1,
    PD_MNG_SETUP_PLAY = 2,
    PD_MNG_SETUP_STUDY = 3,
    PD_MNG_FREE_PLAY = 4,
    PD_MNG_FREE_STUDY = 5,
    PD_MNG_RECORD = 6,
    PD_MNG_RECORD_STUDY = 7,
    PD_MNG_GAME_SELF = 10,
    PD_MNG_GAME_WATCH = 11,
    PD_MNG_GAME_PAUSED = 12,
};

// The base of every draughts board manager: owns the board model, the
// painter and a record; turns clicks into cells, keeps the selection and the
// candidate capture paths, replays records and runs free study. The derived
// managers decide who may move and what a move does.
class TKXPDSMngItfc : public QObject, public TKXPDSMngInterface {
    Q_OBJECT
public:
    TKXPDSMngItfc(QWidget* owner, const TKXPDShowServices& services, bool smallbd = false);
    ~TKXPDSMngItfc() override;

    // Virtual operations.
    void isStMv_DrawOver() override;
    virtual void doMouse_Down(Qt::MouseButton button, qint32 x, qint32 y);
    virtual void to_RePaintAll();
    virtual void doParse_NowBd();
    virtual void doParse_NowBd(qint32 stcol);
    virtual void doDraw_NowBd();
    virtual void doSel_Stone(const QPoint& pt);
    virtual bool doBtn_GoBackOne();
    virtual bool doBtn_GoBackStart();
    // A double click on the board.
    virtual void doMouse_DblClick() {}

    // Drawing and orientation.
    void doDraw_LstMvScDt();
    void to_ResizeBdSize();
    void reset_GoImg();
    void to_SetWhiteDown(bool iswtdown);
    // Called with the new orientation whenever the board is turned (the
    // room keeps its players' column beside the pieces).
    std::function<void(bool firstAtFoot)> onTurned;
    void to_TrsWhiteDown() { to_SetWhiteDown(!is_WhiteDown()); }
    bool is_WhiteDown() const { return paint_ctrl->get_IsWTDown(); }
    void to_ChgCodDraw();

    // Cells: the cell under a mouse-layer pixel, (-1, -1) off the board.
    QPoint get_DwCod_BD(qint32 x, qint32 y, bool toboard) const;

    // Selection and moves.
    void doSetData_AftParse();
    void doSet_RoadData();
    void ini_RoadData();
    void ini_BdParseData();
    const TPDMvPsMk* doGet_NowSelRoad() const;
    bool get_OnlyDstPt(QPoint& dst) const;
    bool doDraw_NowRoad();
    void doDraw_NextRoad();
    qint32 go_OneStep(const QPoint& srcpt, const QPoint& dstpt, bool ndparsnext);
    qint32 go_OneStep(TPDMvPsMk& mvobj, const QPoint& dstpt, bool ndparsnext);
    qint32 go_OneStep(const TPDPdnDsc& pdnobj, bool ndparsnext);
    qint32 go_OneStep_Logic(const TPDPdnDsc& pdnobj);
    bool go_BackStep_Logic();
    bool goBack_OneStepBase();

    // Records and study.
    qint32 LoadQp_PdnStr(const QString& pdnstr);
    qint32 LoadQp_PdnObj(const TKXPDQiPu& qpobj);
    void LoadQp_LocalFile();
    void LoadQp_LocalFile(const QString& filename);
    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(qint32 idx);
    void goLogic_End();
    bool goQP_Study_Begin();
    bool goQP_Study_Pres();
    bool goQP_Study_Start(bool redraw);
    bool goQP_Study_Over();
    bool goQP_CBST_Start();
    void ini_NewDftGmBoard();
    void clr_AllAddStnList() { add_stones_map.clear(); }
    PdStoneList get_AllAddStnList() const { return add_stones_map.values(); }
    std::unique_ptr<TKXPDQiPu> crt_NowMndQPObj(bool isctgm = false) const;
    std::unique_ptr<TKXOrvanSmcDgm> crt_NowMndDgmObj(const QString& note) const;

    // Results and texts.
    qint32 get_NowBoardResult(QString& rsttext);
    QString get_LastMvPdnStr(bool issmp) const;

    void ply_sd_st(qint32 sdcode);
    static bool is_SclStudyMod_CanMvSt(qint32 mode);

    // State.
    TKXPDBoard& board() { return the_board; }
    const TKXPDBoard& board() const { return the_board; }
    TKXPDPaintCtrl& painter() { return *paint_ctrl; }
    const TKXPDPaintCtrl& painter() const { return *paint_ctrl; }
    TKXPDQiPu& record() { return *qp_obj; }
    const TKXPDQiPu& record() const { return *qp_obj; }
    const TPDStone* selected() const { return NowSel_Stn; }
    const QList<const TPDMvPsMk*>& roadList() const { return road_list; }

    bool is_SoundAffect = true;
    qint32 Room_ID = 0;
    qint32 Mng_Mode = PD_MNG_NONE;
    qint32 gm_pdn_rst = PD_RST_NONE;
    qint32 qp_now_stidx = 0;
    qint32 qp_errcode = 0;
    qint32 stdy_now_stidx = 0;
    qint32 dw_road_idx = -1;
    bool isonly_stone = false;
    QPoint only_dstpt = PD_NO_POINT;
    bool isonly_noroad = true;
    qint32 mouse_X = -1;
    qint32 mouse_Y = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    const TKXPDShowServices& services() const { return services_; }

    // The move-entry procedure of the left button on board cell c; play
    // plays the selected piece (with a path or none) to a cell.
    using PlayFn = std::function<void(const TPDMvPsMk* path, const QPoint& dst)>;
    void doEnter_Move(const QPoint& c, const PlayFn& play);
    // The selection procedure of the derived managers.
    void doSel_StoneAndPlay(const QPoint& c, const PlayFn& play);
    // A double click completing a move.
    void doDblClick_Complete(const PlayFn& play);
    // A left press that may enter a move: the dark cell pressed.
    bool canEnterAt(Qt::MouseButton button, qint32 x, qint32 y, QPoint& c) const;
    // The selected piece, when it is one of the board's cells.
    void set_Selected(const TPDStone* stn) { NowSel_Stn = stn; }
    void set_StudyStart(const PdStoneList& stones) { bdstudy_stones_list = stones; }
    QMap<qint32, TPDStone>& addedStones() { return add_stones_map; }

private:
    void onMouseMove(const QPoint& pos);
    bool setRecordStart();
    qint32 finishLoad(qint32 code);
    qint32 afterStep(qint32 rst, const TPDStone& mover, bool ndparsnext);
    // The paths of the selected piece that pass every cell entered so far.
    QList<const TPDMvPsMk*> candidateRoads() const;
    // A press on an empty cell while the selected piece has several paths.
    bool doEnter_Capture(const QPoint& c, const PlayFn& play);

    TKXPDShowServices services_;
    QWidget* ctl_parent;
    QMap<qint32, TPDStone> add_stones_map;
    PdStoneList bdstudy_stones_list;
    TKXPDBoard the_board;
    std::unique_ptr<TKXPDPaintCtrl> paint_ctrl;
    const TPDStone* NowSel_Stn = nullptr;
    QList<const TPDMvPsMk*> road_list;
    // Landing or end cells pressed while several capture paths remain.
    QList<QPoint> entered_cells;
    std::unique_ptr<TKXPDQiPu> qp_obj;
};

}  // namespace draughts
