// The Go school rooms in the real main window, against a net-level client
// through the test peer in relay mode. The window as the teacher: its board
// actions reach the attendee in order, the attendee's raised hand shows, the
// microphone is handed over and taken back, and the teacher's voice (a
// synthetic tone captured through the audio layer) arrives at the attendee
// and decodes to the same tone. The window as the attendee: the room opens
// from the snapshot, follows the teacher's board, and plays the teacher's
// voice, received over the connection, through the voice output.

#include "GoGameWindow.h"
#include "SchoolVoiceDoubles.h"

#include "client/app/CZKMFormGoRecords.h"
#include "client/app/CZKMFormSchool.h"
#include "client/go/CFrameSchoolRoom.h"
#include "client/go/CDialogGameLookOn.h"
#include "client/go/CDialogOrbitJudgeShow.h"
#include "client/go/CFrameStudyLookOn.h"
#include "client/go/records/CDialogServSGF.h"
#include "client/go/records/CFrameRecordLookOn.h"
#include "client/net/BodyReader.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/dlgfrms/CDlgSdMVolCtrl.h"
#include "client/res/ACMWaveOut.h"
#include "client/res/AudioDevices.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/cilbc.h"
#include "tests/client/protocol/SchoolRelayClient.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <cmath>
#include <numbers>

namespace main_window_school_test {

namespace {

using scltest::SchoolClient;

constexpr qint32 kRoom = 100;
using schooltest::energyAt;
using schooltest::kTone;
using schooltest::RecordingSpeaker;
using schooltest::relayHallScript;
using schooltest::tone;

class MainWindowSchoolTest : public schooltest::SchoolWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }
    // Decodes the voice blocks with the window's codec, as one stream.
    static QByteArray decoded(const TZKMForm& form, const QList<QByteArray>& blocks) {
        IlbcStreamDecoder stream(form.RES_MIX->ilbcCodec());
        QByteArray pcm;
        for (const QByteArray& b : blocks) {
            qint32 count = 0;
            pcm += dec_IlbcDatagram(stream, b, count);
        }
        return pcm;
    }

    // The teacher's own new room of the logged-in window, no one else in it.
    TFrameSchoolRoom* teacherAlone(TZKMForm& form) {
        if (!loggedIn(form)) return nullptr;
        form.dotrs_AppCrtSCLRM(QStringLiteral("lesson"), true, QString(), 0, 0, 0);
        const bool made = QTest::qWaitFor([&] { return form.school().teacherRoom(kRoom) != nullptr; }, 5000);
        return made ? form.school().teacherRoom(kRoom) : nullptr;
    }
    // The teacher's room of the window with the other client in it.
    TFrameSchoolRoom* teacherWithAttendee(TZKMForm& form) {
        if (!loggedIn(form) || !other.logIn(peer.normalPort())) return nullptr;
        form.dotrs_AppCrtSCLRM(QStringLiteral("lesson"), true, QString(), 0, 0, 0);
        if (!QTest::qWaitFor([&] { return form.school().teacherRoom(kRoom) != nullptr; }, 5000)) return nullptr;
        TFrameSchoolRoom* room = form.school().teacherRoom(kRoom);
        other.inRoom(kRoom, 4);
        net::sendBody(other, NetSocket::Normal, 904, net::SequenceBuilder().integer(kRoom).string("u1002").build());
        return QTest::qWaitFor([&] { return room->Is_OtherUser; }, 5000) ? room : nullptr;
    }
    // The user menu of a room opened on a user's row of the list.
    static QMenu* menuOnRow(TKXSchoolRoomFrame& room, const QString& usid) {
        const int row = room.userModel().rowOf(usid);
        if (row < 0) return nullptr;
        const QModelIndex at = room.userProxy().mapFromSource(room.userModel().index(row, 0));
        room.ListView_RoomUserContextMenu(room.ListView_RoomUser->visualRect(at).center());
        QMenu* menu = room.userMenu().menu();
        return menu->isVisible() ? menu : nullptr;
    }
    static QAction* menuItem(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); }
    // Opens the volume pop-up by the button; while it shows, the slider is
    // moved to the position and the pop-up closed. Whether it showed the
    // microphone.
    static std::optional<bool> adjustVolume(TZKMForm& form, QPushButton* button, int position) {
        auto microphone = std::make_shared<std::optional<bool>>();
        QTimer::singleShot(0, &form, [&form, microphone, position] {
            TDlgSdMVolCtrl* popup = form.school().volumePopup();
            if (!popup || !popup->isVisible()) return;
            *microphone = popup->is_setMicrophone();
            popup->TrackBar1->setValue(position);
            popup->done(2);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return *microphone;
    }
    SchoolClient other{QStringLiteral("u1002")};
};

TEST_F(MainWindowSchoolTest, TheTeachersWindowHoldsALessonWithVoice) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(other.logIn(peer.normalPort()));
    ASSERT_TRUE(form.RES_MIX && form.RES_MIX->ilbc_encoder) << "the codec library is not bound";

    form.dotrs_AppCrtSCLRM(QStringLiteral("lesson"), true, QString(), 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().teacherRoom(kRoom) != nullptr; }, 5000));
    TFrameSchoolRoom* room = form.school().teacherRoom(kRoom);
    ASSERT_EQ(microphones.size(), 1u);
    EXPECT_TRUE(microphones[0]->running());
    EXPECT_FALSE(room->Is_OtherUser);

    // Alone in the room the teacher's voice goes nowhere.
    microphones[0]->speak(400);
    EXPECT_TRUE(bodiesOf(60).isEmpty());

    // The attendee comes in.
    other.inRoom(kRoom, 4);
    net::sendBody(other, NetSocket::Normal, 904, net::SequenceBuilder().integer(kRoom).string("u1002").build());
    ASSERT_TRUE(other.callArrives("LookOn 100 demo demo demo,u1002")) << other.school.calls.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Is_OtherUser; }, 5000));
    EXPECT_EQ(room->get_UserUDP(QStringLiteral("u1002")).user_port, 0);

    // The teacher's board: stones, a label, a study, a new size, a record.
    TKXGoStudyRMMng& board = room->manager();
    board.on_BoardClick({3, 3}, Qt::LeftButton);
    board.on_BoardClick({15, 15}, Qt::LeftButton);
    QTest::mouseClick(room->Btn_AddCht, Qt::LeftButton);
    board.on_BoardClick({9, 9}, Qt::LeftButton);
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    QTest::mouseClick(room->Btn_BKWTTrs, Qt::LeftButton);
    board.on_BoardClick({2, 15}, Qt::LeftButton);
    QTest::mouseClick(room->Btn_goPres, Qt::LeftButton);
    QTest::mouseClick(room->Btn_Restore, Qt::LeftButton);
    screenshot(form, "school_teacher_room.png");
    room->reset_BoardSize(9);
    TKXGoSGFInfo record;
    ASSERT_EQ(record.loadFromString(QStringLiteral("(;GM[1]SZ[9];B[cc];W[gg])"), false, form.langTexts()), 1);
    ASSERT_EQ(board.load_SGFObject(&record), 1);
    ASSERT_EQ(board.go_Next(true), 1);
    const QStringList expected{"Stone 100 3 3 1",
                               "Stone 100 15 15 2",
                               "Mark 100 9 9 A",
                               "BgPlay 100",
                               "Stone 100 2 15 1",
                               "Pres 100",
                               "EndPlay 100",
                               "ClrMark 100",
                               "ClrSGF 100",
                               "Size 100 9",
                               "Load 100 (;GM[1]SZ[9];B[cc];W[gg])",
                               "Next 100"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.school.calls.size() >= 1 + expected.size(); }, 5000))
        << other.school.calls.join('\n').toStdString();
    EXPECT_EQ(other.school.calls.mid(1), expected);

    // The teacher speaks: the attendee hears the tone.
    microphones[0]->speak(1200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.school.voice.size() >= 3; }, 5000));
    for (const QByteArray& block : other.school.voice) EXPECT_EQ(block.size() % platform::codec::kCodedFrameBytes, 0);
    const QByteArray heard = decoded(form, other.school.voice);
    ASSERT_GE(heard.size(), 3 * 20 * 320);
    EXPECT_GT(energyAt(heard, kTone), 10 * energyAt(heard, 1000.0));
    EXPECT_GT(energyAt(heard, kTone), 10 * energyAt(heard, 250.0));

    // A raised hand shows; the microphone goes to the attendee and back.
    other.handler.doSnd_Scl_UsDoHnd(kRoom, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_HandRaised(QStringLiteral("u1002")); }, 5000));
    const int row = room->userModel().rowOf(QStringLiteral("u1002"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(room->userModel().rowIcon(row), TKXSchoolRoomFrame::kIconHand);
    room->dNet_SclRc_OwnDoSelMicPw(QStringLiteral("u1002"));
    ASSERT_TRUE(other.noticeArrives("room100.WhoMicPw u1002 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().is_VoiceOutOpen(); }, 5000));
    EXPECT_FALSE(room->is_HandRaised(QStringLiteral("u1002")));
    EXPECT_EQ(room->userModel().rowIcon(row), TKXSchoolRoomFrame::kIconMic);
    EXPECT_TRUE(room->SBtn_SdSet_RcPw->isEnabled());
    // The teacher no longer sends; the attendee's voice is played.
    const qsizetype sentBefore = bodiesOf(60).size();
    microphones[0]->speak(400);
    EXPECT_EQ(bodiesOf(60).size(), sentBefore);
    ASSERT_EQ(speakers.size(), 1u);
    const TKXIlbcCodec codec = form.RES_MIX->ilbcCodec();
    qint32 count = 0;
    other.doNt_Snd(kRoom, enc_IlbcFrames(codec, tone(kTone, 3200), 10, count));
    ASSERT_TRUE(QTest::qWaitFor([&] { return speakers[0]->played.size() >= 10 * 320; }, 5000));
    EXPECT_GT(energyAt(speakers[0]->played, kTone), 10 * energyAt(speakers[0]->played, 1000.0));

    QTest::mouseClick(room->SBtn_SdSet_RcPw, Qt::LeftButton);
    ASSERT_TRUE(other.noticeArrives("room100.WhoMicPw demo 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.school().is_VoiceOutOpen(); }, 5000));
    EXPECT_EQ(room->Usid_Mic, QStringLiteral("demo"));
    EXPECT_FALSE(room->SBtn_SdSet_RcPw->isEnabled());

    // A lesson recorded: the board's snapshot, a stone, the voice; read back.
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("围棋第一课")));
    EXPECT_FALSE(room->Btn_StartRec->isEnabled());
    EXPECT_TRUE(room->Btn_StopRec->isEnabled());
    for (int i = 0; i < 30; ++i) room->Timer_RecTimer();
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    board.on_BoardClick({4, 4}, Qt::LeftButton);
    microphones[0]->speak(800);
    for (int i = 0; i < TKXSclLessonRecorder::kShortTenths; ++i) room->Timer_RecTimer();
    boxes.shown.clear();
    room->do_StopRec();
    EXPECT_FALSE(room->recorder().is_inrecing());
    const QString path = form.RootPath_EXE + QStringLiteral("/self/围棋第一课.sgd");
    ASSERT_EQ(QDir::cleanPath(room->str_sv_fname), QDir::cleanPath(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray unit;
    ASSERT_TRUE(TKXGoRecdUtils::crt_DeCompsMsgData2(file.readAll(), unit));
    int sound = 0;
    EXPECT_EQ(TKXGoRecdUtils::checkDataType(unit, sound), TKXGoRecdUtils::GameGo);
    EXPECT_EQ(TKXGoRecdUtils::get_SoundData(unit, sound).size(), 2 * 760);
    EXPECT_EQ(TKXGoRecdUtils::get_RecTmVal(unit), (31 + TKXSclLessonRecorder::kShortTenths) / 10);
    QList<qint32> codes;
    for (const auto& m : TKXGoRecdUtils::get_MSGData(unit)) codes << m->get_Head_Operation();
    EXPECT_EQ(codes, (QList<qint32>{TKXGoRecdUtils::GoIniB, TKXGoRecdUtils::GoBeginStudy, TKXGoRecdUtils::GoStone}));
    // A second recording of the same name starts nothing.
    EXPECT_FALSE(room->do_StartRec(QStringLiteral("围棋第一课")));
}

TEST_F(MainWindowSchoolTest, TheAttendeesWindowFollowsTheLessonAndHearsTheTeacher) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(other.logIn(peer.normalPort()));
    other.inRoom(kRoom, 1);
    net::sendBody(
        other, NetSocket::Normal, 1001,
        net::SequenceBuilder().string("lesson").boolean(true).string("").integer(0).integer(0).integer(0).build());
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.frames.contains(QStringLiteral("1024/1")); }, 5000));
    other.send(1502, {"100", "1", "3", "3"});

    // The window comes in: the snapshot opens the room, the board so far follows.
    form.trsRoot().do_SendTrs(1410, {QString::number(kRoom), QStringLiteral("demo")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().lookOnRoom(kRoom) != nullptr; }, 5000));
    TFrameStudyLookOn* room = form.school().lookOnRoom(kRoom);
    EXPECT_EQ(room->UsId_Owner, QStringLiteral("u1002"));
    EXPECT_TRUE(room->Is_SclWorking);
    TKXGoBoard& board = room->manager().Logic_Board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.get_StoneColor(3, 3) == 1; }, 5000));
    ASSERT_TRUE(form.school().is_VoiceOutOpen());

    other.send(1502, {"100", "2", "15", "15"});
    other.send(1513, {"100"});
    other.send(1502, {"100", "1", "2", "15"});
    other.send(1503, {"100", "A", "9", "9"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->manager().St_Marks().size() == 1; }, 5000));
    EXPECT_EQ(room->manager().Now_Mod, TKXGoLessonBoardMng::kModFreeStudy);
    EXPECT_EQ(board.get_StoneColor(15, 15), 2);
    EXPECT_EQ(board.get_StoneColor(2, 15), 1);
    screenshot(form, "school_attendee_room.png");

    // The teacher's voice over the connection is played.
    ASSERT_FALSE(speakers.empty());
    const TKXIlbcCodec codec = form.RES_MIX->ilbcCodec();
    qint32 count = 0;
    const QByteArray block = enc_IlbcFrames(codec, tone(kTone, 8000), 50, count);
    other.doNt_Snd(kRoom, block);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speakers.back()->played.size() >= 50 * 320; }, 5000));
    EXPECT_GT(energyAt(speakers.back()->played, kTone), 10 * energyAt(speakers.back()->played, 1000.0));
    // Live voice waits at most a few seconds to be heard.
    EXPECT_GT(speakers.back()->limit, 0);
    EXPECT_LE(speakers.back()->limit, 5 * 16000);

    // Changing the way the voice comes reopens the output, each way.
    RecordingSpeaker& speaker = *speakers.back();
    for (const char* way : {"Menu_SdRc_TCP", "Menu_SdRc_UDP"}) {
        const int opens = speaker.opens;
        const int closes = speaker.closes;
        QAction* item = room->findChild<QAction*>(QLatin1String(way));
        ASSERT_NE(item, nullptr) << way;
        item->trigger();
        EXPECT_TRUE(item->isChecked()) << way;  // the chosen way carries the mark
        EXPECT_EQ(speaker.closes, closes + 1) << way;
        EXPECT_EQ(speaker.opens, opens + 1) << way;
        EXPECT_TRUE(form.school().is_VoiceOutOpen()) << way;
    }

    // The hand goes up; without a microphone the attendee sends no voice.
    QTest::mouseClick(room->SBtn_SdSet_PHand, Qt::LeftButton);
    ASSERT_TRUE(other.noticeArrives("room100.UsACHnd demo 1"));
    EXPECT_FALSE(room->is_Capturing());
    other.handler.doSnd_Scl_SelMicUser(kRoom, QStringLiteral("demo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_Capturing(); }, 5000));
    microphones.back()->speak(400);
    ASSERT_TRUE(other.callArrives("Sound 100 760"));
    QTest::mouseClick(room->SBtn_SdSet_Renp, Qt::LeftButton);
    ASSERT_TRUE(other.noticeArrives("room100.WhoMicPw u1002 3"));
    EXPECT_FALSE(room->is_Capturing());
}

TEST_F(MainWindowSchoolTest, TheTeachersUserMenuVolumeAndBoardTools) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    TFrameSchoolRoom* room = teacherWithAttendee(form);
    ASSERT_NE(room, nullptr);
    const QString u1002 = QStringLiteral("u1002");

    // Without a raised hand the microphone cannot be handed over.
    QMenu* menu = menuOnRow(*room, u1002);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("PMnu_SclUser"));
    EXPECT_FALSE(menuItem(menu, "Mnu_Scl_SelPw")->isEnabled());
    EXPECT_TRUE(menuItem(menu, "Mnu_Scl_TickOff")->isVisible());
    EXPECT_TRUE(menuItem(menu, "Mnu_Scl_TickOff")->isEnabled());
    EXPECT_TRUE(menuItem(menu, "Mnu_Scl_Usinfo")->isEnabled());
    menu->hide();
    // On the own row only the user information applies.
    menu = menuOnRow(*room, QStringLiteral("demo"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menuItem(menu, "Mnu_Scl_Usinfo")->isEnabled());
    for (const char* name : {"Mnu_Scl_SelPw", "Mnu_Scl_TickOff", "Mnu_Scl_SdMsg", "Mnu_Scl_AddFd", "Mnu_Scl_TrsMoney"})
        EXPECT_FALSE(menuItem(menu, name)->isEnabled()) << name;
    menu->hide();

    // The raised hand: from the chat pane's name no microphone, from the list it is handed over.
    other.handler.doSnd_Scl_UsDoHnd(kRoom, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_HandRaised(u1002); }, 5000));
    room->popup_UserMenu(u1002, false, QPoint(10, 10));
    EXPECT_FALSE(menuItem(room->userMenu().menu(), "Mnu_Scl_SelPw")->isEnabled());
    room->userMenu().menu()->hide();
    menu = menuOnRow(*room, u1002);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menuItem(menu, "Mnu_Scl_SelPw")->isEnabled());
    menuItem(menu, "Mnu_Scl_SelPw")->trigger();
    menu->hide();
    ASSERT_TRUE(other.noticeArrives("room100.WhoMicPw u1002 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().is_VoiceOutOpen(); }, 5000));
    // Sending the attendee out reaches the server.
    const qsizetype tickOffs = bodiesOf(161).size();
    menu = menuOnRow(*room, u1002);
    ASSERT_NE(menu, nullptr);
    menuItem(menu, "Mnu_Scl_TickOff")->trigger();
    menu->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(161).size() == tickOffs + 1; }, 5000));
    EXPECT_TRUE(bodiesOf(161).last().contains("u1002"));

    // The volume pop-ups: the microphone's, and the speakers' of the open voice output.
    EXPECT_EQ(adjustVolume(form, room->SBtn_SdSet_Mic, 40), std::optional<bool>(true));
    EXPECT_EQ(form.sdvol_mic, 60);
    // 60 % of the default card's microphone line.
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->openedId, TKXAudioMixer::kDefaultDevice);
    EXPECT_EQ(mixer->kind, 1);
    EXPECT_EQ(mixer->value, 39321u);
    EXPECT_EQ(adjustVolume(form, room->SBtn_SdSet_WvVol, 75), std::optional<bool>(false));
    EXPECT_EQ(form.sdvol_wave, 25);
    ASSERT_FALSE(speakers.empty());
    const quint32 quarter = volumeOfPercent(25);
    EXPECT_EQ(speakers.back()->volume, quarter | (quarter << 16));

    // Whose turn the study begins with, and the colour tools' effect on it.
    TKXGoStudyRMMng& board = room->manager();
    board.on_BoardClick({3, 3}, Qt::LeftButton);
    EXPECT_FALSE(room->Rbt_WTFirst->isEnabled());
    QTest::mouseClick(room->Btn_Study, Qt::LeftButton);
    EXPECT_TRUE(room->Rbt_WTFirst->isEnabled());
    EXPECT_TRUE(room->Rbt_WTFirst->isChecked());
    QTest::mouseClick(room->Btn_AddWhite, Qt::LeftButton);
    EXPECT_TRUE(room->Rbt_BKFirst->isChecked());
    EXPECT_TRUE(board.Is_BlackTurn);
    board.on_BoardClick({5, 5}, Qt::LeftButton);
    EXPECT_EQ(board.Logic_Board().get_StoneColor(5, 5), 2);
    QTest::mouseClick(room->Btn_Restore, Qt::LeftButton);
    EXPECT_FALSE(room->Rbt_BKFirst->isEnabled());

    // The territory estimate in its window, and off again.
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    ASSERT_NE(room->orbitDialog(), nullptr);
    EXPECT_TRUE(room->orbitDialog()->isVisible());
    EXPECT_TRUE(board.IsOrbit_Judge());
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    EXPECT_FALSE(room->orbitDialog()->isVisible());
    EXPECT_FALSE(board.IsOrbit_Judge());

    // The study dialog on the board's position, saving allowed.
    QTest::mouseClick(room->Btn_RStudy, Qt::LeftButton);
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->room_num, kRoom);
    EXPECT_EQ(study->board().Logic_Board().get_StoneColor(3, 3), 1);
    study->close();

    // The server's records and record units open their lists for the room.
    room->Mnu_ServerSGF->trigger();
    EXPECT_TRUE(form.goRecords().servSgfDialog().isVisible());
    EXPECT_EQ(form.goRecords().servSgfDialog().roomId(), kRoom);
    room->Mnu_ServerSGFUN->trigger();
    ASSERT_NE(form.goRecords().dlg_unlist(), nullptr);
    EXPECT_TRUE(form.goRecords().dlg_unlist()->isVisible());
    EXPECT_FALSE(room->Mnu_ServerSGFUN->isEnabled());
}

// The board's edge buttons show the skin's pictures the room's tips name.
TEST_F(MainWindowSchoolTest, TheBoardButtonsShowThePicturesOfTheRoomsTips) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    TFrameSchoolRoom* room = teacherAlone(form);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(showsTipPicture(form, room->Btn_FullScreenP, "bt_max.png"));
    EXPECT_TRUE(showsTipPicture(form, room->Btn_ShowCodP, "bt_cod.png"));
    toolsButtonFollowsItsPanel(form, room->Btn_ShowTools, *room->Panel_Bottom);
}

TEST_F(MainWindowSchoolTest, TheTeachersRecordTabShowsRecordsAndUnits) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    TFrameSchoolRoom* room = teacherWithAttendee(form);
    ASSERT_NE(room, nullptr);
    TKXGoStudyRMMng& board = room->manager();
    const int before = other.school.calls.size();

    // A record from the server: shown at its end, its information on the tab.
    const QString game =
        QStringLiteral("(;GM[1]SZ[19]PB[黑方甲]BR[5d]PW[白方乙]WR[6d]HA[2]RE[W+R]AB[pd][dp];W[qp];B[dd])");
    room->dotrs_LoadServerSGFString(game);
    EXPECT_EQ(board.Now_Mod, TKXGoLessonBoardMng::kModRecord);
    EXPECT_EQ(board.St_Index(), 2);
    const QString memo = room->Memo_SGFInfo->toPlainText();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("=============")));
    EXPECT_TRUE(memo.contains(QStringLiteral("黑方甲( 5d )"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("白方乙( 6d )")));
    EXPECT_TRUE(memo.contains(form.langTexts().text(QStringLiteral("GAME_YIELDCAP")) + QStringLiteral(" : 2")));
    EXPECT_TRUE(memo.contains(form.langTexts().text(QStringLiteral("CAP_SGFCOUNT")) + QStringLiteral(": 2")));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("白方乙")));
    ASSERT_TRUE(other.callArrives("Jump 100 2")) << other.school.calls.join('\n').toStdString();

    // A record unit: the unreadable record is dropped, the others listed.
    const QString second = QStringLiteral("(;GM[1]SZ[9]GN[第二局]PB[丙]PW[丁]RE[B+3.5];B[ee];W[cc];B[gg])");
    room->dotrs_LoadSgfUNData(TKXGoSGFInfo::get_SGFToSGFUNStr(
        {QStringLiteral("(;GM[1]SZ[19]GN[第一局];B[pd])"), QStringLiteral("not a record"), second}));
    EXPECT_EQ(room->PageControl_Right->currentWidget(), room->TabSht_Record);
    ASSERT_EQ(room->ListView_SgfUn->topLevelItemCount(), 2);
    EXPECT_EQ(room->ListView_SgfUn->topLevelItem(1)->text(0), QStringLiteral("2"));
    EXPECT_EQ(room->ListView_SgfUn->topLevelItem(1)->text(1), QStringLiteral("第二局"));
    screenshot(form, "school_teacher_record_tab.png");

    // A double click loads the unit's record for everyone, at its start.
    room->ListView_SgfUn->setCurrentItem(room->ListView_SgfUn->topLevelItem(1));
    EXPECT_EQ(room->sel_sgfnum, 2);
    room->ListView_SgfUnDblClick();
    EXPECT_EQ(board.Go_Road(), 9);
    EXPECT_EQ(board.St_Index(), 0);
    EXPECT_TRUE(room->Memo_SGFInfo->toPlainText().contains(QStringLiteral("丙( ")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(other.school.calls.begin() + before, other.school.calls.end(), [](const QString& c) {
                return c.startsWith(QStringLiteral("Load 100 ")) && c.contains("GN[第二局]");
            });
        },
        5000))
        << other.school.calls.join('\n').toStdString();

    // Clearing the board empties the information for everyone.
    QTest::mouseClick(room->Btn_ClearSGF, Qt::LeftButton);
    EXPECT_TRUE(room->Memo_SGFInfo->toPlainText().isEmpty());
    EXPECT_EQ(board.Now_Mod, TKXGoLessonBoardMng::kModFree);
    ASSERT_TRUE(other.callArrives("ClrSGF 100"));

    room->PageControl_Right->setCurrentIndex(0);
    menuOnRow(*room, QStringLiteral("u1002"));
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    room->userMenu().menu()->grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/school_teacher_user_menu.png"));
    room->userMenu().menu()->hide();
}

TEST_F(MainWindowSchoolTest, TheAttendeesUserMenuRecordTabAndStudyDialog) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(other.logIn(peer.normalPort()));
    other.inRoom(kRoom, 1);
    net::sendBody(
        other, NetSocket::Normal, 1001,
        net::SequenceBuilder().string("lesson").boolean(true).string("").integer(0).integer(0).integer(0).build());
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.frames.contains(QStringLiteral("1024/1")); }, 5000));
    form.trsRoot().do_SendTrs(1410, {QString::number(kRoom), QStringLiteral("demo")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.school().lookOnRoom(kRoom) != nullptr; }, 5000));
    TFrameStudyLookOn* room = form.school().lookOnRoom(kRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->userModel().rowOf(QStringLiteral("u1002")) >= 0; }, 5000));

    // The general user menu on the teacher's row: no room-owner items.
    QMenu* menu = menuOnRow(*room, QStringLiteral("u1002"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("PopMenu_User"));
    EXPECT_EQ(menuItem(menu, "Mnu_Scl_SelPw"), nullptr);
    for (const char* name : {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"})
        EXPECT_FALSE(menuItem(menu, name)->isVisible()) << name;
    EXPECT_TRUE(menuItem(menu, "MenuUs_Usinfo")->isEnabled());
    EXPECT_TRUE(menuItem(menu, "MenuUs_SdMsg")->isEnabled());
    const qsizetype asked = bodiesOf(120).size();
    menuItem(menu, "MenuUs_Usinfo")->trigger();
    menu->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bodiesOf(120).size() == asked + 1; }, 5000));
    EXPECT_TRUE(bodiesOf(120).last().contains("u1002"));

    // The teacher loads a record: the record tab and the title show it.
    other.send(1512, {"100", "0", "1", "(;GM[1]SZ[19]PB[黑方甲]PW[白方乙]RE[B+R];B[pd])"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->manager().Now_Mod == TKXGoLessonBoardMng::kModRecord; }, 5000));
    EXPECT_EQ(room->TabSht_Record->objectName(), QStringLiteral("TbSht_QPInfo"));
    const QString memo = room->Memo_SGFInfo->toPlainText();
    EXPECT_TRUE(memo.startsWith(form.langTexts().text(QStringLiteral("CAP_BLACK")) + QStringLiteral(": 黑方甲")))
        << memo.toStdString();
    EXPECT_TRUE(memo.contains(form.langTexts().text(QStringLiteral("CAP_SGFCOUNT")) + QStringLiteral(": 1")));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains(QStringLiteral("黑方甲")));
    room->PageControl_Right->setCurrentWidget(room->TabSht_Record);
    screenshot(form, "school_attendee_record_tab.png");
    room->PageControl_Right->setCurrentIndex(0);

    // The study dialog on the record; posting diagrams follows the teacher's permission.
    room->net_GoNext();
    QTest::mouseClick(room->Btn_RStudy, Qt::LeftButton);
    TDialogGameLookOn* study = form.goWatch().lookOnDialog();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->room_num, kRoom);
    EXPECT_TRUE(study->Is_CanDgmToRm);
    other.handler.doSnd_Scl_OnOffDgm(kRoom, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->Is_SclPmDgm; }, 5000));
    EXPECT_FALSE(study->Is_CanDgmToRm);
    study->close();

    // The volume of the speakers, the voice output being open in a lesson.
    ASSERT_TRUE(form.school().is_VoiceOutOpen());
    EXPECT_EQ(adjustVolume(form, room->SBtn_SdSet_WvVol, 10), std::optional<bool>(false));
    EXPECT_EQ(form.sdvol_wave, 90);

    // The teacher clears the board: the record tab is emptied.
    other.send(1515, {"100", "19"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Memo_SGFInfo->toPlainText().isEmpty(); }, 5000));
}

// The teacher comes back to a room showing a record: a recording's
// snapshot carries that record, so its replay shows it.
TEST_F(MainWindowSchoolTest, ALessonRecordedAfterComingBackCarriesTheRecord) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    TKXSclRoomState state;
    state.roomid = kRoom;
    state.voice = true;
    state.boardMode = TKXGoLessonBoardMng::kModRecord;
    state.sgf = QStringLiteral("(;GM[1]SZ[19]PB[甲]PW[乙];B[pd];W[dp];B[pp])");
    state.moveIndex = 2;
    form.school().dotrs_CrtSchoolRoom(state);
    TFrameSchoolRoom* room = form.school().teacherRoom(kRoom);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->rec_sgfstr, state.sgf);

    ASSERT_TRUE(room->do_StartRec(QStringLiteral("back")));
    for (int i = 0; i < TKXSclLessonRecorder::kShortTenths; ++i) room->Timer_RecTimer();
    room->do_StopRec();
    QFile file(form.RootPath_EXE + QStringLiteral("/self/back.sgd"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray unit;
    ASSERT_TRUE(TKXGoRecdUtils::crt_DeCompsMsgData2(file.readAll(), unit));
    const auto actions = TKXGoRecdUtils::get_MSGData(unit);
    ASSERT_FALSE(actions.empty());
    ASSERT_EQ(actions.front()->get_Head_Operation(), TKXGoRecdUtils::GoIniB);
    BodyReader snapshot(*actions.front());
    EXPECT_EQ(snapshot.string(0), state.sgf);
    EXPECT_EQ(snapshot.integer(1), 2);
}

// Pausing a recording shows a box without a countdown (the recording does
// not resume by itself); the clock stands while it is open and runs on
// once it is closed.
TEST_F(MainWindowSchoolTest, APausedRecordingWaitsForTheTeacherToCloseTheBox) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    TFrameSchoolRoom* room = teacherAlone(form);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("pause")));
    for (int i = 0; i < 5; ++i) room->Timer_RecTimer();
    const qint32 before = room->recorder().tm_mark();
    const QString note = form.langTexts().text(QStringLiteral("MSG_RECPAUSENOTE"));
    boxes.requests.clear();
    bool stoodWhileOpen = false;
    qint32 markWhileOpen = -1;
    boxes.answerOf = [&](const TKXQueryRequest& r) {
        if (r.text == note) {
            stoodWhileOpen = !room->Timer_Rec->isActive();
            markWhileOpen = room->recorder().tm_mark();
        }
        return 1;
    };
    QTest::mouseClick(room->Btn_PauseRec, Qt::LeftButton);
    boxes.answerOf = nullptr;
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].text, note);
    EXPECT_TRUE(boxes.requests[0].onlyQuit);
    EXPECT_LT(boxes.requests[0].showTime, 0);
    EXPECT_TRUE(stoodWhileOpen);
    EXPECT_EQ(markWhileOpen, before);
    EXPECT_TRUE(room->Timer_Rec->isActive());
    room->Timer_RecTimer();
    EXPECT_EQ(room->recorder().tm_mark(), before + 1);
    room->do_StopRec(true);
}

// Quitting the program while a lesson is recorded asks first; declining
// keeps the room and the recording. Leaving from the question drops it.
TEST_F(MainWindowSchoolTest, QuittingWhileRecordingAsksAndCanBeDeclined) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    TFrameSchoolRoom* room = teacherAlone(form);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("quit")));
    const QString question = form.langTexts().text(QStringLiteral("MSG_CTVCD_NT2"));
    boxes.shown.clear();
    boxes.answerOf = [&](const TKXQueryRequest& r) { return r.text == question ? 2 : 1; };
    form.close();
    EXPECT_TRUE(boxes.shown.contains(question)) << boxes.shown.join('|').toStdString();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(form.school().teacherRoom(kRoom), room);
    EXPECT_TRUE(room->recorder().is_inrecing());
    EXPECT_TRUE(room->is_Capturing());

    boxes.answerOf = nullptr;
    EXPECT_TRUE(room->exit_Room_Qry2());
    EXPECT_FALSE(room->recorder().is_inrecing());
    EXPECT_FALSE(room->is_Capturing());
}

// A lesson that cannot be written where it was meant to go is kept: the
// teacher chooses another file; the saved notice offers the folder.
TEST_F(MainWindowSchoolTest, ALessonThatCannotBeWrittenIsSavedElsewhere) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    TFrameSchoolRoom* room = teacherAlone(form);
    ASSERT_NE(room, nullptr);
    // The lessons' folder is taken by a file.
    const QString self = form.RootPath_EXE + QStringLiteral("/self");
    QDir(self).removeRecursively();
    ASSERT_TRUE(testsupport::writeFile(self, "not a folder"));
    ASSERT_TRUE(room->do_StartRec(QStringLiteral("lost")));
    for (int i = 0; i < TKXSclLessonRecorder::kShortTenths; ++i) room->Timer_RecTimer();

    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("kept.sgd"));
    QTimer::singleShot(0, &form, [chosen] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    boxes.requests.clear();
    room->do_StopRec();
    ASSERT_EQ(boxes.requests.size(), 2) << boxes.shown.join('|').toStdString();
    EXPECT_TRUE(boxes.requests[0].text.startsWith(form.langTexts().text(QStringLiteral("MSG_RECSAVEFAIL")).left(6)));
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_EQ(QDir::cleanPath(room->str_sv_fname), QDir::cleanPath(chosen));
    // The saved notice: open the folder or close.
    const TKXQueryRequest& saved = boxes.requests[1];
    EXPECT_EQ(saved.okCaption, form.langTexts().text(QStringLiteral("QP_OPDIR")));
    EXPECT_EQ(saved.cancelCaption, form.langTexts().text(QStringLiteral("CAP_CLOSE")));
    ASSERT_FALSE(plain.opened.isEmpty());
    EXPECT_EQ(QDir::cleanPath(plain.opened.last().toLocalFile()), QDir::cleanPath(elsewhere.path()));
}

// A repeated confirmation of the own room opens no second tab and no second capture.
TEST_F(MainWindowSchoolTest, ARepeatedConfirmationOpensNothingNew) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(teacherAlone(form), nullptr);
    const int tabs = form.PageControl_Main->count();
    ASSERT_EQ(microphones.size(), 1u);
    form.dotrs_CrtSchoolRoom(kRoom, true);
    EXPECT_EQ(form.PageControl_Main->count(), tabs);
    EXPECT_EQ(microphones.size(), 1u);
    // The microphone notice escapes a nick once.
    const QString note = form.school().teacherRoom(kRoom)->get_SdOpeNoteStr(1, QStringLiteral("A&B"));
    EXPECT_TRUE(note.contains(QStringLiteral("A&amp;B"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("&amp;amp;")));
    // Each microphone operation mark has its notice; an unknown mark none.
    TKXGoFrameInterface* room = form.school().teacherRoom(kRoom);
    for (const qint32 mark : {2, 3, 4}) EXPECT_FALSE(room->get_SdOpeNoteStr(mark, QString()).isEmpty()) << mark;
    EXPECT_TRUE(room->get_SdOpeNoteStr(5, QString()).isEmpty());
}

// The lesson replay room plays through the window's voice services: the
// playback device the window was given at the user's volume, and the
// volume pop-up for its player; its estimate shows in its window.
TEST_F(MainWindowSchoolTest, TheReplayRoomUsesTheWindowsVoiceAndShowsItsEstimate) {
    TZKMForm form(schoolEnv());
    form.resize(1100, 760);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(form.RES_MIX && form.RES_MIX->ilbc_encoder) << "the codec library is not bound";
    form.sdvol_wave = 60;
    form.dotrs_CrtRecoreViewRoom();
    auto* room = dynamic_cast<TFrameRecordLookOn*>(form.get_RoomVdLkOn());
    ASSERT_NE(room, nullptr);
    const TKXIlbcCodec codec{form.RES_MIX->ilbc_ini, form.RES_MIX->ilbc_encoder, form.RES_MIX->ilbc_decoder};
    qint32 count = 0;
    const QByteArray voice = enc_IlbcFrames(codec, tone(kTone, 8000), 50, count);
    QByteArray actions = TKXGoRecdUtils::crtMsgBts_IniA(19, {}, {});
    actions += TKXGoRecdUtils::crtMsgBts_GoStone(1, 3, 3, 1);
    room->Load_RecData(
        TKXGoRecdUtils::crt_OrvanRecData(TKXGoRecdUtils::GameGo, voice, actions, 3, qint32(voice.size())));
    ASSERT_TRUE(room->isPlaying());
    ASSERT_FALSE(speakers.empty());
    EXPECT_GE(speakers.back()->played.size(), 50 * 320);
    EXPECT_GT(energyAt(speakers.back()->played, kTone), 10 * energyAt(speakers.back()->played, 1000.0));
    const quint32 sixty = volumeOfPercent(60);
    EXPECT_EQ(speakers.back()->volume, sixty | (sixty << 16));

    EXPECT_EQ(adjustVolume(form, room->SBtn_SdVolum, 75), std::optional<bool>(false));
    EXPECT_EQ(form.sdvol_wave, 25);
    const quint32 quarter = volumeOfPercent(25);
    EXPECT_EQ(speakers.back()->volume, quarter | (quarter << 16));

    room->Timer_Rec->stop();
    for (int i = 0; i < 3; ++i) room->Action_Play();
    ASSERT_EQ(room->board().Logic_Board().get_StoneColor(3, 3), 1);
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    ASSERT_NE(room->orbitDialog(), nullptr);
    EXPECT_TRUE(room->orbitDialog()->isVisible());
    screenshot(form, "go_lesson_replay_estimate.png");
    QTest::mouseClick(room->Btn_ROrbit, Qt::LeftButton);
    EXPECT_FALSE(room->orbitDialog()->isVisible());
}

}  // namespace

}  // namespace main_window_school_test
