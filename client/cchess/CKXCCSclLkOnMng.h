#pragma once

// The lesson board seen from the pupil's side: it repeats on a local board
// what the teacher does on the lesson board (clearing, the board modes,
// set-up pieces and marks, moves, a record stepped through, study branches)
// and rebuilds the whole lesson board from one snapshot. The student school
// room drives it from the relayed actions, the lesson playback room from a
// recording. Its only input is the coordinate hint of the right button.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"
#include "TKXCCLessonBoard.h"

#include <QList>

#include <functional>

namespace cchess {

class TKXCCSclLkOnMng final : public TKXCCShowManagerInterface {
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
    TKXCCSclLkOnMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                    std::function<void(const QString&)> message);

    // ---- the teacher's actions
    bool set_ClrBoardAll();
    bool set_MngModeToAddStart();
    void NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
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
    bool clear_AddMark();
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

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;

private:
    bool isStudy() const { return Mng_Mode == MNGMODE_CBSTUDY || Mng_Mode == MNGMODE_NBSTUDY || Mng_Mode == MNGMODE_QPSTUDY; }
    bool isPlay() const { return Mng_Mode == MNGMODE_CBPLAY || Mng_Mode == MNGMODE_NBPLAY; }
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
