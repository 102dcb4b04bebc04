#pragma once

// The big board of the Chinese chess commentator's room. It keeps the
// relayed game's record, follows its last move, lets the commentator browse
// it and play variations and letter marks on a position (study), and sends
// every step the watchers repeat.

#include "TKXCCBocRecordMng.h"

#include "client/model/TKXChsBocComment.h"

namespace cchess {

// Where the commentator's board sends its steps (the room's handler) and
// shows its notices.
class TKXCCBocMngSender {
public:
    virtual ~TKXCCBocMngSender() = default;
    virtual void snd_ChgSts(qint32 nowsts, qint32 stidx) = 0;
    virtual void snd_GoStep(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) = 0;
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

class TKXCCVRGmBocMng final : public TKXChsBocComment<TKXCCBocRecordMng, TKXCCBocMngSender> {
public:
    TKXCCVRGmBocMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCBocMngSender& sender);

    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
        net_RmMove(CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    }
    // A click on a model square (what the mouse reaches).
    void click_Square(QPoint model);

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    void drop_Pointer() override { sel_pos = QPoint(-1, -1); }
    void keep_StudyStart() override { St_BoardStones = the_board().get_NowBoardStones(); }
    bool is_OnBoard(QPoint square) const override { return is_CCBoardPos(square); }
    QString diagram_Text() const override;

    QList<CXCCStone> St_BoardStones;
};

}  // namespace cchess
