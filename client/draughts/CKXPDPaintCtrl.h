#pragma once

#include "client/draughts/core/CKXPDBoard.h"

#include "client/draughts/core/CKXPDLogicDef.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;
class TKXGoResourceMIX;

namespace draughts {

// What the painter tells its manager.
class TKXPDSMngInterface {
public:
    virtual ~TKXPDSMngInterface() = default;
    // A move has been drawn (after its animation, or at once without one).
    virtual void isStMv_DrawOver() = 0;
};

// The draughts settings the painter reads.
struct TKXPDPaintSettings {
    qint32 shadow = 2;    // shadow level 0..4
    bool animate = true;  // moves are animated
    QFont codFont;        // the coordinate layer's font
};

// One image layer of the board: shows its picture, lets the mouse through.
class TKXPDImageLayer final : public QWidget {
public:
    explicit TKXPDImageLayer(QWidget* parent);
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void resizePicture(QSize size);
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// One capture path as drawn.
class TKXPDRdDwUnt {
public:
    QImage dwrd_img;
    QPoint dwrd_srcpt = PD_NO_POINT;
    QList<QPoint> dwrd_rdpts;
    QList<QPoint> dwrd_dtlst;
    QList<QImage> dwrd_rdimgs;  // null where no piece is shown
    qint32 dwrd_arrow = -1;
    qint32 dwrd_pen_sz = 4;
    QColor dwrd_pen_col;
};

// The drawn capture paths.
class TKXPDRdDwCtrl {
public:
    void Add_OneRdObj(TKXPDRdDwUnt rdobj);
    void clr_AllRoad() { Rod_Lst.clear(); }
    const QList<TKXPDRdDwUnt>& roads() const { return Rod_Lst; }

private:
    QList<TKXPDRdDwUnt> Rod_Lst;
};

// Draws the 10x10 draughts board inside a panel: the board picture with the
// pieces and, above it, transparent layers for the moving piece, the last
// move, the choices of the side to move, marks and coordinates, and a mouse
// layer on top whose events belong to the manager. Board cells are turned
// into view cells (flipped while black is at the bottom) here.
class TKXPDPaintCtrl {
public:
    static constexpr qint32 kMarginSmall = 3;
    static constexpr qint32 kMarginNormal = 24;

    TKXPDPaintCtrl(QWidget* owner, const TKXGoResourceMIX& mix, const TKXPDPaintSettings& settings, bool smallbd);
    ~TKXPDPaintCtrl();
    TKXPDPaintCtrl(const TKXPDPaintCtrl&) = delete;
    TKXPDPaintCtrl& operator=(const TKXPDPaintCtrl&) = delete;

    void set_Manager(TKXPDSMngInterface* mnger) { ctl_prt_mnger = mnger; }
    void set_Settings(const TKXPDPaintSettings& settings) { settings_ = settings; }

    void ini_DrawBoard();
    void set_BoardCtrlSize();
    void Draw_BoardImg();
    void Draw_BakImage();
    void Draw_BoardCod();

    void to_RepaintAll(const TKXPDBoard& pdboard);
    void Draw_OneStone(const TPDStone& dststn, bool fsclrbd);
    void Draw_StoneList(const PdStoneList& stnlst);
    void ClrDw_OneStone(const QPoint& stpt);
    void ClrDw_OneStone(const QList<QPoint>& stptlst);
    void clrDraw_ImgLayer(TKXPDImageLayer& imgctrl);

    void Draw_LstMvPos(const QPoint& srcpt, const QPoint& dstpt);
    void Draw_SelStnMvPos(const QList<const TPDStone*>& cmvstlst);
    void Draw_SelStnMvPos(const TPDStone& selstn, const QList<QPoint>& cmvlst);
    void Draw_SelStnMvPos(const QImage& gpimg, const QPoint& dwpt, bool clrlayer);
    void Draw_SelStnMvPos(const TPDStone& selstn, bool clrlayer);
    void Draw_Road_MvPos(const TPDStone& selstn, const TPDMvPsMk& mvobj);
    void Draw_Road_MvPos(const TPDStone& selstn, const QList<const TPDMvPsMk*>& mvobjlst);
    void Draw_Road_MvPos();

    void doStMv_At(const TPDMvPsMk& mvobj, qint32 scsttp, qint32 scstcol);
    void doStop_Move(bool dwstn);
    void clrData_AtMv();
    // One tick of the animation timer.
    void doTimer_Tick();

    qint32 get_DwBdCodMd() const { return F_DwBdCod_Mode; }
    void set_DwBdCodMd(qint32 value);
    bool get_IsWTDown() const { return F_Is_WTDown; }
    void set_IsWTDown(bool value) { F_Is_WTDown = value; }
    bool get_IsSmallBoard() const { return Is_SmallBoard; }
    void set_BoardSmall(bool value);

    // Settings-dialog previews.
    static void PaintShadow_WImg(QPainter& g2, qint32 x, qint32 y, qint32 sunit, qint32 shdsz);
    static void PaintStone_WImg(QPainter& g2, qint32 x, qint32 y, qint32 sunit, const QImage& stimg);

    // Geometry and state for the manager and tests.
    qint32 unitSize() const { return ST_UnitSz; }
    qint32 margin() const { return BOARD_PREOUTSIZE; }
    qint32 pieceSize() const { return PSTImg_UnitSz; }
    qint32 shadowSize() const { return PSTImg_ShdSz; }
    qint32 boardSide() const;
    bool isAnimating() const { return ctl_tm.isActive(); }
    qint32 timerInterval() const { return ctl_tm.interval(); }
    const QList<QPoint>& animationSteps() const { return statmv_ptlst; }
    qint32 animationIndex() const { return statmv_idx; }
    const TKXPDRdDwCtrl& roads() const { return ctl_rodmnger; }
    // The top-left pixel of a board cell on the board picture.
    QPoint cellPixel(const QPoint& boardCell) const;
    QPoint toView(const QPoint& boardCell) const;
    // The picture of a piece kind and colour; null when there is none.
    QImage stonePicture(qint32 kind, qint32 colour) const;

    TKXPDImageLayer& boardLayer() const { return *ctl_board; }
    TKXPDImageLayer& moveImageLayer() const { return *ctl_stMoveImg; }
    TKXPDImageLayer& lastMoveLayer() const { return *ctl_stmvlayer; }
    TKXPDImageLayer& choiceLayer() const { return *ctl_stlayer; }
    TKXPDImageLayer& marksLayer() const { return *ctl_chmks; }
    TKXPDImageLayer& codLayer() const { return *ctl_bdcod; }
    QWidget& mouseLayer() const { return *ctl_msdrt; }
    const QImage& backgroundPicture() const { return img_bgbmp; }

private:
    void paintStone(QPainter& painter, const QPoint& px, const QImage& img) const;
    void paintShadow(QPainter& painter, const QPoint& px) const;
    void clearCellOnBoard(const QPoint& boardCell);
    void drawStoneOnBoard(const QPoint& boardCell, const QImage& img);
    void highlightStone(QPainter& painter, const TPDStone& stn) const;
    bool buildRoad(const TPDStone& selstn, const TPDMvPsMk& mvobj, TKXPDRdDwUnt& unit) const;
    void markRoadEnds(QPainter& painter, const TKXPDRdDwUnt& unit) const;
    static void drawRoadLine(QPainter& painter, const TKXPDRdDwUnt& unit);
    void drawArrow(QPainter& painter, const TKXPDRdDwUnt& unit) const;
    void showAtOnce(const TPDMvPsMk& mvobj, qint32 scsttp, qint32 scstcol);
    void setLayersVisible(bool visible);
    void updateAll();
    QImage boardPicture(int index) const;
    QImage scaledStone(const QImage& img) const;
    QImage markPicture(int which) const;

    QWidget* ctl_parent;
    const TKXGoResourceMIX& mix_;
    TKXPDPaintSettings settings_;
    QImage img_bgbmp;
    QImage img_bgsel;
    QImage img_bgdst;
    QList<QPoint> dwcod_pts_all;  // index 0..49 for squares 1..50
    QList<QPoint> dwcod_bd_top, dwcod_bd_left, dwcod_bd_bottom, dwcod_bd_right;
    const qint32 codstr_wid_mid = 6;
    const qint32 codstr_wid = 12;
    const qint32 codstr_hgt = 12;
    const qint32 codstr_hgt_mid = 6;
    qint32 F_DwBdCod_Mode = 0;
    bool F_Is_WTDown = true;
    // The layers, children of the panel, bottom to top.
    TKXPDImageLayer* ctl_board = nullptr;
    TKXPDImageLayer* ctl_stMoveImg = nullptr;
    TKXPDImageLayer* ctl_stmvlayer = nullptr;
    TKXPDImageLayer* ctl_stlayer = nullptr;
    TKXPDImageLayer* ctl_chmks = nullptr;
    TKXPDImageLayer* ctl_bdcod = nullptr;
    QWidget* ctl_msdrt = nullptr;
    std::vector<QPointer<QWidget>> owned_;
    QTimer ctl_tm;
    TKXPDRdDwCtrl ctl_rodmnger;
    TKXPDSMngInterface* ctl_prt_mnger = nullptr;
    qint32 ST_UnitSz = 0;
    qint32 PSTImg_Pitch = 4;
    qint32 PSTImg_UnitSz = 0;
    qint32 PSTImg_ShdSz = 0;
    qint32 PSTImg_ShdMvz = 0;
    qint32 PSTImg_ShdAlpG = 0;
    bool Is_SmallBoard;
    qint32 BOARD_PREOUTSIZE = kMarginNormal;
    qint32 statmv_idx = 0;
    QList<QPoint> statmv_ptlst;
    QList<QPoint> statmv_deatlst;
    QPoint statmv_dstpt = PD_NO_POINT;
    QImage statmv_srcimg;
    QImage statmv_dstimg;
    // Piece pictures at the current piece size: white man, white king, black man, black king.
    mutable QList<QImage> scaled_stones;
};

}  // namespace draughts
