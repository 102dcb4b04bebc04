#pragma once

// What the international chess boards reach outside themselves: the sound
// output, the stored settings, texts and message boxes, and the question
// for a promotion piece. The main window wires the real ones; tests record.

#include <QtGlobal>

class QWidget;
class TKXGoSoundOutput;
class TKXQueryBoxes;
struct TKXGOSettingValues;

namespace platform {
class LanguageTexts;
}

namespace ichess {

// Asks the local player which piece a pawn becomes.
class TKXICPromotionAsker {
public:
    virtual ~TKXICPromotionAsker() = default;
    // The chosen piece kind (queen, bishop, knight or rook) for a pawn of the
    // colour; owner is the board panel.
    virtual qint32 ask_PawnChange(QWidget* owner, qint32 stcol) = 0;
};

struct TKXICBoardServices {
    TKXGoSoundOutput& sound;
    const TKXGOSettingValues& settings;
    const platform::LanguageTexts& lang;
    TKXQueryBoxes& boxes;
    TKXICPromotionAsker& promotion;
};

}  // namespace ichess
