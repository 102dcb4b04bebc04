/*
 * Fits the generic lesson playback to Chinese chess in two parts. A struct of types and static
 * functions is the template argument that fixes the room, dialog, host and request calls at
 * compile time. The class derived from that instantiation answers the room's host calls at run
 * time through the game object.
 */
#pragma once

// The main window's Chinese chess lesson playback: the chess games' lesson
// playback with the Chinese chess room, list and board services.

#include "CZKMFormChsLessons.h"

#include "client/cchess/school/CDlgCChsRcdList.h"
#include "client/cchess/school/CFmCCHSRecdLkOn.h"

class TZKMFormCChsGame;
class TKXCChsTrsBean;

// Holds no state: every function gets the form or handler it works on as an argument.
struct CChsLessonsGame {
    using Room = cchess::TFmCCHSRecdLkOn;
    using Dialog = cchess::TDlgCChsRcdList;
    using Host = cchess::TKXCCRecdLkOnHost;
    using VidInfo = TKXCCVidInfo;
    static constexpr qint32 kRoomType = TKXGoFrameInterface::kRmCChsLessonReplay;
    static TKXCChsTrsBean* bean(TZKMForm& form);
    static void reqList(TKXCChsTrsBean& bean, qint32 srchkey, const QString& text, qint32 page, qint32 grpid,
                        qint32 mark);
    static void reqItem(TKXCChsTrsBean& bean, const QString& id, const QString& password);
};

class TZKMFormCChsLessons final : public TZKMFormChsLessons<CChsLessonsGame> {
public:
    TZKMFormCChsLessons(TZKMForm& form, TZKMFormCChsGame& game);

    cchess::TFmCCHSRecdLkOn* get_CCRoomVdLkOn() const { return get_RoomVdLkOn(); }
    cchess::TDlgCChsRcdList* dlg_cc_vdlist() const { return vdlist(); }

    // ---- TKXCCRecdLkOnHost
    TKXGoResourceMIX& resMix() override;
    TKXGoSoundOutput& soundOutput() override;
    cchess::TKXCCQiPu::LevelName levelName() const override;
    void toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid) override;
    void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid) override;

private:
    // Not owned. The game object holds this one in a unique_ptr, so the reference must not be used
    // past that owner's life.
    TZKMFormCChsGame& game_;
};
