#pragma once

// The main window as the hall's chat and web panes see it: the word filter,
// the chat senders, the phrase menu, the face picker, the web font and the
// web addresses. One instance, owned by the main window; it is set on every
// hall frame the main window creates and taken off again when it goes.

#include "client/hall/THallChatHost.h"

#include <QPointer>

class QAction;
class QMenu;
class TDialogFaceImgs;
class TFrameHall;
class TZKMForm;

class TZKMFormHallChat final : public THallChatHost {
public:
    // Builds the phrase menu (the language dictionary is loaded by then).
    explicit TZKMFormHallChat(TZKMForm& form);
    ~TZKMFormHallChat() override;
    TZKMFormHallChat(const TZKMFormHallChat&) = delete;
    TZKMFormHallChat& operator=(const TZKMFormHallChat&) = delete;

    // Becomes the chat host of frame (again for the same frame; the frame
    // of a server transfer replaces the one before).
    void attach(TFrameHall& frame);

    bool isInWordShield(const QString& text) const override;
    QString get_SysTipsWordCivility() const override;
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg) override;
    void showPreChatMsgMenu(qint32 rmid, const QPoint& pos) override;
    QString pickChatFace(QWidget* at) override;
    QString webFontFamily() const override;
    QString getNtAddr_HallBoc() const override;
    void doNet_LogAndJump(const QString& url) override;
    void doNet_ZKHomeQPNetPage() override;
    void showHallUserMenu(const QString& userid) override;
    void showCsmContest(const QString& cntid) override;
    QStringList get_AllSelfPlgNtInfo() const override;
    void toShowStudyDlg(qint32 chstp, const TKXOrvanSmcDgm& dgm) override;

    // The prepared-phrase menu: eight groups of six phrases; an item sends
    // its phrase to the room set last (preMsg_SetRmNum). Owned by the main
    // window through Qt parenting.
    void ini_PreChatMsgMenu();
    void PMnu_PreChatMsgClick(const QAction& item);
    QMenu* PMnu_PreChatMsg = nullptr;

private:
    TZKMForm& form_;
    QPointer<TFrameHall> frame_;
    // The face picker, made at its first use and kept: it opens on the group
    // chosen last. A child of the main window.
    QPointer<TDialogFaceImgs> DLG_IMGFACES;
};
