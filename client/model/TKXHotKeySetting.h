#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform {
class LanguageTexts;
}

// What the hot key needs of the main window and the settings store.
class TKXHotKeyHost {
public:
    virtual ~TKXHotKeyHost() = default;
    // Adds a reference to the named atom; its number is 0xC000 or more (0: refused).
    virtual int addGlobalAtom(const QString& name) = 0;
    virtual void deleteGlobalAtom(int atom) = 0;
    // False when the key combination cannot be had.
    virtual bool registerHotKey(int id, quint32 modifiers, quint32 key) = 0;
    virtual void unregisterHotKey(int id) = 0;
    // The wait-for-server box exists and is visible.
    virtual bool isWaitBoxVisible() const = 0;
    virtual void showWarningBox(const QString& text) = 0;
    // Stores INFO_HTKEY_ISSET, _CTRL, _ALT, _SHIFT and _KECHR and saves the settings file.
    virtual void saveHotKeySettings(bool isset, bool ctrl, bool alt, bool shift, quint32 key) = 0;
};

// The hot key that hides and restores the client. Each object holds one
// reference to the hot key's atom, released by do_DelHtkeyAtom or on destruction.
class TKXHotKeySetting {
public:
    static constexpr quint32 kModAlt = 1;
    static constexpr quint32 kModControl = 2;
    static constexpr quint32 kModShift = 4;
    static constexpr quint32 kNoKey = 18;
    static constexpr quint32 kKeyBackspace = 8;
    static constexpr quint32 kKeyDelete = 46;
    static inline const QString kAtomName = QStringLiteral("KXGO123TALVERN456321HTKEY");

    TKXHotKeySetting(TKXHotKeyHost& host, const platform::LanguageTexts& lang);
    ~TKXHotKeySetting();
    TKXHotKeySetting(const TKXHotKeySetting&) = delete;
    TKXHotKeySetting& operator=(const TKXHotKeySetting&) = delete;

    void set_ShowStr();
    // False when a set key was refused (the setting is then not set).
    bool do_RgsHotkey();
    void do_UnRgsHotKey();
    void do_DelHtkeyAtom();
    // A new setting from a key press: Key is the virtual key code.
    static std::unique_ptr<TKXHotKeySetting> get_HtKeyObj_ByEditDown(TKXHotKeyHost& host,
                                                                     const platform::LanguageTexts& lang, quint32 Key,
                                                                     bool ctrl, bool alt, bool shift);
    void ini_HtKeyObj(bool dosethtkey, bool isctrl, bool isalt, bool issft, quint32 htkey);
    void set_HtKeyObj(const TKXHotKeySetting* hkobj);

    int FHotKeyId = 0;
    int gbatom_hkey = 0;
    bool hkyis_ctrl = false;
    bool hkyis_alt = false;
    bool hkyis_shift = false;
    bool hky_issetted = false;
    quint32 hky_setass = 0;
    quint32 hky_setchr = kNoKey;
    QString hkey_showstr;

private:
    TKXHotKeyHost& host_;
    const platform::LanguageTexts& lang_;
};
