#pragma once

// The main window as the gomoku handler and the gomoku rooms reach it: the
// room tabs, the applications, the hall's ready state, chat lines, and the
// room's dialogs, sounds and settings.

#include "client/app/CZKMFormGames.h"
#include "client/gomoku/CFmWZQNmGmRm.h"
#include "client/gomoku/protocol/WZQTargets.h"
#include "client/room/TDlgZKCntGuessFst.h"

#include <memory>

class TZKMForm;
class TKXGONETTransActionRoot;
class TKXGoFrameInterface;
class TKXGoResourceMIX;

// Gomoku's unit of the main window, owned by gomoku's entry in the games.
class TZKMFormWZQGame final : public TZKMGameUnit, public TKXWZQHandlerHost, public TKXWZQRoomHost {
public:
    TZKMFormWZQGame(TZKMForm& form, TKXWZQTrsBean& handler) : form_(form), handler_(handler) {}

    // Registers the gomoku messages with the handler and hosts it.
    void wire(TKXGONETTransActionRoot& root);

    // ---- TKXWZQHandlerHost
    QString ownUserId() const override;
    QList<TKXWZQRoomTarget*> roomTabFrames() const override;
    TKXNGmConsultTarget* get_RoomFrame(qint32 rmid) const override;
    bool activate_RoomTab(qint32 rmid) override;
    bool can_OpenNewRoom() override;
    TKXWZQRoomTarget* add_WZQRoomTab(qint32 rmid) override;
    void activate_LastTab() override;
    void dts_NmGmRdyOrCnl(qint32 chstp, bool isready, bool tellServer) override;
    void dRec_GameApply(qint32 gametype, const QString& userid) override;
    void dRec_GameApplyRst(qint32 gametype, qint32 rst, const QString& usid, bool candblv) override;
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 cstype) const override;
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 cstype) const override;

    // ---- TKXWZQRoomHost
    TKXGoResourceMIX& resourceMix() override;
    TKXGoSoundOutput& soundOutput() override;
    TKXWZQTrsBean& wzqTrsBean() override;
    int mouseDtImg() const override;
    bool placeForbidden() const override;
    bool countdownSilenced() const override;
    bool overFlash() const override;
    void hall_UserDelete(const QString& usid) override;
    int consult_Dialog(const QString& ownerId, const QString& chgId, TKXWZQGmRule& rule, bool fstshow) override;
    qint32 choose_GameType(const TKXGoUserInfo& challenger) override;
    int choose_Colour() override;

private:
    TZKMForm& form_;
    TKXWZQTrsBean& handler_;
    // The colour choice's pictures: those of Go.
    TKXZKGuessPictures guessPictures_;
};
