// The hall's top bar shows the service's logo from the program's own
// resources ahead of the room buttons, and a click on it opens the home
// page; an entry that is no picture leaves the bar without a logo.

#include "client/app/CZKMForm.h"
#include "HallRunEnv.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/hall/CFrameHall.h"
#include "client/res/CKXLangUrlDic.h"
#include "TestPeer.h"

#include "ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace main_window_hall_logo_test {

namespace {

class AnswerAllBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

class MainWindowHallLogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString error = apptest::startHallRun(folder, peer);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    TZKMFormEnv env() { return apptest::hallRunEnv(clock, plain, folder, boxes, peer); }

    // The program's own logo entry, written beside the program.
    bool putLogo(const QByteArray& bytes) {
        const QDir dir(folder.path());
        if (!dir.mkpath(QStringLiteral("MBNQ/RCDATA"))) return false;
        QFile file(dir.filePath(QStringLiteral("MBNQ/RCDATA/6080")));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static TFrameHall* hallOf(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        return QTest::qWaitFor([&] { return form.hallFrame() != nullptr; }, 20000) ? form.hallFrame() : nullptr;
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    AnswerAllBoxes boxes;
    apptest::NoEntryBoxes plain;
};

TEST_F(MainWindowHallLogoTest, TheOwnLogoHeadsTheTopBarAndOpensTheHomePage) {
    const QColor red(200, 30, 40);
    QImage logo(90, 20, QImage::Format_ARGB32);
    logo.fill(red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && logo.save(&buffer, "PNG"));
    ASSERT_TRUE(putLogo(png));

    TZKMForm form(env());
    TFrameHall* hall = hallOf(form);
    ASSERT_NE(hall, nullptr);
    // Wide enough for the logo beside the room tabs and buttons.
    form.setGeometry(QRect(0, 0, 1024, 768));
    form.show();
    QTest::qWait(100);
    ImageControl* shown = hall->Img_OrgTxt;
    ASSERT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->width(), logo.width());
    EXPECT_EQ(shown->picture().size(), logo.size());
    EXPECT_EQ(shown->picture().pixelColor(45, 10), red);
    hall->reAlign_HallPnlBtns_Rm();
    EXPECT_GT(hall->SBtn_HallRm_All->x(), shown->x() + shown->width());

    QTest::mouseClick(shown, Qt::LeftButton);
    ASSERT_FALSE(form.LGURL_DIC->NTURL_HOMEQP.isEmpty());
    EXPECT_EQ(plain.opened, QList<QUrl>{QUrl(form.LGURL_DIC->NTURL_HOMEQP)});
}

TEST_F(MainWindowHallLogoTest, AnEntryThatIsNoPictureLeavesTheBarWithoutALogo) {
    ASSERT_TRUE(putLogo("no picture"));
    TZKMForm form(env());
    TFrameHall* hall = hallOf(form);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->Img_OrgTxt->isHidden());
    hall->reAlign_HallPnlBtns_Rm();
    EXPECT_EQ(hall->SBtn_HallRm_All->x(), 5);
}

}  // namespace

}  // namespace main_window_hall_logo_test
