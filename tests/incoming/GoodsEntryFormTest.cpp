// The goods entry window, driven offscreen.

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "incoming/forms/TfrmEntradaAvulsa.h"
#include "support/DecimalText.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "users/TConfigModulos.h"
#include "NotaEntradaFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

namespace kv::test {
namespace {

using incoming::TfrmEntradaAvulsa;

class GoodsEntryFormTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        session_.emplace(7);
        users::configModulos().Usuario = users::kSuperUsuario;
        exec("update OPENTRADA set OE_CODIGO = '0002' where OE_REGISTRO = 3");
        exec("update PRODUTOS set PR_VLRVENDA = 12.5, CECODEMP = '0001' where PR_REGISTRO = 1");
    }
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    static void digitar(QTableWidget* g, int linha, int coluna, const QString& texto)
    {
        g->setItem(linha, coluna, new QTableWidgetItem(texto));
    }
    std::optional<LoggedUserSession> session_;
};

TEST_F(GoodsEntryFormTest, TypesAnEntryWithItsItemsSavesItAndRefusesAnUnknownOperation)
{
    ScriptedAnswerer answers;
    TfrmEntradaAvulsa f;
    f.show();
    ASSERT_TRUE(f.TBtnIncluir->isEnabled());
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    f.TBtnIncluir->click();
    EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Inclusao);
    EXPECT_EQ(f.DBEdEN_DATA->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    f.DBEdEn_Documento->setText("42");
    f.DBEdEN_DATA->setText("10/03/2026");
    f.MaOe_Registro->setText("2");
    f.MaOe_RegistroExit();
    EXPECT_EQ(f.MaOe_Registro->text(), "0002");
    EXPECT_EQ(f.StOe_Registro->text(), "BONIFICACAO");
    f.MaCfcodigo->setText("3");
    f.MaCfcodigoExit();
    EXPECT_EQ(f.MaCfcodigo->text(), "00003");
    EXPECT_EQ(f.StCliente->text(), "ACME LTDA");
    f.EdFo_Registro->setText("1");

    f.novoItem();
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cProduto, "999");
    EXPECT_EQ(answers.count(), 1);  // unknown: "Produto não Encontrado."
    EXPECT_EQ(answers.last().text, "Produto não Encontrado. \nDeseja Continuar ?");
    EXPECT_EQ(f.entrada().itens.size(), 0);  // "No" (the scripted default) drops the row
    f.novoItem();
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cProduto, "000001");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cDescricao)->text(), "PARAFUSO");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cUnitario)->text(), "12,50");
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cQuantidade, "3");
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cUnitario, "1,005");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cTotal)->text(), "3,03");
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "3,03");
    fotografar(f, "TfrmEntradaAvulsa");

    f.MaOe_Registro->setText("7");
    EXPECT_FALSE(f.GravarClick());
    EXPECT_EQ(answers.last().text, "Operação de Entrada não encontrada.");
    EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Inclusao);  // still typing, nothing written
    EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt(), 0);

    f.MaOe_Registro->setText("0002");
    ASSERT_TRUE(f.GravarClick()) << answers.last().text.toStdString();
    EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Consulta);
    EXPECT_EQ(scalar("select EN_DOCUMENTO || '/' || EN_VALOR from AVULSAENTRADA").toString(), "42/3.03");
    EXPECT_EQ(scalar("select IT_VLRUNITARIO from AVULSAENTRADAITENS").toString(), "1.01");

    // Shown again, the entry can be deleted; "Título" without titles says so.
    const int chave = scalar("select EN_REGISTRO from AVULSAENTRADA").toInt();
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.DBGrid2->rowCount(), 1);
    EXPECT_TRUE(f.TBtnExcluir->isEnabled());
    f.TituloClick();
    EXPECT_EQ(answers.last().text, "Não existem lançamentos no financeiro para esta Nota Fiscal.");
    answers.reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt(), 0);
}

// The order typed while inserting brings its items once and its supplier,
// whose carrier and payment form come along (the form's short text into the
// condition); Delete asks before taking an item off; without a payment
// form an integrating operation wants a date in the condition.
TEST_F(GoodsEntryFormTest, AnOrderFillsTheEntryAndTheGridAndConditionAsk)
{
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (4, 4, 'RAPIDO')");
    exec("update FORNECEDORES set FO_REGISTRO = 1, TR_REGISTRO = 4 where CFCODIGO = 3");
    exec("update FORMAPAGTO set FO_REDUZIDA = '30/60/90' where FO_REGISTRO = 1");
    exec("update OPENTRADA set OE_CODIGO = '0001' where OE_REGISTRO = 2");
    ScriptedAnswerer answers;
    TfrmEntradaAvulsa f;
    f.show();
    f.TBtnIncluir->click();
    f.EdOc_Codigo->setText("12");
    f.EdOc_CodigoExit();
    EXPECT_EQ(f.MaCfcodigo->text(), "00003");
    EXPECT_EQ(f.StCliente->text(), "ACME LTDA");
    EXPECT_EQ(f.MaTr_Registro->text(), "4");
    EXPECT_EQ(f.StNF_TRANSPORTADORA->text(), "RAPIDO");
    EXPECT_EQ(f.EdFo_Registro->text(), "1");
    EXPECT_EQ(f.StNF_FORMAFPG->text(), "30/60/90");
    EXPECT_EQ(f.DBEdEN_CONDICAO->text(), "30/60/90");
    ASSERT_EQ(f.DBGrid2->rowCount(), 1);
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cProduto)->text(), "000001");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cTotal)->text(), "100,00");
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "100,00");
    f.EdOc_CodigoExit();
    EXPECT_EQ(f.DBGrid2->rowCount(), 1) << "an order item is never copied twice";

    f.DBGrid2->setCurrentCell(0, TfrmEntradaAvulsa::cQuantidade);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(f.DBGrid2, &del);
    EXPECT_EQ(answers.last().text, "Confirma Exclusão do Item ?");
    EXPECT_EQ(f.DBGrid2->rowCount(), 1);  // "No"
    answers.reply(MessageButton::Yes);
    QCoreApplication::sendEvent(f.DBGrid2, &del);
    EXPECT_EQ(f.DBGrid2->rowCount(), 0);
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "0,00");

    // Operation "1" creates payables: with no payment form the condition is a date.
    f.MaOe_Registro->setText("1");
    f.MaOe_RegistroExit();
    f.EdFo_Registro->clear();
    f.EdFo_RegistroExit();
    QFocusEvent entra(QEvent::FocusIn), sai(QEvent::FocusOut);
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &entra);
    EXPECT_FALSE(f.DBEdEN_CONDICAO->inputMask().isEmpty());
    f.DBEdEN_CONDICAO->setText("31022026");
    const int antes = answers.count();
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &sai);
    ASSERT_EQ(answers.count(), antes + 1);
    EXPECT_EQ(answers.last().text, "Data Inválida.");
    f.DBEdEN_CONDICAO->setText("28022026");
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &sai);
    EXPECT_EQ(answers.count(), antes + 1);
    // With a payment form the field is free text again.
    f.EdFo_Registro->setText("1");
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &entra);
    EXPECT_TRUE(f.DBEdEN_CONDICAO->inputMask().isEmpty());
    EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt(), 0);
}

}  // namespace
}  // namespace kv::test
