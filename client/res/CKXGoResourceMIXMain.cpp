// The main set of the resource mixer: the libraries loaded on loader thread A.

#include "CKXGoResourceMIX.h"

#include "TKXResourceLibrary.h"
#include "TKXResourcePictures.h"

#include <QDir>
#include <QFile>

namespace {

// A run of consecutive PNG identifiers read into one list.
struct Run {
    // Identifiers first to first + count - 1 are read. The field pointer is not owned; it names a
    // list of the resource object.
    int first;
    int count;
    QList<QImage>* field;
};

// The array's length is taken from its type, so adding a row to a table needs no second change.
template <std::size_t N>
void readRuns(const TKXResourceLibrary& lib, const Run (&runs)[N]) {
    for (const Run& run : runs) *run.field = lib.pngRun(run.first, run.count);
}

// Each game's entries, by game type: its dialog picture, its icon run, its
// contest guess run (a count of 0: none) and its invitation sound.
struct GameIds {
    int picture;
    int iconsFirst, iconsCount;
    int guessFirst, guessCount;
    int inviteSound;
};
// The row number is the game type, so the order must not change. Row 1, for example, has picture
// 12601, icons 14101 to 14110, guess pictures 14511 to 14513 and sound 7005. A row too many or too
// few does not compile, because the array's size is fixed by kChessTypeCount.
constexpr std::array<GameIds, kChessTypeCount> kGameIds = std::to_array<GameIds>({
    {12600, 14001, 10, 14501, 3, 7004},
    {12601, 14101, 10, 14511, 3, 7005},
    {12602, 14201, 12, 14521, 3, 7006},
    {12603, 14401, 6, 14531, 3, 7801},
    {12604, 14601, 2, 0, 0, 7901},
});

}  // namespace

void TKXGoResourceMIX::load_icons() {
    runLoader("KXGOC", [this](const TKXResourceLibrary& lib) {
        const auto icon = lib.rcData(12510);
        if (!icon) return false;
        const QString iconFile = QDir(file_path).filePath(QStringLiteral("KXGO.ico"));
        QFile::remove(iconFile);
        // The program icon is written at each load, without asking cachesInPlace, because it lies
        // in the program folder and not among the caches under other/.
        writeCache(iconFile, *icon);

        listbmp_rmic = lib.bitmap(4000);
        listbmp_uspos = lib.bitmap(4002);
        lib.readPngs({{2100, &us_shopcart},
                      {2101, &us_selfbox},
                      {2102, &us_rcybox},
                      {1001, &uscrimg_win},
                      {1002, &uscrimg_fail},
                      {1003, &uscrimg_stdoff}});
        // The Invate_ members are references into this array, so the loop fills them too.
        for (int game = 0; game < kChessTypeCount; ++game)
            gamePictures[size_t(game)] = lib.png(kGameIds[size_t(game)].picture);
        lib.readPngs({{7601, &SGmRstPng_W},
                      {7602, &SGmRstPng_S},
                      {7603, &SGmRstPng_N},
                      {12701, &SelStBk_SrcPng},
                      {12702, &RwdPng_Box},
                      {12703, &RwdPng_Ok},
                      {12704, &RwdPng_No}});
        // These three are separate images, not references, so they must be copied after the loop
        // above has filled the array.
        InvGPImg_GO = Invate_Go;
        InvGPImg_CC = Invate_CChs;
        InvGPImg_IC = Invate_IChs;

        const QImage okNo = lib.bitmap(1111);
        // One bitmap holds both marks side by side: x from 0 to 55 is the first and 56 to 111 the
        // second, each 28 pixels high.
        bmp_OK = respic::autoTransparent(okNo.copy(0, 0, 56, 28));
        bmp_NO = respic::autoTransparent(okNo.copy(56, 0, 56, 28));
        bet_clrinfo_vscp = lib.pngRun(2010, 4);

        // The cursors and the room tabs come from the program's own library, not from the one
        // runLoader opened.
        const TKXResourceLibrary own(file_path, QStringLiteral("MBNQ"));
        CURSOR_BK = own.cursor(5001);
        CURSOR_WT = own.cursor(5002);
        CURSOR_KX = own.cursor(5003);
        // Emptied first because the loop appends; a second load would otherwise double the tabs
        // and shift the indexes that rooms use.
        HallRmTabList.clear();
        for (const QImage& cell : respic::cutCells(own.bitmap(6070), kTabImageSide, kTabImages, kTabImages))
            HallRmTabList.append(respic::autoTransparent(cell));

        // Each row gives the first identifier, the number of pictures and the list: the first row
        // reads 11001 to 11008. Consumers use the position in a list, so the counts and starting
        // points must match the library.
        const Run runs[] = {
            {11001, 8, &SclWvBtnList},    {11101, 8, &SclWvBtnAList},     {12001, 9, &DirectBtnList},
            {12101, 9, &DirectBtnAList},  {12050, 14, &NormToolsBtnList}, {12150, 14, &NormToolsBtnAList},
            {8001, 6, &KXToolsBtnList},   {8301, 6, &KXToolsBtnList_A},   {12801, 6, &UsMailIcnList},
            {12851, 6, &UsMailIcnList_A}, {14301, 13, &SMenuIconList}};
        readRuns(lib, runs);
        // The StoneIconList_ members refer to these entries. The run lengths differ by game, from
        // 10 pictures down to 2, so users must not assume a common size.
        for (int game = 0; game < kChessTypeCount; ++game) {
            const GameIds& ids = kGameIds[size_t(game)];
            stoneIconLists[size_t(game)] = lib.pngRun(ids.iconsFirst, ids.iconsCount);
        }
        // The last row of the table has a count of 0, so that game asks for no pictures of its
        // own.
        for (int game = 0; game < kChessTypeCount; ++game) {
            const GameIds& ids = kGameIds[size_t(game)];
            contestGuessLists[size_t(game)] = lib.pngRun(ids.guessFirst, ids.guessCount);
        }
        SMenuIconList_GDImg = SMenuIconList;
        WHOLE_TRSPNG = lib.png(9999);

        QByteArray* const running[] = {&gmrunt_1, &gmrunt_2, &gmrunt_3};
        for (int k = 0; k < 3; ++k) {
            // The three animations are raw entries 7002, 7003 and 7004. They stay in memory as
            // bytes, and save_GmRunGifs later writes them from there.
            const auto gif = lib.rcData(7002 + k);
            // A missing animation fails the load even though the pictures above are already
            // stored.
            if (!gif) return false;
            *running[k] = *gif;
        }
        return true;
    });
}

void TKXGoResourceMIX::load_aricons() {
    runLoader("KXMGP", [this](const TKXResourceLibrary& lib) {
        // The 300 cells are 20 columns by 15 rows of 24 pixels, so the sheet must be at least 480
        // by 360 pixels. A smaller one yields no cells and is reported by the exception on the
        // next lines.
        const QList<QImage> cells = respic::cutCells(lib.bitmap(100), 24, 20, 300);
        if (cells.isEmpty()) throw TKXResourceError("KXMGP.rcc: BITMAP 100 is smaller than 20 x 15 cells");
        // Cleared only after the sheet proved usable, so a bad sheet keeps the earlier flags.
        ListBmp_UsCountry.clear();
        for (const QImage& cell : cells) ListBmp_UsCountry.append(respic::autoTransparent(cell));
        return true;
    });
}

void TKXGoResourceMIX::load_sounds() {
    runLoader("KXGOD", [this](const TKXResourceLibrary& lib) {
        // The identifiers are not one unbroken run (7022 is not used, for instance), so each is
        // paired with its field by hand. The invitation sounds are missing from this table because
        // they come from kGameIds.
        const std::pair<int, QByteArray*> sounds[] = {{6000, &WAVEHANDLE_GO},
                                                      {6001, &WAVEHANDLE_PASS},
                                                      {6002, &WAVEHANDLE_EATONE},
                                                      {6003, &WAVEHANDLE_EATMORE},
                                                      {7008, &WAVEHANDLE_CSPF},
                                                      {7009, &WAVEHANDLE_QZY},
                                                      {7010, &WAVEHANDLE_GMBEGIN},
                                                      {7011, &WAVEHANDLE_BGSCT},
                                                      {7012, &WAVEHANDLE_CT4},
                                                      {7013, &WAVEHANDLE_CT3},
                                                      {7014, &WAVEHANDLE_CT2},
                                                      {7015, &WAVEHANDLE_CT1},
                                                      {7016, &WAVEHANDLE_S58M},
                                                      {7017, &WAVEHANDLE_S55M},
                                                      {7018, &WAVEHANDLE_S50M},
                                                      {7019, &WAVEHANDLE_S40M},
                                                      {7020, &WAVEHANDLE_S30M},
                                                      {7021, &WAVEHANDLE_S28M},
                                                      {7023, &WAVEHANDLE_S25M},
                                                      {7024, &WAVEHANDLE_S20M},
                                                      {7025, &WAVEHANDLE_S10M},
                                                      {7026, &WAVEHANDLE_S9},
                                                      {7027, &WAVEHANDLE_S8},
                                                      {7028, &WAVEHANDLE_S7},
                                                      {7029, &WAVEHANDLE_S6},
                                                      {7030, &WAVEHANDLE_S5},
                                                      {7031, &WAVEHANDLE_S4},
                                                      {7032, &WAVEHANDLE_S3},
                                                      {7033, &WAVEHANDLE_S2},
                                                      {7034, &WAVEHANDLE_S1},
                                                      {7035, &WAVEHANDLE_S8M},
                                                      {7036, &WAVEHANDLE_S5M},
                                                      {7501, &WAVEHANDLE_CC_SEL},
                                                      {7502, &WAVEHANDLE_CC_GO},
                                                      {7503, &WAVEHANDLE_CC_EAT},
                                                      {7504, &WAVEHANDLE_CC_CHK},
                                                      {7601, &WAVEHANDLE_IC_SEL},
                                                      {7602, &WAVEHANDLE_IC_GO},
                                                      {7603, &WAVEHANDLE_IC_EAT},
                                                      {7604, &WAVEHANDLE_IC_CHK},
                                                      {7701, &WAVEHANDLE_ATTENTION},
                                                      {7802, &PD_SD_Sel},
                                                      {7803, &PD_SD_Mv},
                                                      {7804, &PD_SD_EtO},
                                                      {7805, &PD_SD_EtM}};
        // A sound the library lacks becomes an empty array instead of a failure, so players of
        // these fields must be ready for empty bytes.
        for (const auto& [id, field] : sounds) *field = lib.wave(id);
        // The invitation sounds go by game type: row 0 reads 7004 and row 3 reads 7801. The named
        // members for them are references into this array.
        for (int game = 0; game < kChessTypeCount; ++game)
            inviteSounds[size_t(game)] = lib.wave(kGameIds[size_t(game)].inviteSound);
        return true;
    });
}

void TKXGoResourceMIX::load_faces() {
    runLoader("KXGOF", [this](const TKXResourceLibrary& lib) {
        const int groups = lib.count(100, 99);
        // Both lists are rebuilt together, because entry g of one belongs to entry g of the other.
        face_counts.clear();
        face_names.clear();
        const QDir faces(otherFolder(QStringLiteral("faces")));
        const bool cached = cachesInPlace();
        for (int g = 0; g < groups; ++g) {
            // Group g has its count at 201 + g and its name at 301 + g, so group 2 uses 203 and
            // 303.
            const int count = lib.count(201 + g, 100);
            face_counts.append(count);
            face_names.append(lib.string(301 + g));
            // Names and counts live only in memory, so they are read on each run; only the
            // pictures can be left to the cache.
            if (cached) continue;
            for (int k = 0; k < count; ++k) {
                // Each group owns a block of 100 identifiers: picture 5 of group 2 is 1100 + 200 +
                // 5 = 1305. The number also becomes the file name, 1305.gif. A group of more than
                // 100 pictures would run into the next block.
                const int id = 1100 + 100 * g + k;
                const auto gif = lib.rcData(id);
                if (!gif) return false;
                writeCache(faces.filePath(QString::number(id) + QStringLiteral(".gif")), *gif);
            }
        }
        return true;
    });
}

void TKXGoResourceMIX::load_flash() {
    // Nothing from this library is kept in memory, so with the caches in place it need not be
    // opened at all.
    if (cachesInPlace()) {
        res_OK = true;
        return;
    }
    runLoader("KXGOK", [this](const TKXResourceLibrary& lib) {
        // The position in this list picks the entry: bkwin.swf is 1001 and he.swf is 1007.
        // Reordering the names would store animations under the wrong ones.
        const QStringList names = {QStringLiteral("bkwin.swf"),  QStringLiteral("wtwin.swf"),
                                   QStringLiteral("rdwin.swf"),  QStringLiteral("bkfail.swf"),
                                   QStringLiteral("wtfail.swf"), QStringLiteral("rdfail.swf"),
                                   QStringLiteral("he.swf")};
        const QDir flash(otherFolder(QStringLiteral("flash")));
        for (int k = 0; k < names.size(); ++k) {
            const auto bytes = lib.rcData(1001 + k);
            // Files written before the gap stay on disk, but the failed load keeps load_MnRes from
            // marking the cache complete, so a later run writes them again.
            if (!bytes) return false;
            writeCache(flash.filePath(names[k]), *bytes);
        }
        return true;
    });
}

void TKXGoResourceMIX::load_gpicons() {
    runLoader("KXGPC", [this](const TKXResourceLibrary& lib) {
        // The group-tree pictures, their colour key made transparent.
        QList<QImage> cells;
        // The 21 cells lie in one row of 24 pixels each, so the strip must be at least 504 pixels
        // wide.
        for (const QImage& cell : respic::cutCells(lib.bitmap(18000), 24, 21, 21))
            cells.append(respic::autoTransparent(cell));
        ZKGrpTvBmp_List = cells;
        // An empty list means the strip was too small. It is treated as a damaged library and
        // thrown, not answered with false.
        if (ZKGrpTvBmp_List.isEmpty()) throw TKXResourceError("KXGPC.rcc: BITMAP 18000 is smaller than 21 cells");
        ZKGrpOpeBtnIc_List = lib.pngRun(18001, 20);
        ZKGrpOpeBtnIc_List_A = lib.pngRun(18101, 20);
        // These two also lie inside the runs above: 18017 is entry 16 of the first list and 18117
        // entry 16 of the second.
        ImgCsmCt_Chmp = lib.png(18017);
        ImgCsmCt_Chmp_A = lib.png(18117);
        return true;
    });
}

void TKXGoResourceMIX::load_betimgs() {
    runLoader("KXBTM", [this](const TKXResourceLibrary& lib) {
        const Run runs[] = {{1000, 9, &ZKBet_BtCutList},
                            {1500, 9, &ZKBet_BtCutList_A},
                            {2000, 8, &ZKBet_BtCtCpList},
                            {3000, 5, &ZKBet_BtNtList}};
        readRuns(lib, runs);
        // The last two pictures of the run, 3003 and 3004, get names of their own. Direct indexing
        // relies on the run having delivered its five pictures.
        ZKBet_Rate_Fst = ZKBet_BtNtList[3];
        ZKBet_Rate_Sct = ZKBet_BtNtList[4];
        return true;
    });
}

void TKXGoResourceMIX::load_prpsimgs() {
    runLoader("KXPTS", [this](const TKXResourceLibrary& lib) {
        // Entries 30010, 30011 and 30012 fill these in order. The ids must be present before the
        // loop below, which walks through them.
        QByteArray* const lists[] = {&prpini_ids, &prpini_name, &prpini_hint};
        for (int k = 0; k < 3; ++k) {
            const auto bytes = lib.rcData(30010 + k);
            if (!bytes) return false;
            *lists[k] = *bytes;
        }
        ptimg_none = lib.png(30000);
        ptimg_none_s = lib.png(30001);
        // The check comes after the lists and the two placeholder pictures, since those are needed
        // in memory on each run and only the item pictures are cached.
        if (cachesInPlace()) return true;
        const QDir props(otherFolder(QStringLiteral("props")));
        // Each line holds one number, which names both the picture in the library and its file:
        // "205" gives 205.png.
        for (const QByteArray& line : prpini_ids.split('\n')) {
            bool ok = false;
            // Trimming removes a carriage return left by Windows line ends. Blank lines, text and
            // negative numbers are skipped without failing the load.
            const int id = line.trimmed().toInt(&ok);
            if (ok && id >= 0)
                writeCache(props.filePath(QString::number(id) + QStringLiteral(".png")), lib.pngData(id));
        }
        return true;
    });
}

void TKXGoResourceMIX::load_boards() {
    runLoader("KXGOA", [this](const TKXResourceLibrary& lib) {
        bagnum = lib.count(100, 999);
        // The list is emptied before the boards are read, so a missing one leaves it shorter than
        // bagnum and the load fails.
        img_bg.clear();
        for (int b = 0; b < bagnum; ++b) {
            const auto board = lib.jpeg(3000 + b);
            if (!board) return false;
            img_bg.append(*board);
        }
        // This is a reference to the Go entry of gridPictures. Go therefore has the first board
        // until set_BoardImg is called, while gomoku stays unset and takes the host's stored
        // choice on first use.
        img_showbg = img_bg.value(0);
        return true;
    });
}

void TKXGoResourceMIX::load_stones() {
    runLoader("KXGOB", [this](const TKXResourceLibrary& lib) {
        stnnum = lib.count(200, 999);
        imgstone_wt.clear();
        imgstone_bk.clear();
        // White stones start at 2000 and black ones at 1000, so set 3 is the pair 2003 and 1003.
        // Both lists must come out equally long, because chooseStones uses one index for the two.
        for (const auto& [first, list] : {std::pair{2000, &imgstone_wt}, std::pair{1000, &imgstone_bk}}) {
            for (int s = 0; s < stnnum; ++s) {
                const auto bytes = lib.rcData(first + s);
                // An absent stone answers false, while one that is present but cannot be decoded
                // throws.
                if (!bytes) return false;
                QImage stone;
                // No format is named, so Qt recognises it from the data and the stones may be
                // stored in different formats.
                if (!stone.loadFromData(*bytes))
                    throw TKXResourceError(
                        QStringLiteral("KXGOB.rcc: RCDATA %1 is not a picture").arg(first + s).toStdString());
                list->append(stone);
            }
        }
        // Both colours are set from the same index, so Go starts with a matching pair.
        img_showbkstone = imgstone_bk.value(0);
        img_showwtstone = imgstone_wt.value(0);
        return true;
    });
}

void TKXGoResourceMIX::load_ccres() {
    runLoader("KXCCS", [this](const TKXResourceLibrary& lib) {
        CC_ChuHe = lib.png(900);
        CC_HanJie = lib.png(901);
        // load_stones uses the same counter for its own sets. load_MnRes runs only one of the two
        // for a game type, so the counter belongs to the game being played.
        stnnum = lib.count(600, 99);
        CC_StoneList.clear();
        for (int s = 0; s < stnnum; ++s) {
            QList<QImage> set;
            // The piece sets the hundreds and the set is added at the end: piece 3 of set 2 is
            // 1001 + 300 + 2 = 1303. A set has 14 pieces, and their order here is the index that
            // users of CC_StoneList rely on.
            for (int i = 0; i < 14; ++i) set.append(lib.png(1001 + 100 * i + s));
            CC_StoneList.append(set);
        }
        CC_MenuStoneList.clear();
        // The menu pictures come from the first set, whichever set is in use. With no sets the
        // list stays empty.
        for (const QImage& piece : CC_StoneList.value(0)) CC_MenuStoneList.append(menuPicture(piece));
        return true;
    });
}

void TKXGoResourceMIX::load_icres() {
    runLoader("KXICS", [this](const TKXResourceLibrary& lib) {
        lib.readPngs({{3000, &IC_3DSHADOW},
                      {3100, &IC_LTMARKDST},
                      {3200, &IC_LTMARKSRC},
                      {3300, &IC_DKMARK},
                      {3400, &IC_MOVMARK},
                      {3500, &IC_MOVMARKSRC}});
        // The three counts are read before the lists are cleared, so a bad count, which throws,
        // leaves the earlier lists as they were.
        const int boards = lib.count(600, 99);
        const int sets2d = lib.count(700, 99);
        const int sets3d = lib.count(800, 99);
        IC_BoardList.clear();
        // A board is three bitmaps, 100 apart: board 1 takes 1002, 1102 and 1202.
        for (int b = 0; b < boards; ++b)
            IC_BoardList.append({lib.bitmap(1001 + b), lib.bitmap(1101 + b), lib.bitmap(1201 + b)});
        // Type 3 shares only the boards and marks and brings its own pieces in load_pdres.
        // Stopping here keeps it from decoding pieces it does not use.
        if (host_.gameType() != 2) return true;

        const auto pieceSet = [&lib](int base, int s) {
            QList<QImage> set;
            // Twelve pieces, again 100 apart: with base 10001, piece 11 of set 0 is 11101.
            for (int i = 0; i < 12; ++i) set.append(lib.png(base + 100 * i + s));
            return set;
        };
        IC_PtStoneList.clear();
        // The flat sets are appended from last to first, so three sets end up in the order 2, 1,
        // 0. An index into this list therefore counts from the library's end, unlike the 3-D list
        // below.
        for (int s = sets2d - 1; s >= 0; --s) IC_PtStoneList.append(pieceSet(10001, s));
        // Because of that reversal the last entry is the library's set 0. The empty check is
        // needed because last may not be called on an empty list.
        IC_PtStonePngList = IC_PtStoneList.isEmpty() ? QList<QImage>() : IC_PtStoneList.last();
        IC_3DStoneList.clear();
        for (int s = 0; s < sets3d; ++s) IC_3DStoneList.append(pieceSet(20001, s));
        IC_NMStoneList = lib.pngRun(30001, 12);
        IC_MenuStoneList.clear();
        // The menu uses the separate run 30001 to 30012, not one of the sets, so it does not
        // change with the chosen stones.
        for (const QImage& piece : IC_NMStoneList) IC_MenuStoneList.append(menuPicture(piece));
        return true;
    });
}

void TKXGoResourceMIX::load_pdres() {
    runLoader("KXPD", [this](const TKXResourceLibrary& lib) {
        lib.readPngs({{1001, &PD_LSTMV_SRC},
                      {1002, &PD_LSTMV_DST},
                      {1003, &PD_STN_SEL},
                      {1004, &PD_STN_CMV},
                      {1005, &PD_MOUSE_PT}});
        const int sets = lib.count(100, 99);
        PD_StnList.clear();
        // Sets start 10 apart and use four pictures each: set 2 reads 10021 to 10024.
        for (int s = 0; s < sets; ++s) PD_StnList.append(lib.pngRun(10001 + 10 * s, 4));
        return true;
    });
}

void TKXGoResourceMIX::save_ToolBtnImgs() const {
    const QDir faces(otherFolder(QStringLiteral("faces")));
    // bt_max.png has to stay last, because cachesInPlace takes it as the sign that the cache is
    // complete.
    const char* const names[] = {"bt_stp.png", "bt_htp.png", "bt_cod.png", "bt_max.png"};
    // The pictures come from the first four entries of the list load_icons filled. With fewer than
    // four, bt_max.png is not written and the next run treats the cache as absent.
    for (int k = 0; k < 4 && k < NormToolsBtnList.size(); ++k)
        writeCache(faces.filePath(QLatin1String(names[k])), respic::encode(NormToolsBtnList[k], "PNG"));
}

void TKXGoResourceMIX::save_GmRunGifs() const {
    const QDir faces(otherFolder(QStringLiteral("faces")));
    const QByteArray* const gifs[] = {&gmrunt_1, &gmrunt_2, &gmrunt_3};
    // Files count from 1, so the first animation becomes gmnt_1.gif. The bytes are written just as
    // the library held them, without decoding, which keeps the animation intact.
    for (int k = 0; k < 3; ++k) writeCache(faces.filePath(QStringLiteral("gmnt_%1.gif").arg(k + 1)), *gifs[k]);
}
