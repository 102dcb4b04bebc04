#pragma once

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/model/GameTypes.h"

class QRadioButton;
class QLabel;
class QTimer;
class TKXClickLabel;
class TKXImgGdiBitBtn;

// After an accepted game application the applicant chooses a double-score or
// a friendly game within a countdown. The result is 1 in every case (OK or
// the countdown); the caller reads gm_sel.
class TDlgGmTpSel : public TXPanelSkinForm {
    Q_OBJECT
public:
    explicit TDlgGmTpSel(const TKXUiContext& ctx, QWidget* parent = nullptr);

    // The note naming the other user and his score.
    void set_Info(const QString& usnick, qint32 usscr);
    void set_DwTmCt(qint32 dwtm);

    void Btn_OKClick();
    void Timer1Timer();
    void RdBtn_GmDbScrClick();
    void RdBtn_GmFdClick();
    void reject() override { Btn_OKClick(); }

    qint32 gm_sel = kGameKindRated;  // the kind of game chosen
    qint32 tmdw_ct = 15;

    QRadioButton* RdBtn_GmDbScr;
    TKXClickLabel* Lbl_GmDbScr;
    QRadioButton* RdBtn_GmFd;
    TKXClickLabel* Lbl_GmFd;
    QLabel* Lbl_Note;
    TKXImgGdiBitBtn* Btn_OK;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ini_AllCtrls();
    void showCountdown();

    const TKXUiContext& ctx_;
};
