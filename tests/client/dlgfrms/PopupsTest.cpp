/*
 * Tests the volume popup and the face picker through their widgets. The volume popup writes slider
 * moves straight into a shared TKXVolumeState, for the speaker or the microphone depending on a
 * mode set before it is shown. The face picker loads one picture group at a time into its WebPane,
 * and a clicked link there ends the dialog with the chosen picture.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalSpy>
#include <QSlider>
#include <QTextBlock>

#include "CDialogFaceImgs.h"
#include "CDlgSdMVolCtrl.h"
#include "ControlsTestSupport.h"

TEST(VolumePopupTest, SliderShowsAndSetsTheVolume) {
    TKXVolumeState volumes;
    volumes.sdvol_wave = 30;
    TDlgSdMVolCtrl popup(volumes);
    popup.set_IsMicroPhoneSet(false);
    popup.show();
    // The slider runs upside down, with 0 at the top, so position and volume add up to 100: volume
    // 30 stands at 70.
    EXPECT_EQ(popup.TrackBar1->value(), 70);
    popup.TrackBar1->setValue(0);  // top
    EXPECT_EQ(volumes.sdvol_wave, 100);
    popup.hide();
    popup.set_IsMicroPhoneSet(true);
    popup.show();
    EXPECT_EQ(popup.TrackBar1->value(), 10);  // microphone 90 %
    popup.TrackBar1->setValue(40);
    // Position 40 gives 60 for the microphone, while the speaker keeps the 100 set before.
    EXPECT_EQ(volumes.sdvol_mic, 60);
    EXPECT_EQ(volumes.sdvol_wave, 100);
    controlstest::screenshot(popup, QStringLiteral("volumepopup"));
    popup.set_IsMicroPhoneSet(false);
    controlstest::screenshot(popup, QStringLiteral("volumepopup-speaker"));
}

TEST(FacePickerTest, GroupsPicturesAndChoice) {
    TDialogFaceImgs faces(QStringLiteral("/prog/"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                          {5, 6, 7}, QFont());
    // The first group loads from the event loop, so the spy can still catch it after the
    // constructor.
    QSignalSpy loads(faces.WB_Faces, &WebPane::documentComplete);
    ASSERT_TRUE(loads.wait(1000));
    faces.LstBox_ImgTypes->setCurrentRow(0);
    faces.LstBox_ImgTypesClick();  // the shown group: no reload
    // Gives an unwanted reload the chance to finish, so that a count of 1 means there was none.
    QCoreApplication::processEvents();
    EXPECT_EQ(loads.count(), 1);
    faces.LstBox_ImgTypes->setCurrentRow(2);
    faces.LstBox_ImgTypesClick();
    ASSERT_TRUE(loads.wait(1000));
    QStringList links;
    for (QTextBlock b = faces.WB_Faces->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref().contains(QStringLiteral("set_pm")))
                links << it.fragment().charFormat().anchorHref();
    // A picture link may span several fragments; after this, one entry is left for each of the
    // third group's 7 pictures.
    links.removeDuplicates();
    ASSERT_EQ(links.size(), 7);
    EXPECT_TRUE(links.first().endsWith(QStringLiteral("a=1300")));
    faces.show();
    EXPECT_EQ(faces.LstBox_ImgTypes->visualItemRect(faces.LstBox_ImgTypes->item(1)).height(), 19);
    controlstest::screenshot(faces, QStringLiteral("facepicker"));
    emit faces.WB_Faces->anchorClicked(QUrl(links[3]));
    // The third group starts at 1300, so the fourth link, index 3, yields 1303.
    EXPECT_EQ(faces.sel_img, QStringLiteral("1303"));
    EXPECT_EQ(faces.result(), 1);
}
