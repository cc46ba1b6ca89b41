#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// The text with every copy of the secret in it replaced by one kEllipsis,
// for texts that are shown or kept while a request carried the secret (an
// error from the network quotes the address, a server may echo it). A copy
// is found in any case (a hex key in capitals or small letters) and in any
// mix of plain characters and percent-encoded bytes of their UTF-8, once or
// twice encoded ("A", "%41", "%2541"), as an address or its query holds it.
// Hide before cutting a text: a cut copy is no longer whole to be found.
QString hideSecret(QStringView text, QStringView secret);

} // namespace corvane
