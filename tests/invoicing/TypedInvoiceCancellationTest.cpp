#include "NotasSalvasFixture.h"

#include "invoicing/forms/TFrmCancelamentoNFSaida.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::TFrmCancelamentoNFSaida;

// The cancellation window on invoices the invoice save wrote, their series
// and number typed by the clerk as he reads them off the paper: goods
// invoices 1 and 3 and service invoice 2 of series 1.
class TypedInvoiceCancellationTest : public NotasSalvasTest {
protected:
    void SetUp() override
    {
        NotasSalvasTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1', CO_SERIES1 = '1'");
        exec(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
            "NO_REGISTRO2) values (11, '0001', '0005', 'VENDA', 1, 2, 2)");
        exec(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
            "NO_REGISTRO2) values (13, '0001', '0007', 'SERVICOS', 1, 2, 2)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) values (71, "
             "'0001', '000100', 'PARAFUSO', 'P')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) values (72, "
             "'0001', '000200', 'MONTAGEM', 'S')");
        nota(1, "2026-03-03", "M", "1", {{71, 3, "150"}});
        nota(3, "2026-03-04", "M", "1", {{71, 1, "60"}});
        operacao = 13;
        nota(2, "2026-03-05", "S", "1", {{72, 2, "60"}});
        caixas().clear();
    }
    QString status(int numero, const char* tipo)
    {
        return scalar(
                   QStringLiteral("select NF_STATUS from NOTASAIDA where NF_NUMERO = %1 and NF_TIPO = '%2'")
                       .arg(numero)
                       .arg(QLatin1String(tipo)))
            .toString();
    }
    // Types into the edit key by key, as the clerk does, and leaves it.
    static void digitar(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        emit e->editingFinished();
    }
    QPointer<TFrmCancelamentoNFSaida> abrir()
    {
        QPointer<TFrmCancelamentoNFSaida> f = TFrmCancelamentoNFSaida::CreateOrigem(nullptr, QString());
        f->show();
        return f;
    }
};

TEST_F(TypedInvoiceCancellationTest, ATypedSeriesAndNumberFindTheInvoiceOfThatNumber)
{
    const struct {
        int numero;
        const char* digitado;
        const char* tipo;
    } casos[] = {{1, "000001", "M"}, {2, "2", "S"}};
    for (const auto& c : casos) {
        QPointer<TFrmCancelamentoNFSaida> f = abrir();
        digitar(f->MaSerie, "1");
        digitar(f->MaCancelada, QString::fromLatin1(c.digitado));
        EXPECT_EQ(f->TipoNota, c.tipo) << c.numero;
        caixas().clear();
        caixas().reply(MessageButton::Yes);
        f->BtnGravar->click();
        EXPECT_TRUE(textos().contains("Nota Fiscal Cancelada com Sucesso."))
            << textos().join(" | ").toStdString();
        EXPECT_EQ(status(c.numero, c.tipo), "2") << c.numero;
        f->close();
    }
    // The other invoice stays as it was.
    EXPECT_EQ(status(3, "M"), "1");
}

TEST_F(TypedInvoiceCancellationTest, ANumberTypedAfterASearchIsNotTakenAsTheSearchedKind)
{
    QPointer<TFrmCancelamentoNFSaida> f = abrir();
    // The search chose service invoice 2; the clerk then types goods invoice 1.
    f->MaSerie->setText("1");
    f->MaCancelada->setText("000002");
    f->TipoNota = "S";
    digitar(f->MaCancelada, "1");
    EXPECT_EQ(f->TipoNota, "M");
    // Way 02 proposes the next goods number of the series: 3 + 1.
    f->forma02->click();
    EXPECT_EQ(f->MaGerada->text(), "000004");
    f->forma01->click();
    caixas().reply(MessageButton::Yes);
    f->BtnGravar->click();
    EXPECT_EQ(status(1, "M"), "2");
    EXPECT_EQ(status(2, "S"), "1");
}

TEST_F(TypedInvoiceCancellationTest, ANumberNoInvoiceHasIsStillNotFound)
{
    QPointer<TFrmCancelamentoNFSaida> f = abrir();
    digitar(f->MaSerie, "1");
    digitar(f->MaCancelada, "9");
    EXPECT_EQ(f->TipoNota, "");
    f->BtnGravar->click();
    ASSERT_EQ(caixas().count(), 1) << textos().join(" | ").toStdString();
    EXPECT_EQ(caixas().last().text, "Nota Fiscal não Encontrada.");
    EXPECT_EQ(status(1, "M"), "1");
}

}  // namespace
}  // namespace kv::test
