#include "CKXCCMenuPieces.h"

#include "client/cchess/core/CKXCCLogicDef.h"
#include "client/res/CKXGoResourceMIX.h"

namespace cchess {

QImage menuPieceImage(const TKXGoResourceMIX& res, bool red, qint32 kind) {
    if (kind < KXCC_JIANG || kind > KXCC_BING) return {};
    // Red general to soldier, then black in the same order.
    const qint32 kinds = KXCC_BING - KXCC_JIANG + 1;
    return res.CC_MenuStoneList.value((red ? 0 : kinds) + kind - KXCC_JIANG);
}

}  // namespace cchess
