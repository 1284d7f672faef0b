#include "CombinedFixture.h"

#include "invoicing/ItemTyping.h"

namespace kv::test {
namespace {

// A combined invoice typed item by item through the item form's rules and
// saved by the invoice's save: 3 x 12,50 of goods "000030" with IPI 10 %
// and two services "000031" of 110,00 with ISS 5 %, in three instalments.
//   goods 37,50 + IPI 3,75 = 41,25; services 2 x 110,00 = 220,00;
//   ISS 2 x 5,50 = 11,00; total 41,25 + 220,00 = 261,25;
//   instalments 261,25 / 3: 87,08, 87,08 and 261,25 - 2 x 87,08 = 87,09.
class CombinedTypedInvoiceTest : public CombinedFixture {
protected:
    void SetUp() override
    {
        CombinedFixture::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        c.caption = QStringLiteral("Korvane");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'IPI 50')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_VLRVENDA, RTC_CODIGO, RTI_CODIGO, PR_ALQIPI, PR_CLASSFISCAL, PR_CLASSFISCALR) values (30, "
             "'0001', "
             "'000030', 'P', 'CHAVE DE FENDA', 'PC', 12.50, '000', '050', 10, '8205.40.00', 'A')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_VLRVENDA, PR_ALQISS) values (31, '0001', '000031', 'S', 'INSTALACAO', 'HR', 110, 5)");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("update FORMAPAGTO set FO_QTDPARCELAS = 3");
        novaNota();
        h().setValue("NF_NUMERO", 1450);
        h().setValue("OD_REGISTRO", 1);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("FO_REGISTRO", 3);
        h().setValue("NF_CONDICAO", "30/60/90");
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
        h().setValue("NF_HORASAIDA", "0930");
        h().setValue("DV_REGISTRO", 1);
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.notaMercantil = true;
        dm->formulario.NaturezasOperacao = {QStringLiteral("2"), QStringLiteral("2"), QString(), QString()};
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        ASSERT_TRUE(digitarItem(*dm, {0, "000030", 3})) << boxesText().toStdString();
        ASSERT_TRUE(digitarItem(*dm, {1, "000031", 1, "110"})) << boxesText().toStdString();
        ASSERT_TRUE(digitarItem(*dm, {1, "000031", 1, "110"})) << boxesText().toStdString();
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao());
        ASSERT_TRUE(r.gravada) << boxesText().toStdString();
        registro = r.registro;
    }
    QString coluna(const char* nome)
    {
        return scalar(QStringLiteral("select cast(%1 as numeric(18,2)) from NOTASAIDA where NF_REGISTRO = %2")
                          .arg(QLatin1String(nome))
                          .arg(registro))
            .toString();
    }
    int registro = 0;
};

TEST_F(CombinedTypedInvoiceTest, TheSavedHeaderAndTitlesBillBothKinds)
{
    EXPECT_EQ(coluna("NF_VLRSUBTOTAL"), "37.5");
    EXPECT_EQ(coluna("NF_VLRIPI"), "3.75");
    EXPECT_EQ(coluna("NF_VLRTOTALSRV"), "220");
    EXPECT_EQ(coluna("NF_VLRISS"), "11");
    EXPECT_EQ(coluna("NF_VLRTOTALNF"), "261.25");
    QStringList titulos;
    for (int p = 1; p <= 3; ++p)
        titulos << scalar(QStringLiteral("select cast(TI_VLRTITULO as numeric(18,2)) from CLITITULOS where "
                                         "NF_REGISTRO = %1 and TI_PARCELA = %2")
                              .arg(registro)
                              .arg(p))
                       .toString();
    EXPECT_EQ(titulos, QStringList({"87.08", "87.08", "87.09"}));
}

// Each combined layout prints what its boxes hold from the saved invoice:
// the total 261,25 on all, the ISS and the services total of the services
// (layout 25 has neither box), the products as the total less the services
// on 14 and 15, and the instalments (layout 8 has no instalment box).
TEST_F(CombinedTypedInvoiceTest, EveryCombinedLayoutPrintsTheServicesAndTheProductsOfTheItems)
{
    const struct {
        int layout;
        bool servicos;    // the ISS 11,00 and the services total 220,00
        bool produtos;    // a products box: 261,25 - 220,00 = 41,25
        bool duplicatas;  // the instalments 87,08 and 87,09
    } casos[] = {{8, true, false, false}, {10, true, false, true}, {14, true, true, true},
                 {15, true, true, true},  {19, true, false, true}, {20, true, false, true},
                 {23, true, false, true}, {25, false, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        layout(c.layout);
        const QByteArray impresso = imprimirConsolidada(1450);
        ASSERT_FALSE(impresso.isEmpty());
        if (c.servicos) {
            EXPECT_TRUE(impresso.contains("11,00")) << "ISS\n" << impresso.toStdString();
            EXPECT_TRUE(impresso.contains("220,00")) << "services total";
        }
        EXPECT_TRUE(impresso.contains("261,25")) << "invoice total";
        EXPECT_FALSE(impresso.contains("-178,75")) << "the goods alone less the services";
        if (c.produtos)
            EXPECT_TRUE(impresso.contains("41,25")) << "products";
        if (c.duplicatas) {
            EXPECT_TRUE(impresso.contains("87,08")) << "instalment";
            EXPECT_TRUE(impresso.contains("87,09")) << "last instalment";
        }
    }
}

}  // namespace
}  // namespace kv::test
