#pragma once

// What the five games' message handlers share for the hall: the base of
// their send-only message classes and the one way every game applies for a
// game with a user.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"
#include "client/net/TKXGONETUtils.h"

#include "platform/LanguageTexts.h"

#include <functional>

class TKXGoUserInfo;

// What applying for a game reaches of the hall and the main window.
class TKXGameApplyTarget {
public:
    virtual ~TKXGameApplyTarget() = default;
    virtual bool user_IsInPS(const QString& usid) const = 0;
    // The online user of an id; null when the hall does not list him.
    virtual const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const = 0;
    // Shows a user command ("ps_03": applications cannot go to a blocked user).
    virtual void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) = 0;
    virtual void Show_KXFMsgDlg(const QString& showstr) = 0;
    // The hall notice that the own user applied to this user.
    virtual QString get_GMApplyWebStr(const TKXGoUserInfo& user) const = 0;
    virtual void add_HallInfo(const QString& html, bool isbr) = 0;
};

// Applies for a game with a user: a user on the own blocked list gets the
// local "ps_03" notice, a user the hall does not list nothing, a manager or
// contest manager the refusal box; anybody else is sent the application
// (send) and the hall shows the notice. True when the application was sent.
bool do_ApplyForGame(TKXGameApplyTarget& target, const platform::LanguageTexts& texts, const QString& usid,
                     const std::function<bool()>& send);

// Base of a game handler's hall senders.
class TKXGameTrsBean {
public:
    TKXGameTrsBean(TKXGONETTransActionRoot& root, NetSender& sender, TKXGameApplyTarget& target,
                   const platform::LanguageTexts& texts)
        : root_(root), sender_(sender), target_(target), texts_(texts) {}
    TKXGameTrsBean(const TKXGameTrsBean&) = delete;
    TKXGameTrsBean& operator=(const TKXGameTrsBean&) = delete;
    virtual ~TKXGameTrsBean() = default;

    NetSender& sender() const { return sender_; }

protected:
    const platform::LanguageTexts& texts() const { return texts_; }
    bool sendTrs(qint32 trsid, const QStringList& params) { return root_.do_SendTrs(trsid, params); }
    void applyGame(qint32 trsid, const QString& usid);
    // A game room: description, locked, password.
    void crtGameRoom(qint32 trsid, const QString& dsc, bool islock, const QString& rmpwd);
    // A class room: description, voice, password, group, fee money type, fee amount.
    void crtClassRoom(qint32 trsid, const QString& dsc, bool issd, qint32 mnyct, qint32 mnytp, qint32 grpid,
                      const QString& rmpwd);
    // A virtual (relayed) game room: description, flag of the create-room dialog.
    void crtVirtualRoom(qint32 trsid, const QString& rmdsc, bool isonlygs);

private:
    TKXGONETTransActionRoot& root_;
    NetSender& sender_;
    TKXGameApplyTarget& target_;
    const platform::LanguageTexts& texts_;
};

// Base of the handlers' send-only message classes.
class GameSendMessage : public TKXGONETTransActionBean {
public:
    explicit GameSendMessage(NetSender& sender) : sender_(sender) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }

protected:
    NetSender& sender() const { return sender_; }

private:
    NetSender& sender_;
};

// Parameter 0 alone is the body; nothing without it.
template <qint32 Op, FieldKind Kind>
class SingleSendMessage : public GameSendMessage {
public:
    using GameSendMessage::GameSendMessage;
    bool do_SendTrs(const QStringList& parmeters) override {
        return !parmeters.isEmpty() &&
               TKXGONETUtils::do_SendMsg(sender(), NetSocket::Normal, 0, Op, parmeters.first(), int(Kind));
    }
};

// A Sequence body of the parameters by kind. Exact: sent only when the
// counts are equal; else the first ones, nothing with fewer.
template <qint32 Op, bool Exact, FieldKind... Kinds>
class FieldsSendMessage : public GameSendMessage {
public:
    using GameSendMessage::GameSendMessage;
    bool do_SendTrs(const QStringList& parmeters) override {
        if (Exact && parmeters.size() != qsizetype(sizeof...(Kinds))) return false;
        return net::sendFields(sender(), NetSocket::Normal, Op, parmeters, {Kinds...});
    }
};
