/*
 * Runs one Go board through making, browsing and trying, and turns what stands on it into a record
 * to keep. The inherited study board does the stone handling, while this class decides which mode
 * a call is allowed in and where it leads. set_ToStudyPlay stores the mode it leaves in
 * stdy_tempmod, and set_ToStudyOnly depends on that value to go back. get_SaveSGFObj chooses its
 * source by Now_Mod, so the same board gives a different kind of record in each mode.
 */
#include "CKXGoSGFMakerRMMng.h"

using gocolour::Black;
using gocolour::White;

TKXGoSGFMakerRMMng::TKXGoSGFMakerRMMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                       const TKXGoShowServices& services)
    : TKXGoStudyRMMng(owner, resmix, goroad, services, static_cast<TKXGoSilentStudyHost&>(*this)) {}

int TKXGoSGFMakerRMMng::clear_RMBoard(bool) {
    clear_Marks(false);
    TKXGoStudyRMMng::clear_RMBoard(false);
    stdy_tempmod = kModMaking;
    set_MarkMode(kMarkAlternate);
    return 1;
}

int TKXGoSGFMakerRMMng::clear_Marks(bool) {
    const int removed = TKXGoStudyRMMng::clear_Marks(false);
    disarm_Label();
    return removed;
}

// Outside making and trying, whatever is asked for becomes kMarkAlternate, so a label mode cannot
// be chosen while browsing.
void TKXGoSGFMakerRMMng::set_MarkMode(int mode) {
    TKXGoStudyRMMng::set_MarkMode(Now_Mod == kModMaking || Now_Mod == kModTrying ? mode : int(kMarkAlternate));
}

void TKXGoSGFMakerRMMng::set_IsBlackFirst(bool black) {
    if (Now_Mod == kModTrying) Is_BlackTurn = black;
}

int TKXGoSGFMakerRMMng::set_ToStudyPlay() {
    if (Now_Mod != kModMaking && Now_Mod != kModBrowsing) return 0;
    // Saved before the base call switches modes, since the test below needs the mode the trial was
    // begun from.
    stdy_tempmod = Now_Mod;
    // The made position's labels go with it; a record's are put back after.
    TKXGoStudyRMMng::clear_Marks(false);
    TKXGoStudyRMMng::set_ToStudyPlay(false);
    // Trying from a made position: one mode, Black first unless chosen.
    if (stdy_tempmod == kModMaking) {
        Now_Mod = kModTrying;
        Is_BlackTurn = true;
    }
    return 1;
}

int TKXGoSGFMakerRMMng::set_ToStudyOnly() {
    if (Now_Mod != kModTrying) return 0;
    // The lesson board leaves a study by the mode it was begun from.
    if (stdy_tempmod == kModMaking) Now_Mod = kModFreeStudy;
    TKXGoStudyRMMng::set_ToStudyOnly(false);
    return 1;
}

int TKXGoSGFMakerRMMng::load_SGFObject(const TKXGoSGFInfo* sgfobj) {
    if (TKXGoStudyRMMng::load_SGFObject(sgfobj) != 1) return -1;
    // The record is dereferenced only after the base class has accepted it with 1.
    if (sgfobj->add_stones.isEmpty()) go_End();
    return 1;
}

QList<TKXGoStone> TKXGoSGFMakerRMMng::standing_Placed() const {
    const TKXGoBoard& board = Logic_Board();
    const QList<TKXGoStone>& placed = board.play_history().stone_id;
    QList<TKXGoStone> standing;
    for (qsizetype k = 0; k < placed.size(); ++k) {
        // Index k must match stone number k + 1. If the stone at index 4 was captured and the same
        // colour was placed there again at index 9, the point carries number 10, so only index 9
        // is kept and the point is not listed twice.
        const TKXGoStone& st = placed[k];
        if (!st.isPass() && board.get_StoneColor(st.pos_x, st.pos_y) == st.st_color &&
            board.get_StoneNum(st.pos_x, st.pos_y) == int(k) + 1)
            standing.append(TKXGoStone(st.pos_x, st.pos_y, st.st_color));
    }
    return standing;
}

std::unique_ptr<TKXGoSGFInfo> TKXGoSGFMakerRMMng::get_SaveSGFObj(const QString& name, const QString& result) const {
    auto sgf = std::make_unique<TKXGoSGFInfo>();
    if (Now_Mod == kModBrowsing) {
        // While browsing, the typed name and result are ignored and the loaded record is copied
        // with its own.
        sgf->setSGFObj(SGF_Info());
        return sgf;
    }
    sgf->initial_sgf();
    sgf->game_name = name;
    sgf->game_result = result;
    sgf->game_road = Go_Road();
    if (Now_Mod == kModTrying) {
        // A tried line keeps its start position as setup stones and the trial moves as moves, so
        // it can be replayed from there.
        sgf->setAddStones(Study_IniStoneList());
        sgf->setStones(St_AddStones());
    } else {
        sgf->setAddStones(standing_Placed());
    }
    sgf->setAddMarks(board_Marks());
    return sgf;
}

QString TKXGoSGFMakerRMMng::get_SaveSGFString(const QString& name, const QString& result) const {
    // The loaded text is handed back unchanged; text is generated only when the record carries
    // none.
    if (Now_Mod == kModBrowsing && !SGF_Info().SGF_String.isEmpty()) return SGF_Info().SGF_String;
    return get_SaveSGFObj(name, result)->create_SgfString();
}
