#pragma once

// The teacher's Chinese chess lesson board: the teacher's board every chess
// game shares, on the Chinese chess board. A move is a piece clicked and
// then its target; set-up ends only with both generals, not facing each
// other.

#include "TKXCCLessonBoardMng.h"

#include "client/controls/LessonTeacherBoard.h"

namespace cchess {

using TKXCCSCLMngHost = lessonboard::TKXSclBoardHost;

class TKXCCSCLMng final : public lessonboard::TKXSclTeacherBoard<TKXCCLessonBoardMng, CXCCStone> {
    Q_OBJECT
public:
    // The board steps' operation base.
    static constexpr qint32 kTrsBase = 20000;

    TKXCCSCLMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, std::function<void(const QString&)> message);

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

    bool sb_SetUpValid() override;
    void sb_PlaceQuietly(const CXCCStone& piece) override { place_SetUpPiece(piece, piece.c_pos); }
    void sb_PlayClick(QPoint model) override;
    qsizetype sb_MaxRecordSize() const override { return TKXCCQiPu::kMaxRecordSize; }

private:
    void play_Move(QPoint to);
};

}  // namespace cchess
