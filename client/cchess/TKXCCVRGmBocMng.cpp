#include "TKXCCVRGmBocMng.h"

#include "client/model/TKXOrvanSmcDgm.h"

#include <QMouseEvent>

namespace cchess {

TKXCCVRGmBocMng::TKXCCVRGmBocMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, TKXCCBocMngSender& sender)
    : TKXCCBocRecordMng(parent, resmix, texts, sound, std::move(levelName)), sender_(sender) {
    Mng_Mode = kModNone;
}

void TKXCCVRGmBocMng::set_MngIniInfo(qint32 gmstate, const QList<CXCCMovPs>& moves) {
    gm_now_mode = gmstate;
    if (gmstate == 1) {
        Mng_Mode = kModNone;
        return;
    }
    net_RmGoStart();
    set_Record(moves);
    for (const CXCCMovPs& move : record().stone_id) go_LogicStone(move.src_pos, move.dst_pos);
    Index_QPStep = record_Length();
    to_ResizeBdSize();
}

// ---- the relayed game

void TKXCCVRGmBocMng::net_RmGoStart() {
    reset_Board();
    St_BoardStones.clear();
    Mng_Mode = kModFollow;
    Is_AddMark = false;
    Index_QPStep = 0;
    set_Record({});
    VRGM_REGCT = 0;
    gm_now_mode = 2;
}

void TKXCCVRGmBocMng::net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    if (!add_RecordMove(CXCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)))) return;
    if (Mng_Mode == kModFollow) doqp_goNext(true);
}

void TKXCCVRGmBocMng::net_RmRegret() {
    if (record_Length() == 0) return;
    remove_RecordMove();
    const qint32 n = record_Length();
    switch (Mng_Mode) {
        case kModFollow:
            goBack_OneStepBase();
            Index_QPStep = n;
            VRGM_REGCT = 0;
            break;
        case kModBrowse:
            VRGM_REGCT = 0;
            if (n > Index_QPStep) break;
            // The shown position is now the record's end.
            Index_QPStep = n;
            Mng_Mode = kModFollow;
            sender_.snd_ChgSts(kModFollow, n);
            break;
        case kModStudy: ++VRGM_REGCT; break;
        default: break;
    }
}

// ---- step buttons

qint32 TKXCCVRGmBocMng::after_Back() {
    if (Mng_Mode == kModStudy) return -1;
    if (Mng_Mode == kModFollow) {
        Mng_Mode = kModBrowse;
        sender_.snd_ChgSts(kModBrowse, Index_QPStep);
    }
    return Index_QPStep;
}

qint32 TKXCCVRGmBocMng::after_Forward(void (TKXCCBocMngSender::*stepSent)(qint32)) {
    if (Mng_Mode != kModBrowse) return Index_QPStep;
    if (Index_QPStep >= record_Length()) {
        Mng_Mode = kModFollow;
        sender_.snd_ChgSts(kModFollow, Index_QPStep);
    } else if (stepSent) {
        (sender_.*stepSent)(Index_QPStep);
    }
    return Index_QPStep;
}

qint32 TKXCCVRGmBocMng::doqp_goPres() {
    const bool moved = Mng_Mode == kModStudy ? go_StdBackOne() : recordMode() && go_QPBackOne();
    if (!moved) return -1;
    sender_.snd_BkOne(Index_QPStep);
    return after_Back();
}

qint32 TKXCCVRGmBocMng::doqp_goPres5() {
    const bool moved = Mng_Mode == kModStudy ? go_StdBack5() : recordMode() && go_QPBack5();
    if (!moved) return -1;
    sender_.snd_Bk5(Index_QPStep);
    return after_Back();
}

qint32 TKXCCVRGmBocMng::doqp_goStart() {
    const bool moved = Mng_Mode == kModStudy ? go_StdStart() : recordMode() && go_QPStart();
    if (!moved) return -1;
    sender_.snd_BkSt();
    return after_Back();
}

qint32 TKXCCVRGmBocMng::doqp_goNext(bool send) {
    if (!recordMode() || !go_QPNextOne()) return -1;
    return send ? after_Forward(&TKXCCBocMngSender::snd_GNOne) : Index_QPStep;
}

qint32 TKXCCVRGmBocMng::doqp_goNext5() {
    if (!recordMode() || !go_QPNext5()) return -1;
    return after_Forward(&TKXCCBocMngSender::snd_GN5);
}

qint32 TKXCCVRGmBocMng::doqp_goEnd() {
    if (!recordMode() || !go_QPEnd()) return -1;
    return after_Forward(nullptr);
}

// ---- study

bool TKXCCVRGmBocMng::set_ToStudy(bool study) { return study ? to_StudyMode() : to_RestoreMode(); }

bool TKXCCVRGmBocMng::to_StudyMode() {
    if (!recordMode()) return false;
    sel_pos = QPoint(-1, -1);
    clear_AddMark(false);
    clear_Study();
    St_BoardStones = the_board().get_NowBoardStones();
    Mng_Mode = kModStudy;
    repaint_Mark();
    sender_.snd_ChgSts(kModStudy, Index_QPStep);
    return true;
}

bool TKXCCVRGmBocMng::to_RestoreMode() {
    if (Mng_Mode != kModStudy) return false;
    clear_AddMark(false);
    go_StdStart();
    const qint32 n = record_Length();
    // A pending take-back removes a shown move only when the record no
    // longer reaches the shown position.
    for (; VRGM_REGCT > 0; --VRGM_REGCT) {
        if (Index_QPStep <= n) continue;
        goBack_OneStepBase();
        --Index_QPStep;
    }
    const qint32 target = std::min(Index_QPStep, n);
    Mng_Mode = target < n ? kModBrowse : kModFollow;
    while (Index_QPStep < target && doqp_goNext(false) >= 0) {
    }
    for (; target < Index_QPStep; --Index_QPStep) goBack_OneStepBase();
    Is_AddMark = false;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    sender_.snd_ChgSts(Mng_Mode, Index_QPStep);
    return true;
}

qint32 TKXCCVRGmBocMng::set_MoadToAdd(bool add) {
    if (Mng_Mode != kModStudy || Is_AddMark == add) return 0;
    Is_AddMark = add;
    return 1;
}

void TKXCCVRGmBocMng::rmw_clrAllMark() {
    if (Mng_Mode == kModStudy) clear_AddMark(true);
}

bool TKXCCVRGmBocMng::clear_AddMark(bool send) {
    if (!TKXCCBocRecordMng::clear_AddMark(true)) return false;
    if (send) sender_.snd_ClrMark();
    return true;
}

qint32 TKXCCVRGmBocMng::add_ChrMark(QPoint square) {
    if (Mng_Mode != kModStudy || Add_Marks.size() >= kMaxMarks || !is_CCBoardPos(square)) return 0;
    KXCC_MARK mark;
    mark.mk_pos = square;
    mark.mk_val = QString(QChar(char16_t(u'A' + Add_Marks.size())));
    Add_Marks.append(mark);
    draw_Mark(mark);
    sender_.snd_AddMark(square.x(), square.y(), mark.mk_val);
    return 1;
}

void TKXCCVRGmBocMng::click_Square(QPoint model) {
    if (!is_CCBoardPos(model) || Mng_Mode != kModStudy) return;
    if (Is_AddMark) {
        add_ChrMark(model);
        return;
    }
    if (!pickOrTarget(model, 0)) return;
    const QPoint from = sel_pos;
    const qint32 result = add_StudyMove(CXCCMovPs(from, model), true, false);
    if (result == KXCC_MV_ILLEGAL) return;
    sender_.snd_GoStep(from.x(), from.y(), model.x(), model.y());
    if (result == KXCC_MV_NOMOVE) sender_.show_Notice("MSG_CHSKINGBEDD");
    if (result == KXCC_MV_EATJIANG) sender_.show_Notice("MSG_CHSKILLKING");
}

void TKXCCVRGmBocMng::ShowCtrl_MNGMouseDown(QMouseEvent& event) {
    if (const auto model = clickedSquare(event)) click_Square(*model);
}

void TKXCCVRGmBocMng::ShowCtrl_MNGMouseMove(QMouseEvent& event) {
    if (Mng_Mode != kModStudy) return;
    const QPoint pos = event.position().toPoint();
    to_Paint_MouseMove(pos.x(), pos.y());
}

TKXOrvanSmcDgm TKXCCVRGmBocMng::get_NowScmDgm(const QString& usid) const {
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_stdidx = Index_QPStep;
    dgm.sdgm_usid = usid;
    if (St_AddMoves.isEmpty() && Add_Marks.isEmpty()) return dgm;
    auto study = new_Record();
    study->set_QiPuAttrInfo(record());
    study->set_AddStList(St_BoardStones);
    study->set_StepList(St_AddMoves);
    study->set_AddMarkList(Add_Marks);
    dgm.sdgm_qpinfo = study->get_SaveQiPuString();
    return dgm;
}

}  // namespace cchess
