#include "ServiceFixture.h"

#include "invoicing/ItemTyping.h"

namespace kv::test {
namespace {

// A service invoice of more services than its 15-line service body holds,
// typed item by item through the item form's rules (the service "000021"
// of 50,00) and saved by the invoice's save.
class ServiceSheetsTest : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        configuracaoEmpresa().caption = QStringLiteral("Korvane");
        exec("update CODIGOS set CO_NFSAIDAITENS_LIMITE = 'N'");
        exec("update PRODUTOS set PR_TIPO = 'S', PR_DESCRICAO = 'TREINAMENTO DE EQUIPE', PR_UNDVENDA = 'HR', "
             "PR_VLRVENDA = 50 where PR_REGISTRO = 21");
    }

    int salvarServicos(int quantos)
    {
        novaNota("S");
        dm->formulario.notaServico = true;
        h().setValue("NF_NUMERO", 1310);
        h().setValue("OD_REGISTRO", 2);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 15;
        for (int i = 0; i < quantos; ++i)
            EXPECT_TRUE(digitarItem(*dm, {1, "000021", 1, "50"}));
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao());
        EXPECT_TRUE(r.gravada) << boxesText().toStdString();
        return r.registro;
    }
};

TEST_F(ServiceSheetsTest, ServicesBeyondTheServiceBodyGoOnASecondSheet)
{
    salvarServicos(18);
    const QList<QByteArray> l = linhasServico(1310);
    QList<int> itens, cabecalhos;
    for (int i = 0; i < l.size(); ++i) {
        if (l.at(i).contains("TREINAMENTO DE EQUIPE"))
            itens << i;
        if (l.at(i).contains("COMERCIAL ATLANTICO DE FERRAGENS"))
            cabecalhos << i;
    }
    ASSERT_EQ(itens.size(), 18);
    // A header for each sheet: 15 services on the first, 3 on the second.
    ASSERT_EQ(cabecalhos.size(), 2) << l.size();
    EXPECT_LT(itens.at(14), cabecalhos.at(1));
    EXPECT_GT(itens.at(15), cabecalhos.at(1));
    // The first sheet's continuation footer holds no total: the total
    // 18 x 50,00 = 900,00 comes in the headers' boxes and in the footer
    // after the last service.
    QList<int> totais;
    for (int i = 0; i < l.size(); ++i)
        if (l.at(i).contains("900,00"))
            totais << i;
    ASSERT_FALSE(totais.isEmpty());
    EXPECT_GT(totais.last(), itens.last());
    // The second header starts as far before its client's line as the
    // first does.
    const int segundoCabecalho = cabecalhos.at(1) - cabecalhos.at(0);
    for (const int t : totais)
        EXPECT_FALSE(t > itens.at(14) && t < segundoCabecalho) << "line " << t;
}

// The same invoice as the form's sheets. Its service layout 1 form is 54
// lines: the header's 31, then in the 15-line body the retention block's 4
// lines (counted as 3 body lines), the end's empty line before the stamps
// and the filler of 15 - 2 (stamp lines) - 1 - 3 - 1 = 8 lines for an empty
// body, then the footer's 10 (an empty line, the total, 8 empty). By hand,
// in file lines: sheet 1 is lines 1 to 54, services 1 to 15 on 32 to 46,
// the break's condensed line on 47 and the sheet line on 54; sheet 2 starts
// on 55, its services 16 to 18 on 55 + 31 = 86 to 88, its total
// 18 x 50,00 = 900,00 on 108 - 8 = 100, and it ends on 108.
TEST_F(ServiceSheetsTest, EachSheetOfAContinuedServiceInvoiceTakesTheFormsLength)
{
    salvarServicos(18);
    const QList<QByteArray> l = linhasServico(1310);
    const auto linha = [&](int n) { return l.value(n - 1); };
    ASSERT_EQ(l.size(), 2 * 54);
    QList<int> itens, cabecalhos;
    for (int i = 0; i < l.size(); ++i) {
        if (l.at(i).contains("TREINAMENTO DE EQUIPE"))
            itens << i + 1;
        if (l.at(i).contains("COMERCIAL ATLANTICO DE FERRAGENS"))
            cabecalhos << i + 1;
    }
    ASSERT_EQ(itens.size(), 18);
    EXPECT_EQ(itens.first(), 32);
    EXPECT_EQ(itens.at(14), 46);
    EXPECT_EQ(itens.at(15), 86);
    EXPECT_EQ(itens.last(), 88);
    ASSERT_EQ(cabecalhos.size(), 2);
    EXPECT_EQ(cabecalhos.at(1) - cabecalhos.at(0), 54);
    // Both sheets begin alike: sheet 2's first line is the form's first.
    EXPECT_EQ(l.mid(54, 31), l.mid(0, 31));
    EXPECT_EQ(linha(47), "\x0f");
    EXPECT_EQ(linha(54), "\x0f"
                         "Folha 1/2 - Continua ");
    EXPECT_TRUE(linha(100).endsWith("900,00")) << linha(100).toStdString();
    // The first sheet's foot holds no total.
    EXPECT_FALSE(l.mid(47, 7).join().contains("900,00"));
}

}  // namespace
}  // namespace kv::test
