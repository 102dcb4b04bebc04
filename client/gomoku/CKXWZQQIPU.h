#pragma once

#include "client/gomoku/core/CKXWZQBoard.h"

#include <QString>

namespace platform {
class LanguageTexts;
}

// The record of one gomoku game: the moves in order and the header texts.
// It lives in memory only.
class TKXWZQQIPU {
public:
    TKXWZQQIPU() { initial_sgf(); }

    void initial_sgf();
    void set_QPProp_WithGm(const platform::LanguageTexts& lang, const QString& pname, const QString& pdate,
                           const QString& pbkuser, const QString& pbklev, const QString& pwtuser, const QString& pwtlev,
                           int palltm);
    void set_QPProp_WithGmUser(const QString& pbkuser, const QString& pbklev, const QString& pwtuser,
                               const QString& pwtlev);
    void set_StnIdList(const TKXWZQStoneList& stnlist);
    void del_LastStn();
    // Removes the last move at (px, py) and answers its 1-based position, or
    // 0 when no move lies there.
    int del_OneStone(int px, int py);
    QString get_QPSvStr_RstStr() const { return game_result; }

    // Result class of a result code: 0 void, 1 black wins, 2 white wins, 3 draw.
    static int get_GameOverItval(const QString& overstr);
    static int get_GameOverItval(int gmwn, bool us1isfst);
    // The text of a result code; a code not in the table is its own text.
    static QString get_GameOverString(const platform::LanguageTexts& lang, const QString& overstr);

    TKXWZQStoneList stone_id;
    TKXWZQStoneList add_stones;
    std::vector<TKXWZQStMark> add_marks;
    int game_road = WZQ_DEFAULT_ROAD;
    QString game_name;
    QString game_datetime;
    QString game_result;
    QString game_location;
    QString game_timelimit;
    QString game_black;
    QString game_blacklevel;
    QString game_white;
    QString game_whitelevel;
};
