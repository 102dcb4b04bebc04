/*
 * Declares the room frame as a thin view: the counts and opening rules live in a
 * TKXRewardRoomState, the widgets are public pointers filled once during construction, and server
 * answers enter through the ini_ and dRec_ methods.
 */
#pragma once

// The random-reward room: the turn, the boxes in all and left, the opening
// countdown, the own box results of the turn and the winners list. The
// server decides every reward; the room shows what it sends.

#include "TKXMoneyRoomFrame.h"

#include "client/economy/TKXRewardRoomState.h"

#include <array>
#include <memory>

class QImage;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class TKXTimeShow;
namespace platform {
class Timer;
}

class TFmEntRndReward final : public TKXMoneyRoomFrame {
    Q_OBJECT
public:
    static constexpr qint32 kRoomType = 101;

    TFmEntRndReward(TKXGoFrameHost& host, TKXMoneyRoomHost& money, QWidget* parent = nullptr);
    ~TFmEntRndReward() override;

    qint32 get_RoomType() const override { return kRoomType; }
    QString get_FrameTitleInfo() const override;

    void ini_RwdRmInfo(qint32 rmid, qint32 nowst, const TKXRewardList& rwduslist, const QStringList& rmuslist,
                       qint32 rmdbox, qint32 allbox);
    void dRec_OpenBox(qint32 nowst, qint32 rwdcount);
    void dRec_OpenBox_Error(qint32 errcode);
    void dRec_RewardRmChged(qint32 nowst, qint32 rmdbox, const TKXUserRewardInfo& winner);
    void dRec_RewardRmNewOpen(qint32 nowst, qint32 allbox);

    const TKXRewardRoomState& state() const { return state_; }
    // Tells whether this frame's own timer is active, not whether the host's countdown is; the two
    // can differ when no boxes are left.
    bool countdownRunning() const;

    QPushButton* SBtn_Open;
    QLabel* Img_BoxOpS;
    QLabel* Lbl_RwdAllNt_Cap;
    QLabel* Lbl_RwdRmdCt_Cap;
    QLabel* Lbl_OpStTm_Cap;
    TKXTimeShow* STime_Rmd;
    // Parallel to Lbl_RwdNote: the same index holds the picture and the text of one opened box.
    std::array<QLabel*, 4> Img_OpBox;
    std::array<QLabel*, 4> Lbl_RwdNote;
    QTreeView* ListView_RwdIf;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ini_AllCtrls();
    void doOpen_Box();
    void doSet_OpenEnable(bool enable);
    void add_UsRwdInfoToList(const TKXUserRewardInfo& winner);
    void appendWinnerRow(const TKXUserRewardInfo& winner);
    void showCaptions();
    void showCountdown(bool show);
    void Timer_DwCtTimer();
    QPixmap picture(const QImage TKXGoResourceMIX::*which) const;

    TKXRewardRoomState state_;
    // Owned by the frame as its Qt parent; holds only display rows, while state_ decides which
    // winners are accepted.
    QStandardItemModel* winners_;
    // Its callback uses this frame. Declared last, it is destroyed before the other members.
    std::unique_ptr<platform::Timer> Timer_DwCt;
};
