#pragma once

// The Chinese chess small board beside a broadcast room's big board: red at
// the bottom, four-number moves.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/model/TKXChsSmallBoard.h"

namespace cchess {

class TKXCCSmallBDMng final : public TKXChsSmallBoard<TKXCCShowManagerInterface, CXCCMovPs, TKXCCQiPu> {
public:
    TKXCCSmallBDMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName);
    ~TKXCCSmallBDMng() override;

    // A relayed move: the board's result code (KXCC_MV_ILLEGAL refused).
    qint32 rec_GoStone(QPoint from, QPoint to) { return rec_Move(CXCCMovPs(from, to)); }

private:
    std::unique_ptr<TKXCCQiPu> new_Record(const QList<CXCCMovPs>& moves) const override;
    void put_FirstDown() override { set_IsRedDown(true); }
    void show_Position(const QList<CXCCMovPs>& moves) override;
    void show_Start() override { to_iniStones(); }
    qint32 mover_Of(const CXCCMovPs& move) const override;
    qint32 side_ToMove() const override;
    qint32 play_Move(const CXCCMovPs& move) override { return go_Stone(move.src_pos, move.dst_pos); }
    void clear_Selection() override { sel_pos = QPoint(-1, -1); }
    QList<CXCCMovPs> played_Moves() const override;

    const platform::LanguageTexts& texts_;
    TKXCCQiPu::LevelName levelName_;
};

}  // namespace cchess
