/*
 * Fills one object with the pictures, texts and settings that the client takes from the resource
 * libraries in its program folder. The library loaders hand a body to runLoader, which opens the
 * library and turns the body's answer into res_OK; the set methods chain loaders and go on only
 * while that flag is true. Some loaders also write files under other/, and cachesInPlace tells
 * later runs whether to skip that work. The grid game methods choose from the lists the board and
 * stone loaders fill, asking the host for the stored choice on first use. The engine calls just
 * pass the program folder on.
 */
#include "CKXGoResourceMIX.h"

#include "CKXTerritoryDll.h"
#include "TKXResourceLibrary.h"
#include "TKXResourcePictures.h"
#include "platform/LegacyText.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QSaveFile>

namespace {

// These are the cache subfolders below other/. A name that a loader passes to otherFolder for
// writing must be listed here, because opening a file for writing does not create its folder.
const char* const kOtherFolders[] = {"faces", "usfaces", "skimg", "flash", "props", "usicon"};

}  // namespace

// The header declares file_path before host_, so it is initialised first; it therefore has to read
// the host from the parameter and not from the member.
TKXGoResourceMIX::TKXGoResourceMIX(TKXGoResourceHost& host) : file_path(host.programFolder()), host_(host) {
    QDir folder(file_path);
    folder.mkpath(QStringLiteral("other"));
    // mkpath also succeeds for a folder that exists, so a second start leaves earlier cache files
    // where they are.
    for (const char* sub : kOtherFolders) folder.mkpath(QStringLiteral("other/") + QLatin1String(sub));
}

// The codec copy is a derived file: once it is gone, chk_SdDtFExists rebuilds it from its source
// at the next ini_IlbcDll.
TKXGoResourceMIX::~TKXGoResourceMIX() {
    releaseCodec();
    QFile::remove(QDir(file_path).filePath(QStringLiteral("KXGOSR.dat")));
}

// An empty sub gives other/ itself, while "faces" gives other/faces below the program folder.
QString TKXGoResourceMIX::otherFolder(const QString& sub) const {
    return QDir(file_path).filePath(sub.isEmpty() ? QStringLiteral("other") : QStringLiteral("other/") + sub);
}

bool TKXGoResourceMIX::cachesInPlace() const {
    // The tool pictures are written last of all.
    const QDir faces(otherFolder(QStringLiteral("faces")));
    // One file stands for the whole cache. save_ToolBtnImgs writes bt_max.png as its last picture
    // and load_MnRes calls that method last, so a first run that stopped early lacks the file and
    // the next run writes everything again. Without the launch flag the answer is false even when
    // the file exists.
    return host_.launchFlag() && QFile::exists(faces.filePath(QStringLiteral("bt_max.png")));
}

// QSaveFile writes to a temporary file and replaces the target only at commit, so a failed or
// short write leaves an earlier file whole. The callers ignore the answer: a cache file that
// cannot be written does not make its loader fail.
bool TKXGoResourceMIX::writeCache(const QString& path, const QByteArray& bytes) const {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void TKXGoResourceMIX::runLoader(const char* library, const std::function<bool(const TKXResourceLibrary&)>& body) {
    // Cleared before anything else, so that an exception thrown by the body, which passes straight
    // through to the caller, also leaves the flag false.
    res_OK = false;
    const TKXResourceLibrary lib(file_path, QLatin1String(library));
    if (!lib.isOpen()) {
        // The message is set only for a library that cannot be opened. When the body answers false
        // the old text stays, so callers must judge success by res_OK and not by an empty message.
        res_err_str = QStringLiteral("文件 %1 没有找到!").arg(lib.fileName());
        return;
    }
    res_OK = body(lib);
}

// ---- sets ----

void TKXGoResourceMIX::load_BsRes(int bgimgidx) {
    // Each loader resets res_OK, so it has to be tested after each step; a later success would
    // otherwise hide an earlier failure.
    load_inifile();
    if (res_OK) load_icons_bs();
    if (res_OK) load_ssbutton();
    if (res_OK) load_bkimgs(bgimgidx);
    if (res_OK) load_usfaces();
}

void TKXGoResourceMIX::load_MnRes() {
    using Loader = void (TKXGoResourceMIX::*)();
    static constexpr Loader common[] = {&TKXGoResourceMIX::load_icons,   &TKXGoResourceMIX::load_aricons,
                                        &TKXGoResourceMIX::load_sounds,  &TKXGoResourceMIX::load_faces,
                                        &TKXGoResourceMIX::load_flash,   &TKXGoResourceMIX::load_gpicons,
                                        &TKXGoResourceMIX::load_betimgs, &TKXGoResourceMIX::load_prpsimgs};
    // The common loaders run first for each game type, because the caches written at the end need
    // what load_icons leaves in memory.
    QList<Loader> loaders(std::begin(common), std::end(common));
    switch (host_.gameType()) {
    case 0:
    case 4:
        // Types 0 and 4 share one branch because both play on the grid boards and stones, and both
        // need the engine probe. Type 3 reuses load_icres for its boards before adding its own
        // pieces; an unknown type gets the common set alone.
        loaders << &TKXGoResourceMIX::load_TerritoryDll << &TKXGoResourceMIX::load_boards
                << &TKXGoResourceMIX::load_stones;
        break;
    case 1: loaders << &TKXGoResourceMIX::load_boards << &TKXGoResourceMIX::load_ccres; break;
    case 2: loaders << &TKXGoResourceMIX::load_icres; break;
    case 3: loaders << &TKXGoResourceMIX::load_icres << &TKXGoResourceMIX::load_pdres; break;
    default: break;
    }
    for (const Loader loader : loaders) {
        (this->*loader)();
        // The first failure ends the run with res_OK false, and nothing below is written, so the
        // cache is not marked complete.
        if (!res_OK) return;
    }
    // The order of the two calls matters. The tool pictures contain the file that cachesInPlace
    // looks for, so writing them before the animations could mark an unfinished cache as complete.
    if (!cachesInPlace()) {
        save_GmRunGifs();
        save_ToolBtnImgs();
    }
}

// ---- base set ----

void TKXGoResourceMIX::load_inifile() {
    runLoader("KXGOL", [this](const TKXResourceLibrary& lib) {
        // The first five lists are required; each later one only follows a present one.
        const std::pair<int, QByteArray*> required[] = {{100, &LangDic_List},
                                                        {200, &ServDic_List},
                                                        {610, &CtRgsAtIf_List},
                                                        {620, &UsLevDic_List},
                                                        {300, &WdShdDic_List}};
        // A missing entry fails the load at once, though the lists read before it keep their new
        // contents.
        for (const auto& [id, field] : required) {
            const auto bytes = lib.rcData(id);
            if (!bytes) return false;
            *field = *bytes;
        }
        const std::pair<int, QByteArray*> optional[] = {
            {800, &WebUrlDic_List}, {500, &SysDftRuleDic_List}, {910, &UsAdClrIfDic_List}};
        // The first gap ends the load successfully. If 500 is absent, 910 is not read, and neither
        // are the templates 900 and 600 below.
        for (const auto& [id, field] : optional) {
            const auto bytes = lib.rcData(id);
            if (!bytes) return true;
            *field = *bytes;
        }
        const auto faceSel = lib.rcData(900);
        if (!faceSel) return true;
        // The path keeps its closing slash and uses forward slashes, so the template can put a
        // file name directly after the %1% mark.
        const QString faces = QDir(file_path).filePath(QStringLiteral("other/usfaces/")).replace(u'\\', u'/');
        ZKUSFaceSel_Html = platform::decodeLegacyText(*faceSel).replace(QStringLiteral("%1%"), faces);
        if (const auto loginJump = lib.rcData(600)) ZKUSLoginJmp_Html = platform::decodeLegacyText(*loginJump);
        return true;
    });
}

void TKXGoResourceMIX::load_icons_bs() {
    runLoader("KXGOC", [this](const TKXResourceLibrary& lib) {
        SBtnIcnList = lib.pngRun(12301, 34);
        SBtnIcnAList = lib.pngRun(12401, 34);
        // Index 1 is the second picture of the run, identifier 12302.
        img_wzqst_del = SBtnIcnList.value(1);
        const auto wait = lib.rcData(7001);
        if (!wait) return false;
        atimg_wait = *wait;
        return true;
    });
}

void TKXGoResourceMIX::load_ssbutton() {
    runLoader("KXGOBN", [this](const TKXResourceLibrary& lib) {
        bak_bmpList = lib.pngRun(3001, 12);
        lib.readPngs({{11001, &BTNBKIMG_DSB},
                      {11002, &BTNBKDARK_NM},
                      {11003, &BTNBKDARK_HOT},
                      {11004, &BTNBKDARK_PRS},
                      {11006, &BTNBKLGTA_NM},
                      {11007, &BTNBKLGTA_HOT},
                      {11008, &BTNBKLGTA_PRS},
                      {11010, &BTNBKLGTB_NM},
                      {11011, &BTNBKLGTB_HOT},
                      {11012, &BTNBKLGTB_PRS},
                      {6001, &BTNBKLGTC_NM},
                      {6002, &BTNBKLGTC_HOT},
                      {6003, &BTNBKLGTC_PRS},
                      {6004, &BTNBKLGTC_DSB},
                      {5001, &BTPTTS_HOT},
                      {5002, &BTPTTS_PRS},
                      {5010, &BTPTGM_HOT},
                      {5011, &BTPTGM_PRS}});
        SMBTNList_A = lib.pngRun(11013, 3);
        SMBTNList_B = lib.pngRun(11016, 3);
        SPgCtrlTabSelBk_Png = lib.png(14401);
        SPgCtrlTabSelBk_Bmp = lib.bitmap(14402);
        // QImage shares its pixels until one side changes, so this second name costs no copy of
        // the picture.
        SPgCtrlTabSelBk_GDImg = SPgCtrlTabSelBk_Bmp;

        const TKXResourceLibrary own(file_path, QStringLiteral("MBNQ"));
        QImage* const tabs[] = {&BTNTABRP_NM, &BTNTABRP_HOT, &BTNTABRP_PRS, &BTNTABRP_HOT_2, &BTNTABRP_HOT_3};
        // The order of the pointers above must follow the identifiers: 6060 fills the first and
        // 6064 the last.
        for (int k = 0; k < 5; ++k) *tabs[k] = own.png(6060 + k);
        return true;
    });
}

// Indexes count from 0 and file names from 1, so index 0 gives kxzkskbk_1.jpg. load_bkimgs writes
// and reads the skins by this name.
QString TKXGoResourceMIX::get_SkinBkImgFName(int imgidx) { return QStringLiteral("kxzkskbk_%1.jpg").arg(imgidx + 1); }

void TKXGoResourceMIX::load_bkimgs(int skidx) {
    runLoader("KXGOS", [this, skidx](const TKXResourceLibrary& lib) {
        zkskin_count = lib.count(2000);
        int chosen = skidx;
        // A stored index can point past the list, for instance 5 when the library has five skins,
        // numbered 0 to 4. The first skin is then used and the host is told to reset its own
        // index.
        if (chosen < 0 || chosen >= zkskin_count) {
            chosen = 0;
            host_.resetSkinIndex();
        }
        const QString skins = otherFolder(QStringLiteral("skimg"));
        const QString chosenFile = QDir(skins).filePath(get_SkinBkImgFName(chosen));
        QImage skin;
        // This asks for the chosen skin's file and not for cachesInPlace, so the skins can be
        // reused even if the main set never finished.
        if (host_.launchFlag() && QFile::exists(chosenFile)) {
            skin.load(chosenFile, "JPG");
        } else {
            // Each skin is written to the cache, but only the chosen one is decoded, which saves
            // holding the others in memory.
            for (int k = 0; k < zkskin_count; ++k) {
                const auto bytes = lib.rcData(2001 + k);
                if (!bytes) return false;
                writeCache(QDir(skins).filePath(get_SkinBkImgFName(k)), *bytes);
                if (k == chosen && !skin.loadFromData(*bytes, "JPG"))
                    throw TKXResourceError("KXGOS.rcc: the chosen window skin is not a picture");
            }
        }
        bkimg_skin = skin;
        // A skin less than 348 pixels wide passes true and a wider one false: 347 gives true, 348
        // gives false.
        host_.setSkinDrawStyle(skin.width() < 348);

        QImage* const backgrounds[] = {&bkimg_ivtdlg,  &bgimg_gocstbase, &bgimg_gocstvs, &bgimg_cccstbase,
                                       &bgimg_cccstvs, &bgimg_iccstbase, &bgimg_iccstvs};
        // The backgrounds take identifiers 1011 to 1017 in the order of the pointers above. The
        // first absent one fails the load, with the earlier ones already replaced.
        for (int k = 0; k < 7; ++k) {
            const auto picture = lib.jpeg(1011 + k);
            if (!picture) return false;
            *backgrounds[k] = *picture;
        }
        return true;
    });
}

void TKXGoResourceMIX::load_usfaces() {
    if (cachesInPlace()) {
        // runLoader is skipped here, so the flag has to be set by hand for load_BsRes and other
        // callers.
        res_OK = true;
        return;
    }
    runLoader("KXGOP", [this](const TKXResourceLibrary& lib) {
        const int n = lib.count(100, 899);
        if (n <= 0) return false;
        const QDir faces(otherFolder(QStringLiteral("usfaces")));
        for (int k = 0; k < n; ++k) {
            // Text 101 + k names picture 1001 + k, so text 103 goes with picture 1003. The text
            // becomes a file name, hence the cut to 20 characters and the clean-up.
            const QString key = platform::sanitizeFileName(lib.string(101 + k).left(20));
            writeCache(faces.filePath(key + QStringLiteral(".png")), lib.pngData(1001 + k));
            if (k == 0) first_facekey = key;
        }
        return true;
    });
}

// ---- pictures on demand and choices ----

QImage TKXGoResourceMIX::get_UsFace(const QString& faceid) const {
    // The id gets the same clean-up as in load_usfaces, so that it meets the name under which the
    // picture was written.
    const QString name = platform::sanitizeFileName(faceid) + QStringLiteral(".png");
    const QString path = QDir(otherFolder(QStringLiteral("usfaces"))).filePath(name);
    QImage face;
    if (QFile::exists(path)) face.load(path, "PNG");
    return face;
}

QImage TKXGoResourceMIX::get_UsFace() const { return get_UsFace(QStringLiteral("U10001")); }

namespace {

// The board of that index; the first one for an index outside the list.
QImage chosenBoard(const QList<QImage>& boards, int index) {
    // With five boards, index 7 gives board 0. An empty list gives a null image, since value does
    // not fail on a missing entry.
    return boards.value(index >= 0 && index < boards.size() ? index : 0);
}

// The black and white stones of set index; set 0 for an index outside the lists.
void chooseStones(const QList<QImage>& blacks, const QList<QImage>& whites, int index, QImage& black, QImage& white) {
    // The index must fit both lists so that the two colours stay a pair. With four black and three
    // white stones, index 3 gives set 0 for both.
    const bool inside = index >= 0 && index < blacks.size() && index < whites.size();
    black = blacks.value(inside ? index : 0);
    white = whites.value(inside ? index : 0);
}

}  // namespace

void TKXGoResourceMIX::set_GridBoard(qint32 gameType, int index) {
    // The type is used as an array index, so it is checked first; another type changes nothing.
    if (is_ValidChessType(gameType)) gridPictures[size_t(gameType)].board = chosenBoard(img_bg, index);
}

void TKXGoResourceMIX::set_GridStones(qint32 gameType, int index) {
    if (!is_ValidChessType(gameType)) return;
    GridPictures& chosen = gridPictures[size_t(gameType)];
    chooseStones(imgstone_bk, imgstone_wt, index, chosen.black, chosen.white);
}

QImage TKXGoResourceMIX::gridBoard(qint32 gameType) {
    if (!is_ValidChessType(gameType)) return {};
    const GridPictures& chosen = gridPictures[size_t(gameType)];
    // A null board means that none was chosen yet. The reference above points at the entry
    // set_GridBoard fills, so the return below sees the new picture. While the board list is empty
    // the entry stays null, and the host is asked again at each call.
    if (chosen.board.isNull()) set_GridBoard(gameType, host_.storedGridSkin(gameType).board);
    return chosen.board;
}

QImage TKXGoResourceMIX::gridBlackStone(qint32 gameType) {
    if (!is_ValidChessType(gameType)) return {};
    const GridPictures& chosen = gridPictures[size_t(gameType)];
    // Choosing fills both colours at once, so a following call for the white stone normally finds
    // it ready.
    if (chosen.black.isNull()) set_GridStones(gameType, host_.storedGridSkin(gameType).stone);
    return chosen.black;
}

QImage TKXGoResourceMIX::gridWhiteStone(qint32 gameType) {
    if (!is_ValidChessType(gameType)) return {};
    const GridPictures& chosen = gridPictures[size_t(gameType)];
    if (chosen.white.isNull()) set_GridStones(gameType, host_.storedGridSkin(gameType).stone);
    return chosen.white;
}

// Positive indexes are moved up by 7, so 1 becomes 8 and 3 becomes 10; zero and negative ones
// become 0.
void TKXGoResourceMIX::set_CCHsSkinShadow(int shdidx) { CC_NowShaDow = shdidx > 0 ? shdidx + 7 : 0; }

// Steps of 15: index 4 gives 60. No limit is applied here, so the caller decides the range.
void TKXGoResourceMIX::set_CCHsSkinBD3D(int bd3didx) { CC_Board3D = bd3didx * 15; }

// Brings a piece to the side length in ImgList_ImgSize, 18 unless changed. load_ccres and
// load_icres build their menu lists with it, so a change of size counts only for later loads.
QImage TKXGoResourceMIX::menuPicture(const QImage& piece) const {
    return respic::onTransparentSquare(piece, ImgList_ImgSize);
}

// ---- engine ----

void TKXGoResourceMIX::load_TerritoryDll() {
    // The engine is not a resource library, so this bypasses runLoader but keeps the same res_OK
    // contract for load_MnRes. A failed probe leaves res_err_str as it was.
    res_OK = false;
    if (territory::probeEngine(file_path)) res_OK = true;
}

// Both overloads differ only in the container that receives the estimate. They leave res_OK alone
// and report through their return value.
bool TKXGoResourceMIX::do_DllJudge(const QList<qint32>& board, int size, QList<qint32>& estimate) const {
    return territory::judge(file_path, board, size, estimate);
}

bool TKXGoResourceMIX::do_DllJudge(const QList<qint32>& board, int size, QByteArray& estimate) const {
    return territory::judge(file_path, board, size, estimate);
}
