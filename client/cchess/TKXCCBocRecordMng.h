#pragma once

// The Chinese chess base of the broadcast rooms' big boards: red at the
// bottom, four-number moves, letter marks repainted with the board.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/model/TKXChsBocRecord.h"

namespace cchess {

class TKXCCBocRecordMng : public TKXChsBocRecord<TKXCCShowManagerInterface, CXCCMovPs, KXCC_MARK, TKXCCQiPu> {
public:
    TKXCCBocRecordMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                      TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName);
    ~TKXCCBocRecordMng() override;

    void to_PaintBoardCod() override;
    void to_ResizeBdSize() override;

protected:
    std::unique_ptr<TKXCCQiPu> new_Record() const override;
    void show_Initial() override;
    void show_RecordStart() override;
    void paint_ClearMarks() override { paint_ctrl().clrDraw_ChrNumMarks(); }
    void draw_Mark(const KXCC_MARK& mark) override;
    qint32 play_Painted(const CXCCMovPs& move) override { return go_Stone(move.src_pos, move.dst_pos); }
    void play_OnModel(const CXCCMovPs& move) override { go_LogicStone(move.src_pos, move.dst_pos); }
    bool refused(qint32 result) const override { return result == KXCC_MV_ILLEGAL; }
    qint32 board_Count() const override { return qint32(the_board().history().count()); }
    void live_Reset() override { live_.ini_StoneToBoard(); }
    bool live_Play(const CXCCMovPs& move) override;
    void live_Back() override { live_.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr); }

    // The records the study dialog opens: the game with its head; the
    // position after the first shown moves with the study's moves and marks.
    std::unique_ptr<TKXCCQiPu> game_Record() const;
    std::unique_ptr<TKXCCQiPu> study_Record(qint32 shown) const;

private:
    const platform::LanguageTexts& texts_;
    TKXCCQiPu::LevelName levelName_;
    // The record's last position.
    TKXCCBoard live_;
};

}  // namespace cchess
