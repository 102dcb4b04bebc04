#pragma once

// The registration limit of one side given as groups: the edit dialog that
// lets any group's members register or picks the groups from the client's
// group directory, and the read-only dialog that shows the groups three to
// a row and tells the own user whether he may register.

#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/social/TKXZKGroupListMng.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <QImage>
#include <QList>

class ImageControl;
class QFrame;
class QLabel;
class QRadioButton;
class QTreeWidget;
class TKXClickLabel;
class TKXImgGdiBitBtn;

class TDlgCmRtLmtGrpAsg final : public TXPanelSkinForm {
    Q_OBJECT
public:
    // logos: the group logo pictures, logo number n at index n - 1.
    TDlgCmRtLmtGrpAsg(const TKXUiContext& ctx, const TKXZKGroupListMng& groups, QList<QImage> logos);

    void to_ShowAndSetData(const TKXZKCsmCntRgsRstnInfo* lmobj);
    // True when the decimal text of gpid is one of lmtlst.
    static bool doChk_GrpInLmt(qint32 gpid, const QStringList& lmtlst);

    void Lbl_AnyGrpClick();
    void Lbl_AsgGrpClick();
    void RdBtn_AllClick() { doSetSk_RdBtnSel(); }
    void RdBtn_SelClick() { doSetSk_RdBtnSel(); }
    void LstVw_GpAllSelectItem();
    void LstVw_GpSelSelectItem();
    void SBtn_TrsRgtClick();
    void SBtn_TrsLftClick();
    void SBtnOKClick();

    QTreeWidget* LstVw_GpAll;
    QTreeWidget* LstVw_GpSel;
    TKXImgGdiBitBtn* SBtnOK;
    QRadioButton* RdBtn_All;
    ImageControl* Img_CntBk;
    TKXClickLabel* Lbl_AnyGrp;
    TKXClickLabel* Lbl_AsgGrp;
    QRadioButton* RdBtn_Sel;
    QLabel* Lbl_GpAll;
    QLabel* Lbl_GpSel;
    TKXImgGdiBitBtn* SBtn_TrsRgt;
    TKXImgGdiBitBtn* SBtn_TrsLft;
    QLabel* Lbl_Note;
    QFrame* Shape1;
    QFrame* Bevel1;
    QLabel* Lbl_SetGpTpCap;

    // What the dialog returns on result 1.
    TKXZKCsmCntRgsRstnInfo rgslmtobj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addGpObj_ToLstVw(QTreeWidget& list, const KXUsGrp_GrpInfo& group);
    // Moves the selected group of from to the end of to; false when none is selected.
    bool moveSelected(QTreeWidget& from, QTreeWidget& to);
    void doSetSk_RdBtnSel();

    const TKXUiContext& ctx_;
    const TKXZKGroupListMng& groups_;
    QList<QImage> logos_;
};

class TDlgCmRtLmtGrpInfo final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgCmRtLmtGrpInfo(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env, const TKXZKGroupListMng& groups,
                       QList<QImage> logos);

    void to_ShowData(const TKXZKCsmCntClrInfo* csmobj, const TKXZKCsmCntRgsRstnInfo* lmobj);
    void SBtnOKClick() { done(1); }

    QTreeWidget* LstVw_GpLst;
    QLabel* Lbl_GpLst;
    ImageControl* Img_CntBk;
    QLabel* Lbl_Note;
    TKXImgGdiBitBtn* SBtnOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setNote(const char* key, bool inside);

    const TKXUiContext& ctx_;
    const TKXZKCsmCntEnv& env_;
    const TKXZKGroupListMng& groups_;
    QList<QImage> logos_;
};
