/*
 * Writes one client address by looking for its row and then updating or inserting. The address
 * kind supplies the table name and column prefix, so one body builds the SQL for each kind. The
 * select, update and insert all read their values from one parameter map, and the row key joins
 * that map as CHAVE once it has been read or generated.
 */
#include "registries/StandardClientAddress.h"

#include "db/Generator.h"
#include "db/Statement.h"

#include <QSqlQuery>
#include <QStringList>

namespace kv::registries {

int StandardClientAddress::gravar(QSqlDatabase db, int cliente, TipoEnderecoCliente tipo,
                                  const QVariantMap& valores)
{
    const TabelaEnderecoCliente& t = tabelaEndereco(tipo);
    const QString p = QString::fromLatin1(t.prefixo);
    const QString tabela = QString::fromLatin1(t.tabela);
    QVariantMap parametros = {{QStringLiteral("CLIENTE"), cliente},
                              {QStringLiteral("CODIGO"), codigoPadrao()}};
    // A field absent from `valores` still gets an entry, holding an invalid QVariant, so its
    // marker is always known to the lookup below.
    for (const char* campo : kCamposEndereco)
        parametros.insert(QString::fromLatin1(campo), valores.value(QString::fromLatin1(campo)));
    // Captures the map by reference, so CHAVE, inserted later, is found too. Names are uppercased
    // because the map's keys are case-sensitive.
    const auto valoresDe = [&parametros](const QString& nome) -> std::optional<QVariant> {
        const auto it = parametros.constFind(nome.toUpper());
        if (it == parametros.constEnd())
            return std::nullopt;
        return *it;
    };

    // The ascending order makes "first 1" pick the lowest key if a client has several rows with
    // this code.
    QSqlQuery existente =
        db::executeStatement(db,
                             QStringLiteral("select first 1 %1_REGISTRO from %2 where CFCODIGO = :CLIENTE "
                                            "and %1_CODIGO = :CODIGO order by %1_REGISTRO")
                                 .arg(p, tabela),
                             valoresDe);
    // With prefix "XX", ENDERECO gives the column XX_ENDERECO, the marker :ENDERECO and the
    // assignment "XX_ENDERECO = :ENDERECO". Columns and markers are filled in the same pass, so
    // their positions match in the insert.
    QStringList colunas, marcadores, atribuicoes;
    for (const char* campo : kCamposEndereco) {
        const QString c = QStringLiteral("%1_%2").arg(p, QLatin1String(campo));
        colunas << c;
        marcadores << QLatin1Char(':') + QLatin1String(campo);
        atribuicoes << c + QStringLiteral(" = :") + QLatin1String(campo);
    }
    if (kv::db::nextRow(existente)) {
        const int chave = existente.value(0).toInt();
        parametros.insert(QStringLiteral("CHAVE"), chave);
        db::executeStatement(db,
                             QStringLiteral("update %1 set %2 where %3_REGISTRO = :CHAVE")
                                 .arg(tabela, atribuicoes.join(QStringLiteral(", ")), p),
                             valoresDe);
        return chave;
    }
    const int chave = int(db::nextGeneratorValue(db, QStringLiteral("GEN_") + tabela));
    parametros.insert(QStringLiteral("CHAVE"), chave);
    db::executeStatement(
        db,
        QStringLiteral("insert into %1 (%2_REGISTRO, CFCODIGO, %2_CODIGO, %3) values (:CHAVE, "
                       ":CLIENTE, :CODIGO, %4)")
            .arg(tabela, p, colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
        valoresDe);
    return chave;
}

}  // namespace kv::registries
