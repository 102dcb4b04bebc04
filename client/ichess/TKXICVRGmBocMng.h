#pragma once

// The big board of the chess commentator's room: white at the bottom;
// every button of the mouse acts; a study move that brings a pawn to the
// last rank asks for the piece, and every study move is sent with its
// promotion code (-1 without one).

#include "TKXICBocRecordMng.h"

#include "client/model/TKXChsBocComment.h"

namespace ichess {

// Where the commentator's board sends its steps (the room's handler) and
// shows its notices.
class TKXICBocMngSender {
public:
    virtual ~TKXICBocMngSender() = default;
    virtual void snd_ChgSts(qint32 nowsts, qint32 stidx) = 0;
    virtual void snd_GoStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg) = 0;
    virtual void snd_AddMark(qint32 posx, qint32 posy, const QString& admk) = 0;
    virtual void snd_ClrMark() = 0;
    virtual void snd_BkOne(qint32 stidx) = 0;
    virtual void snd_Bk5(qint32 stidx) = 0;
    virtual void snd_BkSt() = 0;
    virtual void snd_GNOne(qint32 stidx) = 0;
    virtual void snd_GN5(qint32 stidx) = 0;
    // A message box with the text of a key.
    virtual void show_Notice(const char* key) = 0;
};

class TKXICVRGmBocMng final : public TKXChsBocComment<TKXICBocRecordMng, TKXICBocMngSender> {
public:
    TKXICVRGmBocMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                    TKXICBocMngSender& sender, TKXICQiPu::LevelTextFunction levelText = {});

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg);
    // A click on a model square in study mode: a mark, a selection or a move.
    void click_Square(QPoint model);

private:
    void ShowCtrl_MouseDown(int px, int py);
    void ShowCtrl_MouseMove(int px, int py);
    void drop_Pointer() override;  // also clears the target squares
    void keep_StudyStart() override { St_BoardStones = board().get_NowBoardStones(); }
    bool is_OnBoard(QPoint square) const override { return isOnBoard(square); }
    QString diagram_Text() const override;

    QList<KXIC_Stone> St_BoardStones;
};

}  // namespace ichess
