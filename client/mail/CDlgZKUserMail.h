#pragma once

// The user's mail window: a column of seven buttons (write and one per
// box), the write page, six box pages with their lists and the reader. It
// shows the mail store, sends the user's mail requests and is told by the
// store about every answer. While a request waits, its content is disabled,
// at most for the answer's wait.

#include "TKXMailBoxModel.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"

#include <QTimer>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class QTreeView;
class TKXImgGdiBitBtn;

namespace platform {
class WindowMessageReceiver;
}

// What the dialog needs of the main window.
class TDlgZKUserMailHost {
public:
    virtual ~TDlgZKUserMailHost() = default;
    virtual TKXUsMailMng& mailStore() = 0;
    virtual QString selfUserNick() const = 0;
    // A normal or a contest manager.
    virtual bool selfIsManager() const = 0;
    virtual QList<QImage> iconList() const = 0;
    virtual bool openDialogOnNewMail() const = 0;
    virtual void setOpenDialogOnNewMail(bool on) = 0;
    virtual void dSnd_MailReqMore(qint32 maildir, qint32 pageidx) = 0;
    virtual void dSnd_MailClrCont(qint32 maildir, const QString& mailid, bool isreaded) = 0;
    virtual void dSnd_MailSend(bool isusnick, const QString& dstuser, const QString& title, const QString& cont) = 0;
    virtual void dSnd_MailToFav(qint32 maildir, const QString& mailid) = 0;
    virtual void dSnd_MailToRpt(qint32 maildir, const QString& mailid) = 0;
    virtual void dSnd_MailBoxSelDel(qint32 maildir, const QStringList& ids) = 0;
    virtual void dSnd_MailBoxAllDel(qint32 maildir) = 0;
    virtual void dSnd_UMailBeRd(qint32 maildir, const QString& mailid) = 0;
    // The main window as receiver of the close message (2032).
    virtual platform::WindowMessageReceiver& ZKMForm() = 0;
};

class TDlgZKUserMail final : public TKXDlgRpSkinIntface, public TDlgZKUserMailTarget {
    Q_OBJECT
public:
    static constexpr int kDialogKind = 100;
    static constexpr int kTitleMax = 30;
    static constexpr int kContentMax = 300;
    static constexpr int kAnswerWaitMs = 10000;

    TDlgZKUserMail(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgZKUserMailHost& host, QWidget* parent = nullptr);

    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void doShow_WriteToUser(const QString& usnick);
    void doShow_WriteToUser(const QString& usnick, const QString& title);

    // ---- TDlgZKUserMailTarget
    void dNtRec_MoreMailLst(qint32 maildir, const QList<const TKXUsMailInfo*>& mails) override;
    void dNtRec_NewMail(const TKXUsMailInfo& mail) override;
    void dNtRec_MailContInfo(const TKXUsMailInfo& mail) override;
    void dNtRec_MailContInfo(qint32 retcode) override;
    void dNtRec_WritMail(const TKXUsMailInfo& mail) override;
    void dNtRec_WritMail(qint32 retcode) override;
    void dNtRec_FavMail(qint32 olddir, const TKXUsMailInfo& mail) override;
    void dNtRec_FavMail(qint32 retcode) override;
    void dNtRec_RptMail(qint32 maildir, const TKXUsMailInfo& mail) override;
    void dNtRec_RptMail(qint32 retcode) override;
    void dNtRec_DelMailSel(qint32 maildir, const QStringList& ids) override;
    void dNtRec_DelMailSel(qint32 retcode) override;
    void dNtRec_DelMailAll(qint32 maildir) override;
    void dNtRec_DelMailAllErr(qint32 retcode) override;

    // ---- Requests
    void dNtSnd_MoreMailLst(qint32 maildir);
    void dNtSnd_DelMailSel(qint32 maildir);
    void dNtSnd_DelMailAll(qint32 maildir);
    void dNtSnd_DelMailNVw();
    void dNtSnd_FavMail();
    void dNtSnd_RptMail();
    void dNtSnd_WritMail();

    // ---- Pages and the reader
    void set_ToolsBtnDown(int position);
    void set_ToolsBtnAllUp();
    void doShow_MailDir(qint32 maildir);
    void set_DlgEnabled(bool enabled);
    bool isWaiting() const;
    void setAnswerWait(int ms) { answerWait_.setInterval(ms); }
    void doOpen_LstVwMail(TKXMailBoxModel& model, int row);
    void doShow_MailCont(const TKXUsMailInfo& mail);
    void doShow_MailClr(const TKXUsMailInfo& mail);
    void doShow_NowIdxMail_Next();
    void doShow_NowIdxMail_Pres();
    void doShow_NowIdxMail();
    void SBtn_Mct_ReplyClick();
    void reLoad_MailLstNote(qint32 maildir);
    TKXMailBoxModel* get_MailDirModel(qint32 maildir) const;
    QTreeView* get_MailDirListVw(qint32 maildir) const;
    // The page shown: 0 write, 1 to 6 the boxes, 7 the reader.
    int activePage() const;

    std::array<TKXImgGdiBitBtn*, 7> lftbt_list{};
    QStackedWidget* PgCtrl_All;
    // The check boxes carry their labels: a click on the text ticks them.
    QCheckBox* Chk_AutoDlg;
    // Box pages, by box 1 to 6 at index 0 to 5.
    std::array<QTreeView*, 6> lstvw{};
    std::array<TKXMailBoxModel*, 6> models{};
    std::array<QCheckBox*, 6> chkSelAll{};
    std::array<TKXImgGdiBitBtn*, 6> btnDelSel{}, btnDelAll{}, btnReqMore{};
    std::array<QLabel*, 6> lblCtNt{};
    // Write page.
    QLineEdit* Edt_Sd_Us;
    QLineEdit* Edt_Sd_Title;
    QTextEdit* RhEdt_WrtMail;
    TKXImgGdiBitBtn* SBtn_Sd_Clr;
    TKXImgGdiBitBtn* SBtn_Sd_Send;
    // Reader.
    QLabel* Lbl_Mct_Us;
    QLineEdit* Edt_Mct_Us;
    QLineEdit* Edt_Mct_DT;
    QLineEdit* Edt_Mct_Title;
    QLabel* Lbl_Mct_UsRpt;
    QLineEdit* Edt_Mct_UsRpt;
    QLabel* Lbl_Mct_UsRptNt;
    QTextEdit* RhEdt_Mct;
    TKXImgGdiBitBtn* SBtn_Mct_Pres;
    TKXImgGdiBitBtn* SBtn_Mct_Next;
    TKXImgGdiBitBtn* SBtn_Mct_Reply;
    TKXImgGdiBitBtn* SBtn_Mct_Rpt;
    TKXImgGdiBitBtn* SBtn_Mct_Fav;
    TKXImgGdiBitBtn* SBtn_Mct_Del;
    QWidget* Pnl_WtInfoBase;

    // The mail in the reader.
    TKXMailBoxModel* nmail_lstvwctrl = nullptr;
    qint32 nmail_dir = 0;
    qint32 nmail_idx = -1;
    QString nmail_id;
    bool nmail_idx_full = true;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeBoxPage(qint32 maildir);
    void ini_AllMailLst();
    void showMsg(const QString& text);
    void doSet_NowMailIdx(qint32 maildir, const QString& mailid);
    void LstVw_DblClick(qint32 maildir, const QModelIndex& index);

    TDlgZKUserMailHost& host_;
    bool shownOnce_ = false;
    // Gives the content back when no answer comes.
    QTimer answerWait_;
};
