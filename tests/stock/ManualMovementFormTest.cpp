// The manual movement screen driven through its fields and buttons,
// offscreen; what it posts is read back from the movement model.

#include "StockFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "stock/MovimentacaoAvulsa.h"
#include "stock/PlanilhaCustos.h"
#include "stock/forms/TfrmMovimentacaoAvulsa.h"
#include "support/FormDriving.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace kv::test {
namespace {

using stock::TfrmMovimentacaoAvulsa;

class ManualMovementFormTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 2, 'DEPOSITO')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (3, '1102', 'COMPRA')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, NO_REGISTRO, "
             "OE_ALTERA_VALOR_COMPRA) values (8, '0001', '0001', 'COMPRA MERCADORIA', 3, 'N')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (5, '0001', "
             "'00005', "
             "'FORNECEDOR UM')");
    }
    static void digitar(QLineEdit* e, const QString& texto)
    {
        typeInto(e, texto);
        emit e->editingFinished();
    }
    void linha(TfrmMovimentacaoAvulsa& f, const char* produto, const char* qtde, const char* unitario,
               const char* adicional = "")
    {
        digitar(f.edtCodProduto, produto);
        f.edtQuantidade->setText(qtde);
        f.edtVlUnitario->setText(unitario);
        digitar(f.edtVlAdicional, adicional);
        f.btnIncluir->click();
    }
    // "division type qty cost total unit flag number item" of each posted row.
    QStringList postados()
    {
        QSqlQuery q(db());
        q.exec(
            "select DV_REGISTRO, EMT_REGISTRO, CAST(EM_QTDE AS VARCHAR(30)), CAST(EM_CUSTO AS VARCHAR(30)), "
            "CAST(EM_CUSTO_TOTAL AS VARCHAR(30)), CAST(EM_UNITARIO AS VARCHAR(30)), EM_ALTERA_CUSTO, "
            "NF_NUMERO, "
            "IT_NUMERO, TP_CLI_FOR, CFCODIGO, OP_REGISTRO, NO_REGISTRO from ESTOQUE_MOVIMENTO_DETALHE "
            "where NF_TIPO = 'A' order by EM_ID");
        QStringList out;
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 13; ++i)
                c << q.value(i).toString().trimmed();
            out << c.join(' ');
        }
        return out;
    }
};

TEST_F(ManualMovementFormTest, AnEntryPostsItsLinesWithTheAdditionalCostsUnderOneNumber)
{
    TfrmMovimentacaoAvulsa f;
    f.show();
    EXPECT_EQ(f.edtData->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    EXPECT_TRUE(f.BtnSair->isEnabled());
    digitar(f.edtEMT_REGISTRO_O, "1");
    EXPECT_FALSE(f.edtEMT_REGISTRO_D->isEnabled());
    EXPECT_EQ(f.lblParte->text(), "Fornecedor");
    f.edtData->setText("01/03/2024");
    emit f.edtData->editingFinished();
    digitar(f.EdtDv_Registro_O, "1");
    EXPECT_EQ(f.descricao(f.EdtDv_Registro_O)->text(), "LOJA");
    digitar(f.MaOe_Registro, "1");
    EXPECT_EQ(f.MaOe_Registro->text(), "0001");
    EXPECT_EQ(f.MaCfop_Registro->text(), "1102");
    EXPECT_EQ(f.descricao(f.MaCfop_Registro)->text(), "COMPRA");
    digitar(f.MaCfcodigo, "5");
    EXPECT_EQ(f.MaCfcodigo->text(), "00005");
    EXPECT_EQ(f.descricao(f.MaCfcodigo)->text(), "FORNECEDOR UM");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();

    linha(f, "10", "4", "10,00", "2,00");
    linha(f, "11", "3", "1,005");  // subtotal 3.015 rounds to 3.02
    f.edtVlAdicional->clear();
    linha(f, "11", "", "", "5,00");  // an additional cost alone
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    ASSERT_EQ(f.grdItens->rowCount(), 3);
    EXPECT_EQ(f.grdItens->item(1, 5)->text(), "3,0200");
    EXPECT_EQ(f.edtTotItens->text(), "43,02");
    EXPECT_FALSE(f.BtnSair->isEnabled());
    EXPECT_TRUE(f.BtnGravar->isEnabled());
    takeShot(f, "estoque_movimentacao_avulsa_linhas");

    ASSERT_TRUE(f.BtnGravarClick()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    const QStringList p = postados();
    ASSERT_EQ(p.size(), 3);
    const QString numero = p[0].section(' ', 7, 7);
    EXPECT_EQ(p[0], "1 1 4.0000 10.5000 42.0000 10.0000 S " + numero + " 1 F 5 8 3");
    EXPECT_EQ(p[1],
              "1 1 3.0000 1.0050 3.0150 1.0050 N " + numero + " 2 F 5 8 3");  // the total is not rounded
    EXPECT_EQ(p[2], "1 1 0.0000 0.0000 5.0000 0.0000 S " + numero + " 3 F 5 8 3");
    // Reset for the next document, the date kept.
    EXPECT_EQ(f.grdItens->rowCount(), 0);
    EXPECT_TRUE(f.edtEMT_REGISTRO_O->text().isEmpty());
    EXPECT_EQ(f.edtData->text(), "01/03/2024");
    EXPECT_TRUE(f.BtnSair->isEnabled());
}

TEST_F(ManualMovementFormTest, ATransferPostsBothLegsOfEveryLineUnderTheTypedNumber)
{
    TfrmMovimentacaoAvulsa f;
    f.show();
    digitar(f.edtEMT_REGISTRO_O, "6");
    EXPECT_TRUE(f.edtEMT_REGISTRO_D->isEnabled());
    EXPECT_FALSE(f.MaOe_Registro->isEnabled());
    f.edtData->setText("01/03/2024");
    digitar(f.EdtDv_Registro_O, "1");

    // The destination must be another division and an entry type.
    digitar(f.EdtDv_Registro_D, "1");
    EXPECT_EQ(boxes_->last().text, "Divisão Destino Deve Ser Diferente Origem!");
    EXPECT_TRUE(f.EdtDv_Registro_D->text().isEmpty());
    for (const char* tipo : {"2", "6", "99"}) {
        boxes_->clear();
        digitar(f.edtEMT_REGISTRO_D, tipo);
        ASSERT_EQ(boxes_->count(), 1) << tipo;
        EXPECT_EQ(boxes_->last().text,
                  "Tipo de Movimentação Inválida! Essa Movimentação Deve ser uma Entrada.");
        EXPECT_TRUE(f.edtEMT_REGISTRO_D->text().isEmpty());
    }
    boxes_->clear();
    digitar(f.edtEMT_REGISTRO_D, "1");
    digitar(f.EdtDv_Registro_D, "2");
    f.edtDocumento->setText("555");
    linha(f, "10", "1", "2,00");
    linha(f, "11", "2", "3,00");
    linha(f, "10", "3", "4,00", "1,00");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    ASSERT_TRUE(f.BtnGravarClick());
    const QStringList p = postados();
    ASSERT_EQ(p.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QStringList c = p[i].split(' ');
        EXPECT_EQ(c[0], i % 2 ? "2" : "1") << i;  // origin, destination, origin...
        EXPECT_EQ(c[1], i % 2 ? "1" : "6") << i;
        EXPECT_EQ(c[7], "555") << i;
        EXPECT_EQ(c[8], QString::number(i / 2 + 1)) << i;
        if (i % 2)
            EXPECT_EQ(c[6], "N") << i;
    }
    EXPECT_EQ(p[4].section(' ', 4, 4), "13.0000");  // 3 x 4.00 + 1.00 on both legs
    EXPECT_EQ(p[5].section(' ', 4, 4), "13.0000");
    EXPECT_EQ(p[4].section(' ', 6, 6), "S");
    EXPECT_EQ(saldo(QDate(2024, 3, 1), 10, 2), "4.0000");
}

// One document typed and saved through the window: type, divisions (the
// destination ones for a transfer), lines of product, quantity and unit
// value ("" takes the value the window proposes).
struct DocumentoDigitado {
    const char* tipo;
    const char* divisao;
    const char* tipoDestino = "";
    const char* divisaoDestino = "";
    QList<std::pair<const char*, const char*>> linhas;
};

// A manual entry typed without an operation values the goods at its unit
// value; a transfer moves them at the
// origin's average, so division 2, empty before, stands at 10,00 and the
// company's average over its divisions is the same before and after; a unit
// leaving division 2 is proposed and posted at 10,00, as the cost sheet
// shows.
TEST_F(ManualMovementFormTest, AnEntryWithoutOperationValuesTheGoodsAndATransferCarriesTheirCost)
{
    const QDate dia(2024, 3, 1);
    TfrmMovimentacaoAvulsa f;
    f.show();
    QStringList propostos;
    const auto gravar = [&](const DocumentoDigitado& d) {
        digitar(f.edtEMT_REGISTRO_O, d.tipo);
        f.edtData->setText(dia.toString("dd/MM/yyyy"));
        digitar(f.EdtDv_Registro_O, d.divisao);
        if (*d.tipoDestino) {
            digitar(f.edtEMT_REGISTRO_D, d.tipoDestino);
            digitar(f.EdtDv_Registro_D, d.divisaoDestino);
        }
        for (const auto& [qtde, unitario] : d.linhas) {
            digitar(f.edtCodProduto, "10");
            propostos << f.edtVlUnitario->text();
            f.edtQuantidade->setText(qtde);
            if (*unitario)
                f.edtVlUnitario->setText(unitario);
            digitar(f.edtVlAdicional, "");
            f.btnIncluir->click();
        }
        ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
        ASSERT_TRUE(f.BtnGravarClick());
    };

    // 10 @ 10,00 without an operation: (0 x 0 + 10 x 10,00) / 10 = 10,00.
    gravar({"1", "1", "", "", {{"10", "10,00"}}});
    EXPECT_EQ(linhas(), QStringList{"E 10.0000 10.0000 10.0000"});
    const QString empresa = QStringLiteral("0001");
    const auto mediaDaEmpresa = [&] { return estoque.UltimoCustoMedio(empresa, 0, 10, 0, dia).toString(4); };
    EXPECT_EQ(mediaDaEmpresa(), "10.0000");  // 10 x 10,00 / 10

    // 4 to division 2 at the unit value proposed from division 1.
    gravar({"6", "1", "1", "2", {{"4", ""}}});
    EXPECT_EQ(propostos.last(), "10,0000");
    // Division 2: (0 x 0 + 4 x 10,00) / 4 = 10,00; division 1 keeps 6 at 10,00.
    EXPECT_EQ(linhas(10, 2), QStringList{"E 4.0000 4.0000 10.0000"});
    EXPECT_EQ(saldo(dia, 10, 1), "6.0000");
    EXPECT_EQ(custo(dia, 10, 1), "10.0000");
    // The company: (6 x 10,00 + 4 x 10,00) / 10 = 10,00, as before.
    EXPECT_EQ(mediaDaEmpresa(), "10.0000");

    // One unit out of division 2, at the cost proposed there.
    gravar({"2", "2", "", "", {{"1", ""}}});
    EXPECT_EQ(propostos.last(), "10,0000");
    EXPECT_EQ(linhas(10, 2), (QStringList{"E 4.0000 4.0000 10.0000", "S 1.0000 3.0000 10.0000"}));
    const QStringList p = postados();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[2].section(' ', 0, 5), "2 1 4.0000 10.0000 40.0000 10.0000") << "the destination leg";
    EXPECT_EQ(p[3].section(' ', 0, 5), "2 2 1.0000 10.0000 10.0000 10.0000") << "the unit sold";

    // The cost sheet of division 2 prints the same figures.
    stock::FiltroPlanilhaCustos filtro;
    filtro.empresa = empresa;
    filtro.divisao = 2;
    filtro.produto = 10;
    filtro.dataInicial = filtro.dataFinal = dia;
    const QList<stock::LinhaPlanilhaCustos> folha = stock::linhasPlanilhaCustos(filtro);
    ASSERT_EQ(folha.size(), 2);
    EXPECT_EQ(folha[0].QTDE_ENT.toString(2), "4.00");
    EXPECT_EQ(folha[0].CUSTO_ENT.toString(2), "10.00");
    EXPECT_EQ(folha[0].CUSTO_TOTAL_ENT.toString(2), "40.00");
    EXPECT_EQ(folha[1].QTDE_SAI.toString(2), "1.00");
    EXPECT_EQ(folha[1].CUSTO_SAI.toString(2), "10.00");
    EXPECT_EQ(folha[1].CUSTO_TOTAL_SAI.toString(2), "10.00");
    EXPECT_EQ(folha[1].SALDO_ATU.toString(2), "3.00");
    EXPECT_EQ(folha[1].EM_CUSTO_MEDIO.toString(2), "10.00");
}

// A transfer saved through the manual movement's service, then an entry
// back-dated before it in the origin: the origin's average at the transfer
// changes, and the goods transferred follow it into the destination. A
// line's additional cost goes with the goods.
TEST_F(ManualMovementFormTest, ABackDatedEntryInTheOriginRepricesWhatWasTransferred)
{
    const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3);
    mover(1, "E", d1, "10", "10.00");
    stock::DocumentoAvulso t;
    t.EMT_REGISTRO = 6;
    t.EMT_TIPO = QStringLiteral("T");
    t.data = d3;
    t.DV_REGISTRO = 1;
    t.EMT_REGISTRO_D = 1;
    t.EMT_TIPO_D = QStringLiteral("E");
    t.DV_REGISTRO_D = 2;
    ASSERT_TRUE(t.incluir("10", "PARAFUSO", 10, dec("4"), dec("10.00"), dec("2.00")));
    stock::GravarMovimentacaoAvulsa(QStringLiteral("0001"), t);
    // Division 2: (4 x 10,00 + 2,00) / 4 = 10,50.
    EXPECT_EQ(linhas(10, 2), QStringList{"E 4.0000 4.0000 10.5000"});

    // 10 @ 20,00 on the day before the transfer: division 1 stands at
    // (10 x 10,00 + 10 x 20,00) / 20 = 15,00 when the 4 leave, and division
    // 2 takes them at (4 x 15,00 + 2,00) / 4 = 15,50.
    mover(1, "E", d2, "10", "20.00");
    EXPECT_EQ(custo(d3, 10, 1), "15.0000");
    EXPECT_EQ(linhas(10, 2), QStringList{"E 4.0000 4.0000 15.5000"});
    // The company: (16 x 15,00 + 4 x 15,50) / 20 = 15,10.
    EXPECT_EQ(estoque.UltimoCustoMedio(QStringLiteral("0001"), 0, 10, 0, d3).toString(4), "15.1000");
}

TEST_F(ManualMovementFormTest, RefusedTypesCodesAndLinesWriteNothing)
{
    contar(QDate(2024, 3, 10), "5", "1.00");  // a later count of product 10
    TfrmMovimentacaoAvulsa f;
    f.show();
    const std::pair<const char*, const char*> tipos[] = {
        {"7", "Tipo de movimentação 'Devolução-Entrada' inválida!"},
        {"8", "Tipo de movimentação 'Retorno-Saída' inválida!"},
        {"3", "Tipo de movimentação 'Inventário' inválida!"},
        {"99", "Código não encontrado!"},
    };
    for (const auto& [tipo, mensagem] : tipos) {
        boxes_->clear();
        digitar(f.edtEMT_REGISTRO_O, tipo);
        ASSERT_EQ(boxes_->count(), 1) << tipo;
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(mensagem));
        EXPECT_TRUE(f.edtEMT_REGISTRO_O->text().isEmpty());
    }
    digitar(f.edtEMT_REGISTRO_O, "2");
    EXPECT_EQ(f.lblParte->text(), "Cliente");
    f.edtData->setText("01/03/2024");
    digitar(f.EdtDv_Registro_O, "1");
    boxes_->clear();

    digitar(f.edtCodProduto, "10");  // the count of 10/03 refuses 01/03
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              "Existe Inventário Posterior! Esse produto não podem ser lançado na data indicada.");
    digitar(f.edtCodProduto, "ZZ");
    EXPECT_EQ(boxes_->last().text, "Código não encontrado!");
    EXPECT_TRUE(f.edtCodProduto->text().isEmpty());
    digitar(f.edtCodProduto, "11");
    f.edtQuantidade->setText("abc");
    emit f.edtQuantidade->editingFinished();
    EXPECT_EQ(boxes_->last().text, "Valor Inválido.");
    EXPECT_TRUE(f.edtQuantidade->text().isEmpty());
    f.edtVlUnitario->setText("2,00");
    emit f.edtQuantidade->editingFinished();
    EXPECT_EQ(boxes_->last().text, "Valor Unitário Informado, Obrigatório Informar a Quantidade.");
    f.btnIncluirClick();
    EXPECT_EQ(boxes_->last().text, "Dados Incompletos. Insira os valores solicitados.");
    EXPECT_EQ(f.grdItens->rowCount(), 0);
    EXPECT_FALSE(f.BtnGravarClick());  // an empty list posts nothing

    // A line, then the division cleared: refused before anything is posted.
    f.edtQuantidade->setText("1");
    digitar(f.edtVlUnitario, "2,00");
    f.btnIncluir->click();
    ASSERT_EQ(f.grdItens->rowCount(), 1);
    boxes_->clear();
    digitar(f.EdtDv_Registro_O, "");
    boxes_->clear();
    EXPECT_FALSE(f.BtnGravarClick());
    EXPECT_EQ(boxes_->last().text, "Informe a Divisão!");
    EXPECT_EQ(postados().size(), 0);
    EXPECT_EQ(f.grdItens->rowCount(), 1);  // the line stays
    f.BtnCancelarClick();
    EXPECT_EQ(f.grdItens->rowCount(), 0);
    EXPECT_EQ(postados().size(), 0);
}

}  // namespace
}  // namespace kv::test
