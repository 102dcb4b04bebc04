#pragma once

// The small board beside a broadcast room's big board: it follows the
// relayed game as the relay reports it (set-up, start, moves, take-backs,
// end). Nobody clicks on it; its board history is the live game's record
// that the rooms save or open for study. Red is always at the bottom.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include <memory>

namespace cchess {

class TKXCCSmallBDMng final : public TKXCCShowManagerInterface {
public:
    // The relayed game's states.
    static constexpr qint32 kGmNotStarted = 1;
    static constexpr qint32 kGmPlaying = 2;
    static constexpr qint32 kGmOver = 3;

    TKXCCSmallBDMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                    TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName);
    ~TKXCCSmallBDMng() override;

    // First set-up: before the start the board stays empty; otherwise the
    // moves so far, replayed without painting and shown once.
    void set_MngIniInfo(qint32 gmstate, const QList<CXCCMovPs>& moves);
    void game_Start();
    void game_Over() { Now_Mod = kGmOver; }
    // A relayed move: the board's result code (KXCC_MV_ILLEGAL refused; the
    // board is then unchanged).
    qint32 rec_GoStone(QPoint from, QPoint to);
    // The game so far as a record; null while the board holds no move.
    std::unique_ptr<TKXCCQiPu> get_NowStdyDlgQPString() const;

    qint32 get_NowMod() const { return Now_Mod; }
    const TKXCCQiPu& record() const { return *Manul_Chs; }

private:
    void ini_QPSteps(const QList<CXCCMovPs>& moves);

    qint32 Now_Mod = kGmNotStarted;
    std::unique_ptr<TKXCCQiPu> Manul_Chs;
    const platform::LanguageTexts& texts_;
    TKXCCQiPu::LevelName levelName_;
};

}  // namespace cchess
