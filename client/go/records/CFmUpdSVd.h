#pragma once

// The upload of a recorded lesson or a record unit: the file, its name and
// language, its category, who may download it (free, password, fee,
// limited to the user's group) and whom it belongs to; then the POST and
// the server's answer, the new item's number.

#include "TKXGoUploadPost.h"

#include <QUrl>
#include <QWidget>

class ImageControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TKXGOLangDic;
class TKXGoUserInfo;
struct TKXUiContext;

// What the upload reaches of the program.
class TKXUpdSvdHost {
public:
    virtual ~TKXUpdSvdHost() = default;
    virtual const TKXGoUserInfo* selfUser() const = 0;
    virtual QString groupName(qint32 grpid) const = 0;
    // The client's game: 0 Go, 1 Chinese chess, 2 international chess.
    virtual qint32 clientGame() const = 0;
    virtual QString programFolder() const = 0;
    // Invalid when no upload address is configured.
    virtual QUrl uploadUrl() const = 0;
    virtual QString uploadToken() const = 0;
    virtual QNetworkAccessManager& network() = 0;
    virtual QString chooseUploadFile(const QString& folder, const QString& filter) = 0;
    // A short information box.
    virtual void showNote(const QString& text) = 0;
};

class TFmUpdSVd final : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kLessonMaxBytes = 5242880;
    static constexpr qint64 kUnitMaxBytes = 1048576;

    TFmUpdSVd(const TKXUiContext& ctx, const TKXGOLangDic& dic, TKXUpdSvdHost& host, QWidget* parent = nullptr);
    ~TFmUpdSVd() override;

    void ini_UpVidPage();
    // The host dialog's background, under which the frame's own is cut.
    void set_ParentBkImgCtrl(ImageControl* bkimg) { ownerbk_imgctrl = bkimg; }
    // The frame's background: the owner's under it, veiled (nothing
    // without an owner background). The boxes show it through.
    void reDraw_BkImg();
    void Btn_FileSelClick();
    // Takes a chosen file (the file dialog's answer).
    void take_File(const QString& path);
    void Btn_SureUpLoadClick();
    bool isUploading() const { return post_.isRunning(); }
    // The game chosen: 0 Go, 1 Chinese chess, 2 international chess.
    qint32 chosenGame() const;
    bool isLessonKind() const;

    qint64 upmaxsz = 0;
    qint64 upnowsz = 0;
    QString lst_rdnm;
    QString lst_upfnm;

    QRadioButton* RBtn_SrdRcd;
    QRadioButton* RBtn_SrdSun;
    QRadioButton* RdBtn_GO;
    QRadioButton* RdBtn_CC;
    QRadioButton* RdBtn_IC;
    QLineEdit* Edit_VdName;
    QComboBox* CBox_FileLV;
    QComboBox* CBox_FileTP;
    QLineEdit* Edit_LGSD;
    QLabel* Label_LGSDDes;
    QLineEdit* Edit_FileSel;
    QPushButton* Btn_FileSel;
    QCheckBox* ChkBx_Pwd;
    QLineEdit* Edit_Pwd;
    QCheckBox* ChkBx_LmtGrp;
    QCheckBox* ChkBx_Fee;
    QRadioButton* Rdb_Gold;
    QRadioButton* Rdb_Copp;
    QLineEdit* Edt_Fee;
    QRadioButton* RBtn_UpTPes;
    QRadioButton* RBtn_UpTGrp;
    QLabel* Label_UpAttention;
    QPushButton* Btn_SureUpLoad;
    QProgressBar* ProgressBar1;
    QLabel* Label_UpDesc;
    QLabel* Label_RestShow;
    QLabel* Label_SucNum;

private:
    void fill_Categories();
    void kind_Changed();
    void fee_Toggled(bool on);
    void to_UpLoadVDFileToServer();
    void on_Progress(qint64 sent, qint64 total);
    void on_Finished(const QString& answer);
    QString text(const char* key) const;

    ImageControl* ownerbk_imgctrl = nullptr;
    const TKXUiContext& ctx_;
    const TKXGOLangDic& dic_;
    TKXUpdSvdHost& host_;
    TKXGoUploadPost post_;
    // Name and path of the upload under way.
    QString upName_, upPath_;
};
