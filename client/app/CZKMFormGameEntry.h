#pragma once

// One game's entry in the main window's games list over its message
// handler, written once for every game: what varies per game comes from a
// traits struct. The games' traits live in CZKMFormGames.cpp, or in the
// game's own folder with its listing function (gomoku).

#include "CZKMForm.h"
#include "CZKMFormGames.h"

#include "client/model/GameTypes.h"

#include <memory>
#include <type_traits>
#include <utility>

class NetSender;
class TKXGameApplyTarget;
class TKXGONETTransActionRoot;

namespace platform {
class LanguageTexts;
}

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
