#pragma once

// The board manager of the record study window (and of the record-viewing
// room): a record to browse, free study with moves and letter marks from
// any position reached, and a set-up mode that builds a position piece by
// piece; plus the summary diagram of the study.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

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

class TKXCCQPStudyMng final : public TKXCCShowManagerInterface {
    Q_OBJECT
public:
    // Modes and what a click adds.
    static constexpr qint32 kModeNone = -1;
    static constexpr qint32 kModeRecord = 1;
    static constexpr qint32 kModeStudy = 2;
    static constexpr qint32 kModeSetUp = 3;
    static constexpr qint32 kAddNone = -1;
    static constexpr qint32 kAddPiece = 1;
    static constexpr qint32 kAddMark = 2;
    static constexpr int kMostMarks = 26;
    static constexpr qint32 kRoomRecordView = -202;

    TKXCCQPStudyMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCStudyHost& host);
    ~TKXCCQPStudyMng() override;

    // Loading.
    bool Load_QPString(const QString& text, bool toEnd);
    bool Load_QPObject(const TKXCCQiPu* record, bool toEnd);
    bool Load_QPFile(const QString& fileName);
    bool Load_QPScmDmInfo(const TKXOrvanSmcDgm* diagram);

    // Navigation by mode; each tells whether anything was done.
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(qint32 n);

    // Study and set-up.
    bool do_BeginStudy();
    bool do_EndStudy();
    void clear_Board();
    void clear_AddMark();
    bool set_AddToBoardStone(const CXCCStone* piece);
    bool add_ChrMarkAt(QPoint model);
    bool add_SetUpStoneAt(QPoint model);
    bool del_LastSetUpStone();
    // The study as a summary diagram: the own user, the record text of the
    // position where study began with the study moves and marks.
    std::unique_ptr<TKXOrvanSmcDgm> get_NowScmDgm() const;

    // Painting.
    void to_ResizeBdSize() override;
    void to_PaintBoardCod() override;
    void to_PaintAddMark();
    void toShow_QPStdStpNote(const QString& text);

    const TKXCCQiPu& Manul_Chs() const { return record_; }
    TKXCCQiPu& Manul_Chs() { return record_; }
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;
    qint32 add_mode = kAddNone;
    const QList<KXCC_MARK>& Add_Marks() const { return marks_; }
    const QList<CXCCStone>& St_BoardStones() const { return studyStart_; }
    const QList<CXCCMovPs>& St_AddMoves() const { return studyMoves_; }
    const CXCCStone& add_stone() const { return addStone_; }

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    qint32 recordMoves() const { return qint32(record_.stone_id.size()); }
    // The record's set-up position, or the start when it has none.
    void setUpRecordBoard();
    void afterLoad(bool toEnd);
    void drawRecordMarks();
    void playStudyMove(QPoint model);
    // Undoes study moves without drawing while count > 0 and any remain.
    void undoStudyMoves(int count);

    TKXCCStudyHost& host_;
    TKXCCQiPu record_;
    QList<CXCCStone> studyStart_;
    QList<CXCCMovPs> studyMoves_;
    QList<KXCC_MARK> marks_;
    CXCCStone addStone_;
};

}  // namespace cchess
