#include "finance/payables/PortfolioBatchSettlement.h"

#include "common/MonthClosingChecks.h"
#include "db/Connection.h"
#include "db/LockedFetch.h"
#include "db/StoredProcedure.h"
#include "finance/bank/TitleCompanyAccess.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/Decimal.h"
#include "users/LoggedUser.h"

#include <QSqlQuery>

namespace kv::finance::payables {

using receivables::executarTitulos;
using receivables::primeiroValor;

namespace {

int chaveDaConta(const QString& conta)
{
    bool ok = false;
    const int codigo = conta.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    return primeiroValor(
               QStringLiteral("select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = :C order by CT_REGISTRO"),
               {{QStringLiteral("C"), codigo}})
        .toInt();
}

}  // namespace

QString PortfolioBatchSettlement::verificarCampos(const Pedido& p)
{
    if (!p.dataBaixa.isValid())
        return QStringLiteral("Favor informar a data da baixa.");
    if (DataMuitoAntiga(10, p.dataBaixa))
        return QString::fromUtf8("Data de Baixa inválida.");
    if (p.conta.trimmed().isEmpty())
        return QStringLiteral("Favor informar a conta.");
    return {};
}

QString PortfolioBatchSettlement::textoContaDeOutraEmpresa()
{
    return QString::fromUtf8("         #                      Atenção                   #\n\n\r"
                             "Conta selecionada não pertence à empresa ATIVA!\r\rDeseja continuar?");
}

bool PortfolioBatchSettlement::contaDaEmpresa(const QString& conta, const QString& empresa)
{
    bool ok = false;
    const int codigo = conta.trimmed().toInt(&ok);
    if (!ok)
        return false;
    return primeiroValor(QStringLiteral("select 1 from CONTAS where CT_CODIGO = :C and CECODEMP = :E"),
                         {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), empresa}})
        .isValid();
}

std::optional<QDate> PortfolioBatchSettlement::dataDoCheque(const Pedido& p)
{
    const QDate usada = receivables::PegarDataBaixaDocumento(p.cheque, chaveDaConta(p.conta), false);
    if (usada.isValid() && usada != p.dataBaixa)
        return usada;
    return std::nullopt;
}

int PortfolioBatchSettlement::tipoPorCodigo(const QString& codigo, const QString& empresa)
{
    const QString t = codigo.trimmed();
    if (t.isEmpty())
        return 0;
    const QString quatro = t.size() < 4 ? QString(4 - t.size(), QLatin1Char('0')) + t : t;
    return primeiroValor(QStringLiteral("select first 1 TP_REGISTRO from TIPOS where TP_CODIGO = cast(:C as "
                                        "varchar(40)) and CECODEMP = :E"),
                         {{QStringLiteral("C"), quatro}, {QStringLiteral("E"), empresa}})
        .toInt();
}

PortfolioBatchSettlement::Resultado PortfolioBatchSettlement::baixar(const Pedido& p)
{
    Resultado r;
    const int conta = chaveDaConta(p.conta);
    receivables::naTransacao([&] {
        for (int titulo : p.titulos) {
            const QString sqlTrava =
                QStringLiteral("select CECODEMP, FO_ORIGEM, TI_BAIXADO, TI_VLRBAIXADO, TI_DTABAIXA, TI_VLRTITULO, "
                               "TP_REGISTRO from FORTITULOS where TI_REGISTRO = :R with lock");
            QSqlQuery q = executarTitulos(sqlTrava, {{QStringLiteral("R"), titulo}});
            if (!db::nextLockedRow(db::connection(), q, sqlTrava)) {
                r.avisos << QString::fromUtf8("Título %1 não encontrado.").arg(titulo);
                continue;
            }
            const QString baixado = q.value(2).toString();
            const Decimal valorBaixado =
                q.value(3).isNull() ? Decimal() : Decimal::fromString(q.value(3).toString());
            if (baixado == QLatin1String("S") && valorBaixado.sign() > 0 && !q.value(4).isNull())
                continue;  // settled before: skipped without a word
            if (PayableSettlement::retencoesPendentes(q.value(0).toString(), titulo, q.value(1).toInt()) != 0) {
                r.avisos << QString::fromUtf8("Título(s) referente a retenção ainda PENDENTE, baixa do título %1 "
                                              "não permitida !")
                                .arg(titulo);
                continue;
            }
            if (baixado == QLatin1String("S")) {
                r.avisos << QString::fromUtf8("Título %1 já está baixado.").arg(titulo);
                continue;
            }
            // Each title is settled in its own company, which the user must be allowed to work in.
            const QString empresaTitulo = q.value(0).toString().trimmed();
            if (!bank::podeBaixarNaEmpresa(empresaTitulo)) {
                r.avisos << bank::textoSemDireitoNaEmpresa();
                continue;
            }
            if (!p.referencia.trimmed().isEmpty())
                executarTitulos(QStringLiteral("update FORTITULOS set REF_RECOLHIMENTO = :REF where TI_REGISTRO = :R"),
                                {{QStringLiteral("REF"), p.referencia.trimmed()}, {QStringLiteral("R"), titulo}});
            const Decimal valor = q.value(5).isNull() ? Decimal() : Decimal::fromString(q.value(5).toString());
            const int tipoTitulo = q.value(6).toInt();
            const int tipo = p.tipoRegistro > 0 ? p.tipoRegistro : tipoTitulo;
            db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"));
            sp.setParam(QStringLiteral("EMPRESA"), empresaTitulo);
            sp.setParam(QStringLiteral("TITULO"), titulo);
            sp.setParam(QStringLiteral("DATAPAGAMENTO"), p.dataBaixa);
            sp.setParam(QStringLiteral("VALORBAIXADO"), valor);
            sp.setParam(QStringLiteral("VALORTITULO"), valor);
            sp.setParam(QStringLiteral("VALORJUROS"), Decimal());
            sp.setParam(QStringLiteral("VALORMULTA"), Decimal());
            sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
            sp.setParam(QStringLiteral("VALORDESCONTO"), Decimal());
            sp.setParam(QStringLiteral("CONTA"), conta);
            sp.setParam(QStringLiteral("CHEQUE"), p.cheque);
            sp.setParam(QStringLiteral("TP_REGISTRO"), tipo >= 1 ? QVariant(tipo) : QVariant());
            sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
            sp.setParam(QStringLiteral("HISTORICO"), QString());
            sp.setParam(QStringLiteral("DT_APURACAO_REC"), QVariant());
            sp.execute();
            r.baixados << titulo;
        }
    });
    return r;
}

}  // namespace kv::finance::payables
