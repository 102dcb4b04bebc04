/*
 * Binds the chess games' lesson playback template to international chess. The traits struct names
 * the room, dialog, host and info types and the calls for requesting lists and items, and the
 * class derived from the template adds the host services that depend on the game.
 */
#pragma once

// The main window's international chess lesson playback: the chess games'
// lesson playback with the international chess room, list and board
// services.

#include "CZKMFormChsLessons.h"

#include "client/ichess/school/CDlgIChsRcdList.h"
#include "client/ichess/school/CFmICHSRecdLkOn.h"

class TKXIChsTrsBean;

// Compile-time traits with no state. The request functions take the handler by reference, so the
// pointer from bean has to be tested before either is called.
struct IChsLessonsGame {
    using Room = ichess::TFmICHSRecdLkOn;
    using Dialog = ichess::TDlgIChsRcdList;
    using Host = ichess::TKXICRecdLkOnHost;
    using VidInfo = TKXICVidInfo;
    static constexpr qint32 kRoomType = TKXGoFrameInterface::kRmIChsLessonReplay;
    static TKXIChsTrsBean* bean(TZKMForm& form);
    static void reqList(TKXIChsTrsBean& bean, qint32 srchkey, const QString& text, qint32 page, qint32 grpid,
                        qint32 mark);
    static void reqItem(TKXIChsTrsBean& bean, const QString& id, const QString& password);
};

class TZKMFormIChsLessons final : public TZKMFormChsLessons<IChsLessonsGame> {
public:
    using TZKMFormChsLessons::TZKMFormChsLessons;

    ichess::TFmICHSRecdLkOn* get_ICRoomVdLkOn() const { return get_RoomVdLkOn(); }
    ichess::TDlgIChsRcdList* dlg_ic_vdlist() const { return vdlist(); }

    // ---- TKXICRecdLkOnHost
    const TKXGoResourceMIX& resMix() override;
    ichess::TKXICBoardServices boardServices() override;
    void toShowStudyDlg_IC(const QString& qpinfo, qint32 rmid) override;
    void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 rmid) override;
};
