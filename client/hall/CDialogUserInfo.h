#pragma once

#include <array>

#include "HallGameRows.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXUsAllInfo.h"

class ImageControl;
class QFrame;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKXHallDlgHost;
class TKXImgGdiBitBtn;

// What the server reports about one user: identity, face, country, group,
// points and money, and for the client's own game its level, score, last
// games, score table and contest championships; a position page lists the
// rooms the user is in and offers to enter one, to open his records and to
// add him to the friends or blocked list.
class TDialogUserInfo : public TKXDlgRpSkinIntface, public TKXUserInfoRecordButtons {
    Q_OBJECT
public:
    // Kind of this dialog in the main window's dialog manager.
    static constexpr int kDialogKind = 31;
    static constexpr int kScoreImages = 20;

    TDialogUserInfo(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXHallDlgHost& host, QWidget* parent = nullptr);

    void set_UsAllInfo(const TKXUsAllInfo& info);
    void to_ShowUsPosDrt();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void SBtn_Lft_1Click(TKXImgGdiBitBtn* sender) { set_LftBtnDown(sender); }
    void SBtn_ReqCmRmClick();
    void SBtn_ReqSGFClick();
    void SBtn_ReqCChsSGFClick();
    void SBtn_ReqIChsSGFClick();
    void SBtn_ReqQPPDClick();
    void SBtn_ReqMkFriendClick();
    void SBtn_ReqPrisonClick();
    void ListView_UsPosSelectItem();

    void set_LftBtnDown(TKXImgGdiBitBtn* button);
    void set_UsScrImg(int imgindex, int scid, bool ispic) { setScoreImage(0, imgindex, scid, ispic); }
    void set_UsScr_InLstVw(QTreeWidget* lstvw, const QString& nowlvsc, const QString& ctsc, const QString& fdsc,
                           const QString& scrctscr, const QString& jsctscr, const QString& csmctscr);
    void set_UsChpCount_InLstVw(QTreeWidget* lstvw, qint32 psscr, qint32 gpscr, qint32 psjs, qint32 gpjs, qint32 csm);
    QString get_LastCtHint(int lstct) const;
    void add_UsPosItem(const UserPos_Info& pos);
    void reDraw_AllBtns();
    // Row colours of the score and contest-period views.
    static void LstVw_Scr_GOCustomDrawItem(QTreeWidgetItem* item, int row);

    // The controls of one game's page.
    struct GamePage {
        QWidget* page = nullptr;
        ImageControl* Img_Bk = nullptr;
        QLineEdit* Edit_UsLevel = nullptr;
        QLineEdit* Edit_Scr = nullptr;
        QLabel* Label_LastGmHead = nullptr;
        QWidget* Panel_UsScrImg = nullptr;
        std::array<ImageControl*, kScoreImages> Img_UsScr{};
        QTreeWidget* LstVw_Scr = nullptr;
        QLabel* Lbl_CtChp = nullptr;
        QTreeWidget* LstVw_CtChp = nullptr;
    };

    QString ori_usid;
    int Count_Last = 15;
    QList<TKXImgGdiBitBtn*> tsbtn_list;
    QList<QWidget*> tbsht_list;

    ImageControl* Img_AllBk;
    QFrame* Bevel1;
    QFrame* Bevel2;
    ImageControl* Image_UsFace;
    ImageControl* Img_Cty;
    ImageControl* Img_GpIcon;
    QLineEdit* Edit_GpName;
    QLabel* Label_LstLoginPt;
    QLabel* Label_LstLoginDtTm;
    QLabel* Label_UsGroup;
    QLineEdit* Edit_UsId;
    QLineEdit* Edit_UsNick;
    QLineEdit* Edit_ZKPoints;
    QLineEdit* Edit_VrMoney;
    QStackedWidget* PgCtrl_UsCrInfo;
    std::array<GamePage, kChessTypeCount> games;
    QWidget* TbSht_6;
    ImageControl* Image_UsPosBg;
    QLineEdit* Edit_UsPos;
    QTreeWidget* ListView_UsPos;
    TKXImgGdiBitBtn* SBtn_ReqCmRm;
    QLabel* Lbl_QPLkCap;
    TKXImgGdiBitBtn* SBtn_ReqMkFriend;
    TKXImgGdiBitBtn* SBtn_ReqPrison;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ini_AllCtrls();
    void ini_ScrLstVw();
    void ini_CtChpLstVw();
    void do_SetUsIf_WithGTp();
    GamePage buildGamePage(int game);
    void buildPositionPage();
    void setScoreImage(int game, int imgindex, int scid, bool ispic);
    void hideAfterRequest();

    TKXHallDlgHost& host_;
    QList<TKXImgGdiBitBtn*> recordButtons_;
    std::array<bool, kChessTypeCount> noRecordAction_{};
};
