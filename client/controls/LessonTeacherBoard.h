#pragma once

// The teacher's lesson board of a chess game: the teacher clears it, sets a
// position up piece by piece, puts letter marks on squares, plays on the
// set-up position or a new board, loads a record and steps through it, and
// opens study branches on any of these. Every change is sent at once through
// the host, which relays it to the pupils' boards. The game's board adds
// what differs: the set-up check, the move with its selection, and the
// record's size bound.

#include "LessonBoardModes.h"

#include "platform/BoundedFile.h"
#include "platform/LegacyText.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <utility>

namespace lessonboard {

// Where the teacher's board sends its steps: an operation's fields in order.
class TKXSclBoardHost {
public:
    virtual ~TKXSclBoardHost() = default;
    virtual void send_BoardStep(qint32 trsid, const QStringList& fields) = 0;
};

// The board steps, from the game's operation base (20000 Chinese chess,
// 30000 international chess).
enum TKXSclBoardStep : qint32 {
    kStepClrBoard = 70,
    kStepSetUp = 71,
    kStepSetUpPiece = 72,
    kStepMark = 73,
    kStepSetUpPlay = 74,
    kStepNewBoard = 75,
    kStepLoadRecord = 76,
    kStepGoNext = 77,
    kStepGoNext5 = 78,
    kStepGoEnd = 79,
    kStepGoPres = 80,
    kStepGoPres5 = 81,
    kStepGoStart = 82,
    kStepMove = 83,
    kStepClrMark = 84,
    kStepStudyBegin = 85,
    kStepStudyEnd = 86,
};

// Base: the game's lesson board; Stone: its piece.
template <class Base, class Stone>
class TKXSclTeacherBoard : public Base {
public:
    // What a board click places in set-up and study.
    static constexpr qint32 ADDMODE_NONE = -1;
    static constexpr qint32 ADDMODE_STONE = 1;
    static constexpr qint32 ADDMODE_MARK = 2;
    static constexpr qint32 kMaxMarks = 26;
    // A record file this short holds no record.
    static constexpr qsizetype kMinRecordFile = 10;

    template <class... Args>
    explicit TKXSclTeacherBoard(qint32 trsBase, Args&&... args)
        : Base(std::forward<Args>(args)...), trsBase_(trsBase) {}

    void set_Host(TKXSclBoardHost* host) { host_ = host; }

    // ---- the room's controls; each gives whether it changed anything
    bool set_ClrBoardAll() {
        if (!Base::set_ClrBoardAll()) return false;
        add_mode = ADDMODE_NONE;
        send(kStepClrBoard);
        return true;
    }
    bool set_NewBoardAll() {
        Base::set_NewBoardAll();
        add_mode = ADDMODE_NONE;
        send(kStepNewBoard);
        return true;
    }
    // The set-up box ticked or unticked; in a study it only switches marks.
    bool set_MoadToAdd(bool isadd) {
        if (isadd) {
            if (this->isStudy()) return true;
            if (!this->set_MngModeToAddStart()) return false;
            send(kStepSetUp);
            return true;
        }
        if (this->isStudy()) {
            add_mode = ADDMODE_NONE;
            return true;
        }
        if (this->Mng_Mode != kModeCBAdd || !sb_SetUpValid() || !this->set_MngModeToCBPlay()) return false;
        add_mode = ADDMODE_NONE;
        send(kStepSetUpPlay);
        return true;
    }
    bool set_AddToBoardStone(const Stone& st) {
        if (!Base::is_SetUpPiece(st)) return false;
        add_stone_ = st;
        return true;
    }
    bool set_ToStudy(bool isstdy) {
        if (!Base::set_ToStudy(isstdy)) return false;
        if (!isstdy) add_mode = ADDMODE_NONE;
        send(isstdy ? kStepStudyBegin : kStepStudyEnd);
        return true;
    }
    bool clear_AddMark() override {
        if (!Base::clear_AddMark()) return false;
        send(kStepClrMark);
        return true;
    }

    // ---- stepping; the index sent is the one after the step
    bool doqp_goNext() { return stepped(Base::doqp_goNext(), kStepGoNext); }
    bool doqp_goNext5() { return stepped(Base::doqp_goNext5(), kStepGoNext5); }
    bool doqp_goEnd() { return stepped(Base::doqp_goEnd(), kStepGoEnd); }
    bool doqp_goPres() { return stepped(Base::doqp_goPres(), kStepGoPres); }
    bool doqp_goPres5() { return stepped(Base::doqp_goPres5(), kStepGoPres5); }
    bool doqp_goStart() { return stepped(Base::doqp_goStart(), kStepGoStart); }

    // ---- records
    bool doqp_LoadFromString(const QString& qpstr, bool needNtSend) {
        if (!Base::doqp_LoadFromString(qpstr)) return false;
        add_mode = ADDMODE_NONE;
        if (needNtSend) send(kStepLoadRecord, {qpstr});
        return true;
    }
    bool doqp_LoadFromFile(const QString& fname) {
        const platform::BoundedRead read = platform::readBoundedFile(fname, sb_MaxRecordSize());
        if (!read.ok() || read.bytes.size() < kMinRecordFile) {
            this->show_Message("ERR_SGFERROR");
            return false;
        }
        return doqp_LoadFromString(platform::decodeLegacyText(read.bytes), true);
    }
    // The board rebuilt from the room's snapshot; sends nothing of its own.
    template <class State>
    void NtIni_Mng_ALL(const State& board) {
        this->NtIniMng_ALL(board);
    }

    // A board square (model coordinates): a mark, a set-up piece or a move,
    // by the mode.
    void click_Square(QPoint model) {
        const qint32 mode = this->Mng_Mode;
        if (!this->lb_OnBoard(model) || mode == kModeNone || mode == kModeQP) return;
        if (mode == kModeCBAdd) {
            if (add_mode == ADDMODE_MARK)
                add_ChrMark(model);
            else if (add_mode == ADDMODE_STONE)
                add_SetupStone(model);
            return;
        }
        if (this->isStudy() && add_mode == ADDMODE_MARK) {
            add_ChrMark(model);
            return;
        }
        sb_PlayClick(model);
    }

    qint32 add_mode = ADDMODE_NONE;
    const Stone& add_stone() const { return add_stone_; }

protected:
    void send(qint32 step, QStringList fields = {}) {
        fields.prepend(QString::number(this->Room_ID));
        if (host_) host_->send_BoardStep(trsBase_ + step, fields);
    }

    // A snapshot's set-up piece that the board refuses is left out quietly;
    // its set-up is played on only when it may be (else a message).
    void lb_SnapshotSetUp(const Stone& piece) override {
        if (Base::is_SetUpPiece(piece)) sb_PlaceQuietly(piece);
    }
    bool lb_SnapshotToPlay() override { return sb_SetUpValid() && this->set_MngModeToCBPlay(); }

    // ---- the game's
    // Set-up may end: the position is one to play on (else a message).
    virtual bool sb_SetUpValid() = 0;
    // A set-up piece on its own square, without a message when refused.
    virtual void sb_PlaceQuietly(const Stone& piece) = 0;
    // A click on the board in a play or study mode: a selection, or a move
    // that is sent (kStepMove) and remembered.
    virtual void sb_PlayClick(QPoint model) = 0;
    virtual qsizetype sb_MaxRecordSize() const = 0;

private:
    bool stepped(bool acted, qint32 step) {
        if (acted) send(step, {QString::number(this->Index_QPStep)});
        return acted;
    }
    bool add_ChrMark(QPoint square) {
        if (this->Add_Marks().size() >= kMaxMarks) return false;
        const QString letter(QChar(char16_t(u'A' + this->Add_Marks().size())));
        this->NtRec_AdMark(square.x(), square.y(), letter);
        send(kStepMark, {letter, QString::number(square.x()), QString::number(square.y())});
        return true;
    }
    bool add_SetupStone(QPoint square) {
        if (!Base::is_SetUpPiece(add_stone_)) return false;
        if (!this->NtRec_CBADST(square.x(), square.y(), add_stone_.c_col, add_stone_.c_type)) return false;
        send(kStepSetUpPiece, {QString::number(square.x()), QString::number(square.y()),
                               QString::number(add_stone_.c_col), QString::number(add_stone_.c_type)});
        return true;
    }

    const qint32 trsBase_;
    TKXSclBoardHost* host_ = nullptr;
    Stone add_stone_;
};

}  // namespace lessonboard
