/*
 * Remembers the answer of each reference read by its key and calls the supplied reader just for a
 * key not yet stored; an answer stays until esquecerProduto drops it.
 */
#include "invoicing/LeiturasItemNota.h"

namespace kv::invoicing {

namespace {

QVariant lidaOuLer(QHash<QString, QVariant>& lidas, const QString& codigo,
                   const LeiturasItemNota::Leitura& ler)
{
    // Presence of the key decides, not the value, so a null answer is kept too and not read again.
    if (const auto it = lidas.constFind(codigo); it != lidas.cend())
        return *it;
    const QVariant v = ler();
    lidas.insert(codigo, v);
    return v;
}

}  // namespace

QVariant LeiturasItemNota::crtSituacao(const QString& codigo, const Leitura& ler)
{
    return lidaOuLer(crt_, codigo, ler);
}

QVariant LeiturasItemNota::tipoSituacao(const QString& codigo, const Leitura& ler)
{
    return lidaOuLer(tipos_, codigo, ler);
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
    // The key pairs product and column, so every column's entry of the product goes; erase already
    // returns the next entry, hence no step in the loop header.
    for (auto it = fatores_.begin(); it != fatores_.end();)
        it = it.key().first == produto ? fatores_.erase(it) : std::next(it);
}

}  // namespace kv::invoicing
