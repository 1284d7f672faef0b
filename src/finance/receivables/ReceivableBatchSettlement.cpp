#include "finance/receivables/ReceivableBatchSettlement.h"

#include "common/MonthClosingChecks.h"
#include "db/Connection.h"
#include "db/LockedFetch.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/ReceivablesPortfolio.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/Decimal.h"

#include <QSqlQuery>

namespace kv::finance::receivables::ReceivableBatchSettlement {

namespace {

QVariant chaveNaEmpresa(const QString& sql, const QVariant& codigo, const QString& empresa)
{
    return primeiroValor(sql, {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), empresa}});
}

}  // namespace

std::optional<BatchSettlementRefusal> verificar(const BatchSettlementRequest& p)
{
    if (!p.data.isValid())
        return BatchSettlementRefusal{QStringLiteral("Favor informar a data da baixa."), QStringLiteral("MaDtaBaixa")};
    if (DataMuitoAntiga(10, p.data))
        return BatchSettlementRefusal{QStringLiteral("Data de Baixa inválida."), QStringLiteral("MaDtaBaixa")};
    if (p.tipo.trimmed().isEmpty())
        return BatchSettlementRefusal{QStringLiteral("Favor informar o tipo."), QStringLiteral("MaTipo")};
    if (p.conta.trimmed().isEmpty())
        return BatchSettlementRefusal{QStringLiteral("Favor informar a conta."), QStringLiteral("MaConta")};
    const int conta = ReceivablesPortfolio::registroConta(p.conta).toInt();
    const QDate doAviso = PegarDataBaixaDocumento(p.aviso, conta, true);
    if (doAviso.isValid() && doAviso != p.data)
        return BatchSettlementRefusal{QStringLiteral("A DATA DE BAIXA para o aviso nº ") + p.aviso +
                                          QStringLiteral(" é inválida."),
                                      QStringLiteral("MaDtaBaixa"), false, doAviso};
    return std::nullopt;
}

QStringList baixar(const BatchSettlementRequest& p, int usuario)
{
    QStringList avisos;
    const QString tipo = ReceivablesPortfolio::codigoTipo(p.tipo);
    bool contaNumerica = false;
    const int codigoConta = p.conta.trimmed().toInt(&contaNumerica);
    naTransacao([&] {
        for (const BatchSettlementRequest::Linha& l : p.titulos) {
            if (l.baixadoNaLista)
                continue;
            // Read again under a lock: a settlement of another user either
            // finished before (and is seen) or waits for this batch.
            const QString sqlTrava = QStringLiteral("select CECODEMP, TI_BAIXADO, TI_VLRTITULO from CLITITULOS "
                                                    "where TI_REGISTRO = :R with lock");
            QSqlQuery t = executarTitulos(sqlTrava, {{QStringLiteral("R"), l.registro}});
            if (!db::nextLockedRow(db::connection(), t, sqlTrava))
                continue;
            const QString empresa = t.value(0).toString();
            if (t.value(1).toString().trimmed() == QLatin1String("S")) {
                avisos << QStringLiteral("Título ") + QString::number(l.registro) + QStringLiteral(" já está baixado.");
                continue;
            }
            const Decimal valor = t.value(2).isNull() ? Decimal() : Decimal::fromString(t.value(2).toString());
            // Account and type of the title's own company.
            const int conta =
                contaNumerica ? chaveNaEmpresa(QStringLiteral("select first 1 CT_REGISTRO from CONTAS "
                                                              "where CT_CODIGO = :C and CECODEMP = :E"),
                                               codigoConta, empresa)
                                    .toInt()
                              : 0;
            const int tipoRegistro =
                chaveNaEmpresa(QStringLiteral("select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = :C and CECODEMP = :E"),
                               tipo, empresa)
                    .toInt();
            db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_BAIXA"));
            sp.setParam(QStringLiteral("EMPRESA"), empresa);
            sp.setParam(QStringLiteral("TITULO"), l.registro);
            sp.setParam(QStringLiteral("DATAPAGAMENTO"), p.data);
            sp.setParam(QStringLiteral("DATACOMPENSACAO"), p.data);
            sp.setParam(QStringLiteral("VALORBAIXADO"), valor);
            sp.setParam(QStringLiteral("VALORTITULO"), valor);
            for (const char* zero : {"VALORJUROS", "VALORMULTA", "VALORCORRECAO", "VALORDESCONTO"})
                sp.setParam(QString::fromLatin1(zero), Decimal());
            sp.setParam(QStringLiteral("CONTA"), conta);
            sp.setParam(QStringLiteral("TIPO"), p.tipo.trimmed());
            sp.setParam(QStringLiteral("AVISO"), p.aviso);
            sp.setParam(QStringLiteral("TP_REGISTRO"), tipoRegistro);
            sp.setParam(QStringLiteral("US_REGISTRO"), usuario);
            sp.setParam(QStringLiteral("HISTORICO"), QString());
            sp.execute();
        }
    });
    return avisos;
}

}  // namespace kv::finance::receivables::ReceivableBatchSettlement
