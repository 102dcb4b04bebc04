/*
 * Declares the two level-range dialogs. The caller fills one with its to_ method, runs it, and
 * after the edit dialog ends with 1 reads rgslmtobj. Both keep references to the objects passed
 * in, which must therefore outlive them.
 */
#pragma once

// The registration limit of one side given as a level range: the edit
// dialog that picks the lowest and highest level of the contest's game and
// the read-only dialog that shows them beside the own level.

#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <vector>

class ImageControl;
class QComboBox;
class QLabel;
class QLineEdit;
class TKXGoUserLevDicMnger;
class TKXImgGdiBitBtn;
class TKXWrdLabel;

class TDlgCmRtLmtScrAsg final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgCmRtLmtScrAsg(const TKXUiContext& ctx, const TKXGoUserLevDicMnger& levels);

    // Loads the names for chstp before applying lmobj; a null lmobj keeps the record held so far.
    void to_ShowAndSetData(qint32 chstp, const TKXZKCsmCntRgsRstnInfo* lmobj);
    // Resets both boxes to the full range, so a selection made before is lost.
    void ini_LevData(qint32 chstp);
    void Cbx_MinLevChange() { dochk_CmBxSel(); }
    void Cbx_MaxLevChange() { dochk_CmBxSel(); }
    void SBtnOKClick();

    QLabel* Lbl_Cap;
    QLabel* Lbl_MinLev;
    QLabel* Lbl_MaxLev;
    QComboBox* Cbx_MinLev;
    QComboBox* Cbx_MaxLev;
    TKXImgGdiBitBtn* SBtnOK;
    ImageControl* Img_CntBk;
    TKXWrdLabel* SLbl_Note;

    // The result after OK: lowest and highest level as text, counted from 1.
    TKXZKCsmCntRgsRstnInfo rgslmtobj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dochk_CmBxSel();

    const TKXUiContext& ctx_;
    const TKXGoUserLevDicMnger& levels_;
};

class TDlgCmRtLmtScrInfo final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgCmRtLmtScrInfo(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env, const TKXGoUserLevDicMnger& levels);

    void to_ShowData(const TKXZKCsmCntClrInfo* csmobj, const TKXZKCsmCntRgsRstnInfo* lmobj);
    void SBtnOKClick() { done(1); }

    TKXImgGdiBitBtn* SBtnOK;
    // These three are created in a loop in the constructor, in the order of their captions.
    QLineEdit* LbEdt_MinLev;
    QLineEdit* LbEdt_MaxLev;
    QLineEdit* LbEdt_Self;
    QLabel* Lbl_Cap;
    ImageControl* Img_CntBk;
    TKXWrdLabel* SLbl_Note;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TKXUiContext& ctx_;
    const TKXZKCsmCntEnv& env_;
    const TKXGoUserLevDicMnger& levels_;
    std::vector<QLabel*> labels_;
};
