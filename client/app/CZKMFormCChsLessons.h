#pragma once

// The main window's Chinese chess lesson playback: the room's maker for the
// room table, the lesson list it opens, what the room reaches of the main
// window, and the lesson answers handed to them.

#include "client/cchess/school/CDlgCChsRcdList.h"
#include "client/cchess/school/CFmCCHSRecdLkOn.h"

#include <memory>

class TZKMForm;
class TZKMFormCChsGame;
class TKXGoFrameInterface;

class TZKMFormCChsLessons final : public cchess::TKXCCRecdLkOnHost, public TKXSrvListHost {
public:
    TZKMFormCChsLessons(TZKMForm& form, TZKMFormCChsGame& game);
    ~TZKMFormCChsLessons() override;

    std::unique_ptr<TKXGoFrameInterface> crt_RecdLkOnRoom();
    // The playback room on its tab, or null.
    cchess::TFmCCHSRecdLkOn* get_CCRoomVdLkOn() const;
    // The lesson list, or null before the room first opened it.
    cchess::TDlgCChsRcdList* dlg_cc_vdlist() const { return dlg_cc_vdlist_.get(); }
    void doFree_Dialogs() { dlg_cc_vdlist_.reset(); }

    // ---- answers: a page of the list while it exists; a lesson for the room
    void rec_VidList(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXCCVidInfo>& list);
    void rec_VidInfo(const QByteArray& vddata);

    // ---- TKXCCRecdLkOnHost
    std::unique_ptr<TACMWaveOut> makeWaveOut() override;
    QByteArray decodeIlbc(const QByteArray& frames) override;
    QString get_ShowChatMsg(const QString& text) override;
    void opendlg_VdList() override;
    void doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) override;
    QString webFontFamily() const override;
    TKXGoResourceMIX& resMix() override;
    TKXGoSoundOutput& soundOutput() override;
    cchess::TKXCCQiPu::LevelName levelName() const override;
    void opt_FullScreen() override;
    void toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid) override;
    void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid) override;
    void dotrs_AppComInRoom(qint32 rmid) override;

    // ---- TKXSrvListHost
    QString groupName(qint32 grpid) const override;
    void doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) override;
    void req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark,
                     qint32 page) override;
    void req_SrvItem(bool lessons, const QString& id, const QString& password) override;
    void doSnd_UsCms_Qry(const TKXUsCsmFee& fee) override;
    QString ask_ItemPassword(bool hasFee) override;
    void openBuyGold() override;
    void listClosed(qint32 param) override;

private:
    TZKMForm& form_;
    TZKMFormCChsGame& game_;
    std::unique_ptr<cchess::TDlgCChsRcdList> dlg_cc_vdlist_;
};
