#pragma once

#include "client/draughts/core/CKXPDLogicDef.h"

#include <functional>
#include <optional>

namespace draughts {

// The moves played on a board, oldest first, and the draw rules read from them.
class TKXPDHistory {
public:
    void clear_allcont() { mvhis_lst.clear(); }
    void append(TPdMvMkClrIf entry) { mvhis_lst.append(std::move(entry)); }
    std::optional<TPdMvMkClrIf> takeLast();
    const QList<TPdMvMkClrIf>& entries() const { return mvhis_lst; }
    qsizetype count() const { return mvhis_lst.size(); }

    qint32 get_LstBoard_Sts() const;
    std::optional<TPDPdnDsc> crt_LstMvQPPdnDsc() const;

    qint32 doParse_Rst() const;
    qint32 doParse_Rst_E3() const;
    qint32 doParse_Rst_SKm_5() const;
    qint32 doParse_Rst_SKm() const;
    qint32 doParse_Rst_E25() const;

private:
    // m(1) is the last entry, m(2) the one before it.
    const TPdMvMkClrIf& m(qsizetype n) const { return mvhis_lst[mvhis_lst.size() - n]; }
    bool lastRunHolds(qsizetype run, const std::function<bool(const TPdMvMkClrIf&)>& test) const;

    QList<TPdMvMkClrIf> mvhis_lst;
};

}  // namespace draughts
