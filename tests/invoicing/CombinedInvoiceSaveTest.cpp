#include "ItemFixture.h"
#include "ItemTyping.h"

#include "finance/receivables/ReceivablesServices.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/NotaSaidaTotais.h"

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;

// Invoices typed item by item through the item form's rules and saved by the
// save the "Gravar" button runs: product "100" (10,00, IPI 10 %, ICMS 18 %
// inside SP) and service "900" (typed at 100,00; ISS 5 %, IRRF 1,5 %, INSS 11 %),
// an operation that titles the invoice in three instalments.
class CombinedInvoiceSaveTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        exec("update CODIGOS set CO_VENDASFIN = '2', CO_CARACTER_SUFIXO = '/', CO_DEFAULT_TIPO_SUFIXO = '2'");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) "
             "values (1, '0001', '0001', 7, 'S')");
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 3, 30)");
        item.reset();  // each item is typed in a form of its own
        dm->formulario.tela.codigoNatureza = QStringLiteral("5102");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        h().setValue("NF_NUMERO", 500);
        h().setValue("OD_REGISTRO", 1);
        h().setValue("FO_REGISTRO", 3);
        interacao.parcelas = [](const InstalmentDialogRequest& r) -> std::optional<InstalmentDialogResult> {
            InstalmentDialogResult res;
            res.confirmado = true;
            res.plano = r.plano;
            return res;
        };
    }

    // 3 x 10,00 of goods and two services of 100,00; `pagina` is the item
    // page shown when the invoice is saved.
    void digitarCombinada(int pagina = 0)
    {
        ASSERT_TRUE(digitarItem(*dm, {0, "100", 3}));
        ASSERT_TRUE(digitarItem(*dm, {1, "900", 1, "100"}));
        ASSERT_TRUE(digitarItem(*dm, {1, "900", 1, "100"}));
        dm->formulario.paginaItem = pagina;
    }
    int salvar()
    {
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao);
        EXPECT_TRUE(r.gravada) << textos().join(" | ").toStdString();
        return r.registro;
    }
    Decimal lido(const QString& sql) { return dec(scalar(sql).toString().toUtf8().constData()); }
    Decimal gravado(int registro, const char* coluna)
    {
        return lido(QStringLiteral("select cast(%1 as varchar(30)) from NOTASAIDA where NF_REGISTRO = %2")
                        .arg(QLatin1String(coluna))
                        .arg(registro));
    }
    // A column of the invoice's first goods item.
    Decimal doItem(int registro, const char* coluna)
    {
        return lido(QStringLiteral("select first 1 cast(%1 as varchar(30)) from NOTASAIDAITENS where "
                                   "NF_REGISTRO = %2 and IT_TIPOPRODUTO = 'P' order by IT_NUMERO")
                        .arg(QLatin1String(coluna))
                        .arg(registro));
    }
    QStringList titulos(int registro)
    {
        QStringList t;
        const int n =
            scalar(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO = %1").arg(registro))
                .toInt();
        for (int p = 1; p <= n; ++p)
            t << lido(QStringLiteral("select cast(TI_VLRTITULO as varchar(30)) from CLITITULOS where "
                                     "NF_REGISTRO = %1 and TI_PARCELA = %2")
                          .arg(registro)
                          .arg(p))
                     .toString(2);
        return t;
    }

    invoicing::InteracaoGravacao interacao;
};

TEST_F(CombinedInvoiceSaveTest, TheHeaderAndTheTitlesBillTheGoodsAndTheServices)
{
    digitarCombinada();
    const int nota = salvar();
    // Goods: 3 x 10,00 = 30,00, IPI 10 % = 3,00, ICMS 18 % of 30,00 = 5,40.
    // Services: 2 x 100,00 = 200,00, ISS 2 x 5 % of 100,00 = 10,00, IRRF
    // 2 x 1,50, INSS 2 x 11,00; none withheld by this client.
    const struct {
        const char* coluna;
        const char* esperado;
    } cabecalho[] = {
        {"NF_VLRSUBTOTAL", "30"}, {"NF_VLRIPI", "3"},        {"NF_VLRSUBITEM", "33"}, {"NF_VLRICMS", "5.4"},
        {"NF_VLRBASEICMS", "30"}, {"NF_VLRTOTALSRV", "200"}, {"NF_VLRISS", "10"},     {"NF_VLRIRRF", "3"},
        {"NF_VLRINSS", "22"},     {"NF_VLRTOTALNF", "233"},  // 30 + 3 + 200
    };
    for (const auto& c : cabecalho)
        EXPECT_EQ(gravado(nota, c.coluna), dec(c.esperado)) << c.coluna;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDAITENS where NF_REGISTRO = %1 and "
                                    "IT_TIPOPRODUTO = 'S' and IT_VLRSUBTOTAL = 100 and IT_VLRISS = 5")
                         .arg(nota))
                  .toInt(),
              2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDAITENS where NF_REGISTRO = %1 and "
                                    "IT_TIPOPRODUTO = 'P' and IT_VLRSUBTOTAL = 30 and IT_VLRIPI = 3 and "
                                    "IT_VLRICMS = 5.4")
                         .arg(nota))
                  .toInt(),
              1);
    // 233,00 in three: 77,67 twice, the rest 233,00 - 2 x 77,67 = 77,66.
    EXPECT_EQ(titulos(nota), QStringList({"77.67", "77.67", "77.66"}));
}

TEST_F(CombinedInvoiceSaveTest, TheHeadersIcmsIsTheGoodsItemsWhicheverPageIsShownAtTheSave)
{
    for (int pagina : {0, 1, 2}) {
        SCOPED_TRACE(pagina);
        dm = std::make_unique<invoicing::TdmNotaSaida>();
        novaNota();
        h().setValue("DV_REGISTRO", 1);
        h().setValue("NF_NUMERO", 510 + pagina);
        h().setValue("OD_REGISTRO", 1);
        h().setValue("FO_REGISTRO", 3);
        // "soma valor do frete no total da NF" ticked, no freight typed.
        h().setValue("NF_SOMAFRETE", "S");
        dm->formulario.tela.codigoNatureza = QStringLiteral("5102");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        dm->formulario.ufParceiro = QStringLiteral("SP");
        dm->formulario.notaMercantil = true;
        dm->formulario.NaturezasOperacao = {QStringLiteral("1"), QStringLiteral("2")};
        digitarCombinada(pagina);
        const int nota = salvar();
        EXPECT_EQ(gravado(nota, "NF_VLRICMS"), dec("5.40"));  // 18 % of 30,00
        EXPECT_EQ(gravado(nota, "NF_VLRTOTALNF"), dec("233"));
    }
}

TEST_F(CombinedInvoiceSaveTest, AnInvoiceDiscountSpreadOverAnStItemKeepsTheIpiInItsStBase)
{
    ASSERT_TRUE(digitarItem(*dm, {0, "100", 10, nullptr, [](invoicing::ItemNotaSaida& i) {
                                      ASSERT_TRUE(i.SairSituacaoIcms(QStringLiteral("010")));
                                      db::DataSet& it = i.itens();
                                      it.setValue("IT_CEST", "0100100");
                                      it.setValue("IT_ALQIVA", dec("40"));
                                      it.setValue("IT_ALQSUBSICMS", dec("18"));
                                  }}));
    // Before the discount: 10 x 10,00 = 100,00, IPI 10,00, ICMS 18,00; ST
    // base (100,00 + 10,00) x 1,40 = 154,00, ST 27,72, withheld 9,72; the
    // item's total 100,00 + 10,00 + 9,72 = 119,72 (the withheld ST in it).
    EXPECT_EQ(dm->cdsNfItens.field("IT_VLRBASESUBS").asDecimal(), dec("154"));
    h().setValue("NF_VLRDESCNOTA", dec("10"));
    invoicing::DescontoValorDigitado(*dm);
    const int nota = salvar();
    // The discount 10,00 over the items' 110,00 is 9,0909 %; the item's
    // share of its total 119,72 is 10,88. Subtotal 100,00 - 10,88 = 89,12,
    // IPI 10 % = 8,91, ICMS 18 % of 89,12 = 16,04; ST base
    // (8,91 + 89,12) x 1,40 = 137,24 (without the IPI it would be 124,77),
    // ST 18 % = 24,70, withheld 24,70 - 16,04 = 8,66.
    const struct {
        const char* coluna;
        const char* esperado;
    } item[] = {{"IT_VLRDESCRATEIO", "10.88"}, {"IT_VLRSUBTOTAL", "89.12"}, {"IT_VLRIPI", "8.91"},
                {"IT_VLRBASEICMS", "89.12"},   {"IT_VLRICMS", "16.04"},     {"IT_VLRBASESUBS", "137.24"},
                {"IT_VLRICMSSUBS", "24.70"},   {"IT_VLRRETIDA", "8.66"}};
    for (const auto& c : item)
        EXPECT_EQ(doItem(nota, c.coluna), dec(c.esperado)) << c.coluna;
    EXPECT_EQ(gravado(nota, "NF_VLRBASESUBTRIB"), dec("137.24"));
    EXPECT_EQ(gravado(nota, "NF_VLRRETIDO"), dec("8.66"));
}

}  // namespace
}  // namespace kv::test
