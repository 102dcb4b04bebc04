// The main window's list of games and the five games' entries over their
// message handlers.

#include "CZKMFormGames.h"

#include "CZKMForm.h"
#include "CZKMFormHallActions.h"
#include "CZKMFormWZQGame.h"

#include "client/model/GameTypes.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "client/room/TKXGoFrameInterface.h"

#include <algorithm>
#include <type_traits>

// ---- One game

TZKMGameUnit* TZKMGame::unit() const { return nullptr; }
void TZKMGame::showDiagram(qint32, const TKXOrvanSmcDgm&) {}
void TZKMGame::disconnectedUserLoses(qint32, const QString&, const QString&) {}
void TZKMGame::gameVoidByDisconnect(qint32) {}
void TZKMGame::createBroadcastRoom(qint32, const QString&, bool, const QString&) {}
bool TZKMGame::answersApplies() const { return false; }
void TZKMGame::answerApply(qint32, const QString&) {}
void TZKMGame::answerGameKind(qint32, const QString&) {}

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

// An operation a game does not send through its own handler.
struct TZKMByHall {};   // through the hall's general messages
struct TZKMByChess {};  // as international chess does it
struct TZKMNone {};     // nothing: the game has none

// A game whose own part of the window is a unit: T::Unit, made over the
// window and the handler, wires itself to the handler and the messages.
template <class T>
concept TZKMWithUnit = requires {
    typename T::Unit;
};

// One game's entry over its handler. What varies per game comes from T: the
// handler, the game type, whether a prepared phrase reaches the room as its
// text, each operation's sender of the handler (or one of the three above;
// a request's answer is the game's own or the hall's), and the game's unit
// where it has one.
template <class T>
class TZKMFormGameEntry final : public TZKMGame {
public:
    using HandlerType = typename T::Handler;
    static constexpr qint32 kType = T::kType;
    TZKMFormGameEntry(TZKMForm& form, TKXGONETTransActionRoot& root, std::unique_ptr<HandlerType> handler)
        : form_(form), handler_(std::move(handler)) {
        if constexpr (TZKMWithUnit<T>) {
            auto unit = std::make_unique<typename T::Unit>(form, *handler_);
            unit->wire(root);
            unit_ = std::move(unit);
        }
    }
    HandlerType& handler() const { return *handler_; }
    TZKMGameUnit* unit() const override { return unit_.get(); }
    bool isPlaying() const override { return handler_->is_HaveGmRoomPlaying(); }
    qint32 chessType() const override { return kType; }

    void showChatLine(qint32 roomid, const QString& userid, const QString& msg) override {
        handler_->dotrs_ShowChatMsg(roomid, userid, msg);
    }
    void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) override {
        if constexpr (T::kPhraseAsText) {
            if (const QString phrase = phraseText(roomid, msgid); !phrase.isEmpty())
                handler_->dotrs_ShowChatMsg(roomid, userid, phrase);
        } else {
            handler_->dotrs_ShowChatMsg(roomid, userid, msgid);
        }
    }
    void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm) override { send(T::diagram, roomid, dgm); }
    void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) override {
        send(T::disconnected, roomid, usid, usnick);
    }
    void disconnectedUserLoses(qint32 roomid, const QString& usid, const QString& usnick) override {
        send(T::disconnectedLoses, roomid, usid, usnick);
    }
    void gameVoidByDisconnect(qint32 roomid) override { send(T::gameVoid, roomid); }
    void managerResult(qint32 roomid, qint32 resid) override { send(T::managerResult, roomid, resid); }
    void applyGame(const QString& usid) override {
        if constexpr (is<TZKMByHall>(T::apply))
            form_.dotrs_GMApply(usid);
        else
            send(T::apply, usid);
    }
    void createGameRoom(const QString& dsc, bool islock, const QString& pwd) override {
        if constexpr (is<TZKMByHall>(T::gameRoom))
            form_.dotrs_AppCrtGameRoom(dsc, islock, pwd);
        else
            send(T::gameRoom, dsc, islock, pwd);
    }
    void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                         const QString& pwd) override {
        if constexpr (is<TZKMByHall>(T::classRoom)) {
            form_.dotrs_AppCrtSCLRM(dsc, issound, pwd, grpid, mnytp, mnyct);
        } else if constexpr (is<TZKMByChess>(T::classRoom)) {
            if (TZKMGame* chess = chessGame()) chess->createClassRoom(dsc, issound, mnyct, mnytp, grpid, pwd);
        } else {
            send(T::classRoom, dsc, issound, mnyct, mnytp, grpid, pwd);
        }
    }
    void createRelayRoom(const QString& dsc, bool isonlygs) override {
        if constexpr (is<TZKMByChess>(T::relayRoom)) {
            if (TZKMGame* chess = chessGame()) chess->createRelayRoom(dsc, isonlygs);
        } else {
            send(T::relayRoom, dsc, isonlygs);
        }
    }
    void createBroadcastRoom(qint32 rmid, const QString& dsc, bool islock, const QString& pwd) override {
        send(T::broadcastRoom, rmid, dsc, islock, pwd);
    }
    bool answersApplies() const override { return !is<TZKMByHall>(T::applyAnswer); }
    void answerApply(qint32 code, const QString& userid) override { send(T::applyAnswer, code, userid); }
    void answerGameKind(qint32 kind, const QString& userid) override { send(T::kindAnswer, kind, userid); }

private:
    template <class Tag, class Op>
    static constexpr bool is(Op) {
        return std::is_same_v<Op, Tag>;
    }
    // Calls the handler's sender; TZKMNone does nothing, as the base does.
    template <class Op, class... A>
    void send(Op op, A&&... args) {
        if constexpr (std::is_member_function_pointer_v<Op>) (handler_.get()->*op)(std::forward<A>(args)...);
    }
    // The chess and draughts rooms show a phrase as its text; empty for none.
    QString phraseText(qint32 roomid, qint32 msgid) const {
        return roomid >= 0 ? form_.preMsg_TrsCmdToStr(msgid) : QString();
    }
    TZKMGame* chessGame() const { return form_.games().game(kChessTypeIChess); }

    TZKMForm& form_;
    const std::unique_ptr<HandlerType> handler_;
    // Made after the handler it hosts; null for a game without a unit.
    std::unique_ptr<TZKMGameUnit> unit_;
};

// Go applies and creates its game and class rooms through the general messages.
struct TZKMFormGoTraits {
    using Handler = TKXGoTrsBean;
    static constexpr qint32 kType = kChessTypeGo;
    static constexpr bool kPhraseAsText = false;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dotrs_GoSNDisConnect;
    static constexpr auto disconnectedLoses = &Handler::dotrs_GoRecUsDisconTmFlow;
    static constexpr auto gameVoid = &Handler::dotrs_GoRecGmInvalidByDiscont;
    static constexpr auto managerResult = &Handler::dotrs_GoGMRMNtMngResult;
    static constexpr TZKMByHall apply{}, applyAnswer{}, kindAnswer{}, gameRoom{}, classRoom{};
    static constexpr auto relayRoom = &Handler::dts_GOAppCrtVRGmRm;
    static constexpr auto broadcastRoom = &Handler::dts_GoAppCrtVRBocRoom;
};

struct TZKMFormCChsTraits {
    using Handler = TKXCChsTrsBean;
    static constexpr qint32 kType = kChessTypeCChess;
    static constexpr bool kPhraseAsText = false;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dotrs_CChsSNDisConnect;
    static constexpr auto disconnectedLoses = &Handler::dotrs_CChsRecUsDisconTmFlow;
    static constexpr auto gameVoid = &Handler::dotrs_CChsRecGmInvalidByDiscont;
    static constexpr auto managerResult = &Handler::dts_CChsGMRMNtMngResult;
    static constexpr auto apply = &Handler::dotrs_CChsGMApply;
    static constexpr TZKMByHall applyAnswer{}, kindAnswer{};
    static constexpr auto gameRoom = &Handler::dotrs_CChsAppCrtGmRm;
    static constexpr auto classRoom = &Handler::dotrs_CChsAppCrtSCLRM;
    static constexpr auto relayRoom = &Handler::dts_CCAppCrtVRGmRm;
    static constexpr auto broadcastRoom = &Handler::dts_CCAppCrtVRBocRoom;
};

struct TZKMFormIChsTraits {
    using Handler = TKXIChsTrsBean;
    static constexpr qint32 kType = kChessTypeIChess;
    static constexpr bool kPhraseAsText = true;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dotrs_IChsSNDisConnect;
    static constexpr auto disconnectedLoses = &Handler::dotrs_IChsRecUsDisconTmFlow;
    static constexpr auto gameVoid = &Handler::dotrs_IChsRecGmInvalidByDiscont;
    static constexpr auto managerResult = &Handler::dts_IChsGMRMNtMngResult;
    static constexpr auto apply = &Handler::dotrs_IChsGMApply;
    static constexpr TZKMByHall applyAnswer{}, kindAnswer{};
    static constexpr auto gameRoom = &Handler::dotrs_IChsAppCrtGmRm;
    static constexpr auto classRoom = &Handler::dotrs_IChsAppCrtSCLRM;
    static constexpr auto relayRoom = &Handler::dts_ICAppCrtVRGmRm;
    static constexpr auto broadcastRoom = &Handler::dts_ICAppCrtVRBocRoom;
};

// Draughts and gomoku create their class and relay rooms as international
// chess does, and have no broadcast rooms; neither hears of a disconnected
// player's loss or a game voided by a lost connection.
struct TZKMFormPDTraits {
    using Handler = TKXPDTrsBean;
    static constexpr qint32 kType = kChessTypeDraughts;
    static constexpr bool kPhraseAsText = true;
    static constexpr auto diagram = &Handler::dts_RecSmcDgm;
    static constexpr auto disconnected = &Handler::dRec_PDGm_NDisConnect;
    static constexpr TZKMNone disconnectedLoses{}, gameVoid{}, broadcastRoom{};
    static constexpr auto managerResult = &Handler::dts_PDGMRMNtMngResult;
    static constexpr auto apply = &Handler::dSnd_NGm_ApplyGm;
    static constexpr TZKMByHall applyAnswer{}, kindAnswer{};
    static constexpr auto gameRoom = &Handler::dSnd_NGm_CrtNRm;
    static constexpr TZKMByChess classRoom{}, relayRoom{};
};

// Gomoku rooms take no diagrams.
struct TZKMFormWZQTraits {
    using Handler = TKXWZQTrsBean;
    using Unit = TZKMFormWZQGame;
    static constexpr qint32 kType = kChessTypeGomoku;
    static constexpr bool kPhraseAsText = false;
    static constexpr TZKMNone diagram{}, disconnectedLoses{}, gameVoid{}, broadcastRoom{};
    static constexpr auto disconnected = &Handler::dRec_WZQGm_NDisConnect;
    static constexpr auto managerResult = &Handler::dts_GMRMNtMngResult;
    static constexpr auto apply = &Handler::dSnd_NGm_ApplyGm;
    static constexpr auto applyAnswer = &Handler::dSnd_NGm_ApplyGmRst;
    static constexpr auto kindAnswer = &Handler::dSnd_NGm_GmTypeRst;
    static constexpr auto gameRoom = &Handler::dSnd_NGm_CrtNRm;
    static constexpr TZKMByChess classRoom{}, relayRoom{};
};

using TZKMFormGoEntry = TZKMFormGameEntry<TZKMFormGoTraits>;
using TZKMFormCChsEntry = TZKMFormGameEntry<TZKMFormCChsTraits>;
using TZKMFormIChsEntry = TZKMFormGameEntry<TZKMFormIChsTraits>;
using TZKMFormPDEntry = TZKMFormGameEntry<TZKMFormPDTraits>;
using TZKMFormWZQEntry = TZKMFormGameEntry<TZKMFormWZQTraits>;

// Lists the game of an entry with a new handler, unless one of its type is listed.
template <class Entry>
void listFormGame(TZKMForm& form, TZKMFormGames& games, TKXGONETTransActionRoot& root, NetSender& sender,
                  TKXGameApplyTarget& target, const platform::LanguageTexts& texts) {
    if (games.game(Entry::kType)) return;
    games.add(std::make_unique<Entry>(form, root,
                                      std::make_unique<typename Entry::HandlerType>(root, sender, target, texts)));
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
