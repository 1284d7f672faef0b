#include "RecurringFixture.h"

#include "finance/recurring/forms/TfrmCadFixoDespesas.h"
#include "support/FormDriving.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// Supplier 4 ("00004"), expense code 1.2 (key 30), title types 8 ("0008")
// and 9 (the forecast type), cost centre 3 (key 7), account 12 (key 40).
class FixedExpenseFormTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        openSecondConnection();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.EM_FORNECEDORCOD = c.EM_RECDESPCOD = c.EM_DEPARTAMENTOCOD = QStringLiteral("0001");
        c.codigos.insert(QStringLiteral("TP_REGISTRO_PAGAR"), 9);
        exec(QStringLiteral("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (4, "
                            "'0001', '00004', 'Luz e Força SA')"));
        exec(QStringLiteral("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (30, "
                            "'0001', 1, 2, 'Energia elétrica')"));
        exec(QStringLiteral("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) values (8, '0001', "
                            "'0008', 'Boleto')"));
        exec(QStringLiteral("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) values (9, '0001', "
                            "'0009', 'Previsão')"));
        exec(QStringLiteral("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (7, "
                            "'0001', 3, 'Administração')"));
        exec(QStringLiteral("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (40, '0001', 12)"));
    }
    // A fixed expense typed as the user does, from "&Incluir".
    void digitar(TfrmCadFixoDespesas& f)
    {
        f.TBtnIncluir->click();
        test::typeInto(f.DtCadastro, QStringLiteral("02012024"));
        test::typeInto(f.DtInicio, QStringLiteral("15012024"));
        test::typeInto(f.DtTermino, QStringLiteral("15022024"));
        test::typeInto(f.EdDescricao, QStringLiteral("conta de luz"));
        f.CbDia->setCurrentIndex(29);
        // The point types the decimal comma; a second one is ignored.
        test::typeInto(f.EdValor, QStringLiteral("1412.3.7"));
        test::typeInto(f.EdConta, QStringLiteral("12"));
        test::leaveEdit(f.EdConta);
        test::typeInto(f.EdDespesa, QStringLiteral("1.2"));
        test::leaveEdit(f.EdDespesa);
        test::typeInto(f.EdFornecedor, QStringLiteral("00004"));
        test::leaveEdit(f.EdFornecedor);
        test::typeInto(f.EdTipo, QStringLiteral("0008"));
        test::leaveEdit(f.EdTipo);
        test::typeInto(f.EdDocumento, QStringLiteral("uc-88"));
        test::typeInto(f.EdCentroCusto, QStringLiteral("3"));
        test::leaveEdit(f.EdCentroCusto);
    }
    QString linha()
    {
        return scalar(QStringLiteral(
                          "select FD_DESCRICAO || '|' || FD_MES || '|' || FD_DIA || '|' || FD_TIPO || '|' || "
                          "FD_DOCUMENTO || '|' || CECODEMP || '|' || cast(FD_DTAINICIO as date) || '|' || "
                          "cast(FD_DTATERMINO as date) || '|' || FD_VALOR || '|' || CT_REGISTRO || '|' || CFCODIGO "
                          "|| '|' || DS_REGISTRO || '|' || TP_REGISTRO || '|' || DE_REGISTRO from FIXOSDESPESAS"))
            .toString();
    }
    QString titulos()
    {
        return scalar(QStringLiteral(
                          "select list(L, ' ; ') from (select cast(T.TI_DTAVENCIMENTO as date) || ' ' || "
                          "T.TP_REGISTRO || ' ' || T.TI_GERADOAUTO || ' ' || T.TI_DUPLICATA || ' ' || "
                          "T.TI_VLRTITULO || ' ' || T.DE_REGISTRO || ' ' || I.IT_RECEITA L from FORTITULOS T join "
                          "FORTITITENS I on I.TI_REGISTRO = T.TI_REGISTRO order by T.TI_DTAVENCIMENTO)"))
            .toString();
    }
    int linhas(const char* tabela)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))).toInt();
    }
};

// Typed, saved with its forecast, shown again, edited, deleted: each step
// read back from the rows the form's save wrote.
TEST_F(FixedExpenseFormTest, TypesSavesShowsEditsAndDeletesAnExpense)
{
    TfrmCadFixoDespesas f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Despesas Fixas"));
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    EXPECT_FALSE(f.TBtnEditar->isEnabled()) << "no row shown";
    digitar(f);
    EXPECT_EQ(f.CbMes->currentText(), QStringLiteral("00 - TODOS"));
    EXPECT_EQ(f.EdDespesa->text(), QStringLiteral("001.002"));
    EXPECT_EQ(f.LbDespesa->text(), QStringLiteral("Energia elétrica"));
    EXPECT_EQ(f.LbFornecedor->text(), QStringLiteral("Luz e Força SA"));
    EXPECT_EQ(f.LbTipo->text(), QStringLiteral("Boleto"));
    EXPECT_EQ(f.LbCentroCusto->text(), QStringLiteral("Administração"));
    EXPECT_EQ(f.EdDescricao->text(), QStringLiteral("CONTA DE LUZ"));
    EXPECT_EQ(f.EdValor->text(), QStringLiteral("1412,37"));

    const int antes = boxes_->count();
    boxes_->reply(MessageButton::Yes);
    f.BtnGravar->click();
    ASSERT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Deseja gerar títulos de previsão ?"));
    EXPECT_EQ(f.estado(), TfrmCadFixoDespesas::Estado::Consulta);
    EXPECT_EQ(f.despesa().registro, 0) << "the form re-opens on no row";
    EXPECT_EQ(linha(), QStringLiteral("CONTA DE LUZ|0|30|D|UC-88|0001|2024-01-15|2024-02-15|1412.3700|40|4|30|8|7"));
    EXPECT_EQ(titulos(), QStringLiteral("2024-01-30 9 S UC-88 1412.3700 7 001002 ; "
                                        "2024-02-29 9 S UC-88 1412.3700 7 001002"));

    const int registro = scalar(QStringLiteral("select FD_REGISTRO from FIXOSDESPESAS")).toInt();
    f.LocalizarRegistro(registro);
    EXPECT_EQ(f.EdFornecedor->text(), QStringLiteral("00004"));
    EXPECT_EQ(f.EdDespesa->text(), QStringLiteral("001.002"));
    EXPECT_EQ(f.EdTipo->text(), QStringLiteral("0008"));
    EXPECT_EQ(f.EdCentroCusto->text(), QStringLiteral("3"));
    EXPECT_EQ(f.EdConta->text(), QStringLiteral("12"));
    EXPECT_EQ(f.CbDia->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(f.TBtnEditar->isEnabled());
    users::Rights soConsulta;
    soConsulta.Localizar = true;
    f.setDireitos(soConsulta);
    EXPECT_FALSE(f.TBtnIncluir->isEnabled() || f.TBtnEditar->isEnabled() || f.TBtnExcluir->isEnabled());
    EXPECT_TRUE(f.TBtnLocalizar->isEnabled());
    EXPECT_TRUE(f.sbVerLog->isHidden()) << "without the log right";
    f.setDireitos(users::Rights{true, true, true, true, true, true, true});

    // An edit keeps the day untouched and asks no forecast.
    f.TBtnEditar->click();
    f.CbMes->setCurrentIndex(3);
    test::typeInto(f.EdTipo, QString());
    const int antesEdicao = boxes_->count();
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->count(), antesEdicao);
    EXPECT_EQ(scalar(QStringLiteral("select FD_MES || '|' || FD_DIA || '|' || coalesce(TP_REGISTRO, 'null') from "
                                    "FIXOSDESPESAS"))
                  .toString(),
              QStringLiteral("3|30|null"));
    EXPECT_EQ(linhas("FORTITULOS"), 2);

    f.LocalizarRegistro(registro);
    if (test::takeShot(f, QStringLiteral("TfrmCadFixoDespesas")))
        SUCCEED();
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluir->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Deseja realmente excluir este registro? "));
    EXPECT_EQ(linhas("FIXOSDESPESAS"), 0);
    EXPECT_EQ(linhas("FORTITULOS"), 2) << "the titles stay";
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct OPERACAO) from TABLOG where NOME_TABELA = "
                                    "'FIXOSDESPESAS'"))
                  .toInt(),
              3)
        << "insert, edit and delete audited";
}

// The form's refusals in order, each writing nothing; a refused forecast
// keeps the typed row in insert, and No saves it without titles.
TEST_F(FixedExpenseFormTest, RefusesBeforeWriting)
{
    TfrmCadFixoDespesas f;
    f.TBtnIncluir->click();
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Data de Inicio deve ser preenchida."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    test::typeInto(f.DtInicio, QStringLiteral("01032024"));
    test::typeInto(f.DtTermino, QStringLiteral("01022024"));
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Intervalo de datas inválida."));
    test::typeInto(f.DtTermino, QString());
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("O Fornecedor deve ser informado!!!"));
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("AVISO"));

    struct Caso {
        QLineEdit* edit;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {{f.EdFornecedor, "00099", "Fornecedor não encontrado!"},
                          {f.EdConta, "99", "Conta não encontrada."},
                          {f.EdTipo, "7777", "Tipo não encontrado."},
                          {f.EdCentroCusto, "99", "Centro de Custo não encontrado."}};
    for (const Caso& k : casos) {
        test::typeInto(k.edit, QString::fromLatin1(k.codigo));
        f.BtnGravar->click();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(k.mensagem));
        test::typeInto(k.edit, QString());
    }
    EXPECT_EQ(linhas("FIXOSDESPESAS"), 0);

    test::typeInto(f.EdFornecedor, QStringLiteral("00004"));
    test::typeInto(f.DtTermino, QStringLiteral("31122024"));
    configuracaoEmpresa().codigos.remove(QStringLiteral("TP_REGISTRO_PAGAR"));
    boxes_->reply(MessageButton::Yes);
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Não é possível gerar a previsão!\nDESPESA não informada."));
    EXPECT_EQ(f.estado(), TfrmCadFixoDespesas::Estado::Inclusao) << "the typed row stays";
    test::typeInto(f.EdDespesa, QStringLiteral("1.2"));
    boxes_->reply(MessageButton::Yes);
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text,
              QStringLiteral("Não é possível gerar a previsão!\nTIPO \"PREVISÃO\" A PAGAR não informado no configurador."));
    EXPECT_EQ(linhas("FIXOSDESPESAS") + linhas("FORTITULOS"), 0);

    boxes_->reply(MessageButton::No);
    f.BtnGravar->click();
    EXPECT_EQ(linhas("FIXOSDESPESAS"), 1);
    EXPECT_EQ(linhas("FORTITULOS"), 0) << "No saves the row without titles";
    EXPECT_EQ(scalar(QStringLiteral("select FD_MES || '|' || FD_DIA from FIXOSDESPESAS")).toString(),
              QStringLiteral("0|1"));
}

// A forecast title the server refuses is told as the forecast's failure,
// with the server's own text; neither the titles nor the expense remain
// and the typed row stays.
TEST_F(FixedExpenseFormTest, AForecastTheServerRefusesSaysSoWithItsMessage)
{
    exec(QStringLiteral("create exception E_PREVISAO_RECUSADA 'Fornecedor bloqueado para previsões'"));
    exec(QStringLiteral("create trigger T_PREVISAO_RECUSADA for FORTITULOS active before insert position 99 as "
                        "begin if (new.TP_REGISTRO = 9) then exception E_PREVISAO_RECUSADA; end"));
    TfrmCadFixoDespesas f;
    digitar(f);
    boxes_->reply(MessageButton::Yes);
    f.BtnGravar->click();
    const QString cabeca = QStringLiteral("Um erro ocorreu ao tentar criar uma PREVISÃO de TÍTULO A PAGAR!\n"
                                          "Descrição do erro:\n");
    EXPECT_TRUE(boxes_->last().text.startsWith(cabeca)) << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.mid(cabeca.size()).contains(QStringLiteral("Fornecedor bloqueado para previsões")))
        << boxes_->last().text.toStdString();
    EXPECT_EQ(linhas("FIXOSDESPESAS") + linhas("FORTITULOS") + linhas("FORTITITENS"), 0);
    EXPECT_EQ(f.estado(), TfrmCadFixoDespesas::Estado::Inclusao) << "the typed row stays";
}

// A comma typed anywhere but "Valor" is a point; in "Valor" it is the
// decimal comma, once.
TEST_F(FixedExpenseFormTest, ACommaOutsideTheValueIsAPoint)
{
    TfrmCadFixoDespesas f;
    f.TBtnIncluir->click();
    test::typeInto(f.EdDescricao, QStringLiteral("luz, gas"));
    test::typeInto(f.EdDocumento, QStringLiteral("nf,12"));
    test::typeInto(f.EdDespesa, QStringLiteral("1,2"));
    test::typeInto(f.EdValor, QStringLiteral("10,5,0"));
    EXPECT_EQ(f.EdDescricao->text(), QStringLiteral("LUZ. GAS"));
    EXPECT_EQ(f.EdDocumento->text(), QStringLiteral("NF.12"));
    EXPECT_EQ(f.EdValor->text(), QStringLiteral("10,50"));
    test::leaveEdit(f.EdDespesa);
    EXPECT_EQ(f.EdDespesa->text(), QStringLiteral("001.002"));
    EXPECT_EQ(f.LbDespesa->text(), QStringLiteral("Energia elétrica"));
}

}  // namespace
}  // namespace kv::finance::recurring
