#include "finance/receivables/ReceiptSettlement.h"

#include "common/MonthClosingChecks.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/ReceivablesPortfolio.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/Decimal.h"

#include <QSqlQuery>

namespace kv::finance::receivables::ReceiptSettlement {

namespace {

Decimal dinheiro(const QVariant& v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString());
}

int tipoDaEmpresa(const QString& tipo, const QString& empresa)
{
    return primeiroValor(QStringLiteral("select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = :T and CECODEMP = :E"),
                         {{QStringLiteral("T"), tipo.trimmed()}, {QStringLiteral("E"), empresa}})
        .toInt();
}

}  // namespace

QString podeAdicionar(int titulo, const QList<int>& listados, bool todas, const QStringList& empresas)
{
    const QVariant empresa = primeiroValor(QStringLiteral("select CECODEMP from CLITITULOS where TI_REGISTRO = :R"),
                                           {{QStringLiteral("R"), titulo}});
    if (empresa.isNull() || (!todas && !empresas.contains(empresa.toString().trimmed())))
        return QStringLiteral("Lançamento não encontrado para esta empresa!");
    if (listados.contains(titulo))
        return QStringLiteral("Lançamento já foi anexado.");
    return {};
}

QString valorDoTitulo(int titulo)
{
    return dinheiro(primeiroValor(QStringLiteral("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = :R"),
                                  {{QStringLiteral("R"), titulo}}))
        .toString(2);
}

std::optional<ReceiptRefusal> verificar(const ReceiptSettlementRequest& p)
{
    if (!p.dataBaixa.isValid())
        return ReceiptRefusal{QStringLiteral("Necessário informar a data da baixa."), QStringLiteral("MaEdDataBaixa")};
    if (DataMuitoAntiga(10, p.dataBaixa))
        return ReceiptRefusal{QStringLiteral("Data de Baixa inválida."), QStringLiteral("MaEdDataBaixa")};
    if (!p.tipo.trimmed().isEmpty() && tipoDaEmpresa(p.tipo, p.empresaAtual) == 0)
        return ReceiptRefusal{QStringLiteral("Tipo inválido."), QStringLiteral("EdTipo")};
    if (p.conta.trimmed().isEmpty())
        return ReceiptRefusal{QStringLiteral("Necessário informar a conta."), QStringLiteral("EdConta")};
    const QString conta = ReceivablesPortfolio::registroConta(p.conta);
    if (conta.isEmpty())
        return ReceiptRefusal{QStringLiteral("Conta inválida."), QStringLiteral("EdConta")};
    const QDate doAviso = PegarDataBaixaDocumento(p.aviso, conta.toInt(), true);
    if (doAviso.isValid() && doAviso != p.dataBaixa)
        return ReceiptRefusal{QStringLiteral("A DATA DE BAIXA para o aviso nº ") + p.aviso +
                                  QStringLiteral(" é inválida."),
                              QStringLiteral("MaEdDataBaixa"), true, doAviso};
    return std::nullopt;
}

int baixar(const ReceiptSettlementRequest& p, int usuario)
{
    int baixados = 0;
    const int conta = ReceivablesPortfolio::registroConta(p.conta).toInt();
    const int tipo = tipoDaEmpresa(p.tipo, p.empresaAtual);
    naTransacao([&] {
        for (int titulo : p.titulos) {
            QSqlQuery t = executarTitulos(QStringLiteral("select CECODEMP, TI_BAIXADO, TI_VLRTITULO, TI_VLRJUROS, "
                                                         "TI_VLRMULTA, TI_VLRDESCONTO from CLITITULOS "
                                                         "where TI_REGISTRO = :R with lock"),
                                          {{QStringLiteral("R"), titulo}});
            if (!db::nextRow(t))
                throw ReceiptTitleMissing();
            if (t.value(1).toString().trimmed() == QLatin1String("S"))
                continue;
            db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_BAIXA"));
            // The title's own company: the procedure finds it only there.
            sp.setParam(QStringLiteral("EMPRESA"), t.value(0).toString());
            sp.setParam(QStringLiteral("TITULO"), titulo);
            sp.setParam(QStringLiteral("DATAPAGAMENTO"), p.dataBaixa);
            sp.setParam(QStringLiteral("DATACOMPENSACAO"), p.dataBaixa);
            sp.setParam(QStringLiteral("VALORBAIXADO"), dinheiro(t.value(2)));
            sp.setParam(QStringLiteral("VALORTITULO"), dinheiro(t.value(2)));
            sp.setParam(QStringLiteral("VALORJUROS"), dinheiro(t.value(3)));
            sp.setParam(QStringLiteral("VALORMULTA"), dinheiro(t.value(4)));
            sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
            sp.setParam(QStringLiteral("VALORDESCONTO"), dinheiro(t.value(5)));
            sp.setParam(QStringLiteral("CONTA"), conta);
            sp.setParam(QStringLiteral("TIPO"), p.tipo.trimmed());
            sp.setParam(QStringLiteral("AVISO"), p.aviso);
            sp.setParam(QStringLiteral("TP_REGISTRO"), tipo);
            sp.setParam(QStringLiteral("US_REGISTRO"), usuario);
            sp.setParam(QStringLiteral("HISTORICO"), QString());
            sp.execute();
            ++baixados;
        }
    });
    return baixados;
}

}  // namespace kv::finance::receivables::ReceiptSettlement
