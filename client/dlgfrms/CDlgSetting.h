#pragma once

#include <QHash>
#include <QImage>
#include <QList>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CKXDlgRpSkinIntface.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"
#include "client/res/CKXGOSettingInfoDic.h"

class ImageControl;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TDlgSetting;
class TKXGOSettingInfoDic;
class TKXGoResourceMIX;
class TKXHotKeyHost;
class TKXHotKeySetting;
class TKXImgGdiBitBtn;
class TKXZKGroup;

// What the settings dialog needs of the main window.
class TKXSettingDlgHost {
public:
    virtual ~TKXSettingDlgHost() = default;
    virtual TKXGOSettingInfoDic& settingDic() = 0;  // SETTING_DIC
    virtual TKXGoResourceMIX& resMix() = 0;         // RES_MIX
    virtual TKXHotKeySetting& mainHotKey() = 0;     // KXHotKey_Obj
    virtual TKXHotKeyHost& hotKeyHost() = 0;
    virtual void setInSettingHotkey(bool on) = 0;  // Is_InSettingHotkey
    virtual bool ownUserInGroup() const = 0;       // the own user belongs to a group
    // Takes a background skin at once (reDraw_BkImg).
    virtual void reDraw_BkImg(const QImage& skin) = 0;
    virtual void setTempBakImgIdx(int index) = 0;  // temp_bakimgidx
    // Asks the dialog for its settings (create_SetInfo), stores and saves them, applies them.
    virtual void set_SelfSysSetting(const TDlgSetting& dlg) = 0;
    // Defaults, hot key from the defaults, apply.
    virtual void set_SelfSettingToDft() = 0;
    // Receiver of the discard request (window message 2032).
    virtual QObject* messageTarget() = 0;
    // Runs the font chooser on a font; false when the user cancelled.
    virtual bool chooseFont(QWidget* parent, QFont& font) = 0;
};

// A caption next to a check box or radio button; a click on it acts on the button.
class TKXOptionLabel : public TKXPlainLabel {
    Q_OBJECT
public:
    TKXOptionLabel(QAbstractButton* buddy, QWidget* parent);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractButton* buddy_;
};

// The user's system settings on eight tabbed pages, with board previews of
// the client's own game and a live preview of the background skin.
class TDlgSetting : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kDialogType = 32;
    static constexpr quint32 kDiscardMessage = 2032;
    static constexpr int kPreviewSize = 280;

    TDlgSetting(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXSettingDlgHost& host, QWidget* parent = nullptr);
    ~TDlgSetting() override;

    std::unique_ptr<TKXGOSettingInfoDic> create_SetInfo() const;
    void inictrl_BySetInfo(const TKXGOSettingInfoDic& setinfo);
    void do_SetGmTp();
    void doSet_SysHotKey();
    void reIni_MainFmHotKey();
    void load_SkinPic();
    void free_SkinPic();
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    void to_RePaintAll();

    void SBtn_Top_1Click(int index);
    void SBtn_OKClick();
    void SBtn_CnlClick();
    void SBtn_DefaultClick();
    void SBtn_FontSetClick();
    void CBox_SkinSelChange();
    void Lbl_HtKeyNoteClick();
    void IChsStoneKindClick(bool threeD);

    // The games' pages, one each (the unit's game table lists them).
    void buildGoPage(QWidget* page);
    void buildCChsPage(QWidget* page);
    void buildIChsPage(QWidget* page);
    void buildPDPage(QWidget* page);
    // A grid game's page (gomoku's): board, stones, 3-D edge and pointer, named by its row.
    void buildGridPage(QWidget* page, qint32 game);
    template <qint32 Game>
    void buildGridGamePage(QWidget* page) {
        buildGridPage(page, Game);
    }
    // Preview painting, one per game; each does nothing in a client of another game.
    void paint_GoPreview();
    void paint_CChsPreview();
    void paint_IChsPreview();
    void paint_PDPreview();
    // The preview of the client's grid game page.
    void paint_GridPreview();

    // ---- controls ----
    QList<TKXImgGdiBitBtn*> btn_list;
    QWidget* Pnl_TopToolBs;
    ImageControl* Img_TopBak;
    ImageControl* Img_TbBtnLine;
    QWidget* Pnl_CtBase;
    QStackedWidget* NtBook_BetBase;
    QList<QWidget*> Pnl_Base;     // Pnl_Base_1 .. Pnl_Base_8
    QList<ImageControl*> Img_Bs;  // Img_Bs_1 .. Img_Bs_8
    QWidget* Pnl_BtmBase;
    ImageControl* Img_BtmBk;
    ImageControl* Img_AllBk;
    TKXImgGdiBitBtn* SBtn_Default;
    TKXImgGdiBitBtn* SBtn_OK;
    TKXImgGdiBitBtn* SBtn_Cnl;
    TKXImgGdiBitBtn* SBtn_FontSet;
    QList<TKXZKGroup*> groups;     // every option group, for their backgrounds
    QList<TKXZKGroup*> SGrp_GmVt;  // the invitation groups, Go .. gomoku
    QLabel* Lbl_HtKeyNote;
    // Read by the event filter, which the base installs before this constructor runs.
    QLineEdit* Edt_HtKey = nullptr;
    QCheckBox* ChkBox_AcGrpCt;
    QComboBox *CmbBox_Board, *CmbBox_Stone, *CmbBox_Shadow, *CmbBox_Board3D;
    QComboBox *CmbBox_CChsBoard, *CmbBox_CChsStone, *CmbBox_CChsShadow, *CmbBox_CChsBoard3D;
    QComboBox *CmbBox_IChs3DStone, *CmbBox_IChs2DStone, *CmbBox_IChsBoard;
    QRadioButton *Rbtn_IChs3DStone, *Rbtn_IChs2DStone;
    QComboBox *CmbBox_PDBoard, *CmbBox_PDStone, *CmbBox_PDShadow;
    // Each grid game's lists and preview (the shadow list is never shown); empty for the other games.
    struct GridPage {
        QComboBox *board = nullptr, *stone = nullptr, *shadow = nullptr, *board3d = nullptr;
        ImageControl* preview = nullptr;
    };
    std::array<GridPage, kChessTypeCount> gridPages_{};
    // The picture and level lists the client's game shows, with the stored field each stands for.
    std::vector<std::pair<QComboBox*, qint32 TKXGOSettingInfoDic::*>> listFields() const;
    QComboBox*& CmbBox_WZQ_Board = gridPages_[kChessTypeGomoku].board;
    QComboBox*& CmbBox_WZQ_Stone = gridPages_[kChessTypeGomoku].stone;
    QComboBox*& CmbBox_WZQ_Shadow = gridPages_[kChessTypeGomoku].shadow;
    QComboBox*& CmbBox_WZQ_Board3D = gridPages_[kChessTypeGomoku].board3d;
    QComboBox* CBox_SkinSel;
    ImageControl* Image_SkinImg;
    ImageControl *Image_Board, *Image_CChsBoard, *Image_IChsBoard, *Image_PDBoard;
    ImageControl*& Image_WZQBoard = gridPages_[kChessTypeGomoku].preview;

    // ---- state ----
    const TKXHotKeySetting* typedHotKey() const { return shotkey_objtp.get(); }
    bool setok = false;
    bool loadbkimg_sts = false;
    bool is_iniseted = false;
    bool Is_NeedRepaint = false;
    int Now_Showdow = 0, Now_Board3d = 0, Reg_Size = 0;
    int cchs_stunit = 0, cchs_ptshowdow = 0, cchs_ptst3D = 0, ichs_stunit = 0;
    QString stft_name;
    int stft_chrst = 0, stft_size = 0, stft_height = 0;
    QList<QImage> skbkimg_lst;
    QImage img_showbg, img_showbkstone, img_showwtstone;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ini_AllCtrls();
    void buildSystemPage(QWidget* page);
    void buildGamesPage(QWidget* page);
    void buildSkinPage(QWidget* page);
    void layoutForm();
    void fillLists();
    void styleButtons();

    TKXZKGroup* addGroup(QWidget* page, const char* name, const char* key, const QRect& geom);
    QCheckBox* addCheck(QWidget* parent, const char* name, const char* key, QPoint at, bool bold = false);
    QRadioButton* addRadio(QWidget* parent, QButtonGroup* group, int id, const char* name, const char* key, QPoint at);
    QComboBox* addCombo(QWidget* page, const char* name, const char* key, QPoint at, void (TDlgSetting::*repaint)());
    ImageControl* addPreview(QWidget* page, const char* name);
    QButtonGroup* radioGroup(const char* name);

    QImage previewImage(const ImageControl* ctrl) const;
    void showPreview(ImageControl* ctrl, QImage img);
    void takeGoPreviewState();
    void drawSkinPreview(int index);
    void selectTab(int index);

    TKXSettingDlgHost& host_;
    int gameType_ = 0;
    std::unique_ptr<TKXHotKeySetting> shotkey_objtp;
    QHash<QString, QCheckBox*> checks_;
    QHash<QString, QButtonGroup*> radios_;
    QFont ftDialog_;
    bool discardPosted_ = false;
};
