#pragma once

// The league information dialog for ordinary users: individual and team
// contests with their information, the pairing tables of knockout leagues,
// the own participation, a search for another user's participation and the
// entrant and result lists of individual knockout leagues. It reads the
// contest model and asks the server for data; it changes no contest.

#include "CDlgCntUsVtbClrInfo.h"
#include "client/contest/TKXZKCntGmMng.h"
#include "client/contest/TKXZKCntSelfInfo.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <QIcon>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKXImgGdiBitBtn;

// What the dialog needs of the main window and the contest area.
class TDlgZKCntOpeHost {
public:
    virtual ~TDlgZKCntOpeHost() = default;
    virtual TKXZKCntGmMng& contests() = 0;
    virtual TKXZKCntSelfInfo& selfParticipation() = 0;
    virtual QString selfId() const = 0;
    virtual QString selfNick() const = 0;
    virtual bool isNormalManager() const = 0;
    // Sends a request; false when nothing was sent.
    virtual bool sendRequest(qint32 trs, const QStringList& fields) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    // Tells the user that a request could not go out.
    virtual void sendFailed() = 0;
    // The dialog closed: the host drops it.
    virtual void dialogClosed() = 0;
    // The groups the main window knows, for the team pairing results.
    virtual TDlgCntUsVtbClrInfo::GroupLookup groupLookup() const = 0;
    // Shows dlg modally, centred and on top; its modal result.
    virtual int showModal(QDialog& dlg) = 0;
    // The picture of a game in lists; null for an unknown game.
    virtual QIcon gameIcon(qint32 chstype) const = 0;
};

class TDlgZKCntOpe final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr qint32 kTrsSearch = 3657;
    static constexpr qint32 kTrsSelfUpdate = 3682;
    static constexpr qint32 kTrsEntrants = 3679;
    static constexpr qint32 kTrsResults = 3680;
    static constexpr qint32 kTrsTeamPairing = 3665;
    static constexpr qint32 kPages = 7;
    // Longest search text taken.
    static constexpr int kSearchMaxLength = 100;

    TDlgZKCntOpe(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKCntOpeHost& host, QWidget* parent = nullptr);
    ~TDlgZKCntOpe() override;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void ini_Data();
    void iniData_SelfScr();
    void ntRec_ClrJSCntIfLst(const QString& usid, const QString& usnick,
                             const std::vector<TKXZKCntUserJSClrPtInfo>& ciflst);
    void ntRec_ClrJSCntIfLstError(qint32 errcode);
    void ntRec_UsLstIf_PsJS(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst);
    void ntRec_CntRstIf_PsJS(const QString& cntid, const std::vector<TKXZKCsmCntUserInfo>& uslst);
    void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid,
                                     const std::vector<TKXZKCntUsVsTableInfo>& usvtlst);
    void ntRec_JsCtGrpVt_ClrUsVtInfoError(qint32 errcode);

    void sel_Page(TKXImgGdiBitBtn* button);
    void Btn_SearchUserClick();
    void SBtn_Sh_PJSUSListClick();
    void SBtn_Sh_PJSRstClick();
    void Mnu_ReqClrGpVtIfClick();
    void doBtn_ReqJsCtGrpVtClrInfo();

    qint32 self_reqsts = 0;
    qint32 user_reqsts = 0;
    QString srchus_id;
    QString srchus_nick;

    std::array<TKXImgGdiBitBtn*, kPages> tsbtn_list{};
    QStackedWidget* PgCtrl_All = nullptr;
    // Page 1
    QTreeWidget* LstVw_PsIf_CntLevLst = nullptr;
    QPlainTextEdit* Memo_PsIf_CntLev = nullptr;
    // Page 2
    QTreeWidget* LstVw_GrpIf_CntLst = nullptr;
    QTreeWidget* LstVw_GrpIf_GrpLst = nullptr;
    QTreeWidget* LstVw_GrpIf_GrpScrLst = nullptr;
    QPlainTextEdit* Memo_GpIf_GrpIF = nullptr;
    // Page 3
    QTreeWidget* LstVw_PsVtb_Cnt = nullptr;
    QTreeWidget* LstVw_PsVtb_TbLst = nullptr;
    QPlainTextEdit* Memo_PsVtb_TbInfo = nullptr;
    // Page 4
    QTreeWidget* LstVw_GrpVtb_Cnt = nullptr;
    QTreeWidget* LstVw_GrpVtb_TbLst = nullptr;
    QPlainTextEdit* Memo_GrpVtb_TbInfo = nullptr;
    QMenu* PMnu_ReqGpCrVtf = nullptr;
    // Page 5
    QTreeWidget* LstVw_SfIf_CtLst = nullptr;
    QTreeWidget* LstVw_SfIf_CtScr = nullptr;
    QTreeWidget* LstVw_SfIf_VsTbl = nullptr;
    QPlainTextEdit* Memo_SeIf_Info = nullptr;
    QLabel* ShpLb_SeIf_CnsOwScr = nullptr;
    QLabel* ShpLb_SeIf_CnsOwSeq = nullptr;
    // Page 6
    QComboBox* CBox_LgIdx = nullptr;
    QLineEdit* Edit_UserID = nullptr;
    TKXImgGdiBitBtn* Btn_SearchUser = nullptr;
    QLabel* Lbl_SchUser = nullptr;
    QTreeWidget* LstVw_UsIf_CtLst = nullptr;
    QTreeWidget* LstVw_UsIf_CtScr = nullptr;
    QTreeWidget* LstVw_UsIf_VsTbl = nullptr;
    QPlainTextEdit* Memo_UsIf_Info = nullptr;
    QLabel* ShpLb_UsIf_CnsOwScr = nullptr;
    QLabel* ShpLb_UsIf_CnsOwSeq = nullptr;
    // Page 7
    QTreeWidget* LstVw_PsIf_UsLstCnt = nullptr;
    QTreeWidget* LstVw_PJSUsLst = nullptr;
    TKXImgGdiBitBtn* SBtn_Sh_PJSUSList = nullptr;
    TKXImgGdiBitBtn* SBtn_Sh_PJSRst = nullptr;
    QLabel* Lbl_PSJSUsList_Note = nullptr;
    QLabel* Lbl_PSJSScr_Note = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls of one participation page (own or searched).
    struct ParticipationPage {
        QTreeWidget* contests;
        QTreeWidget* record;
        QTreeWidget* pairing;
        QPlainTextEdit* memo;
        QLabel* score;
        QLabel* place;
    };

    void ini_AllCtrls();
    void ini_Texts();
    QWidget* addPage(qint32 index, const char* captionKey);
    QTreeWidget* makeList(QWidget* parent, const char* name, const std::vector<std::pair<const char*, int>>& columns);
    QPlainTextEdit* makeMemo(QWidget* parent, const char* name);
    QLabel* makeLabel(QWidget* parent, const char* name, const char* key, const QColor& color, bool bold);

    void ini_CntListInfo();
    void iniData_ContestPage(QTreeWidget* list, const std::vector<QTreeWidget*>& others, QPlainTextEdit* memo,
                             const char* emptyKey);
    void add_CntItem(QTreeWidget* list, TKXZKContestInfo* contest);
    bool add_UsVsItem(QTreeWidget* list, const TKXZKCntUsVsTableInfo& vt, const QString& usid);
    void add_ScoreRows(QTreeWidget* list, const TKXZKCntUserJSClrPtInfo& info);
    void add_PJSUsItem(const TKXZKCsmCntUserInfo& user);
    void upd_PJSUsLstCap();
    void sortContests(QTreeWidget* list);
    void sortEntrants();
    TKXZKContestInfo* contestOf(QTreeWidgetItem* item);
    TKXZKContestInfo* selectedContest(QTreeWidget* list);
    void selectFirst(QTreeWidget* list);

    void show_PsCntInfo(TKXZKContestInfo* contest);
    void show_GrpCntInfo(TKXZKContestInfo* contest);
    void show_PsVtbList(TKXZKContestInfo* contest);
    void show_GrpVtbList(TKXZKContestInfo* contest);
    void show_SelfCntList(const std::vector<const TKXZKCntUserJSClrPtInfo*>& list);
    void show_SelfCnt(TKXZKContestInfo* contest);
    void show_SchUserRst(const QString& usid, const QString& usnick, const std::vector<TKXZKCntUserJSClrPtInfo>& list);
    void show_SchUserCnt(TKXZKContestInfo* contest);
    void showParticipation(const ParticipationPage& page, TKXZKContestInfo* contest,
                           const TKXZKCntUserJSClrPtInfo& info, const QString& usid, const QString& endedText);
    void show_PJSUsList(TKXZKContestInfo* contest);
    void fillEntrants(const std::vector<TKXZKCsmCntUserInfo>& users);
    void recEntrantList(const std::vector<TKXZKCsmCntUserInfo>& uslst, QLabel* note, const char* key);
    void askEntrantList(TKXImgGdiBitBtn* button, bool results);
    void setSearchEnabled(bool on);
    void message(const QString& text);
    QString text(const char* key) const { return ctx().text(key); }

    TDlgZKCntOpeHost& host_;
    TKXQueryBoxes& boxes_;
    std::map<QString, TKXZKCntUserJSClrPtInfo> user_clrifmap;
    ParticipationPage selfPage_{};
    ParticipationPage userPage_{};
};
