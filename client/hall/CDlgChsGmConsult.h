#pragma once

// The game-condition dialogs of Chinese chess and international chess. One
// base holds the controls and the logic; each game's class adds its rule
// object and what differs (title mark, pictures, first colour, level).

#include "CGmConsultDlgBase.h"
#include "GmConsultCtrls.h"

#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "client/model/GameTypes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TKXGoResourceMIX;
class TKXGoUserInfo;
class TKXHallDlgHost;
struct TKXUiContext;

// The fields both chess rules share.
struct TKXChsRuleValues {
    qint32 game_type = 0;
    qint32 time_base = 0;
    qint32 time_step = 0;
    qint32 time_sec = 0;
    qint32 regt_count = 0;
    qint32 stone_col = 0;
};

// What differs between the two chess games.
struct TKXChsConsultLook {
    const char* objectName;
    const char* titleMark;
    const char* gameCaptionKey;
    const char* firstColourKey;
    QImage TKXGoResourceMIX::*basePicture;
    QImage TKXGoResourceMIX::*vsPicture;
    qint32 game;  // whose levels the players compare
};

// It sends nothing; the caller reads the game's Rule_Info after the modal result.
class TDlgChsGmConsult : public TKXGmConsultDlgBase {
    Q_OBJECT
public:
    // Fixes the game type: 2 friendly, anything else ranked.
    void set_GmTypeOnly(qint32 gmtype);
    void set_UserNick(const QString& user_reqinfo, const QString& user_acpinfo) {
        setPlayers(user_reqinfo, user_acpinfo);
    }

    void CBox_GmTypeChange() { apply_LevelRule(); }

    const TKXGoUserInfo* user_other = nullptr;  // not owned
    qint32 GmType_FstShow = kGameKindFriendly;

    QWidget* TbSht_Contest;
    QLabel* Label_GmType;
    QComboBox* CBox_GmType;
    QGroupBox* GrpBox_TimeSet;
    QLabel* Label_AllTime;
    QComboBox* CBox_AllTime;
    QLabel* Label_StepTime;
    QComboBox* CBox_StepTime;
    QGroupBox* GrpBox_BaseSet;
    QCheckBox* CkBox_Regret;
    QComboBox* CBox_RegCount;
    QLabel* Label_RegCount;
    QLabel* Label_SelStone;
    QComboBox* CBox_StCol;

protected:
    TDlgChsGmConsult(const TKXUiContext& ctx, TKXHallDlgHost& host, const TKXChsConsultLook& look, QWidget* parent);

    void showEvent(QShowEvent* event) override;

    void load_RuleCtrls();
    void read_RuleCtrls();
    void apply_LevelRule();
    void readCtrls() override { read_RuleCtrls(); }

    // The game's rule object as the shared fields, and back.
    virtual TKXChsRuleValues ruleValues() const = 0;
    virtual void setRuleValues(const TKXChsRuleValues& values) = 0;

private:
    void ini_AllCtrls();

    TKXHallDlgHost& host_;
    const TKXChsConsultLook& look_;
    gmconsult::TakeBack takeBack_;
};

class TDlgCCGmConsult final : public TDlgChsGmConsult {
    Q_OBJECT
public:
    TDlgCCGmConsult(const TKXUiContext& ctx, TKXHallDlgHost& host, QWidget* parent = nullptr);
    // The other side's conditions, colours seen from this side; nothing for null.
    void set_RuleInfo(const cchess::TKXCChsGameRuleInfo* ruif);

    cchess::TKXCChsGameRuleInfo Rule_Info;
    cchess::TKXCChsGameRuleInfo Rule_Ori;

protected:
    TKXChsRuleValues ruleValues() const override;
    void setRuleValues(const TKXChsRuleValues& values) override;
    bool ruleUnchanged() const override { return Rule_Info.is_EqualRuIf(&Rule_Ori); }
};

class TDlgICGmConsult final : public TDlgChsGmConsult {
    Q_OBJECT
public:
    TDlgICGmConsult(const TKXUiContext& ctx, TKXHallDlgHost& host, QWidget* parent = nullptr);
    void set_RuleInfo(const ichess::TKXIChsGameRuleInfo* ruif);

    ichess::TKXIChsGameRuleInfo Rule_Info;
    ichess::TKXIChsGameRuleInfo Rule_Ori;

protected:
    TKXChsRuleValues ruleValues() const override;
    void setRuleValues(const TKXChsRuleValues& values) override;
    bool ruleUnchanged() const override { return Rule_Info.is_EqualRuIf(&Rule_Ori); }
};
