/*
 * Turns the calls of a received message's dialog into calls on TZKMForm, its hall frame and its
 * word dictionary, so the dialog needs to know only the host interface.
 */
#pragma once

// The main window as a received short message's dialog reaches it. Each
// dialog owns one.

#include "client/mail/CDialogRecShortMsg.h"

class TZKMForm;

class TZKMFormShortMsgHost final : public TDialogRecShortMsgHost {
public:
    explicit TZKMFormShortMsgHost(TZKMForm& form) : form_(form) {}

    bool IS_CanChatAll() const override;
    QString get_FbtMsgTimeStr() const override;
    bool Is_InWordShield(const QString& text) const override;
    void Show_KXFMsgDlg(const QString& text) override;
    bool is_UserInFD(const QString& usid) const override;
    void dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg) override;
    void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) override;
    void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) override;
    platform::WindowMessageReceiver& ZKMForm() override;

private:
    // Not owned: the form has to live longer than the dialog that holds this host.
    TZKMForm& form_;
};
