/*
 * Checks two entries of an incoming item against the database: its IPI situation and the outgoing
 * invoice it returns. Both functions only read, on the second connection, and report a refusal
 * through erro in their result, so ok() comes before any use of the other fields.
 */
#include "incoming/SituacaoItemEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "incoming/SegundaConexao.h"

namespace kv::incoming {

SituacaoIpi ConsultarSituacaoIpi(const QString& digitado)
{
    SituacaoIpi s;
    const QString texto = digitado.trimmed();
    if (texto.isEmpty()) {
        s.erro = QStringLiteral("A Situação Tributária do IPI deve ser informada!!!");
        return s;
    }
    bool inteiro = false;
    const int numero = texto.toInt(&inteiro);
    if (!inteiro) {
        s.erro = QStringLiteral("Situação Tributária do IPI inválida!!!");
        return s;
    }
    // Built from the number and not from the text, so "5" and "005" both give "005".
    s.codigo = StrZero(numero, 3);
    // The cast compares numbers, so leading zeros in the stored code do not matter.
    db::DataSet q(QStringLiteral(
        "select T.RTI_DESCRICAO, T.RTI_TIPO from IPITRIB T where cast(T.RTI_CODIGO as integer) = :RTI_CODIGO"));
    naSegundaConexao(q);
    q.setParam(QStringLiteral("RTI_CODIGO"), numero);
    q.open();
    // An unknown number is not refused: ok() stays true with descricao and tipo empty, and
    // semIpi() is then false.
    if (!q.isEmpty()) {
        s.descricao = q.field(QStringLiteral("RTI_DESCRICAO")).asString();
        s.tipo = q.field(QStringLiteral("RTI_TIPO")).asString().trimmed();
    }
    return s;
}

NotaDevolucao LocalizarNotaDevolucao(const QString& serie, const QString& numero, const QString& produto)
{
    NotaDevolucao d;
    bool inteiro = false;
    const qint64 n = numero.trimmed().toLongLong(&inteiro);
    db::DataSet nota(QStringLiteral(
        "select A.NF_REGISTRO from NOTASAIDA A where A.CECODEMP = :empresa and A.NF_SERIE = :serie "
        "and A.NF_NUMERO = :numero"));
    naSegundaConexao(nota);
    if (inteiro) {
        nota.setParam(QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP);
        nota.setParam(QStringLiteral("serie"), serie.trimmed());
        nota.setParam(QStringLiteral("numero"), n);
        nota.open();
    }
    // The order of the test matters: with a number that is not whole the query was never opened.
    if (!inteiro || nota.isEmpty()) {
        d.erro = QStringLiteral("Nota de vendas não localizada.");
        return d;
    }
    const int registro = int(nota.field(QStringLiteral("NF_REGISTRO")).asInteger());
    db::DataSet item(QStringLiteral(
        "select first 1 A.IT_NUMERO from NOTASAIDAITENS A where A.NF_REGISTRO = :nfregistro "
        "and A.IT_PRODUTO = :produto"));
    naSegundaConexao(item);
    item.setParam(QStringLiteral("nfregistro"), registro);
    item.setParam(QStringLiteral("produto"), produto.trimmed());
    item.open();
    if (item.isEmpty()) {
        d.erro = QStringLiteral("Não Existe Nota desse Item Para Devolução.");
        return d;
    }
    // Set only once the item is found, so either refusal leaves registro at 0.
    d.registro = registro;
    return d;
}

}  // namespace kv::incoming
