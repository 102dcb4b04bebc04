#pragma once

// The small modal window in which the local player picks the piece a pawn
// on the last rank becomes.

#include "CKXICBoardServices.h"

#include "client/controls/BoardPictureLayer.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/CXPanelSkinForm.h"
#include "client/ichess/core/CKXICLogicDef.h"

#include <array>

class ImageControl;
class QLabel;
class TKXGoResourceMIX;
class TKXImgGdiBitBtn;

namespace ichess {

class TDialogPawnChange final : public TXPanelSkinForm {
    Q_OBJECT
public:
    TDialogPawnChange(const TKXUiContext& ctx, const TKXGoResourceMIX& resmix, QWidget* parent = nullptr);

    void set_StoneCol(qint32 stcol);
    void FormCreate();
    void Image_QueenClick() { choose(KXIC_PIECE_QUEEN); }
    void Image_BishopClick() { choose(KXIC_PIECE_BISHOP); }
    void Image_KnightClick() { choose(KXIC_PIECE_KNIGHT); }
    void Image_RookClick() { choose(KXIC_PIECE_ROOK); }
    void Btn_OkClick();

    // The chosen piece kind; queen when the dialog opens.
    qint32 change_type;
    qint32 img_color;
    // How many times the four pieces were drawn (tests see redraws).
    int drawCount = 0;

    QWidget* Panel_Base = nullptr;
    ImageControl* Image_Base = nullptr;
    BoardPictureLayer* Image_Queen = nullptr;
    BoardPictureLayer* Image_Bishop = nullptr;
    BoardPictureLayer* Image_Knight = nullptr;
    BoardPictureLayer* Image_Rook = nullptr;
    QLabel* Label_Queen = nullptr;
    QLabel* Label_BiShop = nullptr;
    QLabel* Label_Rook = nullptr;
    QLabel* Label_Knight = nullptr;
    TKXImgGdiBitBtn* Btn_Ok = nullptr;

private:
    static constexpr qint32 KXIC_PIECE_QUEEN = 2;
    static constexpr qint32 KXIC_PIECE_BISHOP = 3;
    static constexpr qint32 KXIC_PIECE_KNIGHT = 4;
    static constexpr qint32 KXIC_PIECE_ROOK = 5;

    void choose(qint32 kind);
    void drawPieces();
    void drawPiece(BoardPictureLayer* image, qint32 kind);

    const TKXUiContext& ctx_;
    const TKXGoResourceMIX& resmix_;
};

// Asks through a modal promotion dialog, centred over the board's window.
class TKXICPromotionDialogAsker final : public TKXICPromotionAsker {
public:
    TKXICPromotionDialogAsker(const TKXUiContext& ctx, const TKXGoResourceMIX& resmix) : ctx_(ctx), resmix_(resmix) {}
    qint32 ask_PawnChange(QWidget* owner, qint32 stcol) override;

private:
    const TKXUiContext& ctx_;
    const TKXGoResourceMIX& resmix_;
};

}  // namespace ichess
