#pragma once

// The teacher's lesson board: the teacher clears it, sets a position up
// piece by piece, puts letter marks on squares, plays on the set-up position
// or a new board, loads a record and steps through it, and opens study
// branches on any of these. Every change is sent at once through the host,
// which relays it to the pupils' boards.

#include "TKXCCLessonBoardMng.h"

#include <QStringList>

namespace cchess {

// Where the teacher's board sends its steps: an operation's fields in order.
class TKXCCSCLMngHost {
public:
    virtual ~TKXCCSCLMngHost() = default;
    virtual void send_BoardStep(qint32 trsid, const QStringList& fields) = 0;
};

class TKXCCSCLMng final : public TKXCCLessonBoardMng {
    Q_OBJECT
public:
    // What a board click places in set-up and study.
    static constexpr qint32 ADDMODE_NONE = -1;
    static constexpr qint32 ADDMODE_STONE = 1;
    static constexpr qint32 ADDMODE_MARK = 2;
    static constexpr qint32 kMaxMarks = 26;

    TKXCCSCLMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                std::function<void(const QString&)> message);

    void set_Host(TKXCCSCLMngHost* host) { host_ = host; }

    // ---- the room's controls; each gives whether it changed anything
    bool set_ClrBoardAll();
    bool set_NewBoardAll();
    bool set_MoadToAdd(bool isadd);
    bool set_AddToBoardStone(const CXCCStone& st);
    bool set_ToStudy(bool isstdy);
    bool clear_AddMark() override;
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_LoadFromFile(const QString& fname);
    bool doqp_LoadFromString(const QString& qpstr, bool needNtSend);
    // The board rebuilt from the room's snapshot; sends nothing of its own.
    void NtIni_Mng_ALL(const TKXCCLessonBoard& board) { NtIniMng_ALL(board); }

    // A board square as the mouse gives it: a mark, a set-up piece or a
    // move, by the mode.
    void click_Square(QPoint model);

    qint32 add_mode = ADDMODE_NONE;
    const CXCCStone& add_stone() const { return add_stone_; }

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    void send(qint32 trsid, QStringList fields = {});
    void sendStep(qint32 trsid) { send(trsid, {QString::number(Index_QPStep)}); }
    bool add_ChrMark(QPoint square);
    bool add_SetupStone(QPoint square);
    // Set-up ends with a valid position: play on it.
    bool to_SetupPlayMode();
    void play_Move(QPoint to);

    TKXCCSCLMngHost* host_ = nullptr;
    CXCCStone add_stone_;
};

}  // namespace cchess
