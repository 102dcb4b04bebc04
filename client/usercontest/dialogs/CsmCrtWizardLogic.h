#pragma once

// What the creation wizards of the six kinds of user-created contests share,
// free of widgets: each kind's variant (sides, count field, rewards, pages,
// dialog id), the values a wizard collects, the checks of its pages, the
// setting of reward rows and the create request built from the values.

#include "client/protocol/UserContestMessages.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"
#include "client/model/GameTypes.h"
#include "client/usercontest/UserContestGameRows.h"

#include <array>
#include <functional>

// How a kind names its sides.
enum class CsmCrtSides {
    Fixed2,     // side A and side B, names from the language list
    Typed2,     // two group names typed by the creator
    Typed2To4,  // two to four group names typed by the creator
    None,       // one registration limit for every entrant
};

// The count field of page 1.
enum class CsmCrtCount {
    None,
    Games357,  // a choice of 3, 5 or 7 games
    MaxGames,  // the largest number of games (kind 13)
    Rounds,    // the number of rounds (kind 15)
    Stages,    // the number of stages (kind 16)
};

// Where the rewards are set.
enum class CsmCrtRewards {
    Places,         // one field per place on page 2
    GroupOrPerson,  // places 1 and 2, to the group or to each person
    PerRound,       // page 3: rows set one by one with a preview
    Fixed,          // no reward fields: both rows go out as 0
    PerStage,       // page 2: rows per stage with a preview
};

struct CsmCrtKindTraits {
    qint32 kind;
    qint32 dlgtp;
    const char* typeKey;
    CsmCrtSides sides;
    CsmCrtCount count;
    CsmCrtRewards rewards;
    qint32 pages;
    bool investment;          // other users may invest, with a backed side
    bool fee;                 // the registration fee is asked for
    bool moneyCoversContrib;  // the own copper is compared with the contribution
    const char* standOffKey;  // caption of the stand-off choice
};

class QWidget;
// Light ground behind the controls of the contest dialogs' pages.
void setCsmPageGround(QWidget& page);

// The traits of a kind; nullptr for another value.
const CsmCrtKindTraits* csmCrtKind(qint32 kind);

struct CsmCrtValues {
    QString name;
    qint32 game = 0;
    qint32 sideCount = 2;              // sides in use
    std::array<QString, 4> sideNames;  // as typed, or the fixed texts
    std::array<TKXZKCsmCntRgsRstnInfo, 4> limits;
    bool groupOrderRandom = true;
    QString countText;    // games, rounds or stages as typed
    qint32 gamesIdx = 0;  // 3, 5 or 7 games
    qint32 timeAllIdx = 4, timeStepIdx = 3, timeSndIdx = 1;
    qint32 standOffIdx = 1;
    qint32 roadIdx = 2;
    bool fullScreen = false;
    bool noJudge = false;
    bool rgsAdIf = false;
    QString note;
    QString selfMoney, fee, leastInvestment;
    bool investable = true;
    qint32 backedSide = 1;              // 0: none
    std::array<QString, 4> placeMoney;  // places 1 to 4
    bool rewardToGroup = true;
    std::array<QString, 2> groupMoney, personMoney;
};

class CsmCrtChecks {
public:
    // taken answers whether a contest of that name is known, with the two
    // texts of the clash.
    using NameTaken = std::function<bool(const QString& name, QString& msg, QString& suggestion)>;

    CsmCrtChecks(const CsmCrtKindTraits& traits, const TKXZKCsmCntEnv& env, NameTaken taken)
        : t_(traits), env_(env), taken_(std::move(taken)) {}

    // Default values of a new wizard for the game.
    CsmCrtValues defaults(qint32 game) const;
    void ini_Rewards(TKXZKCsmCntRwdMng& rwd) const;
    // The fixed side names of the kinds with fixed sides.
    QString fixedSideName(qint32 side) const;

    // Page checks: false with the first failure's text in msg. Page 1 sets
    // suggestion (empty unless the name clashes) and, for stages, stages.
    bool chk_StpData_1(const CsmCrtValues& v, QString& msg, QString& suggestion, qint32& stages) const;
    // needsMoney: the failure is the own copper (the money query, not the box).
    bool chk_StpData_2(const CsmCrtValues& v, TKXZKCsmCntRwdMng& rwd, QString& msg, bool& needsMoney) const;
    bool chk_StpData_3(const TKXZKCsmCntRwdMng& rwd, QString& msg) const;

    // Kind 12: a row of a place (1, 2) or round entry (-n); false with a text
    // when refused, false with an empty text when the amount is no number.
    bool toSet_RwdInfo(qint32 entry, const QString& money, TKXZKCsmCntRwdMng& rwd, QString& msg) const;
    // Kind 16: a stage's row, alone or for it and every later stage.
    bool to_SetPlgRwd(const QString& stage, const QString& copper, const QString& diamonds, bool later, qint32 stages,
                      TKXZKCsmCntRwdMng& rwd, QString& msg) const;
    // Kind 16: zero rows for the stages.
    void ini_PlgRows(qint32 stages, TKXZKCsmCntRwdMng& rwd) const;

    TKXZKCmCCreate request(const CsmCrtValues& v, const TKXZKCsmCntRwdMng& rwd, qint32 stages) const;

    static qint32 gamesOf(qint32 idx) { return idx == 0 ? 3 : idx == 1 ? 5 : 7; }
    static qint32 roadOf(qint32 idx) { return idx == 0 ? 9 : idx == 1 ? 13 : 19; }
    static bool usesByoYomi(qint32 game) { return userContestByoYomi(game); }
    // A money text without separators as a whole number; false when it is none.
    static bool moneyOf(const QString& text, qint64& value);

private:
    qint32 sidesInUse(const CsmCrtValues& v) const;
    bool rewardRow(qint32 seq, const QString& money, TKXZKCsmCntRwdMng& rwd, QString& msg) const;
    bool countInRange(const QString& text, qint32 least, qint32 most, qint32& value) const;
    QString sideKey(qint32 side) const;
    QString maxSigMsg() const;

    const CsmCrtKindTraits& t_;
    const TKXZKCsmCntEnv& env_;
    NameTaken taken_;
};
