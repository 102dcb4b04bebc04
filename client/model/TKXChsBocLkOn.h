#pragma once

// The big board of a chess broadcast watching room, for both chess games.
// It keeps the relayed game's record in step with the relay and repeats
// what the commentator's board shows: the game's last move (follow), the
// move the commentator browses, or his study (variation moves and letter
// marks on a position). The watcher may leave the commentator and browse
// alone; the commentator's actions are then only remembered, and coming
// back shows his board. It sends nothing and takes no clicks.
//
// R is the game's big-board base (a TKXChsBocRecord); it also gives the
// records the study dialog opens (game_Record, study_Record).

#include <QChar>

#include <algorithm>
#include <memory>
#include <utility>

template <class R>
class TKXChsBocLkOn : public R {
public:
    using Move = typename R::Move;
    using Mark = typename R::Mark;
    using Record = typename R::Record;

    template <class... A>
    explicit TKXChsBocLkOn(A&&... args) : R(std::forward<A>(args)...) {}

    // First set-up: nothing before the game started; else the game's moves,
    // the commentator's mode and move index, and (studying) his moves and
    // marks.
    void set_MngIniInfo(bool started, qint32 mode, qint32 stidx, const QList<Move>& moves, const QList<Move>& study,
                        const QList<Mark>& marks) {
        if (!started) {
            this->Mng_Mode = RMW_MODE = R::kModNone;
            return;
        }
        this->reset_Board();
        this->set_Record(moves);
        this->Mng_Mode = RMW_MODE = mode;
        StdIdx_Mng = stidx;
        this->Index_QPStep = 0;
        if (followsGame(mode)) {
            StdIdx_Mng = this->record_Length();
            this->go_QPEnd();
            return;
        }
        this->go_QPToIdx(stidx);
        if (mode == R::kModBrowse) return;
        for (const Move& move : study) this->add_StudyMove(move, true);
        for (const Mark& mark : marks) {
            this->Add_Marks.append(mark);
            this->draw_Mark(mark);
        }
    }

    // ---- the relayed game
    void net_RmGoStart() {
        this->reset_Board();
        this->Index_QPStep = 0;
        StdIdx_Mng = 0;
        this->set_Record({});
        this->Mng_Mode = RMW_MODE = R::kModFollow;
    }
    void net_RmMove(const Move& move) {
        if (!this->add_RecordMove(move)) return;
        if (this->Mng_Mode == R::kModFollow) this->go_QPNextOne();
        if (RMW_MODE == R::kModFollow) StdIdx_Mng = this->record_Length();
    }
    void net_RmRegret() {
        if (this->record_Length() == 0) return;
        this->remove_RecordMove();
        const qint32 count = this->record_Length();
        switch (this->Mng_Mode) {
        case R::kModFollow:
            VRGM_REGCT = 0;
            this->goBack_OneStepBase();
            this->Index_QPStep = StdIdx_Mng = count;
            break;
        case R::kModBrowse:
            VRGM_REGCT = 0;
            if (this->Index_QPStep >= count) {
                this->goBack_OneStepBase();
                this->Index_QPStep = StdIdx_Mng = count;
                this->Mng_Mode = R::kModFollow;
            }
            break;
        case R::kModOwn:
            VRGM_REGCT = 0;
            if (this->Index_QPStep >= count) {
                this->goBack_OneStepBase();
                this->Index_QPStep = count;
            }
            break;
        case R::kModStudy: ++VRGM_REGCT; break;
        default: break;
        }
    }

    // ---- the commentator's board; steps give the board's new move count or -1
    qint32 rmw_change_mode(qint32 mode, qint32 stidx) {
        if (none()) return 0;
        RMW_MODE = mode;
        StdIdx_Mng = stidx;
        if (own()) {
            this->clear_Study();
            return 0;
        }
        if (this->Mng_Mode == R::kModStudy) {
            while (this->drop_LastStudy(true, true)) {}
            // Each take-back during the study takes a shown move back (a new
            // move may stand in its place); the board has no more than it shows.
            for (; VRGM_REGCT > 0 && this->Index_QPStep > 0; --VRGM_REGCT) {
                this->goBack_OneStepBase();
                --this->Index_QPStep;
            }
            VRGM_REGCT = 0;
            while (this->Index_QPStep < stidx && this->go_QPNextOne()) {}
            for (; this->Index_QPStep > stidx; --this->Index_QPStep) this->goBack_OneStepBase();
        }
        this->clear_Study();
        this->paint_ClearMarks();
        this->Mng_Mode = mode;
        if (followsGame(mode)) {
            const qint32 count = this->record_Length();
            if (count >= this->Index_QPStep)
                this->go_QPEnd();
            else
                for (; this->Index_QPStep > count; --this->Index_QPStep) this->goBack_OneStepBase();
            this->Index_QPStep = count;
        }
        this->to_ResizeBdSize();
        return 0;
    }
    qint32 rmw_go_Next(qint32 stidx) {
        return commentatorStep(stidx, [this] { return this->go_QPNextOne(); });
    }
    qint32 rmw_go_Next5(qint32 stidx) {
        return commentatorStep(stidx, [this] { return this->go_QPNext5(); });
    }
    qint32 rmw_go_End(qint32 stidx) {
        return commentatorStep(stidx, [this] { return this->go_QPEnd(); });
    }
    qint32 rmw_go_Pres(qint32 stidx) {
        StdIdx_Mng = stidx;
        if (none()) return -1;
        if (own()) {
            this->drop_LastStudy(false, false);
            return -1;
        }
        if (RMW_MODE == R::kModStudy) {
            this->go_StdBackOne();
            return -1;
        }
        return this->stepResult(this->go_QPBackOne());
    }
    qint32 rmw_go_Pres5(qint32 stidx) {
        StdIdx_Mng = stidx;
        if (none()) return -1;
        if (own()) {
            for (int i = 0; i < R::kFive && this->drop_LastStudy(false, false); ++i) {}
            return -1;
        }
        if (RMW_MODE == R::kModStudy) {
            this->go_StdBack5();
            return -1;
        }
        return this->stepResult(this->go_QPBack5());
    }
    qint32 rmw_go_Start() {
        if (none()) return -1;
        if (own()) {
            if (RMW_MODE != R::kModStudy) StdIdx_Mng = 0;
            while (this->drop_LastStudy(false, false)) {}
            return -1;
        }
        if (RMW_MODE == R::kModStudy) {
            this->go_StdStart();
            return -1;
        }
        StdIdx_Mng = 0;
        return this->stepResult(this->go_QPStart());
    }
    // 1 when shown on the board, 0 when only remembered.
    qint32 rmw_sty_AddMove(const Move& move) {
        this->add_StudyMove(move, !own());
        return own() ? 0 : 1;
    }
    qint32 rmw_sty_AddMark(qint32 x, qint32 y, QChar letter) {
        Mark mark;
        mark.mk_pos = QPoint(x, y);
        mark.mk_val = QString(letter);
        this->Add_Marks.append(mark);
        if (own()) return 0;
        this->draw_Mark(mark);
        return 1;
    }
    qint32 rmw_sty_ClearMark() {
        this->clear_AddMark(!own());
        return 0;
    }

    // ---- the watcher's own browsing (mode 18 only)
    qint32 cli_go_Start() {
        return ownStep([this] { return this->go_QPStart(); });
    }
    qint32 cli_go_Pres5() {
        return ownStep([this] { return this->go_QPBack5(); });
    }
    qint32 cli_go_Pres() {
        return ownStep([this] { return this->go_QPBackOne(); });
    }
    qint32 cli_go_Next() {
        return ownStep([this] { return this->go_QPNextOne(); });
    }
    qint32 cli_go_Next5() {
        return ownStep([this] { return this->go_QPNext5(); });
    }
    qint32 cli_go_End() {
        return ownStep([this] { return this->go_QPEnd(); });
    }
    bool to_LkOnGmQPMode() {
        if (none() || own()) return false;
        // The study leaves the board (its moves and marks stay remembered)
        // and the game's start is shown.
        const bool studied = this->Mng_Mode == R::kModStudy;
        this->Mng_Mode = R::kModOwn;
        if (!this->go_QPStart() && studied) this->show_RecordStart();
        this->lift_Study();
        this->paint_ClearMarks();
        VRGM_REGCT = 0;
        return true;
    }
    bool to_RefreshWithTeacher() {
        if (!own()) return false;
        this->Mng_Mode = RMW_MODE;
        if (followsGame(this->Mng_Mode)) {
            this->go_QPEnd();
            return true;
        }
        this->go_QPToIdx(StdIdx_Mng);
        if (this->Mng_Mode != R::kModStudy) return true;
        this->replay_Study();
        this->to_PaintAddMark();
        return true;
    }

    // The record the study dialog opens; null before a game or without moves.
    std::unique_ptr<Record> get_NowStdyDlgQPString() const {
        if (none() || this->record_Length() == 0) return nullptr;
        if (RMW_MODE != R::kModStudy) return this->game_Record();
        return this->study_Record(std::min(StdIdx_Mng, this->record_Length()));
    }

    qint32 StdIdx_Mng = -1;
    qint32 RMW_MODE = R::kModNone;
    // Relayed take-backs during a study whose moves are still on the board.
    qint32 VRGM_REGCT = 0;

private:
    static bool followsGame(qint32 mode) { return mode == R::kModFollow || mode == R::kModOver; }
    bool own() const { return this->Mng_Mode == R::kModOwn; }
    bool none() const { return this->Mng_Mode == R::kModNone; }
    template <class Step>
    qint32 commentatorStep(qint32 stidx, Step step) {
        if (none()) return -1;
        StdIdx_Mng = stidx;
        return own() ? -1 : this->stepResult(step());
    }
    // A watcher's step in mode 18 only.
    template <class Step>
    qint32 ownStep(Step step) {
        return own() ? this->stepResult(step()) : -1;
    }
};
