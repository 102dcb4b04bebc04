#pragma once

// The board of the record study window: replays a game record move by move,
// lets the user branch into a free study with moves and letter marks, set up
// a position piece by piece, builds the record's PGN text while it replays,
// and packs the free study into a board diagram.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/controls/QPStudyBoard.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TKXOrvanSmcDgm;

namespace ichess {

class TKXICQPStudyMng final : public TKXICShowManagerInterface, public qpstudy::TKXQPStudyBoard {
public:
    static constexpr qint32 ICQP_NONE = qpstudy::kModeNone;
    static constexpr qint32 ICQP_RECORD = qpstudy::kModeRecord;
    static constexpr qint32 ICQP_STUDY = qpstudy::kModeStudy;
    static constexpr qint32 ICQP_SETUP = qpstudy::kModeSetUp;
    static constexpr qint32 ICQPADD_NONE = qpstudy::kAddNone;
    static constexpr qint32 ICQPADD_STONE = qpstudy::kAddPiece;
    static constexpr qint32 ICQPADD_CHAR = qpstudy::kAddMark;
    static constexpr int kMaxMarks = qpstudy::kMostMarks;

    TKXICQPStudyMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services);

    // Loading; false (and nothing changed) when the record cannot be read.
    bool Load_QPFile(const QString& fname, bool jumpEnd);
    bool Load_QPString(const QString& text, bool jumpEnd);
    bool Load_QPObject(const TKXICQiPu* qpobj, bool jumpEnd);
    bool Load_QPScmDmInfo(const TKXOrvanSmcDgm* sminfo);

    bool set_AddToBoardStone(const KXIC_Stone& st);
    // A new diagram of the free study, owned by the caller.
    std::unique_ptr<TKXOrvanSmcDgm> get_NowScmDgm() const;

    void to_ResizeBdSize() override;
    void toShow_QPStdStpNote(const QString& text);

    // Mouse.
    void ShowCtrl_MouseDown(int px, int py);
    void ShowCtrl_MouseMove(int px, int py);
    void ShowCtrl_MouseLeave();

    // The study board's hooks.
    void qp_RemoveLastRecordMove() override { Manul_Chs.removeLastStep(); }
    qint32 qp_RecordMoves() const override { return qint32(Manul_Chs.stone_id.size()); }

    // Where the notes about study moves go (the study window); the local
    // user, who signs diagrams.
    std::function<void(const QString&)> noteSink;
    QString localUserId;

    QList<KXIC_Stone> St_BoardStones;
    QList<KXIC_MOVPOS> St_AddMoves;
    TKXICQiPu Manul_Chs;
    QList<KXIC_MARK> Add_Marks;
    KXIC_Stone add_stone;

protected:
    void qp_PlayRecordMove(qint32 index, bool drawn) override;
    bool qp_UndoMove(bool drawn) override { return drawn ? goBack_OneStepBase() : go_LogicBackOneStep(); }
    qint32 qp_HistoryCount() const override { return get_HisStoneMVCount(); }
    void qp_Repaint() override { to_ResizeBdSize(); }
    void qp_ShowRecordStart() override;
    void qp_EmptyBoard(bool newBoard) override;
    bool qp_DelLastSetUpPiece() override;
    bool qp_PlaceSetUpPiece(QPoint model) override;
    bool qp_StudyMove(QPoint model) override;
    bool qp_InputBlocked() const override { return is_InputBlocked(); }
    void qp_DropLastStudyMove() override;
    void qp_ClearStudyMoves() override { St_AddMoves.clear(); }
    void qp_ClearStudyStart() override { St_BoardStones.clear(); }
    void qp_StartStudyHere() override;
    void qp_SetUpToRecord() override;
    int qp_MarkCount() const override { return int(Add_Marks.size()); }
    bool qp_StoreMark(QPoint model, const QString& letter) override;
    void qp_DropMarks() override;
    void qp_DrawMarks(bool recordMarks) override;
    void qp_AfterStudyEnds() override;

private:
    bool load(TKXICQiPu record, bool jumpEnd, bool clearMarks);
};

}  // namespace ichess
