// Draughts records (PDN) through the file reader, which parses the text and
// plays its moves on a board, and the record written back read again.

#include "FuzzSupport.h"

#include "client/draughts/CKXPDQiPu.h"
#include "platform/LanguageTexts.h"

namespace {

using namespace draughts;

class Names final : public PDRecordNames {
public:
    QString gameKindText(qint32 kind) const override { return QString::number(kind); }
    QString levelListText(qint32 level) const override { return QString::number(level); }
    QString levelName(qint32 level) const override { return QString::number(level); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::InputFile file(QStringLiteral("input.pdn"));
    const platform::MapLanguageTexts texts;
    const Names names;
    TKXPDQiPu record(texts, names);
    QString error;
    if (record.Load_QPPdnFile(file.write(fuzz::bytes(data, size)), error) == PDN_OK) {
        QString text;
        if (record.do_SaveQP_ToStriFnc(text, error)) {
            TKXPDQiPu again(texts, names);
            again.Load_QPPdn(text);
        }
    }
    return 0;
}
