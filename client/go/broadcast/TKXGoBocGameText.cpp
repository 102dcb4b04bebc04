#include "TKXGoBocGameText.h"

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

QString timeLimit(const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang) {
    return filled(lang, "BOC_GMLMTM", TKXGoUtils::get_TimeStringShow(info.gm_lmttm));
}

// A result is shown only when it says more than one character.
bool hasResult(const KXGO_GAMEINFO& info) { return info.gm_result.size() > 1; }

}  // namespace

QList<TKXGoStone> stonesOf(const GoStoneList& list) {
    QList<TKXGoStone> stones;
    stones.reserve(list.size());
    for (const GoPointTriple& p : list) stones.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
    return stones;
}

QList<Stone_Mark> marksOf(const GoMarkList& list) {
    QList<Stone_Mark> marks;
    marks.reserve(list.size());
    for (const GoMarkTriple& m : list) marks.append(Stone_Mark{m.pos_x, m.pos_y, m.adchr, 0});
    return marks;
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

QStringList gameInfoLines(const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang) {
    const auto side = [&](const char* key, const QString& name, const QString& level) {
        return lang.text(QLatin1String(key)) + QStringLiteral(" : ") + name + QStringLiteral(" , ") + level;
    };
    QStringList lines{kFrameLine,
                      info.gm_name,
                      side("GAME_BLACK", info.bk_name, info.bk_level),
                      side("GAME_WHITE", info.wt_name, info.wt_level),
                      timeLimit(info, lang),
                      filled(lang, "BOC_GMLMSEC", QString::number(info.gm_lmtsec)),
                      filled(lang, "BOC_GMLMSCT", QString::number(info.gm_lmtsecct)),
                      filled(lang, "BOC_BKYETCT", info.gm_bkyet),
                      info.gm_otherinfo};
    if (hasResult(info)) lines << info.gm_result;
    lines << kFrameLine;
    return lines;
}

QString roomTitle(qint32 roomnum, const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang) {
    QString title = filled(lang, "ROOM_GOBDRM", QString::number(roomnum));
    if (!info.gm_name.isEmpty()) title += QStringLiteral("  ") + info.gm_name + QStringLiteral("  ");
    if (!info.wt_name.isEmpty() && !info.bk_name.isEmpty()) {
        title += info.wt_name + QStringLiteral("【") + lang.text(QStringLiteral("CAP_WHITE")) + QStringLiteral("】") +
                 QStringLiteral(" VS  ") + info.bk_name + QStringLiteral("【") +
                 lang.text(QStringLiteral("CAP_BLACK")) + QStringLiteral("】   ");
    }
    if (hasResult(info)) title += info.gm_result;
    return title;
}

void fillRecordHeader(TKXGoSGFInfo& record, const KXGO_GAMEINFO& info, const platform::LanguageTexts& lang) {
    record.set_SGFGameInfo(info);
    record.game_timelimit = timeLimit(info, lang);
}

}  // namespace gobroadcast
