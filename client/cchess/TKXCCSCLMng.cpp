#include "TKXCCSCLMng.h"

#include "platform/BoundedFile.h"
#include "platform/LegacyText.h"

#include <QMouseEvent>

namespace cchess {

namespace {
// The board steps the teacher's board sends.
constexpr qint32 kTrsClrBoard = 20070;
constexpr qint32 kTrsSetUp = 20071;
constexpr qint32 kTrsSetUpPiece = 20072;
constexpr qint32 kTrsMark = 20073;
constexpr qint32 kTrsSetUpPlay = 20074;
constexpr qint32 kTrsNewBoard = 20075;
constexpr qint32 kTrsLoadRecord = 20076;
constexpr qint32 kTrsGoNext = 20077;
constexpr qint32 kTrsGoNext5 = 20078;
constexpr qint32 kTrsGoEnd = 20079;
constexpr qint32 kTrsGoPres = 20080;
constexpr qint32 kTrsGoPres5 = 20081;
constexpr qint32 kTrsGoStart = 20082;
constexpr qint32 kTrsMove = 20083;
constexpr qint32 kTrsClrMark = 20084;
constexpr qint32 kTrsStudyBegin = 20085;
constexpr qint32 kTrsStudyEnd = 20086;
// A record file this short holds no record.
constexpr qsizetype kMinRecordFile = 10;
}  // namespace

TKXCCSCLMng::TKXCCSCLMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                         TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName,
                         std::function<void(const QString&)> message)
    : TKXCCLessonBoardMng(parent, resmix, texts, sound, std::move(levelName), std::move(message)) {}

void TKXCCSCLMng::send(qint32 trsid, QStringList fields) {
    fields.prepend(QString::number(Room_ID));
    if (host_) host_->send_BoardStep(trsid, fields);
}

bool TKXCCSCLMng::set_ClrBoardAll() {
    if (!TKXCCLessonBoardMng::set_ClrBoardAll()) return false;
    add_mode = ADDMODE_NONE;
    send(kTrsClrBoard);
    return true;
}

bool TKXCCSCLMng::set_NewBoardAll() {
    TKXCCLessonBoardMng::set_NewBoardAll();
    add_mode = ADDMODE_NONE;
    send(kTrsNewBoard);
    return true;
}

bool TKXCCSCLMng::set_MoadToAdd(bool isadd) {
    if (isadd) {
        if (isStudy()) return true;
        if (!set_MngModeToAddStart()) return false;
        send(kTrsSetUp);
        return true;
    }
    if (isStudy()) {
        add_mode = ADDMODE_NONE;
        return true;
    }
    if (!to_SetupPlayMode()) return false;
    add_mode = ADDMODE_NONE;
    send(kTrsSetUpPlay);
    return true;
}

bool TKXCCSCLMng::to_SetupPlayMode() {
    if (Mng_Mode != MNGMODE_CBADD) return false;
    const qint32 valid = the_board().is_ValidAddStones();
    if (valid == -2 || valid == -1) {
        show_Message(valid == -2 ? "MSG_CCKINGMUSTBE" : "MSG_CCKINGCNOTFCIN");
        return false;
    }
    return set_MngModeToCBPlay();
}

bool TKXCCSCLMng::set_AddToBoardStone(const CXCCStone& st) {
    if (!is_SetUpPiece(st)) return false;
    add_stone_ = st;
    return true;
}

bool TKXCCSCLMng::set_ToStudy(bool isstdy) {
    if (!TKXCCLessonBoardMng::set_ToStudy(isstdy)) return false;
    if (!isstdy) add_mode = ADDMODE_NONE;
    send(isstdy ? kTrsStudyBegin : kTrsStudyEnd);
    return true;
}

bool TKXCCSCLMng::clear_AddMark() {
    if (!TKXCCLessonBoardMng::clear_AddMark()) return false;
    send(kTrsClrMark);
    return true;
}

// ---- stepping; the index sent is the one after the step

bool TKXCCSCLMng::doqp_goNext() {
    if (!TKXCCLessonBoardMng::doqp_goNext()) return false;
    sendStep(kTrsGoNext);
    return true;
}

bool TKXCCSCLMng::doqp_goNext5() {
    if (!TKXCCLessonBoardMng::doqp_goNext5()) return false;
    sendStep(kTrsGoNext5);
    return true;
}

bool TKXCCSCLMng::doqp_goEnd() {
    if (!TKXCCLessonBoardMng::doqp_goEnd()) return false;
    sendStep(kTrsGoEnd);
    return true;
}

bool TKXCCSCLMng::doqp_goPres() {
    if (!TKXCCLessonBoardMng::doqp_goPres()) return false;
    sendStep(kTrsGoPres);
    return true;
}

bool TKXCCSCLMng::doqp_goPres5() {
    if (!TKXCCLessonBoardMng::doqp_goPres5()) return false;
    sendStep(kTrsGoPres5);
    return true;
}

bool TKXCCSCLMng::doqp_goStart() {
    if (!TKXCCLessonBoardMng::doqp_goStart()) return false;
    sendStep(kTrsGoStart);
    return true;
}

// ---- records

bool TKXCCSCLMng::doqp_LoadFromString(const QString& qpstr, bool needNtSend) {
    if (!TKXCCLessonBoardMng::doqp_LoadFromString(qpstr)) return false;
    add_mode = ADDMODE_NONE;
    if (needNtSend) send(kTrsLoadRecord, {qpstr});
    return true;
}

bool TKXCCSCLMng::doqp_LoadFromFile(const QString& fname) {
    const platform::BoundedRead read = platform::readBoundedFile(fname, TKXCCQiPu::kMaxRecordSize);
    if (!read.ok() || read.bytes.size() < kMinRecordFile) {
        show_Message("ERR_SGFERROR");
        return false;
    }
    return doqp_LoadFromString(platform::decodeLegacyText(read.bytes), true);
}

// ---- the mouse

void TKXCCSCLMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const std::optional<QPoint> square = clickedSquare(event)) click_Square(*square);
}

void TKXCCSCLMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode == MNGMODE_CBPLAY || Mng_Mode == MNGMODE_NBPLAY || isStudy()) {
        const QPoint at = event.position().toPoint();
        to_Paint_MouseMove(at.x(), at.y());
    }
}

void TKXCCSCLMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || Mng_Mode == MNGMODE_NONE || Mng_Mode == MNGMODE_QP) return;
    if (Mng_Mode == MNGMODE_CBADD) {
        if (add_mode == ADDMODE_MARK)
            add_ChrMark(model);
        else if (add_mode == ADDMODE_STONE)
            add_SetupStone(model);
        return;
    }
    if (isStudy() && add_mode == ADDMODE_MARK) {
        add_ChrMark(model);
        return;
    }
    if (is_CCBoardPos(sel_pos)) {
        play_Move(model);
        return;
    }
    if (!the_board().stoneAt(model).hasPiece()) return;
    sel_pos = model;
    repaint_Mark();
    if (get_IsPlaySound()) PlaySoundOfSel();
}

void TKXCCSCLMng::play_Move(QPoint to) {
    const CXCCMovPs move(sel_pos, to);
    const qint32 result = go_Stone(move.src_pos, move.dst_pos);
    if (result == KXCC_MV_ILLEGAL) return;
    send(kTrsMove, {QString::number(move.src_pos.x()), QString::number(move.src_pos.y()),
                    QString::number(move.dst_pos.x()), QString::number(move.dst_pos.y())});
    record_Move(move);
    if (result == KXCC_MV_NOMOVE) show_Message("MSG_CHSKINGBEDD");
    if (result == KXCC_MV_EATJIANG) show_Message("MSG_CHSKILLKING");
}

bool TKXCCSCLMng::add_ChrMark(QPoint square) {
    if (Add_Marks().size() >= kMaxMarks) return false;
    const QString letter(QChar(char16_t(u'A' + Add_Marks().size())));
    NtRec_AdMark(square.x(), square.y(), letter);
    send(kTrsMark, {letter, QString::number(square.x()), QString::number(square.y())});
    return true;
}

bool TKXCCSCLMng::add_SetupStone(QPoint square) {
    if (!is_SetUpPiece(add_stone_)) return false;
    if (!NtRec_CBADST(square.x(), square.y(), add_stone_.c_col, add_stone_.c_type)) return false;
    send(kTrsSetUpPiece, {QString::number(square.x()), QString::number(square.y()), QString::number(add_stone_.c_col),
                          QString::number(add_stone_.c_type)});
    return true;
}

}  // namespace cchess
