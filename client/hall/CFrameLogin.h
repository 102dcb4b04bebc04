#pragma once

#include <QWidget>

#include "HallGameRows.h"

#include "client/controls/TKXUiContext.h"

class ImageControl;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class TFrameLoginHost;
class TKXGoServerListDic;
class TKXImgGdiBitBtn;
class TKXWordShield;
class TKXWrdLabel;
class TKXZKUSRgsIf;

// The login frame the main window shows in its login panel: the server
// choice before a login on a list of two or more servers, and the
// first-login profile form (nickname, sex, face, area, a level per game)
// when the server asks for it. It has no account or password fields.
class TFrameLogin : public QWidget, public TKXLoginLevelCtrls {
    Q_OBJECT
public:
    // Profile form kinds.
    static constexpr int kProfileWithNick = 1;
    static constexpr int kProfileWithoutNick = 2;
    // The longest nickname typed.
    static constexpr int kMaxNickLength = 20;

    TFrameLogin(const TKXUiContext& ctx, TFrameLoginHost& host, const TKXGoServerListDic& servers, TKXZKUSRgsIf& rgsif,
                const TKXWordShield& wordShield, QWidget* parent = nullptr);
    ~TFrameLogin() override;

    void do_ResizeDraw();
    void do_SetEnbSvLst(bool isenb);
    void doSet_IsLoginFc(int rgsmark, bool islogfc);
    void doSet_UsRgsCtrlEnb(bool isenb);
    void do_ShowUpFt_NkNote(const QString& busnk, bool shownk);
    // The reply to a registration request; it changes nothing on the frame.
    void do_NetRec_UsDoRgs(int retcode);

    void ini_AllCtrls();
    void ini_AllSrvIf();
    void do_LoginWSelSv();
    void doSnd_UsRgsIf();
    void do_SetRgtPos();

    // Origin marks: "vetro" for code 3, "alias" for every other code; and back.
    static QString get_UsLoginActMark(int lgmk);
    QString get_UsLoginActMark() const { return get_UsLoginActMark(usact_frm); }
    static int get_UsLoginActID(const QString& mkstr);

    // ---- event handlers ----
    void LstVw_SrvIf_AllSelectItem();
    void LstVw_SrvIf_AllClick();
    void SBtn_SvSelClick() { do_LoginWSelSv(); }
    void SBtn_UPft_OKClick() { doSnd_UsRgsIf(); }
    void SBtn_ImgFaceSelClick();

    int usact_frm = -1;
    QString usact_usact;
    int addrgsif_mark = kProfileWithNick;

    ImageControl* Image_AllBak;
    // Profile form.
    QWidget* Pnl_AddUsIf;
    ImageControl* Img_UsIf_Bs;
    ImageControl* Img_UsIf_Tit;
    TKXWrdLabel* Lbl_UsIfPft_Cap;
    TKXWrdLabel* Lbl_UPft_Nk;
    QLineEdit* Edt_UPft_Nk;
    ImageControl* Img_RgsNt_5;
    TKXWrdLabel* Lbl_UPft_NkNote;
    TKXWrdLabel* Lbl_UPft_Sx;
    QRadioButton* RBtn_Sex_M;
    QRadioButton* RBtn_Sex_F;
    TKXWrdLabel* Lbl_UPft_SxM;
    TKXWrdLabel* Lbl_UPft_SxF;
    TKXWrdLabel* Lbl_UPft_Fc;
    QWidget* Pnl_UsFace;
    ImageControl* Img_UsFace;
    TKXImgGdiBitBtn* SBtn_ImgFaceSel;
    TKXWrdLabel* Lbl_UPft_Area;
    QComboBox* Cbx_UPft_Area;
    TKXImgGdiBitBtn* SBtn_UPft_OK;
    // Server panel.
    QWidget* PnlSvLstBk;
    ImageControl* ImgSvLstBtm;
    TKXWrdLabel* Lbl_ChgNote;
    QTreeWidget* LstVw_SrvIf_All;
    TKXImgGdiBitBtn* SBtn_SvSel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One level row of the profile form: its label, list and note.
    struct LevelRow {
        TKXWrdLabel* label;
        QComboBox* list;
        TKXWrdLabel* note;
    };
    QList<LevelRow> levelRows() const;
    void layoutProfileForm();
    void layoutServerPanel();
    void paintBackgrounds();
    bool hasSelectedServer() const;

    const TKXUiContext& ctx_;
    TFrameLoginHost& host_;
    const TKXGoServerListDic& servers_;
    TKXZKUSRgsIf& rgsif_;
    const TKXWordShield& wordShield_;
};
