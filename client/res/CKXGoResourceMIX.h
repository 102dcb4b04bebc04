#pragma once

#include "TKXGoResourceHost.h"
#include "cilbc.h"

#include "client/model/GameTypes.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QLibrary;
class TKXResourceLibrary;

// The one object that opens the resource libraries, keeps what the client
// needs of them for the whole run, writes the cache files under "other/" and
// hands the text lists to their consumers. Pictures are QImages (ARGB where
// they carry transparency); animations, templates and sounds stay as bytes.
//
// Loaders that meet an absent PNG or BITMAP, or a count that is absent or not
// a whole number, throw TKXResourceError; every other failure leaves res_OK
// false (with res_err_str naming the library file when it is missing).
class TKXGoResourceMIX {
public:
    explicit TKXGoResourceMIX(TKXGoResourceHost& host);
    ~TKXGoResourceMIX();
    TKXGoResourceMIX(const TKXGoResourceMIX&) = delete;
    TKXGoResourceMIX& operator=(const TKXGoResourceMIX&) = delete;

    // Sets of libraries.
    void load_BsRes(int bgimgidx);
    void load_MnRes();
    void load_usgrplogos();

    // Loaders, one per library.
    void load_inifile();
    void load_icons_bs();
    void load_ssbutton();
    void load_bkimgs(int skidx);
    void load_usfaces();
    void load_icons();
    void load_aricons();
    void load_sounds();
    void load_faces();
    void load_flash();
    void load_gpicons();
    void load_betimgs();
    void load_prpsimgs();
    void load_boards();
    void load_stones();
    void load_ccres();
    void load_icres();
    void load_pdres();

    // The engine library: the start-up probe and the estimate.
    void load_TerritoryDll();
    bool do_DllJudge(const QList<qint32>& board, int size, QList<qint32>& estimate) const;
    bool do_DllJudge(const QList<qint32>& board, int size, QByteArray& estimate) const;

    // The speech codec library "KXGOSR.dat", rebuilt from "KXGONBM.dat".
    bool chk_SdDtFExists() const;
    bool ini_IlbcDll();

    // Pictures on demand.
    QImage get_BoardImg() const { return img_showbg; }
    QImage get_BKStoneImg() const { return img_showbkstone; }
    QImage get_WTStoneImg() const { return img_showwtstone; }
    QImage get_BoardImg_WZQ() { return gridBoard(kChessTypeGomoku); }
    QImage get_BKStoneImg_WZQ() { return gridBlackStone(kChessTypeGomoku); }
    QImage get_WTStoneImg_WZQ() { return gridWhiteStone(kChessTypeGomoku); }
    QImage get_StnDel_WZQ() const { return img_wzqst_del; }
    // The cached face picture of faceid; null when there is none.
    QImage get_UsFace(const QString& faceid) const;
    QImage get_UsFace() const;
    static QString get_SkinBkImgFName(int imgidx);

    // Choices applied from the settings.
    void set_BoardImg(int index) { set_GridBoard(kChessTypeGo, index); }
    void set_StoneImg(int index) { set_GridStones(kChessTypeGo, index); }
    void set_BoardImg_WZQ(int index) { set_GridBoard(kChessTypeGomoku, index); }
    void set_StoneImg_WZQ(int index) { set_GridStones(kChessTypeGomoku, index); }

    // A grid game's pictures from the Go lists, by its game type: on first
    // use chosen from the host's stored choice; null for another game.
    QImage gridBoard(qint32 gameType);
    QImage gridBlackStone(qint32 gameType);
    QImage gridWhiteStone(qint32 gameType);
    // Chooses a grid game's board or stone set; the first one for an index outside the list.
    void set_GridBoard(qint32 gameType, int index);
    void set_GridStones(qint32 gameType, int index);
    void set_CCHsSkinShadow(int shdidx);
    void set_CCHsSkinBD3D(int bd3didx);

    // Library state.
    QString file_path;
    bool res_OK = false;
    QString res_err_str;
    std::unique_ptr<QLibrary> ilbc_DllHd;
    platform::codec::TICDLLIni ilbc_ini = nullptr;
    platform::codec::TICDLLEncdr ilbc_encoder = nullptr;
    platform::codec::TICDLLDecdr ilbc_decoder = nullptr;
    // Per-stream decoders, when the library has them.
    platform::codec::TICDLLDecCreate ilbc_decCreate = nullptr;
    platform::codec::TICDLLDecFree ilbc_decFree = nullptr;
    platform::codec::TICDLLDecode ilbc_decode = nullptr;
    TKXIlbcCodec ilbcCodec() const {
        return {ilbc_ini, ilbc_encoder, ilbc_decoder, ilbc_decCreate, ilbc_decFree, ilbc_decode};
    }
    int ImgList_ImgSize = 18;

    // Text lists (UTF-8 key=value) until their consumers take them, and templates.
    QByteArray LangDic_List, ServDic_List, CtRgsAtIf_List, UsLevDic_List, WdShdDic_List, WebUrlDic_List,
        SysDftRuleDic_List, UsAdClrIfDic_List, GroupDoc_List;
    QString ZKUSLoginJmp_Html, ZKUSFaceSel_Html;

    // KXGOC, base set.
    QList<QImage> SBtnIcnList, SBtnIcnAList;
    QByteArray atimg_wait;

    // KXGOC, main set.
    QImage listbmp_rmic, listbmp_uspos;
    QImage us_shopcart, us_selfbox, us_rcybox;
    QImage uscrimg_win, uscrimg_fail, uscrimg_stdoff;
    // Each game's picture in the invitation and room dialogs.
    std::array<QImage, kChessTypeCount> gamePictures;
    QImage& Invate_Go = gamePictures[kChessTypeGo];
    QImage& Invate_CChs = gamePictures[kChessTypeCChess];
    QImage& Invate_IChs = gamePictures[kChessTypeIChess];
    QImage& Invate_PD = gamePictures[kChessTypeDraughts];
    QImage& Invate_WZQ = gamePictures[kChessTypeGomoku];
    QImage InvGPImg_GO, InvGPImg_CC, InvGPImg_IC;
    QImage SGmRstPng_W, SGmRstPng_S, SGmRstPng_N;
    QImage SelStBk_SrcPng, RwdPng_Box, RwdPng_Ok, RwdPng_No;
    QImage bmp_OK, bmp_NO;
    QList<QImage> bet_clrinfo_vscp;
    QImage CURSOR_BK, CURSOR_WT, CURSOR_KX;
    // The main window's room tab images, by the index a room's tab names.
    static constexpr int kTabImages = 13, kTabImageSide = 18;
    QList<QImage> HallRmTabList;
    QList<QImage> SclWvBtnList, SclWvBtnAList, DirectBtnList, DirectBtnAList, NormToolsBtnList, NormToolsBtnAList,
        KXToolsBtnList, KXToolsBtnList_A, UsMailIcnList, UsMailIcnList_A, SMenuIconList, SMenuIconList_GDImg;
    // Each game's stone and game icons.
    std::array<QList<QImage>, kChessTypeCount> stoneIconLists;
    QList<QImage>& StoneIconList_GO = stoneIconLists[kChessTypeGo];
    QList<QImage>& StoneIconList_CC = stoneIconLists[kChessTypeCChess];
    QList<QImage>& StoneIconList_IC = stoneIconLists[kChessTypeIChess];
    QList<QImage>& StoneIconList_PD = stoneIconLists[kChessTypeDraughts];
    QList<QImage>& StoneIconList_WZQ = stoneIconLists[kChessTypeGomoku];
    // Each game's contest guess pictures; gomoku has none of its own (it shows Go's).
    std::array<QList<QImage>, kChessTypeCount> contestGuessLists;
    QList<QImage>& ZKCntGuess_GO = contestGuessLists[kChessTypeGo];
    QList<QImage>& ZKCntGuess_CC = contestGuessLists[kChessTypeCChess];
    QList<QImage>& ZKCntGuess_IC = contestGuessLists[kChessTypeIChess];
    QList<QImage>& ZKCntGuess_PD = contestGuessLists[kChessTypeDraughts];
    QImage WHOLE_TRSPNG;
    QByteArray gmrunt_1, gmrunt_2, gmrunt_3;

    // KXGOBN and the program's own tab pictures.
    QList<QImage> bak_bmpList;
    QImage BTNBKIMG_DSB, BTNBKDARK_NM, BTNBKDARK_HOT, BTNBKDARK_PRS, BTNBKLGTA_NM, BTNBKLGTA_HOT, BTNBKLGTA_PRS,
        BTNBKLGTB_NM, BTNBKLGTB_HOT, BTNBKLGTB_PRS, BTNBKLGTC_NM, BTNBKLGTC_HOT, BTNBKLGTC_PRS, BTNBKLGTC_DSB,
        BTPTTS_HOT, BTPTTS_PRS, BTPTGM_HOT, BTPTGM_PRS;
    QList<QImage> SMBTNList_A, SMBTNList_B;
    QImage SPgCtrlTabSelBk_Png, SPgCtrlTabSelBk_Bmp, SPgCtrlTabSelBk_GDImg;
    QImage BTNTABRP_NM, BTNTABRP_HOT, BTNTABRP_PRS, BTNTABRP_HOT_2, BTNTABRP_HOT_3;

    // KXGOS: window skins and contest backgrounds (the chosen skin decoded).
    int zkskin_count = 0;
    QImage bkimg_skin;
    QImage bkimg_ivtdlg, bgimg_gocstbase, bgimg_gocstvs, bgimg_cccstbase, bgimg_cccstvs, bgimg_iccstbase, bgimg_iccstvs;

    // KXGOP, KXMGP, KXGOF, KXGPC, KXBTM, KXPTS and the group logos.
    QString first_facekey;
    QList<QImage> ListBmp_UsCountry;
    QStringList face_names;
    QList<int> face_counts;
    QList<QImage> ZKGrpTvBmp_List, ZKGrpOpeBtnIc_List, ZKGrpOpeBtnIc_List_A;
    QImage ImgCsmCt_Chmp, ImgCsmCt_Chmp_A;
    QList<QImage> ZKBet_BtCutList, ZKBet_BtCutList_A, ZKBet_BtCtCpList, ZKBet_BtNtList;
    QImage ZKBet_Rate_Fst, ZKBet_Rate_Sct;
    QByteArray prpini_ids, prpini_name, prpini_hint;
    QImage ptimg_none, ptimg_none_s;
    QList<QImage> ListBmp_UsGrpLogo;

    // The grid games' (Go's and gomoku's) board and stone lists.
    QList<QImage> img_bg, imgstone_bk, imgstone_wt;
    // Each grid game's chosen board and stones and its 3-D edge's alpha;
    // the other games' entries stay empty.
    struct GridPictures {
        QImage board, black, white;
        int board3d = 0;
    };
    std::array<GridPictures, kChessTypeCount> gridPictures;
    QImage& img_showbg = gridPictures[kChessTypeGo].board;
    QImage& img_showbkstone = gridPictures[kChessTypeGo].black;
    QImage& img_showwtstone = gridPictures[kChessTypeGo].white;
    QImage& img_wzq_borad = gridPictures[kChessTypeGomoku].board;
    QImage& img_wzqst_bk = gridPictures[kChessTypeGomoku].black;
    QImage& img_wzqst_wt = gridPictures[kChessTypeGomoku].white;
    int& now_board3d = gridPictures[kChessTypeGo].board3d;
    int& now_board3d_wzq = gridPictures[kChessTypeGomoku].board3d;
    QImage img_wzqst_del;
    int bagnum = 0, stnnum = 0;
    int now_shadow = 0;
    bool is_mouseCrt = false;

    // Chinese chess.
    QImage CC_ChuHe, CC_HanJie;
    QList<QList<QImage>> CC_StoneList;
    QList<QImage> CC_MenuStoneList;
    int CC_NowBdImgIdx = 0, CC_NowStImgIdx = 0, CC_NowShaDow = 0, CC_Board3D = 0;

    // International chess and draughts.
    QList<std::array<QImage, 3>> IC_BoardList;
    QList<QList<QImage>> IC_PtStoneList, IC_3DStoneList;
    QList<QImage> IC_PtStonePngList, IC_NMStoneList, IC_MenuStoneList;
    QImage IC_3DSHADOW, IC_LTMARKDST, IC_LTMARKSRC, IC_DKMARK, IC_MOVMARK, IC_MOVMARKSRC;
    int IC_NowBdImgIdx = 0, IC_NowStImg3DIdx = 0, IC_NowStImg2DIdx = 0, IC_NowShaDow = 0;
    bool IC_IsStone3D = false, IC_StoneMove = false;
    QImage PD_LSTMV_SRC, PD_LSTMV_DST, PD_STN_SEL, PD_STN_CMV, PD_MOUSE_PT;
    QList<QList<QImage>> PD_StnList;
    int PD_NowBDIdx = 0, PD_NowStIdx = 0;

    // Sounds: complete RIFF wave files; empty when the library lacks one.
    // Each game's invitation sound.
    std::array<QByteArray, kChessTypeCount> inviteSounds;
    QByteArray& WAVEHANDLE_REQ = inviteSounds[kChessTypeGo];
    QByteArray& WAVEHANDLE_CCREQ = inviteSounds[kChessTypeCChess];
    QByteArray& WAVEHANDLE_ICREQ = inviteSounds[kChessTypeIChess];
    QByteArray& WAVEHANDLE_PD = inviteSounds[kChessTypeDraughts];
    QByteArray& WAVEHANDLE_WZQ = inviteSounds[kChessTypeGomoku];
    QByteArray WAVEHANDLE_GO, WAVEHANDLE_PASS, WAVEHANDLE_EATONE, WAVEHANDLE_EATMORE, WAVEHANDLE_CSPF, WAVEHANDLE_QZY,
        WAVEHANDLE_GMBEGIN, WAVEHANDLE_BGSCT, WAVEHANDLE_CT4, WAVEHANDLE_CT3, WAVEHANDLE_CT2, WAVEHANDLE_CT1,
        WAVEHANDLE_S58M, WAVEHANDLE_S55M, WAVEHANDLE_S50M, WAVEHANDLE_S40M, WAVEHANDLE_S30M, WAVEHANDLE_S28M,
        WAVEHANDLE_S25M, WAVEHANDLE_S20M, WAVEHANDLE_S10M, WAVEHANDLE_S9, WAVEHANDLE_S8, WAVEHANDLE_S7, WAVEHANDLE_S6,
        WAVEHANDLE_S5, WAVEHANDLE_S4, WAVEHANDLE_S3, WAVEHANDLE_S2, WAVEHANDLE_S1, WAVEHANDLE_S8M, WAVEHANDLE_S5M,
        WAVEHANDLE_CC_SEL, WAVEHANDLE_CC_GO, WAVEHANDLE_CC_EAT, WAVEHANDLE_CC_CHK, WAVEHANDLE_IC_SEL, WAVEHANDLE_IC_GO,
        WAVEHANDLE_IC_EAT, WAVEHANDLE_IC_CHK, WAVEHANDLE_ATTENTION, PD_SD_Sel, PD_SD_Mv, PD_SD_EtO, PD_SD_EtM;

private:
    // Loader discipline: res_OK false; open the library (a missing one names
    // its file in res_err_str); run body; res_OK true when body answers true.
    void runLoader(const char* library, const std::function<bool(const TKXResourceLibrary&)>& body);
    QString otherFolder(const QString& sub = QString()) const;
    bool writeCache(const QString& path, const QByteArray& bytes) const;
    // The picture and sound caches under other/ are there: a launched program
    // then reads them; otherwise (no launch, or a new program folder) they
    // are written.
    bool cachesInPlace() const;
    void save_ToolBtnImgs() const;
    void save_GmRunGifs() const;
    QImage menuPicture(const QImage& piece) const;
    void releaseCodec();

    TKXGoResourceHost& host_;
};
