#include "invoicing/LeiturasItemNota.h"

namespace kv::invoicing {

QVariant LeiturasItemNota::crtSituacao(const QString& codigo, const Leitura& ler)
{
    if (const auto it = crt_.constFind(codigo); it != crt_.cend())
        return *it;
    const QVariant v = ler();
    crt_.insert(codigo, v);
    return v;
}

QVariant LeiturasItemNota::fatorProduto(qint64 produto, const QString& coluna, const Leitura& ler)
{
    const std::pair<qint64, QString> chave{produto, coluna};
    if (const auto it = fatores_.constFind(chave); it != fatores_.cend())
        return *it;
    const QVariant v = ler();
    fatores_.insert(chave, v);
    return v;
}

void LeiturasItemNota::esquecerProduto(qint64 produto)
{
    for (auto it = fatores_.begin(); it != fatores_.end();)
        it = it.key().first == produto ? fatores_.erase(it) : std::next(it);
}

}  // namespace kv::invoicing
