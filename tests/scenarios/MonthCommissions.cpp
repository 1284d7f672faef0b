#include "MonthCommissions.h"

#include "MonthMoneyAndBooks.h"

#include "ScenarioCompany.h"

#include "finance/recurring/MonthlyBilling.h"
#include "finance/recurring/MonthlyBillingRun.h"
#include "sales/ContractCommissions.h"
#include "support/ScriptedAnswerer.h"

#include <gtest/gtest.h>

namespace kv::scenario {

namespace {

// The contract commissions list of `empresa`, a row "company title invoice
// service seller seller-key rate base commission".
QStringList comissoesDaEmpresa(const QString& empresa)
{
    sales::ContractCommissionFilter f;
    f.empresa = empresa;
    QStringList lidas;
    for (const sales::OrderRow& r : sales::ContractCommissions::listar(f)) {
        const auto texto = [&r](const char* coluna) {
            return r.value(QLatin1String(coluna)).toString().trimmed();
        };
        const auto valor = [&r](const char* coluna) {
            return Decimal::fromString(r.value(QLatin1String(coluna)).toString()).toString(2);
        };
        lidas << QStringList{texto("CECODEMP"),     texto("TI_REGISTRO"),   texto("NF_NUMERO"),
                             texto("PR_DESCRICAO"), texto("VE_DESCRICAO"),  texto("VE_REGISTRO"),
                             valor("VE_COMISSAO"),  valor("CM_VLRPRODUTO"), valor("VALORCOMISSAO")}
                     .join(QLatin1Char(' '));
    }
    return lidas;
}

// The month of `dia` billed for the company `c` is logged into, its boxes
// answered Yes.
void faturar(const ScenarioCodes& c, const QDate& dia)
{
    using namespace finance::recurring;
    ASSERT_NO_FATAL_FAILURE(entrarNaEmpresa(c));
    kv::test::ScriptedAnswerer caixas;
    for (int i = 0; i < 4; ++i)
        caixas.reply(MessageButton::Yes);
    MonthlyBillingRequest p;
    p.mesAno = QStringLiteral("%1%2").arg(dia.month(), 2, 10, QLatin1Char('0')).arg(dia.year());
    p.dataEmissao = dia.toString(QStringLiteral("dd/MM/yyyy"));
    p.serie = QStringLiteral("1");
    const MonthlyBillingRun::Resultado feito = MonthlyBillingRun::executar(
        p, 0, [](const QString&, const QString&) -> std::optional<QString> { return QStringLiteral("501"); },
        nullptr, dia);
    ASSERT_TRUE(feito.gerado) << [&caixas] {
        std::string t;
        for (const MessageRequest& q : caixas.shown())
            t += q.text.toStdString() + "\n";
        return t;
    }();
    EXPECT_EQ(feito.notas, 1);
}

}  // namespace

void contractCommissionOfTheMonth(const MonthMoney& m, int titulo)
{
    const QStringList lidas = comissoesDaEmpresa(m.empresa);
    // The contract's service 1.500,00 readjusted by 4 % = 1.560,00, billed
    // on the company's invoice 2 and its own title; its seller's 5 %:
    // 1.560,00 x 5 / 100 = 78,00. Another company billing the same client
    // on the same day has its own commission, on its own title.
    EXPECT_EQ(lidas, QStringList{QStringLiteral("%1 %2 2 MONTAGEM DORA %3 5.00 1560.00 78.00")
                                     .arg(m.empresa)
                                     .arg(titulo)
                                     .arg(m.vendedor)});
}

void aBillingWithoutTitlesKeepsItsCommission(const ScenarioCodes& um, const MonthMoney& mesUm, int tituloUm,
                                             const ScenarioCodes& dois, const MonthMoney& mesDois,
                                             const QDate& mes)
{
    const QDate dia = mes.addMonths(1);
    const QDate vencimento(dia.year(), dia.month(), 25);
    const int antes = valor(QStringLiteral("select coalesce(max(NF_REGISTRO), 0) from NOTASAIDA")).toInt();
    ASSERT_NO_FATAL_FAILURE(faturar(um, dia));
    const int tituloSeguinte =
        valor(QStringLiteral("select TI_REGISTRO from CLITITULOS where NF_REGISTRO > %1").arg(antes)).toInt();
    ASSERT_GT(tituloSeguinte, 0);
    EXPECT_EQ(
        linhas(QStringLiteral("select CECODEMP, CFCODIGO, cast(TI_DTAVENCIMENTO as date), TI_GERADOAUTO from "
                              "CLITITULOS where TI_REGISTRO = %1")
                   .arg(tituloSeguinte)),
        QStringList{QStringLiteral("%1 %2 %3 S")
                        .arg(um.empresa)
                        .arg(mesUm.cliente)
                        .arg(vencimento.toString(Qt::ISODate))});

    // The second company bills the same client the same month through its
    // billing operation, set to write no receivable (the run asks, and is
    // told to go on).
    executar(
        QStringLiteral("update OPSAIDA set OD_INTEGRA = 'N' where CECODEMP = '%1' and OD_CODIGO = '0001'")
            .arg(dois.empresa));
    const int antesDois =
        valor(QStringLiteral("select coalesce(max(NF_REGISTRO), 0) from NOTASAIDA")).toInt();
    ASSERT_NO_FATAL_FAILURE(faturar(dois, dia));
    const int notaDois =
        valor(QStringLiteral("select NF_REGISTRO from NOTASAIDA where NF_REGISTRO > %1").arg(antesDois))
            .toInt();
    ASSERT_GT(notaDois, 0);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO = %1").arg(notaDois)),
              QStringList{"0"});
    // Its commission, 1.560,00 x 5 / 100 = 78,00 of its seller, stays on its
    // invoice with no title.
    EXPECT_EQ(linhas(QStringLiteral("select coalesce(TI_REGISTRO, 0), VE_REGISTRO1, %1 from COMISSAO where "
                                    "NF_REGISTRO = %2")
                         .arg(dinheiro("VE_COMISSAO1 * CM_VLRPRODUTO / 100"))
                         .arg(notaDois)),
              QStringList{QStringLiteral("0 %1 78.00").arg(mesDois.vendedor)});
    // The first company's list: its contract's commission of each month on
    // its own titles, 78,00 each, and none of the second company's.
    const QString numeroSeguinte =
        valor(QStringLiteral("select NF_NUMERO from NOTASAIDA N join CLITITULOS T on T.NF_REGISTRO = "
                             "N.NF_REGISTRO where T.TI_REGISTRO = %1")
                  .arg(tituloSeguinte))
            .toString();
    QStringList esperadas{QStringLiteral("%1 %2 2 MONTAGEM DORA %3 5.00 1560.00 78.00")
                              .arg(um.empresa)
                              .arg(tituloUm)
                              .arg(mesUm.vendedor),
                          QStringLiteral("%1 %2 %3 MONTAGEM DORA %4 5.00 1560.00 78.00")
                              .arg(um.empresa)
                              .arg(tituloSeguinte)
                              .arg(numeroSeguinte)
                              .arg(mesUm.vendedor)};
    QStringList lidas = comissoesDaEmpresa(um.empresa);
    lidas.sort();
    esperadas.sort();
    EXPECT_EQ(lidas, esperadas);
}

}  // namespace kv::scenario
