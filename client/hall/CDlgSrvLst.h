#pragma once

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

class ImageControl;
class QTreeWidget;
class TFrameLoginHost;
class TKXGoServerListDic;
class TKXImgGdiBitBtn;
class TKXWrdLabel;

// The server list after login: every server of the game with its user count,
// the server in use marked; a double click on another asks to move there.
// Shown modally for one choice; the result is 1 (a server was chosen) or 2.
class TDlgSrvLst : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // maxUsers: the most users a server takes (the rule parameter pmt_srv_maxct).
    TDlgSrvLst(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TFrameLoginHost& host, TKXGoServerListDic& servers,
               qint32 maxUsers, QWidget* parent = nullptr);

    void ini_AllCtrls();
    void ini_AllSrvIf();
    void ini_WebPage_Boc();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void LstVw_SrvIf_AllDblClick();
    void SBtn_CloseClick() { done(2); }

    // "count/max", as the count column shows it.
    static QString countText(qint64 count, qint32 maxUsers);

    ImageControl* Img_ListFrame;
    TKXWrdLabel* Lbl_ChgNote;
    QTreeWidget* LstVw_SrvIf_All;
    ImageControl* Img_BtmBar;
    TKXImgGdiBitBtn* SBtn_Refresh;
    TKXImgGdiBitBtn* SBtn_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layoutControls();

    TFrameLoginHost& host_;
    TKXGoServerListDic& servers_;
    qint32 maxUsers_;
};
