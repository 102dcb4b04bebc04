#pragma once

#include "CsmVtbDialogParts.h"

// The moves of registered users between the sides of a user-created
// contest: the two-side dialog (kinds 11 to 13, with a balancing move by
// the system) and the group dialog of kind 14 (source and destination
// chosen). Modal result 1 when a move was sent, 2 otherwise.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TKXImgGdiBitBtn;

class TDlgCmRgsUsOpe : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // Sends the move (contest id, source side, destination side, user ids).
    using MoveSender = std::function<bool(const QString&, qint32, qint32, const QStringList&)>;

    TDlgCmRgsUsOpe(bool groups, const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, MoveSender send);

    void to_PaintInnerBkImg(bool) override {}
    void ini_AllData(TKXZKCsmCntClrInfo* record);
    void doRgsUsLst_MvOut();
    void doRgsUsLst_MvIn();
    void doSnd_DoMoveUs();

    QComboBox* Cbx_RgsMng_RmUsLst = nullptr;
    QLabel* Lbl_MvCap = nullptr;
    QTreeWidget* LstVw_RgsMng_OriUsLst = nullptr;
    QTreeWidget* LstVw_RgsMng_RmvUsLst = nullptr;
    QTreeWidget* LstVw_RgsMng_RmvOri = nullptr;
    TKXImgGdiBitBtn* SBtn_RgsMng_TnRgt = nullptr;
    TKXImgGdiBitBtn* SBtn_RgsMng_TnLft = nullptr;
    TKXImgGdiBitBtn* SBtn_Move = nullptr;
    TKXImgGdiBitBtn* SBtn_Close = nullptr;
    QLabel* Lbl_SumNt_A = nullptr;
    QLabel* Lbl_SumNt_B = nullptr;

protected:
    // The source and destination sides, numbered from 1.
    virtual qint32 sourceSide() const = 0;
    virtual qint32 destinationSide() const = 0;
    // The lists are loaded: the first source is shown.
    virtual void afterLoad() = 0;
    // The staying list and the destination's list are filled again; the
    // to-move list emptied.
    void showSides();
    QWidget* topRow() { return topRow_; }
    QString text(const char* key) const { return ctx().text(key); }

    // Copies of each side's entrants: the rows point into them, and the
    // record they came from may go while the dialog is open.
    std::array<std::vector<TKXZKCsmCntUserInfo>, 4> uslst;
    // The contest; its record is looked up again when it is needed.
    QString cnt_id;
    const TKXZKCsmCntEnv env_;
    const MoveSender send_;

private:
    void fill(QTreeWidget* view, qint32 side);
    void move(QTreeWidget* from, QTreeWidget* to, TKXImgGdiBitBtn* arrow);
    QWidget* topRow_ = nullptr;
    const bool groups_;
};

class TDlgCmRgsUsOpeDb final : public TDlgCmRgsUsOpe {
    Q_OBJECT
public:
    TDlgCmRgsUsOpeDb(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, MoveSender send);
    void do_CbxSelOneSetUs();
    void doSnd_SysMoveUs();

    QLabel* Lbl_DstName = nullptr;
    TKXImgGdiBitBtn* SBtn_SysMove = nullptr;

protected:
    qint32 sourceSide() const override;
    qint32 destinationSide() const override { return 3 - sourceSide(); }
    void afterLoad() override;
};

class TDlgCmRgsUsOpeGpg final : public TDlgCmRgsUsOpe {
    Q_OBJECT
public:
    TDlgCmRgsUsOpeGpg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, MoveSender send);
    void do_CbxSelOneSetUs_Ori();
    void do_CbxSelOneSetUs_Dst();

    QComboBox* Cbx_RgsMng_Dst = nullptr;

protected:
    qint32 sourceSide() const override;
    qint32 destinationSide() const override;
    void afterLoad() override { do_CbxSelOneSetUs_Ori(); }
};

// The dialog of the kind: two sides for 11 to 13, groups for 14, none else.
std::unique_ptr<TDlgCmRgsUsOpe> newCmRgsUsOpe(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                              TKXZKCsmCntEnv env, TDlgCmRgsUsOpe::MoveSender send);

// The entrant lists of the contest dialogs: nickname and user id, each row
// holding its entrant (owned by the record).
QTreeWidget* makeEntrantList(QWidget* parent, const char* name, const TKXUiContext& ctx);
// The entrant's icon, nick and id; the entrant is the row's data.
QTreeWidgetItem* addEntrantRow(QTreeWidget* view, const TKXZKCsmCntUserInfo* entrant, const TCsmIcons& icons);
const TKXZKCsmCntUserInfo* entrantOfRow(const QTreeWidgetItem* item);
