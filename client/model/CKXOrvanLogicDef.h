#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "GameTypes.h"

#include <memory>
#include <vector>

class TXZKQPListInfo;

// Codes shared by the whole client.
inline constexpr qint32 kMoneyGold = 1;
inline constexpr qint32 kMoneySilver = 2;
inline constexpr qint32 kMoneyCopper = 3;
inline constexpr qint32 kMoneyDiamond = 4;

inline constexpr qint32 kSideNone = 0;
inline constexpr qint32 kSideFirst = 1;
inline constexpr qint32 kSideSecond = 2;
inline constexpr qint32 kSideDraw = 3;

// Results of the room-entry check.
inline constexpr qint32 kRoomEntryAllowed = 0;
inline constexpr qint32 kRoomEntryRefused = 1;
inline constexpr qint32 kRoomEntryPasswordAndFee = 2;
inline constexpr qint32 kRoomEntryPassword = 3;

// Ids from this value on are groups.
inline constexpr qint32 kFirstGroupId = 400;

inline constexpr qint32 kContestLevelCount = 14;

// Login id marks that tell the kind of account id.
inline constexpr QStringView kLoginIdMarkAlias = u"alias";
inline constexpr QStringView kLoginIdMarkVetro = u"vetro";
// Line break used when texts are joined for lists.
inline constexpr QStringView kListLineBreak = u"\r\n";
// File dialogs of international chess records and their PGN export.
inline constexpr QStringView kIChessRecordFilter = u"(*.icf)|*.icf";
inline constexpr QStringView kIChessPgnFilter = u"(*.pgn)|*.pgn";
inline constexpr QStringView kIChessRecordExt = u"icf";
inline constexpr QStringView kIChessPgnExt = u"pgn";
inline constexpr QStringView kIChessExportExts = u"pgn|icf";

bool is_ValidMnyKind(qint32 value);

template <class T>
void free_ObjIfAny(std::unique_ptr<T>& obj) {
    obj.reset();
}

// Frees every row of the list and empties it; nothing for a null list.
void clr_QPListInfoList(std::vector<std::unique_ptr<TXZKQPListInfo>>* list);

// Whether the logged-in user holds at least the amount of that money kind.
bool is_SelfMnyEnough(qint32 mnykind, qint64 amount);

// Room-entry check; note receives the refusal text for a result of 1.
qint32 chk_CanInLmtGrpRm(bool islock, bool iscsmmny, qint32 grpid, QString& note, bool isgrpform);

QString get_SideColorCaption(qint32 chstp, qint32 side);
QString get_MnyKindCaption(qint32 mnykind);
QString get_RwdMnyText(qint32 mnykind, const QString& amount);
// 1 when the fee is acceptable, else 0 with a note.
qint32 get_MnyFeeNote(qint32 mnykind, qint64 amount, QString& note);

QString get_ChessTypeCaption(qint32 chstp, bool isshort);
qint32 get_ChessTypeIconIdx(qint32 chstp);
qint32 get_ChessTypeLvImgIdx(qint32 chstp);
// Index into the resource object's menu icon list, -1 for other game types.
qint32 get_ChessTypeMenuIcon(qint32 chstp);

qint32 get_CntLevOfScore(qint32 score, qint32 chstp);
QString get_CntLevelText(qint32 level, qint32 chstp);
QString get_CntLevelTextOfScore(qint32 score, qint32 chstp);
qint32 get_CntLevelOfText(qint32 chstp, const QString& text);
QString get_CntLevelTextWithRange(qint32 level, qint32 chstp);
QStringList get_GoCntLevNameList();
QString get_ScrRangeText(qint32 lower, qint32 upper);
qint32 get_GrpScrLevel(qint32 score);
qint32 get_GrpScrLevColor(qint32 score);
QString get_CntUnitLevText(qint32 score);
void get_AppTitleWithServer(QString& title);
qint32 get_LotBuyLimit();
qint32 get_RwdGetLimit(qint32 goscore, qint32 ccscore, qint32 icscore);
