#pragma once

// The vocabulary of contests shared with the server: kinds, prefix codes,
// sequence ids, stages and operation codes, and the texts and colours made
// from them. Texts are looked up in the given language texts.

#include "client/model/PoolLetter.h"
#include "platform/LanguageTexts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TKXGoUserInfo;
class TKXGoUserLevDicMnger;

// Contest kinds.
inline constexpr qint32 ZKCNT_TYPE_JSPSROOT = 1;
inline constexpr qint32 ZKCNT_TYPE_JSUNTROOT = 2;
inline constexpr qint32 ZKCNT_TYPE_PSSCR = 3;
inline constexpr qint32 ZKCNT_TYPE_PSJS = 4;
inline constexpr qint32 ZKCNT_TYPE_UTSCR = 5;
inline constexpr qint32 ZKCNT_TYPE_UTJS = 6;
inline constexpr qint32 ZKCNT_TYPE_DBUSSCR = 7;
inline constexpr qint32 ZKCNT_TYPE_PSFANQI = 11;
inline constexpr qint32 ZKCNT_TYPE_PSDBSDT = 12;
inline constexpr qint32 ZKCNT_TYPE_GRPDSDT = 13;
inline constexpr qint32 ZKCNT_TYPE_GRPPCHG = 14;
inline constexpr qint32 ZKCNT_TYPE_PSITRDT = 15;
inline constexpr qint32 ZKCNT_TYPE_PSPLG = 16;

// Colour value that leaves a control's own colour.
inline constexpr quint32 ZKCNT_COLOR_DEFAULT = 0x20000000;

// Label of a user-created kind 11 .. 16 ("PSFANQI" .. "PSPLG"), empty otherwise.
QString get_CsmCntLabel(qint32 kind);
// Whether the kind is one of the user-created contests.
bool is_CsmCntType(qint32 kind);
// Integer of a field, nothing for a missing field or one that is no integer.
std::optional<qint32> get_CntSeqIdInt(const QStringList& fields, qsizetype index);

// The "~"-separated fields of an id that has at least four, else none.
QStringList get_CntSeqIdFields(const QString& seqid);
// The kind of a prefix code, -1 for a code of no kind.
qint32 get_CntTypeBySeqCode(qint32 code);
// Type text and caption of a kind given as number text; the argument itself
// for a text that is no number or no kind with a text.
QString get_CntTypeStrByType(const platform::LanguageTexts& texts, const QString& kind);
QString get_CntTypeCapByType(const platform::LanguageTexts& texts, const QString& kind);
// Level text of a prefix code, empty for codes without one.
QString get_CntLevelStrByCode(const platform::LanguageTexts& texts, qint32 code);
// Level colour of a prefix code as 0x00BBGGRR, or ZKCNT_COLOR_DEFAULT.
quint32 get_CntLevelColorByCode(qint32 code);
// Kind caption with the level in brackets; empty outside the official kinds.
QString get_CntCaptionByCode(const platform::LanguageTexts& texts, qint32 code);
// Text of a knockout stage 1 .. 11 or 99, empty otherwise.
QString get_JSStageStr(const platform::LanguageTexts& texts, qint32 stage);
// Group-set letter and table of a team knockout game id; both empty when
// the id does not fit.
void get_GmSetTableByGmId(const QString& gmid, QString& letter, QString& table);
qint32 get_UTSCRCodeByLevel(qint32 level);
// Personal score level 1 .. 14 of a contest score.
qint32 get_PSCntLevelByScore(qint32 score, qint32 chstype);
// Whether the balance of the money kind (1 gold, 2 silver, else copper)
// covers the score-contest fee of the user level; fee receives the fee.
bool chk_ScrCntFeeMny(const TKXGoUserLevDicMnger& levels, const TKXGoUserInfo& user, qint32 uslevel, qint32 chstype,
                      qint32 mnykind, qint64& fee);
// Fee of a group score contest for group level 1 .. 4 (copper) from the fee
// table of the game (Chinese chess 1, international chess 2, else Go); 100
// for a level the table has no entry for.
using TKXZKGrpScrFees = std::array<qint32, 4>;
qint64 get_GrpScrCntFee(qint32 grplevel, qint32 chstype, const TKXZKGrpScrFees& fee_go, const TKXZKGrpScrFees& fee_cc,
                        const TKXZKGrpScrFees& fee_ic, qint32& mnykind);
// Knockout level code 21 .. 24 open to a player of the score.
qint32 get_PSJSCodeByScore(qint32 score, qint32 chstype);
// Texts of the pairing operations offered on user pairings and on team
// pairings; codes receives the operation code of each text.
QStringList get_USVtbOpeList(const platform::LanguageTexts& texts, QList<qint32>& codes);
QStringList get_GRPVtbOpeList(const platform::LanguageTexts& texts, QList<qint32>& codes);
bool is_JSGrpCodeFitLevel(qint32 code, qint32 level);
qint32 get_JSGrpLevelByCode(qint32 code);
// Text of a stand-off option 1 .. 3, empty otherwise.
QString get_CsmStdRstOpeStr(const platform::LanguageTexts& texts, qint32 option);
// Knockout rounds needed for the number of entrants.
qint32 get_JSRoundCount(qint32 entrants);
