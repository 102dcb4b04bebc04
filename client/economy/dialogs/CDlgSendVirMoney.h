#pragma once

// Gives silver or copper to another user, picked from a user menu. The
// amount is checked against the own balance before anything is sent; the
// server's answer is handled by the main window.

#include "client/dlgfrms/CXPanelSkinForm.h"
#include "platform/LanguageTexts.h"

class QComboBox;
class QLabel;
class TKXImgGdiBitBtn;
class TKXMoneyEdit;
class TKXMoneyHost;
struct TKXUiContext;

class TDlgSendVirMoney final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDlgSendVirMoney(const TKXUiContext& ctx, TKXMoneyHost& host, QWidget* parent = nullptr);

    void ini_ShowInfo(const QString& usid);
    void ini_SelMnyTp(int selidx);

    void CBox_TrsWtMnyChange(int index) { ini_SelMnyTp(index); }
    void SBtn_OKClick();
    void SBtn_CncClick() { close(); }

    QLabel* Lbl_RecUsCap = nullptr;
    QLabel* Shp_RecUsInfo = nullptr;
    QComboBox* CBox_TrsWtMny = nullptr;
    QLabel* Lbl_TrsCnt = nullptr;
    TKXMoneyEdit* Edit_BtCnt = nullptr;
    TKXImgGdiBitBtn* SBtn_OK = nullptr;
    TKXImgGdiBitBtn* SBtn_Cnc = nullptr;
    QLabel* Shp_SelfOwner = nullptr;
    QLabel* Lbl_SelfOwner = nullptr;
    QLabel* Label_SDNote = nullptr;
    QString sdusid;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TKXMoneyHost& host_;
    const platform::LanguageTexts& lang_;
};
