#include "finance/collection/MecanismoCobranca.h"

#include <QMutex>
#include <stdexcept>

namespace kv::finance_collection {

namespace {

QMutex& trava()
{
    static QMutex m;
    return m;
}

MecanismoCobranca::Fabrica& fabrica()
{
    static MecanismoCobranca::Fabrica f;
    return f;
}

}  // namespace

std::unique_ptr<MecanismoCobranca> MecanismoCobranca::criar()
{
    Fabrica f;
    {
        QMutexLocker l(&trava());
        f = fabrica();
    }
    if (!f)
        throw std::runtime_error(QStringLiteral("O objeto de automação \"%1\" não está registrado nesta estação.")
                                     .arg(QLatin1String(kProgId))
                                     .toStdString());
    std::unique_ptr<MecanismoCobranca> m = f();
    if (!m)
        throw std::runtime_error(
            QStringLiteral("O objeto de automação \"%1\" não pôde ser criado.").arg(QLatin1String(kProgId)).toStdString());
    return m;
}

void MecanismoCobranca::instalar(Fabrica f)
{
    QMutexLocker l(&trava());
    fabrica() = std::move(f);
}

}  // namespace kv::finance_collection
