// The real main window's international chess lesson playback against the
// test peer's library: the room from the lesson button, the lesson list
// opened from it (its categories those of chess), a lesson fetched and
// played on the pupil's board in time with a pawn promoted by its recorded
// code, and a Chinese chess lesson refused.

#include "GoGameWindow.h"

#include "client/app/CZKMFormGoRecords.h"
#include "client/app/CZKMFormIChsLessons.h"
#include "client/app/CZKMFormIChsRecords.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/net/BodyReader.h"
#include "client/res/CKXGOLangDic.h"
#include "PeerRecords.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

namespace main_window_ichs_lessons_test {

namespace {

using namespace ichess;
using R = TKXGoRecdUtils;
using M = TKXICSclLkOnMng;

constexpr qint32 kIChess = 2;

KXIC_Stone piece(qint32 kind, qint32 x, qint32 y, qint32 colour) { return KXIC_Stone{kind, QPoint(x, y), colour}; }

// Three seconds from a set-up (both kings, a white pawn on a7): the king
// steps, a text line, then the pawn reaches a8 with the queen's code.
QByteArray lessonBytes(int game = R::GameChess) {
    const QList<KXIC_Stone> pieces{piece(KXIC_KING, 4, 7, KXIC_COL_WHITE), piece(KXIC_KING, 4, 0, KXIC_COL_BLACK),
                                   piece(KXIC_PAWN, 0, 1, KXIC_COL_WHITE)};
    QByteArray actions = R::crtMB_IC_INI(lessonboard::kModeCBAdd, QString(), 0, pieces, QList<KXIC_MARK>(),
                                         QList<KXIC_MOVPOS>(), QList<KXIC_MOVPOS>(), QList<KXIC_MARK>());
    actions += R::crtMB_IC_ADDSTONE(2, 7, 7, KXIC_COL_WHITE, KXIC_ROOK);
    actions += R::crtMB_IC_SETCBDPLAY(4);
    actions += R::crtMB_IC_PYSTEP(5, 4, 7, 3, 7, -1);
    actions += R::crtMB_IC_SHOWTXT(8, QStringLiteral("兵升变"));
    actions += R::crtMB_IC_PYSTEP(15, 4, 0, 5, 0, -1);
    actions += R::crtMB_IC_PYSTEP(25, 0, 1, 0, 0, KXIC_PROMOTE_QUEEN);
    const QByteArray voice(38 * 150, '\x11');
    return R::crt_OrvanRecData(game, voice, actions, 3, qint32(voice.size()));
}

PeerRecords::Shared lesson(const QString& id, const QString& category, const QByteArray& bytes) {
    PeerRecords::Shared x;
    x.id = id;
    x.usid = QStringLiteral("teacher");
    x.name = QStringLiteral("兵的升变");
    x.tpid = category;
    x.date = QStringLiteral("2026-12-01");
    x.lang = QStringLiteral("普通话");
    x.length = 3;
    x.bytes = bytes;
    return x;
}

class MainWindowIChsLessonsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowIChsLessonsTest, ALessonFromTheListPromotesAsRecordedAndAChineseChessLessonIsRefused) {
    PeerRecords library{peer};
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    // The first category of the first lesson level.
    const TKXGOLangDic& dic = form.goRecords().dictionary();
    const QString category = dic.HDSTR_KXICREC + QString::number(dic.ICRCUN_TPKEYLIST[0][1]);
    library.ichsLessons.push_back(lesson(QStringLiteral("i1"), category, lessonBytes()));
    library.ichsLessons.push_back(lesson(QStringLiteral("i2"), category, lessonBytes(R::GameChineseChess)));
    form.PT_GM_TYPE = kIChess;
    TZKMFormIChsLessons& lessons = form.ichsRecords().lessons();

    // The lesson button opens the room; its list button the lesson list,
    // which asks the group counts and all lessons at once.
    form.doRBtn_Vid();
    TFmICHSRecdLkOn* room = lessons.get_ICRoomVdLkOn();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_ChessType(), kIChess);
    EXPECT_EQ(room->get_RoomType(), 42);
    EXPECT_EQ(room->get_RoomNum(), -300);
    room->Btn_LoadRec->click();
    TDlgIChsRcdList* dlg = lessons.dlg_ic_vdlist();
    ASSERT_NE(dlg, nullptr);
    const TKXQPListModel& results = dlg->model(TKXGoSrvListDialog::kTabSearch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.rowCount() == 2; }, 5000));
    net::SequenceBuilder groups, first;
    EXPECT_TRUE(sent(190, groups.integer(2).integer(kIChess)));
    EXPECT_TRUE(sent(30354, first.integer(1003).string("").integer(0).integer(0).integer(1)));
    EXPECT_EQ(results.rowAt(0)->cells.at(2), QStringLiteral("兵的升变"));
    EXPECT_EQ(results.rowAt(0)->cells.at(3), dic.get_ICRecUNTypeCaption(category));
    EXPECT_FALSE(results.rowAt(0)->cells.at(3).isEmpty());
    screenshot(*dlg, "ichess_lesson_list.png");

    // A category of the tree (level 3, subtype 5) is searched by its code.
    EXPECT_EQ(dic.ICRCUN_TPKEYLIST[2][5], 30205);
    QTreeWidgetItem* level = dlg->Tvw_Tips->topLevelItem(2);
    ASSERT_NE(level, nullptr);
    ASSERT_GE(level->childCount(), 5);
    dlg->Tvw_Tips->setCurrentItem(level->child(4));
    dlg->Tvw_TipsDblClick(level->child(4));
    const auto searched = [&] {
        for (const QByteArray& body : bodiesOf(30354)) {
            const SerObjectPtr value = TKXGONETSERCodeUtils::decodeSEROBJ(body);
            BodyReader r(value.get());
            if (r.integer(0) == 1000 && r.string(1) == dic.HDSTR_KXICREC + QStringLiteral("30205")) return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(searched, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible() && dlg->LstView_ScrResult->isEnabled(); }, 5000));

    // A double click fetches the lesson: the list closes and the room plays.
    dlg->LstView_ScrResult->setCurrentIndex(dlg->LstView_ScrResult->model()->index(0, 1));
    dlg->LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
    net::SequenceBuilder info;
    EXPECT_TRUE(sent(30356, info.string("i1").string("")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->isPlaying(); }, 5000));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(room->playback().totalSeconds(), 3);
    EXPECT_EQ(room->board().Mng_Mode, lessonboard::kModeCBAdd);

    // The clock by hand from the start: the set-up piece, the king's steps,
    // then the pawn becomes the queen its code names.
    room->RecPlay_RePlay();
    room->Timer_Rec->stop();
    const auto at = [&](int x, int y) { return room->board().board().stoneAt(QPoint(x, y)); };
    for (int t = 0; t <= 5; ++t) room->Action_Play();
    EXPECT_EQ(at(7, 7).c_type, KXIC_ROOK);
    EXPECT_EQ(room->board().Mng_Mode, lessonboard::kModeCBPlay);
    EXPECT_EQ(at(3, 7).c_type, KXIC_KING);
    for (int t = 6; t <= 24; ++t) room->Action_Play();
    EXPECT_EQ(at(5, 0).c_type, KXIC_KING);
    EXPECT_EQ(at(0, 1).c_type, KXIC_PAWN);
    room->Action_Play();
    EXPECT_EQ(at(0, 0).c_type, KXIC_QUEEN);
    EXPECT_EQ(at(0, 0).c_col, KXIC_COL_WHITE);
    ASSERT_EQ(room->board().Ply_AddMoves().size(), 3);
    EXPECT_EQ(room->board().Ply_AddMoves().last().pwn_chg, KXIC_PROMOTE_QUEEN);
    screenshot(form, "ichess_lesson_room.png");
    EXPECT_TRUE(room->Btn_RStudy->isEnabled());
    // The study window of the board sends diagrams only while the user may chat.
    for (const bool canChat : {false, true}) {
        form.IS_CanChatAll = canChat;
        room->crt_StudyWindow();
        ASSERT_NE(form.ichsGame().openStudyWindow(), nullptr);
        EXPECT_EQ(form.ichsGame().openStudyWindow()->CanSdDgm(), canChat);
    }

    // A forward jump to a time before the next action (the first second,
    // the black king's step comes at 1.5) changes nothing. The replay keeps
    // the board's sound and coordinates as the user set them.
    room->set_StoneSoundAffect(false);
    const bool coords = room->board().painter().get_IsDrawBoardCod();
    room->Btn_ShowCodP->click();
    room->SBtn_RePlay->click();
    EXPECT_FALSE(room->board().is_SoundAffect);
    EXPECT_NE(room->board().painter().get_IsDrawBoardCod(), coords);
    room->Timer_Rec->stop();
    for (int t = 0; t <= 5; ++t) room->Action_Play();
    room->Rec_DoJump(34);
    EXPECT_EQ(at(4, 0).c_type, KXIC_KING);
    EXPECT_EQ(room->board().Ply_AddMoves().size(), 1);

    // A Chinese chess lesson is refused with a message.
    room->Btn_LoadRec->click();
    ASSERT_TRUE(dlg->isVisible());
    boxes.shown.clear();
    dlg->LstView_ScrResult->setCurrentIndex(dlg->LstView_ScrResult->model()->index(1, 1));
    dlg->LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return boxes.shown.contains(form.langTexts().text(QStringLiteral("ERR_VDDATA"))); }, 5000));
    EXPECT_FALSE(room->isPlaying());
    // The refused load stopped the playback: no study of the board until a lesson plays again.
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());

    // Leaving closes the tab.
    room->Btn_RExtRoom->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lessons.get_ICRoomVdLkOn() == nullptr; }, 5000));
}

// The room's hidden local-lesson button: a lesson file of the program's
// "self" folder plays as a fetched lesson does, a broken file is refused
// with the same box, and a dialog left without a file changes nothing.
TEST_F(MainWindowIChsLessonsTest, ALocalLessonFilePlaysAndABrokenOneIsRefused) {
    // The file dialog answers with a file (or none) and keeps what it was asked.
    QString chosen;
    QStringList filters;
    QString folder;
    TZKMFormEnv e = env();
    e.chooseLessonFile = [&](const QString& in, const QString& filter) {
        folder = in;
        filters = {filter};
        return chosen;
    };
    TZKMForm form(std::move(e));
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    form.PT_GM_TYPE = kIChess;
    form.doRBtn_Vid();
    TFmICHSRecdLkOn* room = form.ichsRecords().lessons().get_ICRoomVdLkOn();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->Button1->isVisibleTo(room));
    EXPECT_EQ(room->Button1->text(), QStringLiteral("本地录像"));

    const QString self = form.RootPath_EXE + QStringLiteral("/self");
    ASSERT_TRUE(QDir().mkpath(self));
    const QString good = self + QStringLiteral("/promotion.igd");
    const QString broken = self + QStringLiteral("/broken.igd");
    for (const auto& [path, bytes] : {std::pair{good, lessonBytes()}, std::pair{broken, QByteArray("not a lesson")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    chosen = good;
    room->Button1->click();
    EXPECT_EQ(filters, QStringList{QStringLiteral("rec file (*.igd)")});
    EXPECT_EQ(QDir::cleanPath(folder), QDir::cleanPath(self));
    ASSERT_TRUE(room->isPlaying());
    EXPECT_EQ(room->playback().totalSeconds(), 3);
    room->Timer_Rec->stop();
    for (int t = 0; t <= 25; ++t) room->Action_Play();
    EXPECT_EQ(room->board().board().stoneAt(QPoint(0, 0)).c_type, KXIC_QUEEN);
    EXPECT_TRUE(room->Btn_RStudy->isEnabled());

    // Nothing chosen: the lesson stays as it is.
    chosen.clear();
    room->Timer_Rec->start();
    room->Button1->click();
    EXPECT_TRUE(room->isPlaying());

    boxes.shown.clear();
    chosen = broken;
    room->Button1->click();
    EXPECT_EQ(boxes.shown, QStringList{form.langTexts().text(QStringLiteral("ERR_VDDATA"))});
    EXPECT_FALSE(room->isPlaying());
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());
}

}  // namespace

}  // namespace main_window_ichs_lessons_test
