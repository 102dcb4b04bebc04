#pragma once

// The board of the record study window: replays a game record move by move,
// lets the user branch into a free study with moves and letter marks, set up
// a position piece by piece, builds the record's PGN text while it replays,
// and packs the free study into a board diagram.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TKXOrvanSmcDgm;

namespace ichess {

class TKXICQPStudyMng final : public TKXICShowManagerInterface {
public:
    static constexpr qint32 ICQP_NONE = -1;
    static constexpr qint32 ICQP_RECORD = 1;
    static constexpr qint32 ICQP_STUDY = 2;
    static constexpr qint32 ICQP_SETUP = 3;
    static constexpr qint32 ICQPADD_NONE = -1;
    static constexpr qint32 ICQPADD_STONE = 1;
    static constexpr qint32 ICQPADD_CHAR = 2;
    static constexpr int kMaxMarks = 26;

    TKXICQPStudyMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services);

    // Loading; false (and nothing changed) when the record cannot be read.
    bool Load_QPFile(const QString& fname, bool jumpEnd);
    bool Load_QPString(const QString& text, bool jumpEnd);
    bool Load_QPObject(const TKXICQiPu* qpobj, bool jumpEnd);
    bool Load_QPScmDmInfo(const TKXOrvanSmcDgm* sminfo);

    void clear_Board();
    bool set_AddToBoardStone(const KXIC_Stone& st);

    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(qint32 step);

    bool do_BeginStudy();
    bool do_EndStudy();
    // A new diagram of the free study, owned by the caller.
    std::unique_ptr<TKXOrvanSmcDgm> get_NowScmDgm() const;

    void clear_AddMark();
    void to_PaintAddMark();
    void to_ResizeBdSize();
    void toShow_QPStdStpNote(const QString& text);

    // Mouse.
    void ShowCtrl_MouseDown(int px, int py);
    void ShowCtrl_MouseMove(int px, int py);
    void ShowCtrl_MouseLeave();

    // Where the notes about study moves go (the study window); the local
    // user, who signs diagrams.
    std::function<void(const QString&)> noteSink;
    QString localUserId;

    QList<KXIC_Stone> St_BoardStones;
    QList<KXIC_MOVPOS> St_AddMoves;
    TKXICQiPu Manul_Chs;
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;
    QList<KXIC_MARK> Add_Marks;
    qint32 add_mode = ICQPADD_NONE;
    KXIC_Stone add_stone;

private:
    bool load(TKXICQiPu record, bool jumpEnd, bool clearMarks, bool pgnFromModel);
    void reset_ToRecordStart();
    void replay_To(qint32 step);
    bool has_Moves() const { return !Manul_Chs.stone_id.isEmpty(); }
    int back_Study(int count);
    void place_Mark(const QPoint& model);
    void place_Stone(const QPoint& model);
    void study_Move(const QPoint& model);
};

}  // namespace ichess
