#include "registries/PartyDocuments.h"

#include "db/Statement.h"

#include <QSqlQuery>

namespace kv::registries {

QString normalizarDocumento(const QString& documento)
{
    QString d;
    d.reserve(documento.size());
    for (const QChar c : documento)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            d.append(c.toUpper());
    switch (d.size()) {
    case 15:
        return d.mid(1);
    case 13:
        return QLatin1Char('0') + d;
    case 12:
        return QStringLiteral("00") + d;
    default:
        return d;
    }
}

bool documentoDePessoa(const QString& documento)
{
    int n = 0;
    for (const QChar c : documento)
        if (c.isLetterOrNumber())
            ++n;
    return n < 12;
}

QString reduzidoDoDocumento(const QString& documento)
{
    if (documentoDePessoa(documento)) {
        const QString t = documento.trimmed();
        return t.mid(3, 3) + t.mid(9, 2);
    }
    const QString d = normalizarDocumento(documento);
    return d.mid(5, 3) + d.mid(12, 2);
}

IndiceDocumentos::IndiceDocumentos(QSqlDatabase db, const QString& tabela, const QString& prefixo,
                                   const QString& empresa)
{
    // Table and prefix come from the program's code; the company is bound.
    // A party with neither document matches nothing, so it is not read (the
    // engine tests that first, before the company); the rest come in the
    // table's own order, the lowest key of a document kept (as reading them
    // in key order and keeping the first would), so the engine need not walk
    // the key's index to every row.
    const QString sql = QStringLiteral("select CFCODIGO, %1_CNPJ, %1_CPF from %2 where (%1_CNPJ is not null "
                                       "or %1_CPF is not null) and CECODEMP = :Empresa")
                            .arg(prefixo, tabela);
    QSqlQuery q = db::executeStatement(
        db, sql, [&empresa](const QString&) -> std::optional<QVariant> { return QVariant(empresa); });
    const auto guardarMenor = [](QHash<QString, int>& indice, const QString& documento, int chave) {
        const QString d = normalizarDocumento(documento);
        if (d.isEmpty())
            return;
        const auto it = indice.find(d);
        if (it == indice.end())
            indice.insert(d, chave);
        else if (chave < *it)
            *it = chave;
    };
    while (kv::db::nextRow(q)) {
        const int chave = q.value(0).toInt();
        guardarMenor(cnpj_, q.value(1).toString(), chave);
        guardarMenor(cpf_, q.value(2).toString(), chave);
    }
}

int IndiceDocumentos::procurarCnpj(const QString& documento) const
{
    const QString d = normalizarDocumento(documento);
    return d.isEmpty() ? 0 : cnpj_.value(d, 0);
}

int IndiceDocumentos::procurarCpf(const QString& documento) const
{
    const QString d = normalizarDocumento(documento);
    return d.isEmpty() ? 0 : cpf_.value(d, 0);
}

int IndiceDocumentos::procurar(const QString& documento) const
{
    const int porCnpj = procurarCnpj(documento);
    return porCnpj ? porCnpj : procurarCpf(documento);
}

void IndiceDocumentos::registrarCnpj(const QString& documento, int chave)
{
    const QString d = normalizarDocumento(documento);
    if (!d.isEmpty() && !cnpj_.contains(d))
        cnpj_.insert(d, chave);
}

void IndiceDocumentos::registrarCpf(const QString& documento, int chave)
{
    const QString d = normalizarDocumento(documento);
    if (!d.isEmpty() && !cpf_.contains(d))
        cpf_.insert(d, chave);
}

}  // namespace kv::registries
