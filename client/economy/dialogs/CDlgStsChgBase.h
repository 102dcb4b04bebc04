#pragma once

// What the two item dialogs that change the own face or nick share: the
// content panel with its OK and cancel buttons and wait label, the item
// used, whether a request went out, and telling the owner when they close.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <QImage>

class QLabel;
class TKXImgGdiBitBtn;
class TKXGoUserInfo;

// What the item dialogs ask of the main window.
class TDlgStsChgHost {
public:
    virtual ~TDlgStsChgHost() = default;
    virtual const TKXGoUserInfo* selfUser() const = 0;
    // The face picture of an id; null when there is no picture file.
    virtual QImage facePicture(const QString& faceid) const = 0;
    // Runs the face picker; the chosen id, empty when none was chosen.
    virtual QString chooseFace() = 0;
    virtual bool Is_InWordShield(const QString& text) const = 0;
    // Asks the server to use the item with the new face id or nick.
    virtual bool dSnd_Sts_UsInf(qint32 stsid, const QString& upstr) = 0;
    // The dialog of that type closed; requested: a request went out.
    virtual void itemDialogClosed(qint32 dlgtp, bool requested) = 0;
};

class TDlgStsChgBase : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // The dialog types the main window keeps them under.
    static constexpr qint32 kDlgFace = 200;
    static constexpr qint32 kDlgNick = 201;

    void to_PaintInnerBkImg(bool rpttsbtns) override;
    void SBtn_CnlClick() { close(); }

    QLabel* Img_PnlBk = nullptr;
    TKXImgGdiBitBtn* SBtn_Ok = nullptr;
    TKXImgGdiBitBtn* SBtn_Cnl = nullptr;
    QLabel* Lbl_SysWait = nullptr;
    bool is_FstShow = true;
    bool issel_ok = false;
    qint32 sts_id;

protected:
    TDlgStsChgBase(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgStsChgHost& host, const char* name, QSize client,
                   const char* title, qint32 stsid, qint32 dlgtp);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Sends the request with upstr and closes.
    void request(const QString& upstr);
    QString text(const char* key) const;

    TDlgStsChgHost& host_;

private:
    qint32 dlgtp_;
};
