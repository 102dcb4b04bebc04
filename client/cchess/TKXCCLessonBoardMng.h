#pragma once

// The Chinese chess lesson board: clearing, the board modes, set-up pieces
// and marks, moves, a record stepped through, study branches, and the whole
// board rebuilt from one snapshot. The pupil's board repeats the teacher's
// steps with it; the teacher's board takes its steps from the mouse and the
// room's buttons and sends each one.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"
#include "TKXCCLessonBoard.h"

#include <QList>

#include <functional>

namespace cchess {

class TKXCCLessonBoardMng : public TKXCCShowManagerInterface {
    Q_OBJECT
public:
    static constexpr qint32 MNGMODE_NONE = -1;
    static constexpr qint32 MNGMODE_CBADD = 1;
    static constexpr qint32 MNGMODE_CBPLAY = 2;
    static constexpr qint32 MNGMODE_CBSTUDY = 3;
    static constexpr qint32 MNGMODE_NBPLAY = 4;
    static constexpr qint32 MNGMODE_NBSTUDY = 5;
    static constexpr qint32 MNGMODE_QP = 6;
    static constexpr qint32 MNGMODE_QPSTUDY = 7;

    // message: the main window's message box.
    TKXCCLessonBoardMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                    std::function<void(const QString&)> message);

    // ---- the board's steps; each gives whether it changed anything
    bool set_ClrBoardAll();
    bool set_MngModeToAddStart();
    bool NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    void NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk);
    bool set_MngModeToCBPlay();
    void set_NewBoardAll();
    bool doqp_LoadFromString(const QString& qpstr);
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_goJump(qint32 stdx);
    void NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    virtual bool clear_AddMark();
    bool set_ToStudy(bool isstdy);
    void NtIniMng_ALL(const TKXCCLessonBoard& board);

    // The board shown, as record text for the study window.
    QString get_NowStdyDlgQPString() const;
    void to_PaintBoardCod() override;
    void to_ResizeBdSize() override;
    void to_PaintAddMark();

    const TKXCCQiPu& Manul_Chs() const { return record_; }
    const QList<KXCC_MARK>& Add_Marks() const { return Add_Marks_; }
    const QList<CXCCMovPs>& Ply_AddMoves() const { return plyMoves_; }
    const QList<CXCCMovPs>& St_AddMoves() const { return studyMoves_; }
    const QList<CXCCStone>& St_BoardStones() const { return studyStart_; }
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;

    static bool isStudyMode(qint32 mode) {
        return mode == MNGMODE_CBSTUDY || mode == MNGMODE_NBSTUDY || mode == MNGMODE_QPSTUDY;
    }

protected:
    // A move played on the board: the marks go, and the move joins the
    // moves played or studied.
    void record_Move(const CXCCMovPs& move);
    void show_Message(const char* key) const;
    bool isStudy() const { return isStudyMode(Mng_Mode); }
    bool isPlay() const { return Mng_Mode == MNGMODE_CBPLAY || Mng_Mode == MNGMODE_NBPLAY; }

private:
    qint32 recordMoves() const { return qint32(record_.stone_id.size()); }
    bool recordReady() const { return Mng_Mode == MNGMODE_QP && Index_QPStep >= 0; }
    // Record moves on the model only, then one repaint.
    bool forwardRecord(qint32 most);
    void clear_Lists();

    std::function<void(const QString&)> message_;
    TKXCCQiPu record_;
    QList<CXCCStone> studyStart_;
    QList<CXCCMovPs> studyMoves_;
    QList<CXCCMovPs> plyMoves_;
    QList<KXCC_MARK> Add_Marks_;
};

}  // namespace cchess
