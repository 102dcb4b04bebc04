/*
 * Keeps one global hot key: its modifiers and key, its display text and its registration with the
 * host. The id it registers under comes from an atom added in the constructor. set_ShowStr derives
 * both the text and the modifier mask from the flags, so it has to run after a flag changes and
 * before do_RgsHotkey, which reads both. get_HtKeyObj_ByEditDown builds a separate, unregistered
 * object from a key press; set_HtKeyObj takes over such an object's values, registers them and
 * saves the outcome.
 */
#include "TKXHotKeySetting.h"

#include "platform/LanguageTexts.h"

namespace {
// Subtracted from the atom number to get a small hot key id: atom 0xC005 gives id 5.
constexpr int kAtomBase = 0xC000;
constexpr quint32 kF1 = 112;
constexpr quint32 kF12 = 123;
}  // namespace

TKXHotKeySetting::TKXHotKeySetting(TKXHotKeyHost& host, const platform::LanguageTexts& lang)
    : host_(host), lang_(lang) {
    hkey_showstr = lang_.text(QStringLiteral("CAP_HKNULL"));
    gbatom_hkey = host_.addGlobalAtom(kAtomName);
    FHotKeyId = gbatom_hkey - kAtomBase;
}

TKXHotKeySetting::~TKXHotKeySetting() {
    // Zero means there is no reference left to give back, for instance after do_DelHtkeyAtom.
    if (gbatom_hkey != 0) host_.deleteGlobalAtom(gbatom_hkey);
}

void TKXHotKeySetting::set_ShowStr() {
    // Starts from zero because the bits are OR-ed in below; a modifier no longer chosen would
    // otherwise stay in the mask.
    hky_setass = 0;
    if (!hky_issetted) {
        hkey_showstr = lang_.text(QStringLiteral("CAP_HKNULL"));
        hky_setchr = kNoKey;
        return;
    }
    QString text;
    if (hkyis_ctrl) {
        text += QStringLiteral("Ctrl + ");
        hky_setass |= kModControl;
    }
    if (hkyis_alt) {
        text += QStringLiteral("Alt + ");
        hky_setass |= kModAlt;
    }
    if (hkyis_shift) {
        text += QStringLiteral("Shift + ");
        hky_setass |= kModShift;
    }
    // Code 112 gives 112 - 111 = 1, so "F1"; code 65 gives "A". With kNoKey nothing is added and
    // the text ends after the modifiers, as in "Ctrl + ".
    if (hky_setchr >= kF1 && hky_setchr <= kF12)
        text += u'F' + QString::number(hky_setchr - 111);
    else if (hky_setchr != kNoKey && hky_setchr <= 0xFFFF)
        text += QChar(static_cast<char16_t>(hky_setchr));
    hkey_showstr = text;
}

// An unset key counts as success, so callers need not test hky_issetted first.
bool TKXHotKeySetting::do_RgsHotkey() {
    if (!hky_issetted) return true;
    if (host_.registerHotKey(FHotKeyId, hky_setass, hky_setchr)) return true;
    // Names the refused combination from hkey_showstr, which set_ShowStr must have filled for this
    // key.
    const QString msg = platform::fillPlaceholders(lang_.text(QStringLiteral("CAP_HOTKEYRGSNO")),
                                                   {QStringLiteral("【") + hkey_showstr + QStringLiteral("】")});
    hky_issetted = false;
    // While the wait box is up the user gets no warning; the caller still learns of the refusal
    // from the result.
    if (!host_.isWaitBoxVisible()) host_.showWarningBox(msg);
    return false;
}

void TKXHotKeySetting::do_UnRgsHotKey() {
    host_.unregisterHotKey(FHotKeyId);
    // Cleared before set_ShowStr, which then puts back the "no key" caption and kNoKey. The
    // modifier flags keep their values.
    hky_issetted = false;
    set_ShowStr();
}

void TKXHotKeySetting::do_DelHtkeyAtom() {
    host_.unregisterHotKey(FHotKeyId);
    if (gbatom_hkey != 0) host_.deleteGlobalAtom(gbatom_hkey);
    // Keeps the destructor from releasing the same reference a second time.
    gbatom_hkey = 0;
}

std::unique_ptr<TKXHotKeySetting> TKXHotKeySetting::get_HtKeyObj_ByEditDown(TKXHotKeyHost& host,
                                                                            const platform::LanguageTexts& lang,
                                                                            quint32 Key, bool ctrl, bool alt,
                                                                            bool shift) {
    auto obj = std::make_unique<TKXHotKeySetting>(host, lang);
    obj->hky_issetted = true;
    obj->hkyis_ctrl = ctrl;
    obj->hkyis_alt = alt;
    obj->hkyis_shift = shift;
    obj->hky_setchr = Key;
    // Delete and Backspace without Ctrl or Alt mean "no hot key", with or without Shift.
    // set_ShowStr then replaces the key by kNoKey.
    if (!ctrl && !alt && (Key == kKeyDelete || Key == kKeyBackspace)) obj->hky_issetted = false;
    obj->set_ShowStr();
    return obj;
}

void TKXHotKeySetting::ini_HtKeyObj(bool dosethtkey, bool isctrl, bool isalt, bool issft, quint32 htkey) {
    // The new combination is registered under the same id, so the previous one is given up first.
    host_.unregisterHotKey(FHotKeyId);
    hky_issetted = dosethtkey;
    if (dosethtkey) {
        hkyis_ctrl = isctrl;
        hkyis_alt = isalt;
        hkyis_shift = issft;
        hky_setchr = htkey;
    }
    set_ShowStr();  // an unset key reads as no key, not as the key it had before
    do_RgsHotkey();
}

void TKXHotKeySetting::set_HtKeyObj(const TKXHotKeySetting* hkobj) {
    host_.unregisterHotKey(FHotKeyId);
    if (!hkobj) return;
    // Only the choice of keys is taken over. Atom and id stay this object's own, since each object
    // releases its own atom reference.
    hkyis_ctrl = hkobj->hkyis_ctrl;
    hkyis_alt = hkobj->hkyis_alt;
    hkyis_shift = hkobj->hkyis_shift;
    hky_issetted = hkobj->hky_issetted;
    hky_setchr = hkobj->hky_setchr;
    set_ShowStr();
    do_RgsHotkey();
    // Saved after registering, because a refusal clears hky_issetted and the key is then stored as
    // not set.
    host_.saveHotKeySettings(hky_issetted, hkyis_ctrl, hkyis_alt, hkyis_shift, hky_setchr);
}
