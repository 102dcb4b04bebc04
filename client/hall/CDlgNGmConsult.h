#pragma once

// The skinned game-condition dialogs of draughts and gomoku. One base holds
// the controls and the logic; each game's class adds its rule object and
// its clock lists (draughts: seconds added per move; gomoku: byo-yomi).

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "GmConsultCtrls.h"

#include "client/draughts/core/CKXPDGmRuleIf.h"

class ImageControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TKXClickLabel;
class TKXGoResourceMIX;
class TKXHallDlgHost;
class TKXImgGdiBitBtn;

// The fields of both rules that the dialogs show.
struct TKXNGmRuleValues {
    qint32 time_base = 0;  // seconds
    qint32 time_adsec = 0;
    qint32 byo_seconds = 0;
    qint32 byo_periods = 0;
    qint32 regt_count = 0;
    qint32 stone_col = 0;
};

// What differs between the two games.
struct TKXNGmConsultLook {
    const char* objectName;
    int clientH;
    const char* gameCaptionKey;
    qint32 chessType;  // whose picture the title shows
    const char* firstColourKey;
    const char* secondColourKey;
    bool byoYomi;  // byo-yomi seconds and periods in place of seconds added per move
};

// Modal results: 1 agreed (a proposal, or an answer left unchanged), 4 an
// answer with changed conditions, 2 cancelled. It sends nothing.
class TDlgNGmConsult : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void Btn_AgreeClick();
    void Btn_EditClick();
    void Btn_CancelClick();
    void Lbl_CanRgtClick();
    void reject() override { Btn_CancelClick(); }

    bool Is_FirstShow = false;

    QWidget* Pnl_Title;
    ImageControl* Img_TitleBk;
    ImageControl* Img_GmPic;
    QLabel* Label_Req;
    QLabel* Label_Acp;
    ImageControl* Img_ContBk;
    QLabel* Lbl_GmType;
    QGroupBox* GrpBox_TimeSet;
    QComboBox* CBox_AllTime;
    QComboBox* CBox_StepAdSnd = nullptr;  // draughts
    QComboBox* CBox_Snd = nullptr;        // gomoku
    QComboBox* CBox_Sct = nullptr;        // gomoku
    QGroupBox* GrpBox_BaseSet;
    QComboBox* CBox_StCol;
    QCheckBox* ChkBox_CanRegt;
    TKXClickLabel* Lbl_CanRgt;
    QComboBox* CmBox_RegCt;
    TKXImgGdiBitBtn* Btn_Agree;
    TKXImgGdiBitBtn* Btn_Edit;
    TKXImgGdiBitBtn* Btn_Cancel;

protected:
    TDlgNGmConsult(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, const TKXNGmConsultLook& look,
                   QWidget* parent);

    void showEvent(QShowEvent* event) override;

    // The users' lines, the game-type line and the controls from the rule.
    void iniInfo(const QString& fstusid, const QString& sctusid, const TKXNGmRuleValues& rule, const QString& gmtp,
                 bool fstshow);
    TKXNGmRuleValues readCtrls() const;

    // The controls into the game's rule; whether it still equals the rule received.
    virtual void set_Rule() = 0;
    virtual bool ruleUnchanged() const = 0;

private:
    QString userLine(const QString& usid) const;

    TKXHallDlgHost& host_;
    const TKXNGmConsultLook& look_;
    gmconsult::TakeBack takeBack_;
};

class TDlgPDGmConsult final : public TDlgNGmConsult {
    Q_OBJECT
public:
    TDlgPDGmConsult(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent = nullptr);
    // The rule is shown as given (colours are not swapped).
    void ini_DlgInfo(const QString& fstusid, const QString& sctusid, const draughts::TKXPDGmRuleIf& gmruif,
                     bool fstshow);
    void set_Rule() override;

    draughts::TKXPDGmRuleIf Rule_Info;
    draughts::TKXPDGmRuleIf Rule_Ori;

protected:
    bool ruleUnchanged() const override { return Rule_Info.is_EqualRuIf(&Rule_Ori); }
};
