/*
 * Supplies the chess answers to the questions the shared broadcast room templates ask through
 * IChsBocGame, and builds those templates for chess. The board makers hand the host's resources
 * and services to new boards, each with a function that turns a level number into text. Names and
 * levels come out of the game info for the side list, the title, the labels and the record head. A
 * record gets its PGN text from the small board's moves and is written to the file the host lets
 * the user choose. Nothing here keeps state between calls.
 */
#include "TKXICBocRoomFrame.h"

#include "client/ichess/CKXICShowManagerInterface.h"
#include "client/ichess/TKXICSmallBDMng.h"
#include "client/ichess/TKXICVRGmBocLkOnMng.h"
#include "client/ichess/TKXICVRGmBocMng.h"
#include "client/room/TKXChsBocRoomFrameImpl.h"

#include <QLabel>

// The template bodies come from the Impl header, and the header of this room declares the same
// five instantiations extern. The two lists must match: one declared there but dropped here would
// leave its users without code at link time. The board headers are included above because
// IChsBocGame.h only forward-declares some of the board types.
template class TKXChsBocRoomFrame<IChsBocGame>;
template class TKXChsBocBoardRoom<IChsBocGame, IChsBocGame::LkOnBoard>;
template class TKXChsBocBoardRoom<IChsBocGame, IChsBocGame::CommentBoard>;
template class TKXChsBocLkOnRoom<IChsBocGame>;
template class TKXChsBocCommentRoom<IChsBocGame>;

namespace {

// The lambda captures nothing, so a board can keep and call it without depending on the lifetime
// of a room or host.
ichess::TKXICQiPu::LevelTextFunction levelTexts() {
    return [](qint32 level) { return TKXGoUserInfo::getUserICHSLevelString(level); };
}

}  // namespace

std::unique_ptr<ichess::TKXICSmallBDMng> IChsBocGame::makeSmallBoard(QWidget* parent, Host& host,
                                                                     const platform::LanguageTexts&) {
    return std::make_unique<ichess::TKXICSmallBDMng>(parent, host.resourceMix(), host.boardServices(), levelTexts());
}

std::unique_ptr<ichess::TKXICVRGmBocLkOnMng> IChsBocGame::makeLkOnBoard(QWidget* parent, Host& host,
                                                                        const platform::LanguageTexts&) {
    return std::make_unique<ichess::TKXICVRGmBocLkOnMng>(parent, host.resourceMix(), host.boardServices(),
                                                         levelTexts());
}

// The sender goes in by reference, so its ownership stays with the caller.
std::unique_ptr<ichess::TKXICVRGmBocMng> IChsBocGame::makeCommentBoard(QWidget* parent, Host& host,
                                                                       const platform::LanguageTexts&,
                                                                       MngSender& sender) {
    return std::make_unique<ichess::TKXICVRGmBocMng>(parent, host.resourceMix(), host.boardServices(), sender,
                                                     levelTexts());
}

void IChsBocGame::setSound(Board& board, bool on) { board.set_StoneSoundAffect(on); }

void IChsBocGame::playLive(SmallBoard& board, const Move& move) {
    board.rec_GoStone(move.src_pos, move.dst_pos, move.pwn_chg);
}

// Index 0 is white and index 1 black; code that walks the array gets the sides in moving order,
// the reverse of titlePlayers.
std::array<TKXChsBocSide, 2> IChsBocGame::sides(const GameInfo& info) {
    return {TKXChsBocSide{"GAME_WHITE", info.wt_name, info.wt_level},
            TKXChsBocSide{"GAME_BLACK", info.bk_name, info.bk_level}};
}

QString IChsBocGame::titlePlayers(const GameInfo& info, const platform::LanguageTexts& texts) {
    // With either name missing the result is empty, so a title does not show half a pairing. For
    // black A and white B it is A【black】 VS  B【white】 with the two captions in the current
    // language, followed by three spaces that set off whatever is appended.
    if (info.wt_name.isEmpty() || info.bk_name.isEmpty()) return {};
    return info.bk_name + QStringLiteral("【") + texts.text(QStringLiteral("CAP_BLACK")) + QStringLiteral("】 VS  ") +
           info.wt_name + QStringLiteral("【") + texts.text(QStringLiteral("CAP_WHITE")) + QStringLiteral("】   ");
}

void IChsBocGame::showNames(const GameInfo& info, QLabel& blackLabel, QLabel& whiteLabel) {
    blackLabel.setText(info.bk_name);
    whiteLabel.setText(info.wt_name);
}

// Writes four head fields and leaves the rest of the record as it was.
void IChsBocGame::fillRecordHead(Record& record, const GameInfo& info) {
    record.game_white = info.wt_name;
    record.game_whitelevel = info.wt_level;
    record.game_black = info.bk_name;
    record.game_blacklevel = info.bk_level;
}

void IChsBocGame::finishLiveRecord(const SmallBoard& board, Record& record, bool gameOver) {
    board.make_PgnText(record, gameOver);
}

QString IChsBocGame::saveRecord(Host& host, const Record& record, const platform::LanguageTexts& texts) {
    // Checked before the file dialog, so the user is not asked for a file name when there is
    // nothing to write.
    if (!record.hasContentToSave()) return texts.text(QStringLiteral("ERR_NOSGFINFOTOSAVE"));
    const QString path = host.chooseRecordFile(record.saveDialogFileName());
    QString error;
    // The order matters: an empty path means the user cancelled, and the short circuit then skips
    // the save. A failed save falls through to the text it left in error.
    if (path.isEmpty() || record.saveToFile_AllFmt(path, &error)) return {};
    return error;
}

QString IChsBocGame::levelText(const TKXGoUserInfo& user) {
    return TKXGoUserInfo::getUserICHSLevelString(user.us_ichs_level);
}
