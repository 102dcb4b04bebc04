// The main window's list of games and the five games' entries over their
// message handlers.

#include "CZKMFormGames.h"

#include "CZKMForm.h"
#include "CZKMFormHallActions.h"

#include "client/model/GameTypes.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/protocol/CKXWZQTrsBean.h"
#include "client/room/TKXGoFrameInterface.h"

#include <algorithm>

// ---- One game

void TZKMGame::showDiagram(qint32, const TKXOrvanSmcDgm&) {}
void TZKMGame::disconnectedUserLoses(qint32, const QString&, const QString&) {}
void TZKMGame::gameVoidByDisconnect(qint32) {}
void TZKMGame::createBroadcastRoom(qint32, const QString&, bool, const QString&) {}

// ---- The list

TZKMFormGames::TZKMFormGames(std::function<qint32(qint32 roomid)> roomGame) : roomGame_(std::move(roomGame)) {}

bool TZKMFormGames::add(std::unique_ptr<TZKMGame> game) {
    if (!game || this->game(game->chessType())) return false;
    games_.push_back(std::move(game));
    return true;
}

TZKMGame* TZKMFormGames::game(qint32 chessType) const {
    const auto found = std::find_if(games_.begin(), games_.end(),
                                    [chessType](const auto& game) { return game->chessType() == chessType; });
    return found == games_.end() ? nullptr : found->get();
}

TZKMGame* TZKMFormGames::gameOfRoom(qint32 roomid) const {
    if (!roomGame_) return nullptr;
    const qint32 type = roomGame_(roomid);
    return type < 0 ? nullptr : game(type);
}

bool TZKMFormGames::anyPlaying() const {
    return std::any_of(games_.begin(), games_.end(), [](const auto& game) { return game->isPlaying(); });
}

// ---- The five games

namespace {

template <class Handler>
class TZKMFormGameEntry : public TZKMGame {
public:
    using HandlerType = Handler;
    TZKMFormGameEntry(TZKMForm& form, std::unique_ptr<Handler> handler) : form_(form), handler_(std::move(handler)) {}
    Handler& handler() const { return *handler_; }
    bool isPlaying() const override { return handler_->is_HaveGmRoomPlaying(); }

protected:
    // The chess and draughts rooms show a phrase as its text; empty for none.
    QString phraseText(qint32 roomid, qint32 msgid) const {
        return roomid >= 0 ? form_.preMsg_TrsCmdToStr(msgid) : QString();
    }
    // Draughts and gomoku create their class and relay rooms as international
    // chess does.
    TZKMGame* chessGame() const { return form_.games().game(kChessTypeIChess); }

    TZKMForm& form_;
    const std::unique_ptr<Handler> handler_;
};

class TZKMFormGoEntry final : public TZKMFormGameEntry<TKXGoTrsBean> {
public:
    using TZKMFormGameEntry::TZKMFormGameEntry;
    static constexpr qint32 kType = kChessTypeGo;
    qint32 chessType() const override { return kType; }
    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msgid);
    }
    void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm) override { handler_->dts_RecSmcDgm(roomid, dgm); }
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dotrs_GoSNDisConnect(roomid, usid, usnick);
    }
    void disconnectedUserLoses(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dotrs_GoRecUsDisconTmFlow(roomid, usid, usnick);
    }
    void gameVoidByDisconnect(qint32 roomid) override { handler_->dotrs_GoRecGmInvalidByDiscont(roomid); }
    void managerResult(qint32 roomid, qint32 resid) override { handler_->dotrs_GoGMRMNtMngResult(roomid, resid); }
    // Go applies and creates its game and class rooms through the general messages.
    void applyGame(const QString& usid) override { form_.dotrs_GMApply(usid); }
    void createGameRoom(const QString& dsc, bool islock, const QString& pwd) override {
        form_.dotrs_AppCrtGameRoom(dsc, islock, pwd);
    }
    void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                         const QString& pwd) override {
        form_.dotrs_AppCrtSCLRM(dsc, issound, pwd, grpid, mnytp, mnyct);
    }
    void createRelayRoom(const QString& dsc, bool isonlygs) override { handler_->dts_GOAppCrtVRGmRm(dsc, isonlygs); }
    void createBroadcastRoom(qint32 rmid, const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dts_GoAppCrtVRBocRoom(rmid, dsc, islock, pwd);
    }
};

class TZKMFormCChsEntry final : public TZKMFormGameEntry<TKXCChsTrsBean> {
public:
    using TZKMFormGameEntry::TZKMFormGameEntry;
    static constexpr qint32 kType = kChessTypeCChess;
    qint32 chessType() const override { return kType; }
    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msgid);
    }
    void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm) override { handler_->dts_RecSmcDgm(roomid, dgm); }
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dotrs_CChsSNDisConnect(roomid, usid, usnick);
    }
    void disconnectedUserLoses(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dotrs_CChsRecUsDisconTmFlow(roomid, usid, usnick);
    }
    void gameVoidByDisconnect(qint32 roomid) override { handler_->dotrs_CChsRecGmInvalidByDiscont(roomid); }
    void managerResult(qint32 roomid, qint32 resid) override { handler_->dts_CChsGMRMNtMngResult(roomid, resid); }
    void applyGame(const QString& usid) override { handler_->dotrs_CChsGMApply(usid); }
    void createGameRoom(const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dotrs_CChsAppCrtGmRm(dsc, islock, pwd);
    }
    void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                         const QString& pwd) override {
        handler_->dotrs_CChsAppCrtSCLRM(dsc, issound, mnyct, mnytp, grpid, pwd);
    }
    void createRelayRoom(const QString& dsc, bool isonlygs) override { handler_->dts_CCAppCrtVRGmRm(dsc, isonlygs); }
    void createBroadcastRoom(qint32 rmid, const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dts_CCAppCrtVRBocRoom(rmid, dsc, islock, pwd);
    }
};

class TZKMFormIChsEntry final : public TZKMFormGameEntry<TKXIChsTrsBean> {
public:
    using TZKMFormGameEntry::TZKMFormGameEntry;
    static constexpr qint32 kType = kChessTypeIChess;
    qint32 chessType() const override { return kType; }
    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        if (const QString phrase = phraseText(roomid, msgid); !phrase.isEmpty())
            handler_->dotrs_ShowChatMsg(roomid, userid, phrase);
    }
    void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm) override { handler_->dts_RecSmcDgm(roomid, dgm); }
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dotrs_IChsSNDisConnect(roomid, usid, usnick);
    }
    void disconnectedUserLoses(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dotrs_IChsRecUsDisconTmFlow(roomid, usid, usnick);
    }
    void gameVoidByDisconnect(qint32 roomid) override { handler_->dotrs_IChsRecGmInvalidByDiscont(roomid); }
    void managerResult(qint32 roomid, qint32 resid) override { handler_->dts_IChsGMRMNtMngResult(roomid, resid); }
    void applyGame(const QString& usid) override { handler_->dotrs_IChsGMApply(usid); }
    void createGameRoom(const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dotrs_IChsAppCrtGmRm(dsc, islock, pwd);
    }
    void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                         const QString& pwd) override {
        handler_->dotrs_IChsAppCrtSCLRM(dsc, issound, mnyct, mnytp, grpid, pwd);
    }
    void createRelayRoom(const QString& dsc, bool isonlygs) override { handler_->dts_ICAppCrtVRGmRm(dsc, isonlygs); }
    void createBroadcastRoom(qint32 rmid, const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dts_ICAppCrtVRBocRoom(rmid, dsc, islock, pwd);
    }
};

class TZKMFormPDEntry final : public TZKMFormGameEntry<TKXPDTrsBean> {
public:
    using TZKMFormGameEntry::TZKMFormGameEntry;
    static constexpr qint32 kType = kChessTypeDraughts;
    qint32 chessType() const override { return kType; }
    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        if (const QString phrase = phraseText(roomid, msgid); !phrase.isEmpty())
            handler_->dotrs_ShowChatMsg(roomid, userid, phrase);
    }
    void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm) override { handler_->dts_RecSmcDgm(roomid, dgm); }
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dRec_PDGm_NDisConnect(roomid, usid, usnick);
    }
    void managerResult(qint32 roomid, qint32 resid) override { handler_->dts_PDGMRMNtMngResult(roomid, resid); }
    void applyGame(const QString& usid) override { handler_->dSnd_NGm_ApplyGm(usid); }
    void createGameRoom(const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dSnd_NGm_CrtNRm(dsc, islock, pwd);
    }
    void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                         const QString& pwd) override {
        if (TZKMGame* chess = chessGame()) chess->createClassRoom(dsc, issound, mnyct, mnytp, grpid, pwd);
    }
    void createRelayRoom(const QString& dsc, bool isonlygs) override {
        if (TZKMGame* chess = chessGame()) chess->createRelayRoom(dsc, isonlygs);
    }
};

class TZKMFormWZQEntry final : public TZKMFormGameEntry<TKXWZQTrsBean> {
public:
    using TZKMFormGameEntry::TZKMFormGameEntry;
    static constexpr qint32 kType = kChessTypeGomoku;
    qint32 chessType() const override { return kType; }
    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msgid);
    }
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) override {
        handler_->dRec_WZQGm_NDisConnect(roomid, usid, usnick);
    }
    void managerResult(qint32 roomid, qint32 resid) override { handler_->dts_GMRMNtMngResult(roomid, resid); }
    void applyGame(const QString& usid) override { handler_->dSnd_NGm_ApplyGm(usid); }
    void createGameRoom(const QString& dsc, bool islock, const QString& pwd) override {
        handler_->dSnd_NGm_CrtNRm(dsc, islock, pwd);
    }
    void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                         const QString& pwd) override {
        if (TZKMGame* chess = chessGame()) chess->createClassRoom(dsc, issound, mnyct, mnytp, grpid, pwd);
    }
    void createRelayRoom(const QString& dsc, bool isonlygs) override {
        if (TZKMGame* chess = chessGame()) chess->createRelayRoom(dsc, isonlygs);
    }
};

// Lists the game of an entry with a new handler, unless one of its type is listed.
template <class Entry>
void listFormGame(TZKMForm& form, TZKMFormGames& games, TKXGONETTransActionRoot& root, NetSender& sender,
                  TKXGameApplyTarget& target, const platform::LanguageTexts& texts) {
    if (games.game(Entry::kType)) return;
    games.add(
        std::make_unique<Entry>(form, std::make_unique<typename Entry::HandlerType>(root, sender, target, texts)));
}

// The handler of the listed game of an entry's type; null when none is listed.
template <class Entry>
typename Entry::HandlerType* formGameHandler(const TZKMFormGames& games) {
    const auto* entry = dynamic_cast<const Entry*>(games.game(Entry::kType));
    return entry ? &entry->handler() : nullptr;
}

}  // namespace

// Each game lists itself once; the handlers' senders apply through the
// hall's action host. A new game adds its entry here.
void TZKMForm::ini_GameList(TZKMFormHallActions& target) {
    listFormGame<TZKMFormGoEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormCChsEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormIChsEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormPDEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
    listFormGame<TZKMFormWZQEntry>(*this, games_, *trsRoot_, *connection_, target, *texts_);
}

qint32 TZKMForm::roomGameType(qint32 roomid) {
    int tbindex = -1;
    const TKXGoFrameInterface* room = get_RoomFrame(roomid, tbindex);
    return room ? room->get_ChessType() : -1;
}

TKXGoTrsBean* TZKMForm::goTrsBean() const { return formGameHandler<TZKMFormGoEntry>(games_); }
TKXCChsTrsBean* TZKMForm::cchsTrsBean() const { return formGameHandler<TZKMFormCChsEntry>(games_); }
TKXIChsTrsBean* TZKMForm::ichsTrsBean() const { return formGameHandler<TZKMFormIChsEntry>(games_); }
TKXPDTrsBean* TZKMForm::pdTrsBean() const { return formGameHandler<TZKMFormPDEntry>(games_); }
TKXWZQTrsBean* TZKMForm::wzqTrsBean() const { return formGameHandler<TZKMFormWZQEntry>(games_); }
