#include "TKXCCBocRecordMng.h"

namespace cchess {

namespace {
constexpr int kFive = 5;
}  // namespace

TKXCCBocRecordMng::TKXCCBocRecordMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                     TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound),
      texts_(texts),
      levelName_(std::move(levelName)),
      Manul_Chs(new_Record()),
      live_(texts) {
    set_IsRedDown(true);
    live_.ini_StoneToBoard();
}

TKXCCBocRecordMng::~TKXCCBocRecordMng() = default;

std::unique_ptr<TKXCCQiPu> TKXCCBocRecordMng::new_Record() const {
    return std::make_unique<TKXCCQiPu>(texts_, levelName_);
}

bool TKXCCBocRecordMng::clear_AddMark(bool repaint) {
    if (Add_Marks.isEmpty()) return false;
    Add_Marks.clear();
    if (repaint) paint_ctrl().clrDraw_ChrNumMarks();
    return true;
}

void TKXCCBocRecordMng::draw_Mark(const KXCC_MARK& mark) {
    const QPoint screen = modelToScreen(mark.mk_pos);
    paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
}

void TKXCCBocRecordMng::to_PaintAddMark() {
    if (Mng_Mode != kModStudy) return;
    for (const KXCC_MARK& mark : Add_Marks) draw_Mark(mark);
}

void TKXCCBocRecordMng::to_PaintBoardCod() {
    TKXCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXCCBocRecordMng::to_ResizeBdSize() {
    TKXCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKXCCBocRecordMng::reset_Board() {
    the_board().clear_Board();
    to_iniStones();
    clear_Study();
    paint_ctrl().clrDraw_ChrNumMarks();
}

void TKXCCBocRecordMng::set_Record(const QList<CXCCMovPs>& moves) {
    Manul_Chs->initial_sgf();
    live_.ini_StoneToBoard();
    for (const CXCCMovPs& move : moves)
        if (!add_RecordMove(move)) break;
}

bool TKXCCBocRecordMng::add_RecordMove(const CXCCMovPs& move) {
    const qint32 toMove = record_Length() % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
    const CXCCStone& piece = live_.stoneAt(move.src_pos);
    if (!piece.hasPiece() || piece.c_col != toMove) return false;
    if (live_.go_Stone(move.src_pos, move.dst_pos) == KXCC_MV_ILLEGAL) return false;
    Manul_Chs->addLastStep(CXCCMovPs(move.src_pos, move.dst_pos));
    return true;
}

void TKXCCBocRecordMng::remove_RecordMove() {
    if (record_Length() == 0) return;
    Manul_Chs->removeLastStep();
    live_.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr);
}

void TKXCCBocRecordMng::clear_Study() {
    Add_Marks.clear();
    St_AddMoves.clear();
    studyOnBoard_.clear();
}

qint32 TKXCCBocRecordMng::add_StudyMove(const CXCCMovPs& move, bool onBoard, bool keepRefused) {
    const qint32 result = onBoard ? go_Stone(move.src_pos, move.dst_pos) : KXCC_MV_ILLEGAL;
    if (result == KXCC_MV_ILLEGAL && !keepRefused) return result;
    St_AddMoves.append(CXCCMovPs(move.src_pos, move.dst_pos));
    studyOnBoard_.append(result != KXCC_MV_ILLEGAL);
    return result;
}

bool TKXCCBocRecordMng::drop_LastStudy(bool takeBack, bool painted) {
    if (St_AddMoves.isEmpty()) return false;
    if (takeBack && studyOnBoard_.last()) {
        if (painted)
            goBack_OneStepBase();
        else
            go_LogicBackOneStep();
    }
    St_AddMoves.removeLast();
    studyOnBoard_.removeLast();
    return true;
}

void TKXCCBocRecordMng::replay_Study() {
    for (qsizetype i = 0; i < St_AddMoves.size(); ++i) {
        if (studyOnBoard_[i]) continue;
        const CXCCMovPs& move = St_AddMoves.at(i);
        studyOnBoard_[i] = go_Stone(move.src_pos, move.dst_pos) != KXCC_MV_ILLEGAL;
    }
}

bool TKXCCBocRecordMng::nextOnModel() {
    if (Index_QPStep < 0 || Index_QPStep >= record_Length()) return false;
    const CXCCMovPs& move = Manul_Chs->stone_id.at(Index_QPStep);
    go_LogicStone(move.src_pos, move.dst_pos);
    ++Index_QPStep;
    return true;
}

bool TKXCCBocRecordMng::go_QPEnd() {
    if (Index_QPStep < 0 || Index_QPStep >= record_Length()) return false;
    while (nextOnModel()) {
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCBocRecordMng::go_QPToIdx(qint32 k) {
    if (record_Length() == 0 || k < 0 || k == Index_QPStep) return false;
    k = std::min(k, record_Length());
    while (Index_QPStep < k && nextOnModel()) {
    }
    while (Index_QPStep > k && go_LogicBackOneStep()) --Index_QPStep;
    to_ResizeBdSize();
    return true;
}

bool TKXCCBocRecordMng::go_QPNextOne() {
    if (Index_QPStep < 0 || Index_QPStep >= record_Length()) return false;
    const CXCCMovPs& move = Manul_Chs->stone_id.at(Index_QPStep);
    go_Stone(move.src_pos, move.dst_pos);
    ++Index_QPStep;
    return true;
}

bool TKXCCBocRecordMng::go_QPNext5() {
    if (Index_QPStep < 0 || Index_QPStep >= record_Length()) return false;
    for (int i = 0; i < kFive && nextOnModel(); ++i) {
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCBocRecordMng::go_QPBackOne() {
    if (record_Length() == 0 || Index_QPStep <= 0) return false;
    goBack_OneStepBase();
    --Index_QPStep;
    return true;
}

bool TKXCCBocRecordMng::go_QPBack5() {
    if (record_Length() == 0 || Index_QPStep <= 0) return false;
    for (int i = 0; i < kFive && Index_QPStep > 0; ++i) {
        go_LogicBackOneStep();
        --Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCBocRecordMng::go_QPStart() {
    if (record_Length() == 0 || Index_QPStep <= 0) return false;
    Index_QPStep = 0;
    if (!Manul_Chs->add_stones.isEmpty())
        the_board().ini_BoardByAddStones(Manul_Chs->add_stones);
    else
        the_board().ini_StoneToBoard();
    ini_StonesAndData();
    return true;
}

bool TKXCCBocRecordMng::go_StdBackOne() {
    if (the_board().history().count() == 0 || St_AddMoves.isEmpty()) return false;
    return drop_LastStudy(true, true);
}

bool TKXCCBocRecordMng::go_StdBack5() {
    if (the_board().history().count() == 0 || St_AddMoves.isEmpty()) return false;
    for (int i = 0; i < kFive && drop_LastStudy(true, false); ++i) {
    }
    to_ResizeBdSize();
    return true;
}

bool TKXCCBocRecordMng::go_StdStart() {
    if (the_board().history().count() == 0 || St_AddMoves.isEmpty()) return false;
    while (drop_LastStudy(true, false)) {
    }
    to_ResizeBdSize();
    return true;
}

}  // namespace cchess
