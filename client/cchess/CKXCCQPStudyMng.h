#pragma once

// The board manager of the record study window (and of the record-viewing
// room): a record to browse, free study with moves and letter marks from
// any position reached, and a set-up mode that builds a position piece by
// piece; plus the summary diagram of the study.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/controls/QPStudyBoard.h"

#include <QList>

#include <memory>

class TKXOrvanSmcDgm;

namespace cchess {

// What the study manager needs of the window or room it serves.
class TKXCCStudyHost {
public:
    virtual ~TKXCCStudyHost() = default;
    // A message in the main window's message box.
    virtual void Show_KXFMsgDlg(const QString& text) = 0;
    virtual QString ownUserId() const = 0;
    // A free-study step note for the room (-202 the record-viewing room) or
    // the study window.
    virtual void toShow_QPStdStpNote(qint32 roomId, const QString& text) = 0;
};

class TKXCCQPStudyMng final : public TKXCCShowManagerInterface, public qpstudy::TKXQPStudyBoard {
    Q_OBJECT
public:
    // Modes and what a click adds.
    static constexpr qint32 kModeNone = qpstudy::kModeNone;
    static constexpr qint32 kModeRecord = qpstudy::kModeRecord;
    static constexpr qint32 kModeStudy = qpstudy::kModeStudy;
    static constexpr qint32 kModeSetUp = qpstudy::kModeSetUp;
    static constexpr qint32 kAddNone = qpstudy::kAddNone;
    static constexpr qint32 kAddPiece = qpstudy::kAddPiece;
    static constexpr qint32 kAddMark = qpstudy::kAddMark;
    static constexpr int kMostMarks = qpstudy::kMostMarks;
    static constexpr qint32 kRoomRecordView = -202;

    TKXCCQPStudyMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCStudyHost& host);
    ~TKXCCQPStudyMng() override;

    // Loading.
    bool Load_QPString(const QString& text, bool toEnd);
    bool Load_QPObject(const TKXCCQiPu* record, bool toEnd);
    bool Load_QPFile(const QString& fileName);
    bool Load_QPScmDmInfo(const TKXOrvanSmcDgm* diagram);

    // Set-up.
    bool set_AddToBoardStone(const CXCCStone* piece);
    bool add_SetUpStoneAt(QPoint model);
    bool del_LastSetUpStone();
    // The study as a summary diagram: the own user, the record text of the
    // position where study began with the study moves and marks.
    std::unique_ptr<TKXOrvanSmcDgm> get_NowScmDgm() const;

    // Painting.
    void to_ResizeBdSize() override;
    void to_PaintBoardCod() override;
    void toShow_QPStdStpNote(const QString& text);

    const TKXCCQiPu& Manul_Chs() const { return record_; }
    TKXCCQiPu& Manul_Chs() { return record_; }
    const QList<KXCC_MARK>& Add_Marks() const { return marks_; }
    const QList<CXCCStone>& St_BoardStones() const { return studyStart_; }
    const QList<CXCCMovPs>& St_AddMoves() const { return studyMoves_; }
    const CXCCStone& add_stone() const { return addStone_; }

    // The study board's hooks.
    void qp_RemoveLastRecordMove() override { record_.removeLastStep(); }
    qint32 qp_RecordMoves() const override { return qint32(record_.stone_id.size()); }

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

    void qp_PlayRecordMove(qint32 index, bool drawn) override;
    bool qp_UndoMove(bool drawn) override { return drawn ? goBack_OneStepBase() : go_LogicBackOneStep(); }
    qint32 qp_HistoryCount() const override { return get_HisStoneMVCount(); }
    void qp_Repaint() override { to_ResizeBdSize(); }
    void qp_ShowRecordStart() override;
    void qp_EmptyBoard(bool newBoard) override;
    bool qp_DelLastSetUpPiece() override { return del_LastSetUpStone(); }
    bool qp_PlaceSetUpPiece(QPoint model) override { return add_SetUpStoneAt(model); }
    bool qp_StudyMove(QPoint model) override;
    void qp_DropLastStudyMove() override;
    void qp_ClearStudyMoves() override { studyMoves_.clear(); }
    void qp_ClearStudyStart() override { studyStart_.clear(); }
    void qp_StartStudyHere() override;
    void qp_SetUpToRecord() override;
    int qp_MarkCount() const override { return int(marks_.size()); }
    bool qp_StoreMark(QPoint model, const QString& letter) override;
    void qp_DropMarks() override;
    void qp_DrawMarks(bool recordMarks) override;
    void qp_AfterStudyEnds() override;

private:
    TKXCCStudyHost& host_;
    TKXCCQiPu record_;
    QList<CXCCStone> studyStart_;
    QList<CXCCMovPs> studyMoves_;
    QList<KXCC_MARK> marks_;
    CXCCStone addStone_;
};

}  // namespace cchess
