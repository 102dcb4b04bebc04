#pragma once

#include <QDialog>

#include "GmConsultCtrls.h"

#include "client/model/TKXGOGameRuleInfo.h"

class ImageControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TKXGoResourceMIX;
class TKXImgGdiBitBtn;
struct TKXUiContext;

// The conditions of a Go game, ranked or friendly: the room owner proposes,
// the challenger agrees, refuses or answers with changed conditions. The
// caller reads Rule_Info after the modal result: 1 agreed (a proposal, or an
// answer left unchanged), 4 an answer with changed conditions, 2 cancelled.
// Every value read lies within the game's ranges. It sends nothing.
class TDialogGameRequest : public QDialog {
    Q_OBJECT
public:
    TDialogGameRequest(const TKXUiContext& ctx, const TKXGoResourceMIX& res, QWidget* parent = nullptr);

    void set_FirstShow(bool isfirst);
    // The conditions as the other side sent them: colours seen from this side.
    void set_Rule(const TKXGOGameRuleInfo& ruleinfo);
    // The conditions copied unchanged.
    void set_Rule2(const TKXGOGameRuleInfo& ruleinfo);
    // 1 only the ranked page, 2 only the friendly page, anything else both.
    void set_PageOnly(qint32 pagemark);
    // Fixes the own colour on the ranked page (1 black, 2 white); other values leave it free.
    void set_OnlyCol(qint32 col);
    void set_User(const QString& user_reqinfo, const QString& user_acpinfo);

    void Btn_AgreeClick();
    void Btn_EditClick();
    void Btn_CancelClick();
    void ChkBox_YieldClick();
    void reject() override { Btn_CancelClick(); }

    bool Is_FirstShow = true;
    qint32 Only_Col = -1;
    TKXGOGameRuleInfo Rule_Info;
    TKXGOGameRuleInfo Rule_Ori;
    bool Is_SetRule = false;

    ImageControl* Image_FormBag;
    ImageControl* Image_TitleVs;
    QLabel* Label_Req;
    QLabel* Label_Acp;
    QTabWidget* PageControl1;
    QWidget* TbSht_Contest;
    QWidget* TbSht_FriendShip;
    TKXImgGdiBitBtn* Btn_Agree;
    TKXImgGdiBitBtn* Btn_Edit;
    TKXImgGdiBitBtn* Btn_Cancel;

    // Ranked page.
    QComboBox* game_rule_CG;
    QGroupBox* GrpBox_TimeSet_CG;
    QComboBox* time_base_CG;
    QComboBox* time_sec_CG;
    QComboBox* time_count_CG;
    QGroupBox* GrpBox_BaseSet_CG;
    QCheckBox* CkBox_Regret_CG;
    QComboBox* regret_count_CG;
    QComboBox* stone_col_CG;
    QCheckBox* ChkBox_Orbit_CG;
    QLabel* Label_CG_HINT;

    // Friendly page.
    QComboBox* game_rule;
    QComboBox* game_road;
    QGroupBox* GrpBox_TimeSet;
    QComboBox* time_base;
    QComboBox* time_sec;
    QComboBox* time_count;
    QGroupBox* GrpBox_BaseSet;
    QCheckBox* CkBox_Regret;
    QComboBox* regret_count;
    QComboBox* stone_col;
    QCheckBox* ChkBox_Yield;
    QComboBox* ComBox_Yield;
    QLabel* Label1_WhiteYield;
    QLineEdit* Edit_WY;
    QLabel* Label_WY;
    QCheckBox* ChkBox_Orbit;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls one page has; the friendly page's extra ones are null on the ranked page.
    struct Page {
        QComboBox* rule = nullptr;
        QComboBox* road = nullptr;
        QGroupBox* timeGroup = nullptr;
        QComboBox* base = nullptr;
        QComboBox* sec = nullptr;
        QComboBox* count = nullptr;
        QGroupBox* baseGroup = nullptr;
        QCheckBox* regret = nullptr;
        QComboBox* regretCount = nullptr;
        QComboBox* colour = nullptr;
        QCheckBox* yield = nullptr;
        QComboBox* yieldCount = nullptr;
        QLineEdit* whiteYield = nullptr;
        QCheckBox* orbit = nullptr;
        gmconsult::TakeBack takeBack;
    };

    Page buildPage(QWidget* page, bool friendly);
    void ini_AllCtrls();
    void read_RuleCtrls_CG();
    void read_RuleCtrls_FD();
    void load_RuleCtrls_CG();
    void load_RuleCtrls_FD();
    // What both pages read and load alike.
    void readCommon(const Page& page);
    void loadCommon(const Page& page);
    void readActivePage();

    const TKXUiContext& ctx_;
    const TKXGoResourceMIX& res_;
    Page cg_;
    Page fd_;
};
