#pragma once

// One betting area of a room on the bet dialog's details page: the two
// players over the share bar, each side's payout rate, total and number of
// bettors, and a list of each side's bettors opened by its button.

#include <QImage>
#include <QList>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QTreeWidget;
class TFmBetRate;
class TKXImgGdiBitBtn;
class TKXZKRmBetAreaIf;
class TKXZKRmBetUsInfo;
struct TKXUiContext;

// The pictures of the bet frames: each game's stone icons (pictures 2 and 3
// mark the first and the second side) and the vs pictures.
struct TKXBetPictures {
    // Go and gomoku, Chinese chess, chess, draughts.
    std::array<QList<QImage>, 4> stones;
    QList<QImage> vs;
    // A player's result marks: win, loss, draw.
    QImage markWin, markLoss, markDraw;
    // The direction's pictures: 0 the choice's background, 1 the mark of the
    // chosen side, 2 the chosen side's background.
    QList<QImage> notes;

    // The icon of side 1 or 2 in a game; a disc of the side's colour when
    // the game's list lacks it.
    QImage sideIcon(qint32 chstp, qint32 side) const;
    // The vs picture of the area frame (4 to 7 by game); null when missing.
    QImage areaVsPicture(qint32 chstp) const;
    // The vs picture between the two players (0 to 3 by game); null when missing.
    QImage playersVsPicture(qint32 chstp) const;
};

class TFmBetAreaIf final : public QWidget {
    Q_OBJECT
public:
    TFmBetAreaIf(const TKXUiContext& ctx, const TKXBetPictures& pictures, QWidget* parent);

    // Light (true) or dark tint of the background.
    void do_SetDraw_DkLgt(bool islight);
    void do_ReDraw_BetRate();
    void set_ChsType(qint32 chstp);
    // The own user, whose row leads each list.
    void setSelfUser(const QString& usid, const QString& nick);
    // Without an area only the players' names change.
    void set_BetAreaInfo(const QString& fstusshow, const QString& sctusshow, TKXZKRmBetAreaIf* areaif, qint32 chstp);
    void doAdd_BtUsIfToLstVw(QTreeWidget& list, QList<TKXZKRmBetUsInfo*> bettors);

    void SBtn_ShowFstClick() { showPanel(Pnl_Fst); }
    void SBtn_ShowSctClick() { showPanel(Pnl_Sct); }
    void SBtn_Ret_FstClick() { showPanel(Pnl_BtAll); }
    void SBtn_Ret_SctClick() { showPanel(Pnl_BtAll); }

    qint32 chs_type = 0;
    int bet_fst = 0;
    int bet_sct = 0;
    int dw_mark = 0;

    QWidget* Pnl_BtAll = nullptr;
    QLabel* Img_Bet_UsVs = nullptr;
    QLabel* Lbl_Bet_UsFst = nullptr;
    QLabel* Lbl_Bet_UsSct = nullptr;
    TKXImgGdiBitBtn* SBtn_ShowFst = nullptr;
    TKXImgGdiBitBtn* SBtn_ShowSct = nullptr;
    QLabel* Lbl_BetRt_Cap = nullptr;
    QLabel* Lbl_BetCt_Cap = nullptr;
    QLabel* Lbl_BetUs_Cap = nullptr;
    QLabel* Lbl_BetRt_Fst = nullptr;
    QLabel* Lbl_BetRt_Sct = nullptr;
    QLabel* Lbl_BetCt_Fst = nullptr;
    QLabel* Lbl_BetCt_Sct = nullptr;
    QLabel* Lbl_BetUs_Fst = nullptr;
    QLabel* Lbl_BetUs_Sct = nullptr;
    QWidget* Pnl_Bet_Rate = nullptr;
    TFmBetRate* fm_betrate = nullptr;
    QWidget* Pnl_Fst = nullptr;
    QLabel* Img_Bet_Fst = nullptr;
    QLabel* Lbl_BtClr_Fst = nullptr;
    TKXImgGdiBitBtn* SBtn_Ret_Fst = nullptr;
    QTreeWidget* LstVw_Ctrl_Fst = nullptr;
    QWidget* Pnl_Sct = nullptr;
    QLabel* Img_Bet_Sct = nullptr;
    QLabel* Lbl_BtClr_Sct = nullptr;
    TKXImgGdiBitBtn* SBtn_Ret_Sct = nullptr;
    QTreeWidget* LstVw_Ctrl_Sct = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPanel(QWidget* panel);
    QWidget* makeSidePanel(bool first, QLabel*& icon, QLabel*& title, TKXImgGdiBitBtn*& back, QTreeWidget*& list);

    const TKXUiContext& ctx_;
    const TKXBetPictures& pictures_;
    QString selfId_;
    QString selfNick_;
};
