/*
 * Supplies the Chinese chess answers that the shared broadcast room templates ask of their game
 * type, and compiles those templates for it. The three board makers draw resources, sound and
 * level names from the same host, and the caller owns the board each returns. The other functions
 * translate between the game's own red and black fields and what the shared rooms show, play or
 * save. No state is kept here: everything arrives as an argument.
 */
#include "TKXCCBocRoomFrame.h"

#include "client/cchess/CKXCCShowManagerInterface.h"
#include "client/cchess/TKXCCRecordSave.h"
#include "client/cchess/TKXCCSmallBDMng.h"
#include "client/cchess/TKXCCVRGmBocLkOnMng.h"
#include "client/cchess/TKXCCVRGmBocMng.h"
#include "client/room/TKXChsBocRoomFrameImpl.h"

#include <QLabel>

// The header declares these five instantiations extern, so including files emit no code for them
// and link against these. A new room template needs a line in both places, and the Impl header
// must stay included here for the bodies.
template class TKXChsBocRoomFrame<CChsBocGame>;
template class TKXChsBocBoardRoom<CChsBocGame, CChsBocGame::LkOnBoard>;
template class TKXChsBocBoardRoom<CChsBocGame, CChsBocGame::CommentBoard>;
template class TKXChsBocLkOnRoom<CChsBocGame>;
template class TKXChsBocCommentRoom<CChsBocGame>;

std::unique_ptr<cchess::TKXCCSmallBDMng> CChsBocGame::makeSmallBoard(QWidget* parent, Host& host,
                                                                     const platform::LanguageTexts& texts) {
    return std::make_unique<cchess::TKXCCSmallBDMng>(parent, host.resourceMix(), texts, host.soundOutput(),
                                                     host.levelName());
}

std::unique_ptr<cchess::TKXCCVRGmBocLkOnMng> CChsBocGame::makeLkOnBoard(QWidget* parent, Host& host,
                                                                        const platform::LanguageTexts& texts) {
    return std::make_unique<cchess::TKXCCVRGmBocLkOnMng>(parent, host.resourceMix(), texts, host.soundOutput(),
                                                         host.levelName());
}

std::unique_ptr<cchess::TKXCCVRGmBocMng> CChsBocGame::makeCommentBoard(QWidget* parent, Host& host,
                                                                       const platform::LanguageTexts& texts,
                                                                       MngSender& sender) {
    return std::make_unique<cchess::TKXCCVRGmBocMng>(parent, host.resourceMix(), texts, host.soundOutput(),
                                                     host.levelName(), sender);
}

void CChsBocGame::setSound(Board& board, bool on) { board.set_IsPlaySound(on); }

void CChsBocGame::playLive(SmallBoard& board, const Move& move) { board.rec_GoStone(move.src_pos, move.dst_pos); }

// Red takes index 0 and black index 1, the first side before the second; callers that index the
// array depend on this order.
std::array<TKXChsBocSide, 2> CChsBocGame::sides(const GameInfo& info) {
    return {TKXChsBocSide{"GAME_RED", info.rd_name, info.rd_level},
            TKXChsBocSide{"GAME_BLACK", info.bk_name, info.bk_level}};
}

QString CChsBocGame::titlePlayers(const GameInfo& info, const platform::LanguageTexts& texts) {
    // One missing name is enough to give an empty string, so a title never shows half a pairing.
    if (info.rd_name.isEmpty() || info.bk_name.isEmpty()) return {};
    // Black first, as the title of every Chinese chess broadcast room reads.
    return info.bk_name + QStringLiteral("【") + texts.text(QStringLiteral("CAP_BLACK")) + QStringLiteral("】 VS  ") +
           info.rd_name + QStringLiteral("【") + texts.text(QStringLiteral("CAP_RED")) + QStringLiteral("】   ");
}

// Black's label comes first here, unlike the red-first order of sides(). Both parameters have the
// same type, so swapped arguments would still compile.
void CChsBocGame::showNames(const GameInfo& info, QLabel& blackLabel, QLabel& redLabel) {
    blackLabel.setText(info.bk_name);
    redLabel.setText(info.rd_name);
}

// Writes just these four fields; whatever else the record holds, moves included, stays as it was.
void CChsBocGame::fillRecordHead(Record& record, const GameInfo& info) {
    record.game_red = info.rd_name;
    record.game_redlevel = info.rd_level;
    record.game_black = info.bk_name;
    record.game_blacklevel = info.bk_level;
}

QString CChsBocGame::saveRecord(Host& host, const Record& record, const platform::LanguageTexts& texts) {
    // The file chooser is passed in as a callback that borrows host by reference, so it must not
    // be called after host is gone.
    return cchess::saveRecordAs(
        record, host.recordsFolder(),
        [&host](const QString& proposed, const QString& filter) { return host.chooseSaveFile(proposed, filter); },
        texts);
}

QString CChsBocGame::levelText(const TKXGoUserInfo& user) {
    return TKXGoUserInfo::getUserCCHSLevelString(user.us_cchs_level);
}
