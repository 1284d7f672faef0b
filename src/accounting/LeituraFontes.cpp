#include "accounting/LeituraFontes.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/StatementShapes.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace kv::accounting {

QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& p)
{
    const QSqlDatabase banco = db::connection();
    QSqlQuery q = db::executeStatement(banco, sql, [&p](const QString& n) -> std::optional<QVariant> {
        if (!p.contains(n))
            return std::nullopt;
        return p.value(n);
    });
    QSqlRecord linha = db::StatementShapes::columns(q, banco.connectionName(), sql);
    const int colunas = linha.count();
    QList<QSqlRecord> out;
    while (db::nextRow(q)) {
        for (int i = 0; i < colunas; ++i)
            linha.setValue(i, q.value(i));
        out << linha;
    }
    return out;
}

QHash<QString, QList<QSqlRecord>> LinhasPorTitulo(const QString& sql, const QVariantList& titulos,
                                                   const QVariantMap& parametros)
{
    QHash<QString, QList<QSqlRecord>> out;
    const QString marca = QStringLiteral("= :Titulo");
    if (titulos.isEmpty() || !sql.contains(marca))
        return out;
    for (qsizetype inicio = 0; inicio < titulos.size(); inicio += kTitulosPorLeitura) {
        const qsizetype quantos = std::min<qsizetype>(kTitulosPorLeitura, titulos.size() - inicio);
        QVariantMap p = parametros;
        QStringList nomes;
        for (int i = 0; i < kTitulosPorLeitura; ++i) {
            const QString nome = QStringLiteral("Titulo%1").arg(i);
            nomes << QLatin1Char(':') + nome;
            // The list is filled up with the last title again: a title
            // named twice adds no row.
            p.insert(nome, titulos[inicio + std::min<qsizetype>(i, quantos - 1)]);
        }
        for (qsizetype i = 0; i < quantos; ++i)
            out.insert(titulos[inicio + i].toString(), {});
        QString texto = sql;
        texto.replace(marca, QStringLiteral("in (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (const QSqlRecord& linha : LinhasConsulta(texto, p)) {
            auto it = out.find(linha.value(QStringLiteral("TI_REGISTRO")).toString());
            if (it != out.end())
                it->append(linha);
        }
    }
    return out;
}

}  // namespace kv::accounting
