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

}  // namespace
}  // namespace kv::test
