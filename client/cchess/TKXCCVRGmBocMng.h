#pragma once

// The big board of the Chinese chess commentator's room. It keeps the
// relayed game's record, follows its last move, lets the commentator browse
// it and play variations and letter marks on a position (study), and sends
// every step the watchers repeat.

#include "TKXCCBocRecordMng.h"

class TKXOrvanSmcDgm;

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

class TKXCCVRGmBocMng final : public TKXCCBocRecordMng {
public:
    // Marks of one study: "A" to "Z".
    static constexpr int kMaxMarks = 26;

    TKXCCVRGmBocMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCBocMngSender& sender);

    // First set-up: nothing before the start; else following the game's
    // last move.
    void set_MngIniInfo(qint32 gmstate, const QList<CXCCMovPs>& moves);

    // ---- the relayed game
    void net_RmGoStart();
    void net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void net_RmRegret();

    // ---- step buttons: the new record index, or -1
    qint32 doqp_goStart();
    qint32 doqp_goPres5();
    qint32 doqp_goPres();
    qint32 doqp_goNext(bool send = true);
    qint32 doqp_goNext5();
    qint32 doqp_goEnd();

    // ---- study
    // Enters (true) or leaves study; whether the mode changed.
    bool set_ToStudy(bool study);
    // A click adds a mark instead of moving; 1 when it changed.
    qint32 set_MoadToAdd(bool add);
    void rmw_clrAllMark();
    // False without marks; else empties them, clears the letters and (send) tells the watchers.
    bool clear_AddMark(bool send);
    // A click on a model square (what the mouse reaches).
    void click_Square(QPoint model);
    // The next letter on a square; 1 when set, 0 when refused.
    qint32 add_ChrMark(QPoint square);
    // The current study as a diagram of the own user at the record index.
    TKXOrvanSmcDgm get_NowScmDgm(const QString& usid) const;

    qint32 Index_StdStep() const { return Index_QPStep < 0 ? -1 : qint32(St_AddMoves.size()); }
    bool Is_AddMark = false;
    qint32 VRGM_REGCT = 0;
    qint32 gm_now_mode = 1;

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    bool to_StudyMode();
    bool to_RestoreMode();
    // After a backward step that was made and sent: -1 in study, else
    // browsing from here on.
    qint32 after_Back();
    // After a forward step that was made: following at the record's end;
    // else, browsing, the step's own message (when there is one).
    qint32 after_Forward(void (TKXCCBocMngSender::*stepSent)(qint32));
    bool recordMode() const { return Mng_Mode == kModFollow || Mng_Mode == kModBrowse; }

    TKXCCBocMngSender& sender_;
    QList<CXCCStone> St_BoardStones;
};

}  // namespace cchess
