#include "MessageParams.h"

#include "client/net/BodyReader.h"

std::optional<qint32> refusalCode(const TKXGONETSERObject* body) {
    if (const auto bare = serInteger(body)) return bare;
    BodyReader r(body);
    const qint32 code = r.integer(0);
    return r.isSequence() && r.ok() ? std::optional<qint32>(code) : std::nullopt;
}
