/*
 * Builds the cached rate dataset of one service and checks a municipality code typed for it. Codes
 * pass through codigoMunicipio before the name is looked up in CODMUN, both for the dataset's
 * calculated name and for verificar. verificar then looks for an existing rate in ALQISS, and
 * mensagem turns its result into the text to show.
 */
#include "registries/IssRateRules.h"

#include "db/DataSet.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// Parses a code and keeps it only above 100: " 101 " gives 101, while "100", "abc" and blank text
// give none.
std::optional<int> codigoMunicipio(const QString& codigo)
{
    bool ok = false;
    const int valor = codigo.trimmed().toInt(&ok);
    if (!ok || valor <= 100)
        return std::nullopt;
    return valor;
}

}  // namespace

db::DataSet* IssRateRules::criarQuAlqISS(QObject* parent)
{
    auto* q = new db::DataSet(parent);
    q->setObjectName(QStringLiteral("QuAlqISS"));
    // :Servico has no value yet; the caller must supply it before opening the dataset.
    q->setSql(QStringLiteral("select * from ALQISS\nwhere PR_Registro = :Servico"));
    q->setCachedUpdates(true);
    q->setInsertSql(QStringLiteral("insert into ALQISS (AS_REGISTRO, PR_REGISTRO, MU_CODIGOMUNICIPIO, "
                                   "AS_ALIQUOTA) values (:AS_REGISTRO, :PR_REGISTRO, "
                                   ":MU_CODIGOMUNICIPIO, :AS_ALIQUOTA)"));
    // The row is found by the key it had when loaded, so the other columns can all change in the
    // same update.
    q->setModifySql(QStringLiteral("update ALQISS set PR_REGISTRO = :PR_REGISTRO, MU_CODIGOMUNICIPIO = "
                                   ":MU_CODIGOMUNICIPIO, AS_ALIQUOTA = :AS_ALIQUOTA where AS_REGISTRO = "
                                   ":OLD_AS_REGISTRO"));
    q->setDeleteSql(QStringLiteral("delete from ALQISS where AS_REGISTRO = :OLD_AS_REGISTRO"));
    // While a row is being edited the name is empty and no query runs. Otherwise each evaluation
    // looks the name up in CODMUN, and an unknown code shows as empty text.
    q->addCalculatedField(QStringLiteral("Municipio"), [](const db::DataSet& ds) -> QVariant {
        if (ds.isEditing())
            return QString();
        return municipio(ds.value(QStringLiteral("MU_CODIGOMUNICIPIO")).toString()).value_or(QString());
    });
    return q;
}

std::optional<QString> IssRateRules::municipio(const QString& codigo)
{
    const auto valor = codigoMunicipio(codigo);
    if (!valor)
        return std::nullopt;
    QSqlQuery q = executarComValores(
        QStringLiteral("select MU_DESCRICAO from CODMUN where MU_CODIGOMUNICIPIO = :CODIGO"),
        {{QStringLiteral("CODIGO"), *valor}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

bool IssRateRules::municipioJaCadastrado(int servico, int municipio)
{
    QSqlQuery q =
        executarComValores(QStringLiteral("select count(*) from ALQISS where PR_REGISTRO = "
                                          ":SERVICO and MU_CODIGOMUNICIPIO = :MUNICIPIO"),
                           {{QStringLiteral("SERVICO"), servico}, {QStringLiteral("MUNICIPIO"), municipio}});
    // Reads the stored rows only; rates still pending in a dataset's cache are not counted.
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

IssRateRules::Municipio IssRateRules::verificar(int servico, const QString& codigo)
{
    if (!municipio(codigo))
        return Municipio::CodigoInvalido;
    // The conversion needs no check of its own, because municipio has already rejected text that
    // is not a number.
    if (municipioJaCadastrado(servico, codigo.trimmed().toInt()))
        return Municipio::JaCadastrado;
    return Municipio::Valido;
}

QString IssRateRules::mensagem(Municipio resultado)
{
    switch (resultado) {
    case Municipio::CodigoInvalido:
        return QString::fromUtf8("Código Inválido.");
    case Municipio::JaCadastrado:
        return QString::fromUtf8("Municipio já cadastrado.");
    case Municipio::Valido:
        break;
    }
    return {};
}

}  // namespace kv::registries
