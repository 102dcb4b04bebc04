#pragma once

// The group dialog of the right column's group button: the applications to
// the own group (for its creator and deputies), the directory of all groups
// with applying (for a user in no group), and searching and applying by id
// or name. It holds no data: it reads the main window's stores.

#include "TKXGrpDirModel.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TKXGoUserInfo.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QTextEdit;
class QTreeView;
class TKXImgGdiBitBtn;

namespace platform {
class WindowMessageReceiver;
}

class TDlgZKUsGrpInfoHost {
public:
    virtual ~TDlgZKUsGrpInfoHost() = default;
    virtual const TKXZKGroupListMng& groupDirectory() const = 0;
    virtual TKXZKGroupOpeInfoList& groupApplications() = 0;
    virtual const TKXGoUserInfo& selfUser() const = 0;
    virtual QList<QImage> groupLogos() const = 0;
    virtual QString nowDatetime() const = 0;
    virtual void dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& appnote) = 0;
    virtual void dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree) = 0;
    // The main window as receiver of the close message (2032).
    virtual platform::WindowMessageReceiver& ZKMForm() = 0;
};

class TDlgZKUsGrpInfoOpe2 final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 40;
    static constexpr int kNoteMax = 100;

    TDlgZKUsGrpInfoOpe2(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKUsGrpInfoHost& host,
                        QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void add_OneNewAppInfo(const KXUsGrp_AppOrVteInfo& info);
    void clrAll_BeAppLstItem();
    void set_UserOpeTypeShow(qint32 viewtype);
    void set_TopButtonAlign();
    void ini_ZKGroupList(const std::vector<const KXUsGrp_GrpInfo*>& groups);
    void ini_ZKGroupAppInfoList(const std::vector<const KXUsGrp_AppOrVteInfo*>& apps);
    // 0 directory only, 1 creator or deputy, 2 in no group.
    static qint32 viewTypeOf(const TKXGoUserInfo& self);
    // The page shown, 1 to 3.
    int activePage() const;
    void selectTab(int position);

    // ---- controls tests reach
    std::array<TKXImgGdiBitBtn*, 4> tsbtn_list{};
    QStackedWidget* PgCtrl = nullptr;
    QTreeView* LstVw_BeAppList = nullptr;
    QStandardItemModel* appModel = nullptr;
    QTextEdit* Memo_VtOrAppClrInfo = nullptr;
    TKXImgGdiBitBtn* Btn_AgreeVtOrApp = nullptr;
    TKXImgGdiBitBtn* Btn_RjctVtOrApp = nullptr;
    QTreeView* LstVw_GrpList = nullptr;
    TKXGrpDirModel* dirModel = nullptr;
    TKXGrpDirSortProxy* dirProxy = nullptr;
    QLabel* Lbl_GpIf_GpNm = nullptr;
    QLabel* Img_GrpIcon = nullptr;
    QLabel* Lbl_GpIf_GpCrter = nullptr;
    QLabel* Lbl_GpIf_GpCtTm = nullptr;
    QWidget* Pnl_GpIf_Dsc = nullptr;
    QWidget* Pnl_GpIf_Add = nullptr;
    QTextEdit* Memo_ZKGrpClrInfo = nullptr;
    QTextEdit* Memo_AppInfo = nullptr;
    TKXImgGdiBitBtn* Btn_Gplist_AppJn = nullptr;
    QLineEdit* Edit_GrpIdOrName = nullptr;
    QRadioButton* RBtn_SrGp_ID = nullptr;
    QRadioButton* RBtn_SrGp_Name = nullptr;
    TKXImgGdiBitBtn* Btn_SchGpInfo = nullptr;
    QLabel* SLbl_AppSrNote = nullptr;
    QTreeView* LstVw_GpSrchList = nullptr;
    QStandardItemModel* srchModel = nullptr;
    QTextEdit* Memo_App_GpSchInfo = nullptr;
    // The selected search result: logo, name, id and creator.
    QWidget* Pnl_SrGpIfBase = nullptr;
    QLabel* Img_SrchGrpIcon = nullptr;
    QLabel* Lbl_GpSrch_GpNmShow = nullptr;
    QLabel* Lbl_GpSrch_GpID = nullptr;
    QLabel* Lbl_GpSrch_GpCrt = nullptr;
    QRadioButton* RdBtn_ApGpID = nullptr;
    QRadioButton* RdBtn_ApGpName = nullptr;
    QLineEdit* Edt_ApByNm = nullptr;
    QTextEdit* Memo_AppJnItd = nullptr;
    TKXImgGdiBitBtn* Btn_ToAppJn = nullptr;

    void Btn_Gplist_AppJnClick();
    void Btn_ToAppJnClick();
    void Btn_SchGpInfoClick();
    void answerApplication(bool agree);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeAppPage();
    QWidget* makeDirPage();
    QWidget* makeSearchPage();
    void LstVw_BeAppListSelect();
    void LstVw_GrpListSelect();
    void LstVw_GpSrchListSelect();
    void showGroupDescription(QTextEdit* memo, const KXUsGrp_GrpInfo& g, bool withcreator) const;
    void showSrchRow(const KXUsGrp_GrpInfo* g);
    const KXUsGrp_AppOrVteInfo* selectedApplication() const;
    QString noteOf(const QTextEdit* memo) const;
    QString sentText(const KXUsGrp_GrpInfo& g) const;

    TDlgZKUsGrpInfoHost& host_;
    qint32 viewType_ = 0;
};
