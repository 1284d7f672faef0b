/*
 * Lists the payable titles of one incoming invoice and turns their settled flag into a status
 * text, from which the yes/no test is derived.
 */
#include "incoming/TitulosNotaEntrada.h"

#include "db/Connection.h"
#include "db/DataSet.h"

namespace kv::incoming {

void AbrirTitulosNota(db::DataSet& q, int nfRegistro)
{
    // The caller's query loses its earlier statement, parameters and connection here.
    q.close();
    q.clearParams();
    q.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    // The left join keeps titles that have no bank account; CT_CONTA is then null.
    q.setSql(QStringLiteral(
        "select T.NF_REGISTRO, T.TI_DUPLICATA, T.TI_DTAEMISSAO, T.TI_DTAVENCIMENTO, T.TI_VLRTITULO, "
        "C.CT_CONTA, "
        "T.TI_BAIXADO, T.TI_DTABAIXA, T.TI_REGISTRO, T.CECODEMP, E.EM_RAZAO from FORTITULOS T join "
        "NOTAENTRADA N "
        "on N.NF_REGISTRO = T.NF_REGISTRO join EMPRESAS E on E.CECODEMP = T.CECODEMP left join CONTAS C on "
        "C.CT_REGISTRO = T.CT_REGISTRO where N.NF_REGISTRO = :NF_REGISTRO"));
    q.setParam(QStringLiteral("NF_REGISTRO"), nfRegistro);
    q.open();
}

QString SituacaoTitulo(const QString& baixado)
{
    const QString b = baixado.trimmed();
    if (b.isEmpty())
        return {};
    return b == QLatin1String("N") ? QStringLiteral("Aberto") : QStringLiteral("Baixado");
}

bool TituloBaixado(const QString& baixado)
{
    // Goes through the status text, so a blank flag counts as not settled.
    return SituacaoTitulo(baixado) == QLatin1String("Baixado");
}

}  // namespace kv::incoming
