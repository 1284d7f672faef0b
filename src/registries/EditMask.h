#pragma once

#include <QString>

namespace kv::registries {

// A mask stored in the configuration the way the suite's settings write it
// ("99.999;0;_": the picture, whether literals are stored, the blank) as a Qt
// input mask. In the stored picture '0' is a required and '9' an optional
// digit, 'L'/'l' a letter, 'A'/'a' a letter or digit, 'C'/'c' any character,
// '\' quotes the next character and '!', '>', '<' are dropped; other
// characters are literals. An empty picture gives no mask.
QString qtInputMask(const QString& mascara);

}  // namespace kv::registries
