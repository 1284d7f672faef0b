// Serial numbers registered in "Controle Série" wait for an outgoing
// invoice; the invoice's save that sells their product takes them out with
// it, and deleting the invoice frees them again.

#include "../invoicing/CabecalhoFixture.h"
#include "../invoicing/QuietInvoiceSave.h"
#include "invoicing/GravacaoNota.h"
#include "stock/forms/TFcaControleSerie.h"
#include "support/FormDriving.h"
#include "users/Rights.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::test {
namespace {

class SerialsLeaveWithTheInvoiceTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), QStringLiteral("0"));
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, "
             "PR_CONTROLESERIE) "
             "values (42, '0001', 'P', '000042', 'MOTOR', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, "
             "PR_CONTROLESERIE) "
             "values (44, '0001', 'P', '000044', 'BOMBA', 'S')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 207, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) "
             "values (1, '0001', '0001', 7, 'N')");
    }
    // A serial number typed and saved in the serial-number control.
    void registrar(const char* produto, const char* serie)
    {
        stock::TFcaControleSerie f;
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        f.show();
        f.findChild<QToolButton*>("TBtnIncluir") ? f.findChild<QToolButton*>("TBtnIncluir")->click()
                                                 : f.findChild<QPushButton*>("TBtnIncluir")->click();
        typeInto(f.edtProduto, QLatin1String(produto));
        leaveEdit(f.edtProduto);
        typeInto(f.dbeSerie, QLatin1String(serie));
        f.findChild<QToolButton*>("BtnGravar") ? f.findChild<QToolButton*>("BtnGravar")->click()
                                               : f.findChild<QPushButton*>("BtnGravar")->click();
    }
    // An invoice of `qtde` motors (product 42) at 500,00 saved through the
    // invoice's save; its key.
    int venderMotores(double qtde)
    {
        const invoicing::InteracaoGravacao interacao = gravacaoSemPerguntas();
        novaNota();
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        h().setValue("OD_REGISTRO", 1);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("NF_CONDICAO", "10/10/2024");
        const QByteArray total = QByteArray::number(500 * qtde);
        adicionarItem({"0", "0", "0", total.constData(), total.constData()}, [qtde](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 42);
            it.setValue("IT_PRODUTO", QStringLiteral("000042"));
            it.setValue("IT_QUANTIDADE", qtde);
            it.setValue("IT_VLRUNITARIO", Decimal(500));
        });
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao);
        EXPECT_TRUE(r.gravada) << textos().join(" | ").toStdString();
        return scalar("select max(NF_REGISTRO) from NOTASAIDA").toInt();
    }
    QString series()
    {
        return scalar(
                   "select list(L, ' ') from (select CS_SERIE || '=' || coalesce(NF_REGISTRO_SAIDA, -1) || "
                   "CS_STATUS L from CONTROLESERIE order by CS_SERIE)")
            .toString();
    }
};

TEST_F(SerialsLeaveWithTheInvoiceTest, TheInvoiceSellingTheProductTakesItsWaitingSerials)
{
    registrar("42", "SN-1");
    registrar("44", "SN-2");
    ASSERT_EQ(series(), "SN-1=0A SN-2=0A") << "both wait for an outgoing invoice";

    const int nota = venderMotores(1);
    // The motor's serial leaves with the invoice, sold; the pump's waits on.
    EXPECT_EQ(series(), QStringLiteral("SN-1=%1V SN-2=0A").arg(nota));
}

// An invoice of 2 of the 3 motors waiting takes 2 numbers, the oldest; the
// third waits for the next invoice.
TEST_F(SerialsLeaveWithTheInvoiceTest, AnInvoiceTakesAsManyWaitingSerialsAsItSellsUnits)
{
    for (const char* serie : {"SN-1", "SN-2", "SN-3"})
        registrar("42", serie);
    ASSERT_EQ(series(), "SN-1=0A SN-2=0A SN-3=0A");

    const int nota = venderMotores(2);
    // 3 waiting - 2 sold = 1 waiting.
    EXPECT_EQ(series(), QStringLiteral("SN-1=%1V SN-2=%1V SN-3=0A").arg(nota));
    EXPECT_EQ(scalar("select count(*) from CONTROLESERIE where NF_REGISTRO_SAIDA = 0").toInt(), 1);
}

}  // namespace
}  // namespace kv::test
