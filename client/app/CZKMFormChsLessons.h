#pragma once

// The main window's lesson playback of a chess game: the room's maker for
// the room table, the lesson list it opens, what the room and the list reach
// of the main window alike in both chess games, and the lesson answers
// handed to them. G names the game's room, list, host interface, lesson
// item and handler; each game's class adds the board's services.

#include "client/go/records/TKXGoSrvListDialog.h"

#include <memory>

class TACMWaveOut;
class TZKMForm;
class TKXGoFrameInterface;

template <class G>
class TZKMFormChsLessons : public G::Host, public TKXSrvListHost {
public:
    using Room = typename G::Room;
    using Dialog = typename G::Dialog;

    explicit TZKMFormChsLessons(TZKMForm& form);
    ~TZKMFormChsLessons() override;

    std::unique_ptr<TKXGoFrameInterface> crt_RecdLkOnRoom();
    // The playback room on its tab, or null.
    Room* get_RoomVdLkOn() const;
    // The lesson list, or null before the room first opened it.
    Dialog* vdlist() const { return vdlist_.get(); }
    void doFree_Dialogs() { vdlist_.reset(); }

    // ---- answers: a page of the list while it exists; a lesson for the room
    void rec_VidList(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<typename G::VidInfo>& list);
    void rec_VidInfo(const QByteArray& vddata);

    // ---- the room's host
    std::unique_ptr<TACMWaveOut> makeWaveOut() override;
    QByteArray decodeIlbc(const QByteArray& frames) override;
    QString get_ShowChatMsg(const QString& text) override;
    void opendlg_VdList() override;
    void doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) override;
    QString webFontFamily() const override;
    QString programFolder() const override;
    QString chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) override;
    void opt_FullScreen() override;
    void dotrs_AppComInRoom(qint32 rmid) override;

    // ---- TKXSrvListHost
    QString groupName(qint32 grpid) const override;
    QImage groupLogo(qint32 grpid) const override;
    void doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) override;
    void req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark,
                     qint32 page) override;
    void req_SrvItem(bool lessons, const QString& id, const QString& password) override;
    void doSnd_UsCms_Qry(const TKXUsCsmFee& fee) override;
    QString ask_ItemPassword(bool hasFee) override;
    void openBuyGold() override;
    void listClosed(qint32 param) override;

protected:
    TZKMForm& form_;

private:
    std::unique_ptr<Dialog> vdlist_;
};
