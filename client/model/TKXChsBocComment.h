#pragma once

// The big board of a chess commentator's room, for both chess games. It
// keeps the relayed game's record, follows its last move, lets the
// commentator browse it and play variations and letter marks on a position
// (study), and sends every step the watchers repeat through Sender (the
// game's sender interface: snd_ChgSts, snd_AddMark, snd_ClrMark, snd_BkOne,
// snd_Bk5, snd_BkSt, snd_GNOne, snd_GN5, show_Notice).
//
// R is the game's big-board base (a TKXChsBocRecord); the game's board
// takes the clicks and gives the position a study starts from
// (study_Stones) and a diagram's record (diagram_Text).

#include "TKXOrvanSmcDgm.h"

#include <QChar>

#include <algorithm>
#include <utility>

template <class R, class Sender>
class TKXChsBocComment : public R {
public:
    using Move = typename R::Move;
    using Mark = typename R::Mark;

    // Marks of one study: "A" to "Z".
    static constexpr int kMaxMarks = 26;

    template <class... A>
    TKXChsBocComment(Sender& sender, A&&... args) : R(std::forward<A>(args)...), sender_(sender) {
        this->Mng_Mode = R::kModNone;
    }

    // First set-up: nothing before the start; else following the game's
    // last move.
    void set_MngIniInfo(qint32 gmstate, const QList<Move>& moves) {
        gm_now_mode = gmstate;
        if (gmstate == 1) {
            this->Mng_Mode = R::kModNone;
            return;
        }
        net_RmGoStart();
        this->set_Record(moves);
        for (const Move& move : this->record().stone_id) this->play_OnModel(move);
        this->Index_QPStep = this->record_Length();
        this->to_ResizeBdSize();
    }

    // ---- the relayed game
    void net_RmGoStart() {
        this->reset_Board();
        this->Mng_Mode = R::kModFollow;
        Is_AddMark = false;
        this->Index_QPStep = 0;
        this->set_Record({});
        VRGM_REGCT = 0;
        gm_now_mode = 2;
    }
    void net_RmMove(const Move& move) {
        if (!this->add_RecordMove(move)) return;
        if (this->Mng_Mode == R::kModFollow) doqp_goNext(true);
    }
    void net_RmRegret() {
        if (this->record_Length() == 0) return;
        this->remove_RecordMove();
        const qint32 n = this->record_Length();
        switch (this->Mng_Mode) {
        case R::kModFollow:
            this->goBack_OneStepBase();
            this->Index_QPStep = n;
            VRGM_REGCT = 0;
            break;
        case R::kModBrowse:
            VRGM_REGCT = 0;
            if (n > this->Index_QPStep) break;
            // The shown position is now the record's end.
            this->Index_QPStep = n;
            this->Mng_Mode = R::kModFollow;
            sender_.snd_ChgSts(R::kModFollow, n);
            break;
        case R::kModStudy: ++VRGM_REGCT; break;
        default: break;
        }
    }

    // ---- step buttons: the new record index, or -1
    qint32 doqp_goStart() {
        return backStep(study() ? this->go_StdStart() : recordMode() && this->go_QPStart(),
                        [this] { sender_.snd_BkSt(); });
    }
    qint32 doqp_goPres5() {
        return backStep(study() ? this->go_StdBack5() : recordMode() && this->go_QPBack5(),
                        [this] { sender_.snd_Bk5(this->Index_QPStep); });
    }
    qint32 doqp_goPres() {
        return backStep(study() ? this->go_StdBackOne() : recordMode() && this->go_QPBackOne(),
                        [this] { sender_.snd_BkOne(this->Index_QPStep); });
    }
    qint32 doqp_goNext(bool send = true) {
        if (!recordMode() || !this->go_QPNextOne()) return -1;
        return send ? after_Forward(&Sender::snd_GNOne) : this->Index_QPStep;
    }
    qint32 doqp_goNext5() {
        if (!recordMode() || !this->go_QPNext5()) return -1;
        return after_Forward(&Sender::snd_GN5);
    }
    qint32 doqp_goEnd() {
        if (!recordMode() || !this->go_QPEnd()) return -1;
        return after_Forward(nullptr);
    }

    // ---- study
    // Enters (true) or leaves study; whether the mode changed.
    bool set_ToStudy(bool on) { return on ? to_StudyMode() : to_RestoreMode(); }
    // A click adds a mark instead of moving; 1 when it changed.
    qint32 set_MoadToAdd(bool add) {
        if (!study() || Is_AddMark == add) return 0;
        Is_AddMark = add;
        return 1;
    }
    void rmw_clrAllMark() {
        if (study()) clear_AddMark(true);
    }
    // False without marks; else empties them, clears the letters and (send)
    // tells the watchers.
    bool clear_AddMark(bool send) {
        if (!R::clear_AddMark(true)) return false;
        if (send) sender_.snd_ClrMark();
        return true;
    }
    // The next letter on a model square; 1 when set, 0 when refused.
    qint32 add_ChrMark(QPoint square) {
        if (!study() || this->Add_Marks.size() >= kMaxMarks || !is_OnBoard(square)) return 0;
        Mark mark;
        mark.mk_pos = square;
        mark.mk_val = QString(QChar(char16_t(u'A' + this->Add_Marks.size())));
        this->Add_Marks.append(mark);
        this->draw_Mark(mark);
        sender_.snd_AddMark(square.x(), square.y(), mark.mk_val);
        return 1;
    }
    // The current study as a diagram of the own user at the record index.
    TKXOrvanSmcDgm get_NowScmDgm(const QString& usid) const {
        TKXOrvanSmcDgm dgm;
        dgm.sdgm_stdidx = this->Index_QPStep;
        dgm.sdgm_usid = usid;
        if (this->St_AddMoves.isEmpty() && this->Add_Marks.isEmpty()) return dgm;
        dgm.sdgm_qpinfo = this->diagram_Text();
        return dgm;
    }

    qint32 Index_StdStep() const { return this->Index_QPStep < 0 ? -1 : qint32(this->St_AddMoves.size()); }
    bool Is_AddMark = false;
    qint32 VRGM_REGCT = 0;
    qint32 gm_now_mode = 1;

protected:
    bool study() const { return this->Mng_Mode == R::kModStudy; }
    // A study move the commentator played on the board: remembered unless
    // refused; the board's result.
    qint32 add_OwnStudyMove(const Move& move) { return this->add_StudyMove(move, true, false); }
    Sender& sender() const { return sender_; }
    // Leaves the selection and the marks of the mouse before a mode change.
    virtual void drop_Pointer() = 0;
    // Takes the position the study starts from.
    virtual void keep_StudyStart() = 0;
    virtual bool is_OnBoard(QPoint square) const = 0;
    // The study (its start, moves and marks) as a record text.
    virtual QString diagram_Text() const = 0;

private:
    bool recordMode() const { return this->Mng_Mode == R::kModFollow || this->Mng_Mode == R::kModBrowse; }
    // After a backward step that was made and sent: -1 in study, else
    // browsing from here on.
    template <class Send>
    qint32 backStep(bool moved, Send send) {
        if (!moved) return -1;
        send();
        if (study()) return -1;
        if (this->Mng_Mode == R::kModFollow) {
            this->Mng_Mode = R::kModBrowse;
            sender_.snd_ChgSts(R::kModBrowse, this->Index_QPStep);
        }
        return this->Index_QPStep;
    }
    // After a forward step that was made: following at the record's end;
    // else, browsing, the step's own message (when there is one).
    qint32 after_Forward(void (Sender::*stepSent)(qint32)) {
        if (this->Mng_Mode != R::kModBrowse) return this->Index_QPStep;
        if (this->Index_QPStep >= this->record_Length()) {
            this->Mng_Mode = R::kModFollow;
            sender_.snd_ChgSts(R::kModFollow, this->Index_QPStep);
        } else if (stepSent) {
            (sender_.*stepSent)(this->Index_QPStep);
        }
        return this->Index_QPStep;
    }
    bool to_StudyMode() {
        if (!recordMode()) return false;
        drop_Pointer();
        clear_AddMark(false);
        this->clear_Study();
        keep_StudyStart();
        this->Mng_Mode = R::kModStudy;
        this->repaint_Mark();
        sender_.snd_ChgSts(R::kModStudy, this->Index_QPStep);
        return true;
    }
    bool to_RestoreMode() {
        if (!study()) return false;
        clear_AddMark(false);
        this->go_StdStart();
        const qint32 n = this->record_Length();
        const qint32 target = std::min(this->Index_QPStep, n);
        // Each take-back during the study takes a shown move back (a new move
        // may stand in its place); the board has no more than it shows.
        for (; VRGM_REGCT > 0 && this->Index_QPStep > 0; --VRGM_REGCT) {
            this->goBack_OneStepBase();
            --this->Index_QPStep;
        }
        VRGM_REGCT = 0;
        this->Mng_Mode = target < n ? R::kModBrowse : R::kModFollow;
        while (this->Index_QPStep < target && doqp_goNext(false) >= 0) {}
        for (; target < this->Index_QPStep; --this->Index_QPStep) this->goBack_OneStepBase();
        Is_AddMark = false;
        drop_Pointer();
        this->repaint_Mark();
        sender_.snd_ChgSts(this->Mng_Mode, this->Index_QPStep);
        return true;
    }

    Sender& sender_;
};
