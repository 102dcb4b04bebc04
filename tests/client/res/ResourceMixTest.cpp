/*
 * Runs the resource loader against a temporary program folder that links to the built libraries,
 * with a fake host standing in for the program. The tests create the folder first, then the host
 * from its path, then the TKXGoResourceMIX that uses the host, so destruction in reverse order
 * removes the folder last. Host fields such as game and launch are set before the load calls that
 * depend on them. Results are then read from the loader's public fields, from what the host
 * recorded and from the files written below the folder.
 */
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TKXResourceLibrary.h"

#include "FakeResourceHost.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <thread>

namespace {

// Base names without extension. ProgramFolder adds ".rcc" and compares skipped names against these
// strings, so a skipped name must be spelled exactly as here or the library is linked anyway.
const QStringList kLibraries = {"KXGOA", "KXGOB", "KXGOBN", "KXGOC", "KXGOD", "KXGOF", "KXGOK", "KXGOL", "KXGOP",
                                "KXGOS", "KXBTM", "KXCCS",  "KXGPC", "KXICS", "KXMGP", "KXPD",  "KXPTS", "MBNQ"};


// A program folder holding links to the generated libraries (all but the skipped ones).
class ProgramFolder {
public:
    // Skipping leaves the name free, so a test can check a missing library or link a partial one
    // in its place. The data file and the engine are linked regardless of the list; a test that
    // wants no engine has to remove that link itself.
    explicit ProgramFolder(const QStringList& skipped = {}) {
        const QDir built(QStringLiteral(MBNQ_PROGRAM_FOLDER));
        for (const QString& name : kLibraries) {
            if (!skipped.contains(name)) link(built.filePath(name + ".rcc"), name + ".rcc");
        }
        link(built.filePath("ZKUsGrp.dat"), "ZKUsGrp.dat");
        link(QStringLiteral(MBNQ_RES_FIXTURES) + "/libfake_nuvrad_ok.so", "libNuvrad.so");
    }
    void link(const QString& target, const QString& name) const {
        // QFile::link does not replace an existing name, so an earlier link has to go first. Only
        // the link is removed, not the library it points to.
        QFile::remove(path(name));
        QFile::link(target, path(name));
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Counts files directly in the folder, without descending. A folder that does not exist also
    // gives 0, so tests expecting 0 accept both an empty folder and one that was never created.
    int filesIn(const QString& sub) const { return int(QDir(path(sub)).entryList(QDir::Files).size()); }
    // What an earlier run leaves once it has written every cache.
    void markCachesWritten() const {
        // The mark is an empty file, so tests that count files in other/faces start from 1, not
        // from 0.
        QDir(path("other/faces")).mkpath(".");
        QFile mark(path("other/faces/bt_max.png"));
        mark.open(QIODevice::WriteOnly);
    }

    // Deletes the whole folder when the ProgramFolder goes out of scope, so it must outlive the
    // host and the loader that use its path.
    QTemporaryDir dir;
};

// Gives 0 for bytes that cannot be read as a GIF, so an empty or damaged animation fails a frame
// check instead of stopping the test. The copy is needed because QBuffer takes a pointer to a byte
// array it may modify.
int frameCount(const QByteArray& gif) {
    QByteArray copy = gif;
    QBuffer buffer(&copy);
    QImageReader gifReader(&buffer, "GIF");
    return gifReader.canRead() ? gifReader.imageCount() : 0;
}

}  // namespace

TEST(ResourceMix, BaseSetLoadsTextListsSkinsAndFaces) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    // Skins are indexed from 0, so 2 is the last of the three. It is in range, which is why
    // skinResets must still be 0 below.
    mix.load_BsRes(2);
    ASSERT_TRUE(mix.res_OK) << mix.res_err_str.toStdString();
    EXPECT_TRUE(mix.LangDic_List.contains("APP_TITLE="));
    EXPECT_TRUE(mix.ServDic_List.contains("SEVADDRESS1_1=127-0-0-1"));
    EXPECT_FALSE(mix.WebUrlDic_List.isEmpty());
    EXPECT_FALSE(mix.SysDftRuleDic_List.isEmpty());
    EXPECT_FALSE(mix.UsAdClrIfDic_List.isEmpty());
    // The face page has its placeholder filled with a full path while loading. The login page must
    // keep its "%2%", because loading leaves that one unfilled.
    EXPECT_TRUE(mix.ZKUSFaceSel_Html.contains(QDir(folder.dir.path()).filePath("other/usfaces/U10001.png")));
    EXPECT_FALSE(mix.ZKUSFaceSel_Html.contains("%1%"));
    EXPECT_TRUE(mix.ZKUSLoginJmp_Html.contains("%2%"));
    EXPECT_EQ(mix.SBtnIcnList.size(), 34);
    // The named picture must match its place in the list, so a shifted loading order shows up here
    // even when the count is still 34.
    EXPECT_EQ(mix.img_wzqst_del, mix.SBtnIcnList[1]);
    EXPECT_EQ(mix.BTNTABRP_HOT_3.isNull(), false);
    EXPECT_EQ(mix.zkskin_count, 3);
    EXPECT_EQ(host.skinResets, 0);
    EXPECT_TRUE(host.drawTitle);  // skin 3 is narrower than 348 pixels
    EXPECT_EQ(folder.filesIn("other/skimg"), 3);
    EXPECT_EQ(mix.first_facekey, "U10001");
    EXPECT_FALSE(mix.get_UsFace().isNull());
    // A key with path parts and a key without a face both give a null picture, not a substitute
    // face.
    EXPECT_TRUE(mix.get_UsFace("../../U10001").isNull());
    EXPECT_TRUE(mix.get_UsFace("U99999").isNull());
}

TEST(ResourceMix, SkinIndexOutsideTheSkinsFallsBackToTheFirstAndIsStored) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    // Index 5 lies past the three skins (0 to 2), so the loader takes index 0 and has the host
    // store the change, which the fake counts once.
    mix.load_bkimgs(5);
    ASSERT_TRUE(mix.res_OK);
    EXPECT_EQ(host.skinResets, 1);
    EXPECT_FALSE(host.drawTitle);  // skin 1 is wide
    EXPECT_EQ(mix.bkimg_skin.width(), 800);
}

TEST(ResourceMix, LaunchFlagReusesTheCachedSkinAndWritesNoCaches) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    host.launch = true;
    folder.markCachesWritten();
    // QImage::save does not create folders, so the cache folder has to exist before the picture is
    // saved.
    QDir(folder.path("other/skimg")).mkpath(".");
    QImage cached(400, 300, QImage::Format_RGB32);
    cached.fill(Qt::red);
    ASSERT_TRUE(cached.save(folder.path("other/skimg/kxzkskbk_2.jpg"), "JPG"));
    TKXGoResourceMIX mix(host);
    // Index 1 belongs to the file numbered 2. The width of 400 found below is that of the red
    // picture saved above, which shows that the cached file was used.
    mix.load_BsRes(1);
    ASSERT_TRUE(mix.res_OK);
    EXPECT_EQ(mix.bkimg_skin.width(), 400);
    EXPECT_EQ(folder.filesIn("other/skimg"), 1);
    EXPECT_EQ(folder.filesIn("other/usfaces"), 0);
    // The first face key stays empty when the face cache is not written, so code that relies on it
    // must allow for this on such a start.
    EXPECT_TRUE(mix.first_facekey.isEmpty());
}

TEST(ResourceMix, AnEntryBesideTheProgramReplacesThePackedOne) {
    ProgramFolder folder;
    // The path beside the program is library name, resource type and entry number, with no
    // extension on the file.
    QDir(folder.dir.path()).mkpath("KXGOL/RCDATA");
    QFile servers(folder.path("KXGOL/RCDATA/200"));
    ASSERT_TRUE(servers.open(QIODevice::WriteOnly));
    servers.write("SERVERCOUNT=1\n");
    // Closing flushes the text to disk; otherwise the loader could open a file that is still
    // empty.
    servers.close();
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    mix.load_inifile();
    ASSERT_TRUE(mix.res_OK);
    EXPECT_EQ(mix.ServDic_List, QByteArray("SERVERCOUNT=1\n"));
    // Replacement works entry by entry: the language list still comes from the packed library
    // although the server list was replaced.
    EXPECT_TRUE(mix.LangDic_List.contains("APP_TITLE="));
}

TEST(ResourceMix, MissingLibraryNamesItsFile) {
    ProgramFolder folder({"KXGOL"});
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    // load_BsRes reports the failure through res_OK and the message naming the file. It does not
    // throw, unlike the single loaders load_boards and load_ssbutton in the tests below.
    mix.load_BsRes(0);
    EXPECT_FALSE(mix.res_OK);
    EXPECT_EQ(mix.res_err_str, QStringLiteral("文件 KXGOL.rcc 没有找到!"));
}

TEST(ResourceMix, TextListsAfterAMissingOneStayEmpty) {
    ProgramFolder folder({"KXGOL", "KXGOA"});
    folder.link(QStringLiteral(MBNQ_RES_FIXTURES) + "/partial/KXGOL.rcc", "KXGOL.rcc");
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    mix.load_inifile();
    // A missing text entry ends the reading but is no error: lists read before it are filled,
    // later ones stay empty and res_OK stays true. Callers must therefore check the list itself.
    EXPECT_TRUE(mix.res_OK);
    EXPECT_FALSE(mix.WdShdDic_List.isEmpty());
    EXPECT_TRUE(mix.WebUrlDic_List.isEmpty());
    EXPECT_TRUE(mix.SysDftRuleDic_List.isEmpty());
    EXPECT_TRUE(mix.ZKUSFaceSel_Html.isEmpty());
    EXPECT_TRUE(mix.ZKUSLoginJmp_Html.isEmpty());
}

TEST(ResourceMix, CountThatIsNotANumberIsAnError) {
    ProgramFolder folder({"KXGOA"});
    folder.link(QStringLiteral(MBNQ_RES_FIXTURES) + "/partial/KXGOA.rcc", "KXGOA.rcc");
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    // Called directly, load_boards both throws and clears res_OK, so either sign can be relied on.
    EXPECT_THROW(mix.load_boards(), TKXResourceError);
    EXPECT_FALSE(mix.res_OK);
}

TEST(ResourceMix, MissingRequiredPictureIsAnError) {
    ProgramFolder folder({"MBNQ"});
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    EXPECT_THROW(mix.load_ssbutton(), TKXResourceError);
}

// Start-up: the base set on this thread, the main set on a loader thread, for every game.
class MainSet : public testing::TestWithParam<int> {};

TEST_P(MainSet, LoadsOnALoaderThread) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    host.game = GetParam();
    TKXGoResourceMIX mix(host);
    mix.load_BsRes(0);
    ASSERT_TRUE(mix.res_OK);
    std::thread loaderA([&mix] { mix.load_MnRes(); });
    // Joining before any field is read makes the loader thread's writes visible here, so the
    // checks need no lock.
    loaderA.join();
    ASSERT_TRUE(mix.res_OK) << mix.res_err_str.toStdString();

    EXPECT_EQ(mix.ListBmp_UsCountry.size(), 300);
    EXPECT_EQ(qAlpha(mix.ListBmp_UsCountry[0].pixel(0, 23)), 0);
    EXPECT_EQ(mix.bmp_OK.size(), QSize(56, 28));
    EXPECT_EQ(qAlpha(mix.bmp_NO.pixel(0, 0)), 0);
    EXPECT_FALSE(mix.CURSOR_BK.isNull());
    EXPECT_TRUE(mix.WAVEHANDLE_GO.startsWith("RIFF"));
    EXPECT_TRUE(mix.WAVEHANDLE_WZQ.startsWith("RIFF"));
    EXPECT_EQ(mix.face_names.size(), 2);
    EXPECT_EQ(frameCount(mix.gmrunt_1), 4);
    EXPECT_EQ(mix.ZKGrpTvBmp_List.size(), 21);
    EXPECT_EQ(mix.ZKBet_Rate_Sct, mix.ZKBet_BtNtList[4]);
    EXPECT_FALSE(mix.prpini_name.isEmpty());
    // ProgramFolder puts none of these files in place, so each one found must have been written
    // during loading.
    EXPECT_TRUE(QFile::exists(folder.path("KXGO.ico")));
    EXPECT_TRUE(QFile::exists(folder.path("other/faces/bt_max.png")));
    EXPECT_TRUE(QFile::exists(folder.path("other/faces/gmnt_3.gif")));
    EXPECT_TRUE(QFile::exists(folder.path("other/faces/1211.gif")));
    EXPECT_TRUE(QFile::exists(folder.path("other/flash/he.swf")));
    EXPECT_TRUE(QFile::exists(folder.path("other/props/106.png")));

    switch (host.game) {
    case 0:
    case 4:
        EXPECT_EQ(mix.bagnum, 12);
        EXPECT_EQ(mix.stnnum, 11);
        // 11 and 10 are the last valid indexes for 12 boards and 11 stones, so these calls test
        // the upper edge.
        mix.set_BoardImg(11);
        mix.set_StoneImg(10);
        EXPECT_EQ(mix.get_BoardImg(), mix.img_bg[11]);
        EXPECT_EQ(mix.get_WTStoneImg(), mix.imgstone_wt[10]);
        EXPECT_EQ(mix.get_BKStoneImg_WZQ(), mix.imgstone_bk[10]);
        // Still board 3 after set_BoardImg(11): the two board choices are kept apart.
        EXPECT_EQ(mix.get_BoardImg_WZQ(), mix.img_bg[3]);
        // An index past the last stone falls back to stone 0.
        mix.set_StoneImg_WZQ(99);
        EXPECT_EQ(mix.get_WTStoneImg_WZQ(), mix.imgstone_wt[0]);
        break;
    case 1:
        EXPECT_EQ(mix.img_bg.size(), 12);
        EXPECT_EQ(mix.CC_StoneList.size(), 3);
        EXPECT_EQ(mix.CC_MenuStoneList.size(), 14);
        EXPECT_EQ(mix.CC_MenuStoneList[0].size(), QSize(18, 18));
        EXPECT_EQ(qAlpha(mix.CC_MenuStoneList[0].pixel(0, 0)), 0);
        break;
    case 2:
        EXPECT_EQ(mix.IC_BoardList.size(), 4);
        // Stops the test on a wrong count, because the next lines index entries 0 and 2.
        ASSERT_EQ(mix.IC_PtStoneList.size(), 3);
        EXPECT_EQ(mix.IC_PtStonePngList, mix.IC_PtStoneList[2]);  // position 0 holds set 2
        EXPECT_NE(mix.IC_PtStoneList[0][0], mix.IC_PtStoneList[2][0]);
        EXPECT_EQ(mix.IC_3DStoneList.size(), 2);
        EXPECT_EQ(mix.IC_MenuStoneList.size(), 12);
        break;
    case 3:
        EXPECT_EQ(mix.IC_BoardList.size(), 4);
        // This game shares the board list with game 2 but fills a stone list of its own, leaving
        // the other empty.
        EXPECT_TRUE(mix.IC_PtStoneList.isEmpty());
        EXPECT_EQ(mix.PD_StnList.size(), 2);
        break;
    }
}

// Games 0 and 4 share a branch of the switch above. A new game number needs a value here and a
// case there, or only the common checks run for it.
INSTANTIATE_TEST_SUITE_P(Games, MainSet, testing::Values(0, 1, 2, 3, 4));

TEST(ResourceMix, LaunchFlagSkipsTheCachesButReadsTheLists) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    host.launch = true;
    host.game = 2;
    folder.markCachesWritten();
    TKXGoResourceMIX mix(host);
    mix.load_MnRes();
    ASSERT_TRUE(mix.res_OK);
    EXPECT_EQ(folder.filesIn("other/faces"), 1);  // the mark alone
    EXPECT_EQ(folder.filesIn("other/flash"), 0);
    EXPECT_EQ(folder.filesIn("other/props"), 0);
    // Skipping the cache files must not skip the lists that describe them, since they are held in
    // memory and needed on every start.
    EXPECT_EQ(mix.face_counts, QList<int>({12, 12}));
    EXPECT_FALSE(mix.prpini_ids.isEmpty());
    EXPECT_FALSE(mix.ptimg_none_s.isNull());
}

TEST(ResourceMix, ALaunchedProgramInANewFolderWritesTheCaches) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    host.launch = true;
    host.game = 2;
    TKXGoResourceMIX mix(host);
    // No mark was set, so the launch flag alone does not suppress writing; the skip also needs the
    // traces of an earlier run.
    mix.load_MnRes();
    ASSERT_TRUE(mix.res_OK);
    EXPECT_GT(folder.filesIn("other/faces"), 24);
    EXPECT_TRUE(QFile::exists(folder.path("other/faces/bt_max.png")));
    EXPECT_GT(folder.filesIn("other/props"), 0);
}

TEST(ResourceMix, GoMainSetNeedsTheEngine) {
    ProgramFolder folder;
    QFile::remove(folder.path("libNuvrad.so"));
    FakeResourceHost host(folder.dir.path());
    TKXGoResourceMIX mix(host);
    mix.load_MnRes();
    EXPECT_FALSE(mix.res_OK);
    EXPECT_TRUE(mix.img_bg.isEmpty());
}

// The draughts side icons: the seats read 0 white and 1 black, the bets 2 and
// 3, so white and black men alternate (no king, no swapped colour).
TEST(ResourceMix, DraughtsSideIconsAlternateWhiteAndBlackMen) {
    ProgramFolder folder;
    FakeResourceHost host(folder.dir.path());
    host.game = 3;
    host.launch = true;
    folder.markCachesWritten();
    TKXGoResourceMIX mix(host);
    mix.load_MnRes();
    ASSERT_TRUE(mix.res_OK) << mix.res_err_str.toStdString();
    ASSERT_EQ(mix.StoneIconList_PD.size(), 6);
    for (int k = 0; k < 6; ++k) {
        const QImage icon = mix.StoneIconList_PD[k].convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int gold = 0;
        qint64 lightness = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                // Leaves out the transparent background and soft edges, which would distort the
                // mean lightness.
                if (qAlpha(p) < 200) continue;
                ++opaque;
                lightness += qGray(p);
                // Gold has far more red than blue: (200, 160, 60) differs by 140 and counts, while
                // a grey pixel differs by 0.
                if (qRed(p) - qBlue(p) > 80) ++gold;
            }
        }
        // Also guards the division by opaque below.
        ASSERT_GT(opaque, 0) << k;
        const bool white = k % 2 == 0;
        // The limits leave a gap from 100 to 150, so a mid-grey icon fails as either colour.
        if (white)
            EXPECT_GT(lightness / opaque, 150) << "icon " << k << " should be a white man";
        else
            EXPECT_LT(lightness / opaque, 100) << "icon " << k << " should be a black man";
        EXPECT_EQ(gold, 0) << "icon " << k << " shows a king";
    }
}
