#pragma once

#include "CGmConsultDlgBase.h"
#include "GmConsultCtrls.h"

#include "client/model/TKXGOGameRuleInfo.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TKXGoResourceMIX;
struct TKXUiContext;

// The conditions of a Go game, ranked or friendly: the room owner proposes,
// the challenger agrees, refuses or answers with changed conditions. The
// caller reads Rule_Info after the modal result; every value read lies within
// the game's ranges. It sends nothing.
class TDialogGameRequest : public TKXGmConsultDlgBase {
    Q_OBJECT
public:
    TDialogGameRequest(const TKXUiContext& ctx, const TKXGoResourceMIX& res, QWidget* parent = nullptr);

    // The conditions as the other side sent them: colours seen from this side.
    void set_Rule(const TKXGOGameRuleInfo& ruleinfo);
    // The conditions copied unchanged.
    void set_Rule2(const TKXGOGameRuleInfo& ruleinfo);
    // 1 only the ranked page, 2 only the friendly page, anything else both.
    void set_PageOnly(qint32 pagemark);
    // Fixes the own colour on the ranked page (1 black, 2 white); other values leave it free.
    void set_OnlyCol(qint32 col);
    void set_User(const QString& user_reqinfo, const QString& user_acpinfo) { setPlayers(user_reqinfo, user_acpinfo); }

    void ChkBox_YieldClick();

    qint32 Only_Col = -1;
    TKXGOGameRuleInfo Rule_Info;
    TKXGOGameRuleInfo Rule_Ori;

    QWidget* TbSht_Contest;
    QWidget* TbSht_FriendShip;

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
    // The active page into Rule_Info.
    void readCtrls() override;
    bool ruleUnchanged() const override { return Rule_Info.is_EqualRuIf(&Rule_Ori); }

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

    const TKXGoResourceMIX& res_;
    Page cg_;
    Page fd_;
};
