#pragma once

#include "GameTypes.h"

#include <QList>
#include <QString>

#include <array>

// One room where a user is, as the user-information reply lists them.
struct UserPos_Info {
    qint32 uspos_roomid = 0;
    qint32 uspos_chesstype = 0;
    qint32 uspos_roomtype = 0;
    qint32 uspos_actn = 0;  // 1 waiting, 2 watching, 3 playing, 4 not placed, 5 reviewing
};

// One game's block of a user-information reply.
struct TKXUsGameClrInfo {
    qint32 level = 0;
    qint32 maxct = 0;  // how many last games the heading counts
    QString nowsc;     // last games, one character each: 2 win, 1 loss, 0 draw
    QString nowlvsc;
    QString ctsc;  // scores as "games-wins-losses-draws"
    QString fdsc;
    QString scrctscr;
    QString jsctscr;
    QString csmctscr;
    qint32 zkctchp_psscr = 0;  // championships: personal score, group score,
    qint32 zkctchp_gpscr = 0;  // personal knockout, group knockout and
    qint32 zkctchp_psjs = 0;   // user-created contests
    qint32 zkctchp_gpjs = 0;
    qint32 zkctchp_csm = 0;
};

// A user's contest score of each game, indexed by the game type, with the
// kept names as aliases; a copy takes the values, the aliases stay on their
// own object.
struct TKXUsContestScores {
    std::array<qint32, kChessTypeCount> zkscr{};
    qint32& zkscrgo = zkscr[kChessTypeGo];
    qint32& zkscrcc = zkscr[kChessTypeCChess];
    qint32& zkscric = zkscr[kChessTypeIChess];
    qint32& zkscrpd = zkscr[kChessTypeDraughts];
    qint32& zkscrwzq = zkscr[kChessTypeGomoku];

    TKXUsContestScores() = default;
    TKXUsContestScores(const TKXUsContestScores& other) : zkscr(other.zkscr) {}
    TKXUsContestScores& operator=(const TKXUsContestScores& other) {
        zkscr = other.zkscr;
        return *this;
    }
};

// What the server reports about one user (the user-information reply
// without its operation mark), as the user information dialog shows it.
struct TKXUsAllInfo : TKXUsContestScores {
    QString usid;
    QString usnick;
    qint32 cuntyid = 0;
    qint32 grpid = 0;
    bool scrini = false;
    QString faceid;
    QString lastlgdt;
    QString virmoney;
    std::array<TKXUsGameClrInfo, kChessTypeCount> games;  // by game type
    qint32 zkgv_points = 0;
    QString usposid;
    QList<UserPos_Info> posinfo;
};
