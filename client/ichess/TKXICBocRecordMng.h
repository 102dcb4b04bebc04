#pragma once

// The chess base of the broadcast rooms' big boards: white at the bottom;
// every move carries its promotion code, applied when the move brings a
// pawn to the last rank, on the board and on the record's last position.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/model/TKXChsBocRecord.h"

namespace ichess {

class TKXICBocRecordMng : public TKXChsBocRecord<TKXICShowManagerInterface, KXIC_MOVPOS, KXIC_MARK, TKXICQiPu> {
public:
    TKXICBocRecordMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                      TKXICQiPu::LevelTextFunction levelText = {});

    // The base's re-layout and repaint, then the study's letter marks.
    void to_ResizeBdSize() override;

protected:
    std::unique_ptr<TKXICQiPu> new_Record() const override;
    void show_Initial() override { ini_Board(); }
    void show_RecordStart() override;
    void paint_ClearMarks() override { painter().clrDraw_ChrNumMarks(); }
    void draw_Mark(const KXIC_MARK& mark) override;
    qint32 play_Painted(const KXIC_MOVPOS& move) override { return dotrs_GoStoneOther(move, move.pwn_chg); }
    void play_OnModel(const KXIC_MOVPOS& move) override { go_LogicStone(move); }
    bool refused(qint32 result) const override { return result < 0; }
    qint32 board_Count() const override { return get_HisStoneMVCount(); }
    void live_Reset() override { live_.ini_StoneToBoard(); }
    bool live_Play(const KXIC_MOVPOS& move) override;
    void live_Back() override;

    // The records the study dialog opens: the game with its head; the
    // position after the first shown moves (promotions applied) with the
    // study's moves and marks.
    std::unique_ptr<TKXICQiPu> game_Record() const;
    std::unique_ptr<TKXICQiPu> study_Record(qint32 shown) const;

private:
    const platform::LanguageTexts& texts_;
    TKXICQiPu::LevelTextFunction levelText_;
    // The record's last position.
    TKXICBoard live_;
};

// Plays a move on a model with its promotion: false when the rules refuse
// it or a pawn reaching the last rank names no piece (the model is then
// unchanged).
bool play_WithPromotion(TKXICBoard& board, const KXIC_MOVPOS& move);

}  // namespace ichess
