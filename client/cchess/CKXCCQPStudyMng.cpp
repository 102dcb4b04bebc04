/*
 * Runs a Chinese chess board for replaying a record, trying out moves from a position reached in
 * it and building a position piece by piece. Clicks go from pixels to screen squares to model
 * squares and then to study_Click, while the shared study board logic reaches the chess code
 * through the qp_ hooks. Loaded text and files are parsed into a scratch record before record_
 * takes them over. A study is held as a start position, a move list and marks, which get_NowScmDgm
 * writes out as record text and Load_QPScmDmInfo reads back.
 */
#include "CKXCCQPStudyMng.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <QMouseEvent>

namespace cchess {

namespace {

// Five steps back in the set-up answer whether the last removal took a piece.
constexpr bool kSetUpBack5AlwaysTrue = false;

}  // namespace

// The show manager base is built before the study board base, which is handed Mng_Mode.
TKXCCQPStudyMng::TKXCCQPStudyMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCStudyHost& host)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound),
      qpstudy::TKXQPStudyBoard(Mng_Mode, kSetUpBack5AlwaysTrue),
      host_(host),
      record_(texts, std::move(levelName)) {
    Mng_Mode = kModeNone;
}

TKXCCQPStudyMng::~TKXCCQPStudyMng() = default;

// ---- loading

void TKXCCQPStudyMng::qp_ShowRecordStart() { show_RecordStart(record_.add_stones); }

// Parses into a copy of record_, so text that fails to load returns false and leaves the current
// record and board as they were.
bool TKXCCQPStudyMng::Load_QPString(const QString& text, bool toEnd) {
    TKXCCQiPu loaded(record_);
    if (loaded.loadFromString(text, false) < 0) return false;
    return Load_QPObject(&loaded, toEnd);
}

bool TKXCCQPStudyMng::Load_QPObject(const TKXCCQiPu* record, bool toEnd) {
    if (!record) return false;
    record_.set_QiPuAttrInfo(*record);
    begin_Record(true);
    if (toEnd) doqp_goEnd();
    return true;
}

bool TKXCCQPStudyMng::Load_QPFile(const QString& fileName) {
    TKXCCQiPu loaded(record_);
    if (loaded.loadFromFile(fileName) < 0) return false;
    record_.set_QiPuAttrInfo(loaded);
    begin_Record(false);
    return true;
}

bool TKXCCQPStudyMng::Load_QPScmDmInfo(const TKXOrvanSmcDgm* diagram) {
    return diagram && Load_QPString(diagram->sdgm_qpinfo, true);
}

// ---- the board's moves

void TKXCCQPStudyMng::qp_PlayRecordMove(qint32 index, bool drawn) {
    // The index must be below qp_RecordMoves(); there is no range check here.
    const CXCCMovPs& move = record_.stone_id.at(index);
    if (drawn)
        go_Stone(move.src_pos, move.dst_pos);
    else
        go_LogicStone(move.src_pos, move.dst_pos);
}

void TKXCCQPStudyMng::qp_EmptyBoard(bool newBoard) {
    the_board().clear_Board();
    if (newBoard) set_IsRedDown(true);
    ini_StonesAndData();
}

// ---- study and set-up

void TKXCCQPStudyMng::qp_DropLastStudyMove() {
    if (!studyMoves_.isEmpty()) studyMoves_.removeLast();
}

// Study moves count from this snapshot: started after 12 record moves, the study holds the
// position they led to and an empty list, so the next move tried becomes entry 0.
void TKXCCQPStudyMng::qp_StartStudyHere() {
    studyMoves_.clear();
    studyStart_ = the_board().get_NowBoardStones();
}

void TKXCCQPStudyMng::qp_SetUpToRecord() {
    // A copy of the list, so the reload at the end cannot change it while it is still in use.
    const QList<CXCCStone> placed = the_board().addStones();
    studyStart_.append(placed);
    TKXCCQiPu setUp(record_);
    setUp.initial_sgf();
    setUp.set_AddStList(placed);
    // Going through record text lets the built position take the same loading path as any other
    // record.
    Load_QPString(setUp.get_SaveQiPuString(), true);
}

void TKXCCQPStudyMng::qp_AfterStudyEnds() {
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
}

// Remembers the piece that later set-up clicks place; a null or unsuitable piece is refused and
// the previous choice stays.
bool TKXCCQPStudyMng::set_AddToBoardStone(const CXCCStone* piece) {
    if (!piece || !is_SetUpPiece(*piece)) return false;
    addStone_ = *piece;
    return true;
}

// Without a chosen piece this fails silently; only a refused square brings up the message.
bool TKXCCQPStudyMng::add_SetUpStoneAt(QPoint model) {
    if (!is_SetUpPiece(addStone_)) return false;
    if (!place_SetUpPiece(addStone_, model)) {
        host_.Show_KXFMsgDlg(texts().text(QStringLiteral("ERR_CCHSADSTPOS")));
        return false;
    }
    return true;
}

bool TKXCCQPStudyMng::del_LastSetUpStone() { return remove_LastSetUpPiece(); }

std::unique_ptr<TKXOrvanSmcDgm> TKXCCQPStudyMng::get_NowScmDgm() const {
    TKXCCQiPu study(record_);
    study.set_QiPuAttrInfo(record_);
    // The moves are relative to studyStart_, so the two must be saved together.
    study.set_AddStList(studyStart_);
    study.set_StepList(studyMoves_);
    study.set_AddMarkList(marks_);
    auto diagram = std::make_unique<TKXOrvanSmcDgm>();
    diagram->sdgm_usid = host_.ownUserId();
    diagram->sdgm_qpinfo = study.get_SaveQiPuString();
    return diagram;
}

// ---- marks and painting

bool TKXCCQPStudyMng::qp_StoreMark(QPoint model, const QString& letter) {
    if (!is_CCBoardPos(model) || letter.isEmpty()) return false;
    KXCC_MARK mark;
    mark.mk_pos = model;
    // Only the first character is kept, so "AB" is stored and drawn as "A".
    mark.mk_val = letter.at(0);
    marks_.append(mark);
    // Marks are stored in model squares and converted just for drawing, so they stay valid when
    // the board is turned.
    const QPoint screen = modelToScreen(model);
    paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
    return true;
}

void TKXCCQPStudyMng::qp_DropMarks() {
    marks_.clear();
    paint_ctrl().clrDraw_ChrNumMarks();
}

void TKXCCQPStudyMng::qp_DrawMarks(bool recordMarks) { draw_CharMarks(recordMarks ? record_.add_marks : marks_); }

void TKXCCQPStudyMng::to_ResizeBdSize() {
    TKXCCShowManagerInterface::to_ResizeBdSize();
    // The letters come after the base class has redone the board, as they depend on its new
    // layout.
    to_PaintAddMark();
}

void TKXCCQPStudyMng::to_PaintBoardCod() {
    TKXCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXCCQPStudyMng::toShow_QPStdStpNote(const QString& text) {
    if (text.isEmpty()) return;
    host_.toShow_QPStdStpNote(Room_ID, text);
}

// ---- the mouse

bool TKXCCQPStudyMng::qp_StudyMove(QPoint model) {
    if (!is_CCBoardPos(sel_pos)) {
        if (the_board().stoneAt(model).hasPiece()) {
            sel_pos = model;
            repaint_Mark();
            PlaySoundOfSel();
        }
        return false;
    }
    const QPoint from = sel_pos;
    const qint32 result = go_Stone(from, model);
    if (result == KXCC_MV_ILLEGAL) {
        repaint_Mark();
        return false;
    }
    studyMoves_.append(CXCCMovPs(from, model));
    // These results end the game, so the closing note replaces the rule text of the move.
    if (result == KXCC_MV_EATJIANG || result == KXCC_MV_NOMOVE) {
        toShow_QPStdStpNote(texts().text(QStringLiteral("MSG_CHSKINGBEDD")));
        return true;
    }
    const TKXCCHistory& history = the_board().history();
    if (history.count() > 0) {
        const CXCCMovPs& last = history.stone_movs.back();
        // The rule result takes precedence over the prompt; if both are empty, no note is sent.
        toShow_QPStdStpNote(last.mv_rule_rst.isEmpty() ? last.mv_rule_pmt : last.mv_rule_rst);
    }
    return true;
}

void TKXCCQPStudyMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    const QPoint screen = transClickPosToLogicPos(pos.x(), pos.y());
    // A negative x marks a click that hit no square.
    if (screen.x() < 0) return;
    const QPoint model = screenToModel(screen);
    if (event.button() == Qt::RightButton) {
        show_CodHint(pos.x(), pos.y(), model);
        return;
    }
    study_Click(model);
}

void TKXCCQPStudyMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode != kModeStudy) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

}  // namespace cchess
