#pragma once

// The new game time rule of a user-created contest: the current rule on one
// side, the new one chosen from the fixed lists on the other. It sends
// nothing; after OK the four fields hold the chosen rule.

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/model/GameTypes.h"
#include "client/usercontest/UserContestGameRows.h"

class QComboBox;
class QLabel;
class TKXImgGdiBitBtn;
struct TKXUiContext;

class TDlgCsmCtGmTmOpe final : public TXPanelSkinForm {
    Q_OBJECT
public:
    explicit TDlgCsmCtGmTmOpe(const TKXUiContext& ctx);

    // game 0 and 4 keep byo-yomi periods, the others seconds added per move.
    void ini_GmTmRule(qint32 game, qint32 all, qint32 step, qint32 snd, qint32 count);
    void Btn_OkClick();

    qint32 gmchs_type = 0;
    qint32 gm_oritmall = 0;
    qint32 gm_oritmstp = 0;
    qint32 gm_oritmsnd = 0;
    qint32 gm_oritmsct = 0;

    QLabel* Lbl_OriTmAll = nullptr;
    QLabel* Lbl_OriTmSnd = nullptr;
    QLabel* Lbl_OriTmSct = nullptr;
    QLabel* Lbl_OriTmSnd_Cap = nullptr;
    QLabel* Lbl_OriTmSct_Cap = nullptr;
    QLabel* Lbl_NewTmSnd_Cap = nullptr;
    QLabel* Lbl_NewTmSct_Cap = nullptr;
    QComboBox* Cbx_TmAll = nullptr;
    QComboBox* Cbx_TmSnd = nullptr;
    QComboBox* Cbx_TmSct = nullptr;
    TKXImgGdiBitBtn* Btn_Ok = nullptr;
    TKXImgGdiBitBtn* Btn_Cancel = nullptr;

private:
    bool byoYomi() const { return userContestByoYomi(gmchs_type); }
    const TKXUiContext& ctx_;
};
