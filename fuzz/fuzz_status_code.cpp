// The shape of a messenger status code, as the customer-service bars accept it from the
// marketplace's page before it goes into generated markup.
//
// Input: the first byte chooses the text mode (see FuzzSupport.h); the parts are the copied code
// and the messenger ID.
//
// Properties:
// - a code of the right shape holds exactly one link and one picture and no other markup: three
//   "<" (the link, the picture, the link's end), no script, no event attribute, no style;
// - it is the code for that ID (statuscode::isCodeFor), and its addresses are the marketplace's
//   messenger addresses over http or https;
// - the code the program builds itself for a non-empty ID always has the shape, in both styles
//   (for an ID that is valid Unicode: a lone surrogate cannot be encoded and so is never named);
// - a code of the right shape never has it for an ID that its addresses do not name.

#include "FuzzSupport.h"
#include "gen/StatusCode.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Parts parts = fuzz::partsOf(data, size);
    const QString code = parts.texts.value(0);
    const QString id = parts.texts.value(1);

    if (statuscode::hasCodeShape(code, id)) {
        FUZZ_CHECK(code.count(u'<') == 3 && code.count(u'>') == 3, fuzz::units(code, 400));
        static const QRegularExpression forbidden(QStringLiteral(R"(<script|\son[a-z]+\s*=|\sstyle\s*=)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        FUZZ_CHECK(!forbidden.match(code).hasMatch(), fuzz::units(code, 400));
        FUZZ_CHECK(statuscode::isCodeFor(code, id), fuzz::units(code, 400));
        FUZZ_CHECK(!id.isEmpty());
        const QString other = id + u'x';
        FUZZ_CHECK(!statuscode::hasCodeShape(code, other) || statuscode::isCodeFor(code, other), fuzz::units(code, 400));
    }
    if (!id.isEmpty() && QString::fromUtf8(id.toUtf8()) == id) {
        for (const int style : {1, 2})
            FUZZ_CHECK(statuscode::hasCodeShape(statuscode::code(id, style), id), fuzz::units(id));
    }
    return 0;
}
