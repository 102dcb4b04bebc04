#include "TKXGoBocGameText.h"

#include "client/go/CKXGoBoard.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <optional>

namespace gobroadcast {

namespace {

constexpr int kLines = 19;
const QString kFrameLine = QStringLiteral("============");

QString filled(const platform::LanguageTexts& lang, const char* key, const QString& value) {
    return platform::fillPlaceholders(lang.text(QLatin1String(key)), {value});
}

QString timeLimit(const GoBocGameHeader& header, const platform::LanguageTexts& lang) {
    return filled(lang, "BOC_GMLMTM", TKXGoUtils::get_TimeStringShow(header.gmlmtm));
}

// A result is shown only when it says more than one character.
bool hasResult(const GoBocGameHeader& header) { return header.gmrstinfo.size() > 1; }

}  // namespace

QList<TKXGoStone> stonesOf(const GoStoneList& list) {
    QList<TKXGoStone> stones;
    stones.reserve(list.size());
    for (const GoPointTriple& p : list) stones.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
    return stones;
}

KXGO_GAMEINFO gameInfoOf(const GoBocGameHeader& header) {
    KXGO_GAMEINFO info;
    info.bk_name = header.bknick;
    info.bk_faceid = header.bkfaceid;
    info.bk_level = header.bklevel;
    info.wt_name = header.wtnick;
    info.wt_faceid = header.wtfaceid;
    info.wt_level = header.wtlevel;
    info.gm_name = header.gmname;
    info.gm_lmttm = header.gmlmtm;
    info.gm_lmtsec = header.gmlmsec;
    info.gm_lmtsecct = header.gmsecct;
    info.gm_bkyet = header.bkyet;
    info.gm_otherinfo = header.gmotherinfo;
    info.gm_result = header.gmrstinfo;
    info.gm_road = kLines;
    info.gm_hdcap = 0;
    return info;
}

QStringList gameInfoLines(const GoBocGameHeader& header, const platform::LanguageTexts& lang) {
    const auto side = [&](const char* key, const QString& name, const QString& level) {
        return lang.text(QLatin1String(key)) + QStringLiteral(" : ") + name + QStringLiteral(" , ") + level;
    };
    QStringList lines{kFrameLine,
                      header.gmname,
                      side("GAME_BLACK", header.bknick, header.bklevel),
                      side("GAME_WHITE", header.wtnick, header.wtlevel),
                      timeLimit(header, lang),
                      filled(lang, "BOC_GMLMSEC", QString::number(header.gmlmsec)),
                      filled(lang, "BOC_GMLMSCT", QString::number(header.gmsecct)),
                      filled(lang, "BOC_BKYETCT", header.bkyet),
                      header.gmotherinfo};
    if (hasResult(header)) lines << header.gmrstinfo;
    lines << kFrameLine;
    return lines;
}

QString roomTitle(qint32 roomnum, const GoBocGameHeader& header, const platform::LanguageTexts& lang) {
    QString title = filled(lang, "ROOM_GOBDRM", QString::number(roomnum));
    if (!header.gmname.isEmpty()) title += QStringLiteral("  ") + header.gmname + QStringLiteral("  ");
    if (!header.wtnick.isEmpty() && !header.bknick.isEmpty()) {
        title += header.wtnick + QStringLiteral("【") + lang.text(QStringLiteral("CAP_WHITE")) + QStringLiteral("】") +
                 QStringLiteral(" VS  ") + header.bknick + QStringLiteral("【") +
                 lang.text(QStringLiteral("CAP_BLACK")) + QStringLiteral("】   ");
    }
    if (hasResult(header)) title += header.gmrstinfo;
    return title;
}

void fillRecordHeader(TKXGoSGFInfo& record, const GoBocGameHeader& header, const platform::LanguageTexts& lang) {
    record.set_SGFGameInfo(gameInfoOf(header));
    record.game_timelimit = timeLimit(header, lang);
}

QString commentaryPage(const TXSmcDgmBocListMng& diagrams, int stidx, bool isregt,
                       const platform::LanguageTexts& lang) {
    QList<std::optional<TKXBocDgmLine>> lines;
    if (const auto* list = diagrams.get_dgmlist(stidx)) {
        for (const auto& d : *list) lines.append(TKXBocDgmLine{d->sdgm_id, d->sdgm_qpinfo, d->sdgm_note});
    }
    return TKXGoUtils::get_HtmlPageString_Boc(lang, 0, stidx, &lines, isregt);
}

QString commentaryBlock(const TKXOrvanSmcDgm& dgm, int number, const platform::LanguageTexts& lang) {
    if (dgm.sdgm_qpinfo.isEmpty() && dgm.sdgm_admkinfo.isEmpty()) return TKXGoUtils::get_HtmlBocVYDgmOnlyText(dgm.sdgm_note);
    return TKXGoUtils::get_HtmlBocVYDgmShow(lang, number, dgm.sdgm_id, dgm.sdgm_note);
}

}  // namespace gobroadcast
