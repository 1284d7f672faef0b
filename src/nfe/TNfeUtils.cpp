#include "nfe/TNfeUtils.h"

namespace kv::nfe {

bool TNfeUtils::Vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

double TNfeUtils::ConverterValor(const QString& texto)
{
    if (!texto.contains(QLatin1Char('.')))
        return 0;
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace kv::nfe
