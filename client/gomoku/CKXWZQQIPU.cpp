/*
 * Fills, edits and resets the in-memory record of one game, and turns result codes into a result
 * class or a display text. The editing methods work directly on the move list, whose order is the
 * order of play. Text codes go through one shared table, so class and wording come from the same
 * row.
 */
#include "CKXWZQQIPU.h"

#include "platform/LanguageTexts.h"

namespace {

struct ResultCode {
    const char* code;
    int resultClass;
    const char* textKey;
};

// Codes must be upper case here, because the lookup raises only its input. In the signed codes,
// plus is class 2 and minus is class 1.
constexpr ResultCode kResultCodes[] = {
    {"NOUSE", 0, "MSG_GAMINGNOTVLD"}, {"REVOKE", 0, "MSG_GAMINGNOTVLD"},   {"ST", 3, "MSG_GAMESTANDOFF"},
    {"SJT", 3, "MSG_NTMNGSTANDOFF"},  {"SEQ", 3, "MSG_CGMRULESEQ"},        {"WL+", 2, "MSG_GMOVWTW_L"},
    {"WM+", 2, "MSG_BLACKLOSS"},      {"WT+", 2, "MSG_GMOVWTW_T"},         {"WE+", 2, "MSG_GMOVESC_WW"},
    {"WR+", 2, "MSG_GMOVWTW_R"},      {"WJ+", 2, "MSG_NTMNGBLACKMIDLOSS"}, {"WL-", 1, "MSG_GMOVWTF_L"},
    {"WM-", 1, "MSG_BLACKWIN"},       {"WT-", 1, "MSG_GMOVWTF_T"},         {"WE-", 1, "MSG_GMOVESC_BW"},
    {"WR-", 1, "MSG_GMOVWTF_R"},      {"WJ-", 1, "MSG_NTMNGBLACKMIDWIN"},
};

// Matches the whole code, ignoring case: "wr+" finds "WR+", but "WR" finds nothing and gives null.
const ResultCode* findResult(const QString& overstr) {
    const QString upper = overstr.toUpper();
    for (const ResultCode& r : kResultCodes)
        if (upper == QLatin1String(r.code)) return &r;
    return nullptr;
}

}  // namespace

void TKXWZQQIPU::initial_sgf() {
    stone_id.clear();
    add_stones.clear();
    add_marks.clear();
    game_road = WZQ_DEFAULT_ROAD;
    for (QString* text : {&game_name, &game_datetime, &game_result, &game_location, &game_timelimit, &game_black,
                          &game_blacklevel, &game_white, &game_whitelevel})
        text->clear();
}

// The location and time limit are stored as finished text, so a later language change does not
// alter them. The result is left as it was.
void TKXWZQQIPU::set_QPProp_WithGm(const platform::LanguageTexts& lang, const QString& pname, const QString& pdate,
                                   const QString& pbkuser, const QString& pbklev, const QString& pwtuser,
                                   const QString& pwtlev, int palltm) {
    game_name = pname;
    game_datetime = pdate;
    game_location = lang.text(QStringLiteral("APP_TITLE"));
    set_QPProp_WithGmUser(pbkuser, pbklev, pwtuser, pwtlev);
    game_timelimit = platform::baseTimeCaption(lang, palltm);
}

void TKXWZQQIPU::set_QPProp_WithGmUser(const QString& pbkuser, const QString& pbklev, const QString& pwtuser,
                                       const QString& pwtlev) {
    game_black = pbkuser;
    game_blacklevel = pbklev;
    game_white = pwtuser;
    game_whitelevel = pwtlev;
}

// Appends to the moves already held; call initial_sgf first to start afresh.
void TKXWZQQIPU::set_StnIdList(const TKXWZQStoneList& stnlist) {
    stone_id.insert(stone_id.end(), stnlist.begin(), stnlist.end());
}

void TKXWZQQIPU::del_LastStn() {
    if (!stone_id.empty()) stone_id.pop_back();
}

int TKXWZQQIPU::del_OneStone(int px, int py) {
    // The cast to int comes before the subtraction, so an empty list starts at -1 and skips the
    // loop. Searching from the end picks the latest duplicate: with A, B, A, removing A returns 3
    // and leaves A, B.
    for (int i = static_cast<int>(stone_id.size()) - 1; i >= 0; --i) {
        const TKXWZQStone& s = stone_id[static_cast<size_t>(i)];
        if (s.p_x == px && s.p_y == py) {
            stone_id.erase(stone_id.begin() + i);
            return i + 1;
        }
    }
    // Not found is 0, no record position: a fallback of 5 would name the
    // first offered fifth stone and a removal would take it off.
    return 0;
}

// An unknown code also gives 0, the same as "NOUSE" and "REVOKE".
int TKXWZQQIPU::get_GameOverItval(const QString& overstr) {
    const ResultCode* r = findResult(overstr);
    return r ? r->resultClass : 0;
}

// Winners 1 and 2 swap when us1isfst is false: gmwn 2 then gives 1.
int TKXWZQQIPU::get_GameOverItval(int gmwn, bool us1isfst) {
    switch (gmwn) {
    case 1: return us1isfst ? 1 : 2;
    case 2: return us1isfst ? 2 : 1;
    case 3: return 3;
    default: return 0;
    }
}

QString TKXWZQQIPU::get_GameOverString(const platform::LanguageTexts& lang, const QString& overstr) {
    const ResultCode* r = findResult(overstr);
    return r ? lang.text(QLatin1String(r->textKey)) : overstr;
}
