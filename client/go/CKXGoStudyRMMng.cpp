#include "CKXGoStudyRMMng.h"

#include "platform/LanguageTexts.h"

using gocolour::Black;
using gocolour::White;

TKXGoStudyRMMng::TKXGoStudyRMMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                 const TKXGoShowServices& services, TKXGoStudyRMHost& host)
    : TKXGoLessonBoardMng(owner, resmix, goroad, services), host_(host) {}

void TKXGoStudyRMMng::send_Lesson(qint32 trsid, const QStringList& fields) { host_.sendTrs(trsid, fields); }

// Each choice of a label tool starts again at "1" or "A".
void TKXGoStudyRMMng::set_MarkMode(int mode) {
    if (mode < kMarkAlternate || mode > kMarkLetter) return;
    mark_mode = mode;
    if (mode == kMarkNumber)
        char_add = u'1';
    else if (mode == kMarkLetter)
        char_add = u'A';
}

void TKXGoStudyRMMng::on_BoardClick(QPoint point, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        show_PointHint(point);
        return;
    }
    if (button != Qt::LeftButton || Now_Mod == kModRecord) return;
    const int x = point.x();
    const int y = point.y();
    switch (mark_mode) {
    case kMarkAlternate: place_Stone(x, y, Is_BlackTurn ? Black : White, true); break;
    case kMarkBlack: place_Stone(x, y, Black, false); break;
    case kMarkWhite: place_Stone(x, y, White, false); break;
    default: add_Label(x, y); break;
    }
}

void TKXGoStudyRMMng::on_BoardMouseMove(QPoint point) {
    follow_PointHint(point, HintText::Press);
    if (point.x() < 0 || Now_Mod == kModRecord)
        show_NoStoneCursor(BoardCursor::Stop);
    else if (mark_mode != kMarkAlternate)
        show_NoStoneCursor(BoardCursor::Standard);
    else
        show_StoneCursor(point);
}

int TKXGoStudyRMMng::place_Stone(int x, int y, int colour, bool alternate) {
    if (Now_Mod == kModRecord || add_Stone(x, y, colour, !alternate) < 1) return 0;
    host_.sendTrs(kTrsStone, {room(), QString::number(colour), QString::number(x), QString::number(y)});
    host_.boardNotice(x, y, colour, false);
    return 1;
}

// Labels run "1".."9" or "A".."Z" from the tool's choice, then stop.
int TKXGoStudyRMMng::add_Label(int x, int y) {
    const bool digit = char_add >= u'1' && char_add <= u'9';
    const bool letter = char_add >= u'A' && char_add <= u'Z';
    if (Now_Mod == kModRecord || (!digit && !letter) || !on_Board(x, y)) return 0;
    const QChar ch = char_add;
    add_CNMark(x, y, ch);
    char_add = QChar(ch.unicode() + 1);
    host_.sendTrs(kTrsMark, {room(), QString(ch), QString::number(x), QString::number(y)});
    host_.boardNotice(x, y, ch.unicode(), true);
    return 1;
}

void TKXGoStudyRMMng::send_Loaded() {
    const QString text = sgf_info.SGF_String.isEmpty() ? sgf_info.create_SgfString() : sgf_info.SGF_String;
    host_.sendTrs(kTrsLoadSgf, {room(), sgf_info.add_stones.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"),
                                QString::number(sgf_info.stone_id.size()), text});
}

int TKXGoStudyRMMng::load_SGFFile(const QString& fname) {
    TKXGoSGFInfo parsed;
    if (parsed.loadFromFile(fname, services().lang) != 1) {
        clear_RMBoard(false);
        show_Notice(services().lang.text("ERR_SGFERROR"));
        return -1;
    }
    load_Record(parsed);
    send_Loaded();
    return 1;
}

int TKXGoStudyRMMng::load_SGFObject(const TKXGoSGFInfo* sgfobj) {
    if (!sgfobj) return -1;
    load_Record(*sgfobj);
    send_Loaded();
    return 1;
}

int TKXGoStudyRMMng::load_SGFString(const QString& sgfstr) {
    TKXGoSGFInfo parsed;
    if (!parse_Sgf(sgfstr, parsed)) return -1;
    load_Record(parsed, false);
    return 1;
}

int TKXGoStudyRMMng::clear_RMBoard(bool send) {
    mark_mode = kMarkAlternate;
    char_add = QChar();
    return TKXGoLessonBoardMng::clear_RMBoard(send);
}
