#include "TKXCCSmallBDMng.h"

namespace cchess {

TKXCCSmallBDMng::TKXCCSmallBDMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound, true),
      Manul_Chs(std::make_unique<TKXCCQiPu>(texts, levelName)),
      texts_(texts),
      levelName_(std::move(levelName)) {
    set_IsRedDown(true);
}

TKXCCSmallBDMng::~TKXCCSmallBDMng() = default;

void TKXCCSmallBDMng::set_MngIniInfo(qint32 gmstate, const QList<CXCCMovPs>& moves) {
    Now_Mod = gmstate;
    if (gmstate == kGmNotStarted) return;
    Manul_Chs->initial_sgf();
    set_IsRedDown(true);
    if (!moves.isEmpty()) {
        ini_QPSteps(moves);
        return;
    }
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
}

void TKXCCSmallBDMng::game_Start() {
    Manul_Chs->initial_sgf();
    set_IsRedDown(true);
    Now_Mod = kGmPlaying;
    to_iniStones();
}

qint32 TKXCCSmallBDMng::rec_GoStone(QPoint from, QPoint to) {
    // Only a piece of the side to move (red first) may move.
    const qint32 toMove = the_board().history().count() % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
    const CXCCStone& piece = the_board().stoneAt(from);
    const qint32 result = piece.hasPiece() && piece.c_col == toMove ? go_Stone(from, to) : KXCC_MV_ILLEGAL;
    sel_pos = QPoint(-1, -1);
    return result;
}

std::unique_ptr<TKXCCQiPu> TKXCCSmallBDMng::get_NowStdyDlgQPString() const {
    const auto& played = the_board().history().stone_movs;
    if (played.empty()) return nullptr;
    auto record = std::make_unique<TKXCCQiPu>(texts_, levelName_);
    record->set_StepList(QList<CXCCMovPs>(played.begin(), played.end()));
    return record;
}

void TKXCCSmallBDMng::ini_QPSteps(const QList<CXCCMovPs>& moves) {
    Manul_Chs->set_StepList(moves);
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
    for (const CXCCMovPs& move : moves) go_LogicStone(move.src_pos, move.dst_pos);
    to_ResizeBdSize();
}

}  // namespace cchess
