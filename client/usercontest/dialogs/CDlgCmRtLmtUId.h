#pragma once

// The registration limit of one side given as a user list: the edit dialog
// that builds the list (at least the contest kind's least number of users)
// and the read-only dialog that shows it, three nicknames to a row.

#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <QSet>

class ImageControl;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TKXImgGdiBitBtn;
class TKXWrdLabel;

class TDlgCmRtLmtUIdAsg final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgCmRtLmtUIdAsg(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env);

    void to_ShowAndSetData(qint32 csmctype, const TKXZKCsmCntRgsRstnInfo* lmobj);
    void SBtnAddClick();
    void SBtnDelClick();
    void SBtnOKClick();
    void LstVw_UsLstSelectItem();

    QTreeWidget* LstVw_UsLst;
    QLabel* Lbl_UsNick;
    QLineEdit* LbEdt_UsNick;
    TKXImgGdiBitBtn* SBtnAdd;
    TKXImgGdiBitBtn* SBtnDel;
    TKXImgGdiBitBtn* SBtnOK;
    ImageControl* Img_CntBk;
    TKXWrdLabel* SLbl_Note;

    // What the dialog returns on result 1.
    TKXZKCsmCntRgsRstnInfo rgslmtobj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addUsNick_ToLstVw(const QString& nick);
    bool minimumMet(QString* note) const;
    void setNote(const QString& text);

    const TKXUiContext& ctx_;
    const TKXZKCsmCntEnv& env_;
    QSet<QString> usnick_map;
    qint32 csmcnt_type = 11;
    QString uscount_note;
};

class TDlgCmRtLmtUIdInfo final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgCmRtLmtUIdInfo(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env);

    void to_ShowData(const TKXZKCsmCntClrInfo* csmobj, const TKXZKCsmCntRgsRstnInfo* lmobj);
    void SBtnOKClick() { done(1); }

    ImageControl* Img_CntBk;
    QLabel* Lbl_UsLst;
    QTreeWidget* LstVw_UsLst;
    QLabel* Lbl_Note;
    TKXImgGdiBitBtn* SBtnOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TKXZKCsmCntEnv& env_;
};

// Opens the edit dialog of a user-list limit, modal and centred, and copies
// its result into lmobj on OK; the dialog's result (2 when nothing opened).
int doShowAndSet_RgsLmtData(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env, qint32 csmctype,
                            TKXZKCsmCntRgsRstnInfo* lmobj);
// Shows a user-list limit read-only.
void doShow_RgsLmtData(const TKXUiContext& ctx, const TKXZKCsmCntEnv& env, const TKXZKCsmCntClrInfo* csmobj,
                       const TKXZKCsmCntRgsRstnInfo* lmobj);
