#include "AppGameRows.h"

#include "CZKMForm.h"

#include <array>

namespace {

const std::array<AppGameRow, kChessTypeCount> kAppGameRows = std::to_array<AppGameRow>({
    {0, -1, true, &TZKMForm::dotrs_CrtQPPcRm_GO, &TZKMForm::dotrs_CrtRecoreViewRoom, &fitGoSkin, &applyGoSkin},
    {1, -1, true, &TZKMForm::dotrs_CrtQPPcRm_CC, &TZKMForm::dotrs_CrtCChsRecoreViewRoom, &fitCChsSkin, &applyCChsSkin},
    {2, -1, true, &TZKMForm::dotrs_CrtQPPcRm_IC, &TZKMForm::dotrs_CrtIChsRecoreViewRoom, &fitIChsSkin, &applyIChsSkin},
    {11, 11, true, &TZKMForm::dotrs_CrtQPPcRm_PD, nullptr, &fitPDSkin, &applyPDSkin},
    {12, 12, false, nullptr, nullptr, &fitGridGameSkin<kChessTypeGomoku>, &applyGridGameSkin<kChessTypeGomoku>},
});

}  // namespace

const AppGameRow* appGameRow(qint32 chessType) {
    return is_ValidChessType(chessType) ? &kAppGameRows[size_t(chessType)] : nullptr;
}
