#include "TDbListStrPkg.h"

TDbListStrPkg::TDbListStrPkg(const TDbListStrPkg* strpkobj) { upd_ListVal(strpkobj); }

void TDbListStrPkg::upd_ListVal(const TDbListStrPkg* strpkobj) {
    if (strpkobj == this) return;
    str_list.clear();
    if (strpkobj) str_list = strpkobj->str_list;
}

bool TDbListStrPkg::is_Equal(const TDbListStrPkg* pkobj) const { return pkobj && pkobj->str_list == str_list; }
