#include "TKXGoBocSteps.h"

#include "client/go/CKXGoShowManager.h"

#include <algorithm>

namespace gobroadcast {

namespace {

constexpr int kMarkTriangle = 0;
constexpr int kMarkNumbers = 1;

bool onBoard(const TKXGoShowManager& mng, int x, int y) {
    return x >= 0 && y >= 0 && x < mng.Go_Road() && y < mng.Go_Road();
}

}  // namespace

void silentStep(TKXGoShowManager& mng, int x, int y, int colour) {
    if (!onBoard(mng, x, y)) {
        mng.Logic_Board().pass_One(colour);
        return;
    }
    QList<QPoint> captured;
    mng.Logic_Board().set_Stone(x, y, colour, captured);
}

void shownPass(TKXGoShowManager& mng, int colour) {
    TKXGoBoard& board = mng.Logic_Board();
    board.pass_One(colour);
    const auto& moves = board.play_history().stone_id;
    if (mng.Mark_Last != kMarkNumbers && moves.size() >= 2) {
        const TKXGoStone& before = moves[moves.size() - 2];
        if (onBoard(mng, before.pos_x, before.pos_y)) mng.Ctrl_Show().Draw_ClearMark(before.pos_x, before.pos_y);
    }
    if (mng.Is_SoundPlay) mng.PlaySoundOfPass();
}

bool shownTakeBack(TKXGoShowManager& mng, bool markAlways) {
    TKXGoBoard& board = mng.Logic_Board();
    const QList<QPoint> points = board.play_Reback();
    if (points.isEmpty()) return false;
    const QPoint removed = points.first();
    if (onBoard(mng, removed.x(), removed.y())) mng.draw_RemoveStone(removed.x(), removed.y());
    for (qsizetype k = 1; k < points.size(); ++k) {
        const QPoint p = points[k];
        const int colour = board.get_StoneColor(p.x(), p.y());
        mng.draw_PutStone(p.x(), p.y(), colour);
        if (mng.Mark_Last == kMarkNumbers)
            mng.Ctrl_Show().Draw_StoneNum(p.x(), p.y(), colour, board.get_StoneNum(p.x(), p.y()), false);
    }
    if (points.size() < 2 && !markAlways) return true;
    const auto& moves = board.play_history().stone_id;
    if (moves.isEmpty() || (mng.Mark_Last == kMarkNumbers && !markAlways)) return true;
    const TKXGoStone& last = moves.last();
    if (!onBoard(mng, last.pos_x, last.pos_y)) return true;
    if (mng.Mark_Last == kMarkTriangle)
        mng.Ctrl_Show().Draw_PloyMark(last.pos_x, last.pos_y, last.st_color);
    else
        mng.Ctrl_Show().Draw_StoneNum(last.pos_x, last.pos_y, last.st_color, int(moves.size()), mng.Mark_Last == 2);
    return true;
}

void paintStudyNumbers(TKXGoShowManager& mng, qsizetype studied) {
    TKXGoShowLayerCtrl& painter = mng.Ctrl_Show();
    const TKXGoBoard& board = mng.Logic_Board();
    painter.ini_MarkLayer();
    const auto& history = board.play_history().stone_id;
    const qsizetype h = history.size();
    const qsizetype n = std::min(studied, h);
    if (mng.Mark_Last == kMarkNumbers) {
        for (qsizetype i = 1; i <= n; ++i) {
            const TKXGoStone& s = history[h - n + i - 1];
            const int colour = board.get_StoneColor(s.pos_x, s.pos_y);
            if (onBoard(mng, s.pos_x, s.pos_y) && colour != gocolour::Empty)
                painter.Draw_StoneNum(s.pos_x, s.pos_y, colour, int(i), false);
        }
        return;
    }
    if (h == 0 || !onBoard(mng, history.last().pos_x, history.last().pos_y)) return;
    const TKXGoStone& last = history.last();
    if (mng.Mark_Last == kMarkTriangle)
        painter.Draw_PloyMark(last.pos_x, last.pos_y, last.st_color);
    else if (n > 0)
        painter.Draw_StoneNum(last.pos_x, last.pos_y, last.st_color, int(n), true);
}

void drawLetters(TKXGoShowManager& mng, const QList<Stone_Mark>& marks) {
    for (const Stone_Mark& m : marks) mng.Ctrl_Show().Draw_AddChrt(m.x, m.y, m.adchr);
}

}  // namespace gobroadcast
