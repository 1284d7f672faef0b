#include "CabecalhoFixture.h"

#include "common/StockMovement.h"
#include "invoicing/BarraNota.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::InclusaoNota;
using invoicing::NotaSaidaFormState;
using invoicing::TipoNotaModulo;

class InvoiceToolbarTest : public CabecalhoTest {
protected:
    NotaSaidaFormState& f() { return dm->formulario; }
    QVariant um(const QString& sql) { return scalar(sql); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }

    // A saved goods invoice of client 1 with one item of product 10 (3
    // units), opened for browsing.
    int notaGravada(const std::function<void()>& mais = {})
    {
        novaNota();
        h().setValue("OD_REGISTRO", 1);
        adicionarItem({}, [](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 10);
            it.setValue("IT_QUANTIDADE", 3.0);
        });
        if (mais)
            mais();
        gravar();
        const int id = dm->registroNota();
        dm->LocalizarRegistro(id);
        return id;
    }
    void titulo(int ti, int nota, const char* baixado, const char* credito = "N")
    {
        exec(QStringLiteral("insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, NF_REGISTRO, TI_BAIXADO, "
                            "FLG_UTILIZACAO, TI_VLRTITULO) values (%1, '0001', 1, %2, '%3', '%4', 10)")
                 .arg(ti)
                 .arg(nota)
                 .arg(QLatin1String(baixado), QLatin1String(credito)));
        exec(QStringLiteral("insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP) values (%1, 1, '0001')")
                 .arg(ti));
    }
};

TEST_F(InvoiceToolbarTest, IncluirWithTheLineLimitOnAndNoLinesAsksAndYesAddsNothing)
{
    f().LimitarLinhasCorpo = true;
    f().LinhasLivres = 0;
    dm->LocalizarRegistro(0);
    caixas().reply(MessageButton::Yes);
    EXPECT_FALSE(IncluirNota(*dm, true).incluida);
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, "Total de Linhas destinada ao corpo da Nota Fiscal não preenchido\rno "
                                    "configurador geral. Deseja solucionar este problema?");
    EXPECT_FALSE(h().isEditing());

    caixas().reply(MessageButton::No);
    EXPECT_TRUE(IncluirNota(*dm, true).incluida);
    EXPECT_EQ(h().state(), db::DataSet::State::Insert);
}

TEST_F(InvoiceToolbarTest, IncluirTakesTheLastSeriesItsNextNumberTheCompanyStampAndTheDefaults)
{
    exec("update CODIGOS set CO_SERIEM1 = '1', CO_FRETE_PAGO_EMITENTE = 'S'");
    configuracaoEmpresa().codigos.insert("CO_FRETE_PAGO_EMITENTE", "S");
    exec("update EMPRESAS set EM_NOTAMERCANTIL = 'S', CR_REGISTRO = 3, EM_SEQCARIMBO = 4");
    exec("insert into CARIMBOSNF (CR_REGISTRO) values (3)");
    notaGravada();  // series "1", number 1
    f().LinhasLivres = 20;
    exec("update CODIGOS set NO_REGISTRO = 2");

    const InclusaoNota r = IncluirNota(*dm, false);
    ASSERT_TRUE(r.incluida);
    EXPECT_FALSE(r.numeroHabilitado);
    EXPECT_EQ(r.foco, "dbeSerie");
    EXPECT_TRUE(IncluirNota(*dm, true).numeroHabilitado);
    EXPECT_EQ(f().EmEdicao, 0);
    EXPECT_EQ(h().field("NF_SERIE").asString(), "1");
    EXPECT_EQ(h().field("NF_NUMERO").asInteger(), 2);
    EXPECT_EQ(h().field("CR_CARIMBO04").asInteger(), 3);
    EXPECT_EQ(f().tela.carimbosPropostos[3], 3);
    EXPECT_EQ(h().field("CECODEMP").asString(), "0001");
    for (const char* campo : {"NF_COMPLEMENTAR", "NF_DEVOLUCAO", "NF_CONSIGNACAO", "NF_AJUSTE", "NF_ALTVALORTOTAL",
                              "NF_USO_CONSUMO", "NF_CUPOM_REFERENCIADO"})
        EXPECT_EQ(h().field(QString::fromLatin1(campo)).asString(), "N") << campo;
    EXPECT_EQ(h().field("NF_SOMAOUTRAS").asString(), "S");
    EXPECT_EQ(h().field("NF_TRANSPORTE").asString(), "R");
    EXPECT_EQ(h().field("NF_TIPO").asString(), "M");
    EXPECT_EQ(h().field("NF_TIPO_CLI_FOR").asString(), "C");
    EXPECT_EQ(h().field("NF_FRETE").asString(), "S");
    EXPECT_EQ(h().field("NF_DTALTERADA").asDateTime(), h().field("NF_DTAEMISSAO").asDateTime());
    EXPECT_EQ(f().tela.tipoParceiro, 0);
    EXPECT_EQ(f().tela.codigoNatureza, "6102");  // the configuration's default nature
    EXPECT_TRUE(textos().filter("Série").isEmpty());
}

TEST_F(InvoiceToolbarTest, IncluirWithASeriesTheCompanyDoesNotIssueSaysSo)
{
    exec("update CODIGOS set CO_SERIEM1 = '2'");
    exec("update EMPRESAS set EM_NOTAMERCANTIL = 'S'");
    notaGravada();  // its series "1" is not the company's
    f().LinhasLivres = 20;
    const InclusaoNota r = IncluirNota(*dm, true);
    EXPECT_TRUE(r.incluida);
    EXPECT_EQ(r.foco, "dbeSerie");
    EXPECT_EQ(textos(), QStringList{"Série Inválida!!!"});
    EXPECT_EQ(caixas().last().kind, MessageKind::Error);
}

TEST_F(InvoiceToolbarTest, ASimplesCompanyStartsWithBothSentencesAndTheRateFilledIn)
{
    configuracaoEmpresa().codigos.insert("CO_EPPME", "S");
    exec("insert into PLANILHA_SIMPLES_ICMS (PSI_REGISTRO, PSI_FAIXA_DE, PSI_FAIXA_ATE, PSI_ALIQ_ICMS) "
         "values (1, 0, 1000000, 2.56)");
    dm->LocalizarRegistro(0);
    f().LinhasLivres = 20;
    ASSERT_TRUE(IncluirNota(*dm, true).incluida);
    EXPECT_EQ(h().field("NF_DADOSADICIONAIS").asString(),
              "Documento emitido por empresa optante do Simples Nacional, e nao gera direito ao credito do IPI."
              "Permite o aproveitamento do Credito de ICMS no Valor de R$ <vlricms> correspondente a aliq. de "
              "2,56%, nos termos do art. 23 da LC 123/06.");
    EXPECT_EQ(f().aliquotaIcmsSimples, dec("2.56"));
}

TEST_F(InvoiceToolbarTest, EditarGuardsInOrderEachWithItsText)
{
    const int id = notaGravada();
    const struct {
        const char* preparar;
        bool podeAlterarNfe;
        bool edita;
        const char* texto;
        const char* legenda;
    } casos[] = {
        {"insert into CLITITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_BAIXADO) values (90, '0001', %1, 'S')",
         true, false, "Nota Fiscal com documentos baixados não pode ser alterada", "Aviso"},
        {"update NOTASAIDA set NF_STATUS = '2' where NF_REGISTRO = %1", true, false,
         "Esta Nota Fiscal não pode ser alterada porque está CANCELADA.", ""},
        {"update NOTASAIDA set NFE_STATUS = 'A' where NF_REGISTRO = %1", false, false,
         "Usuário não tem autorização para Editar este registro.\r Registro com Nota Fiscal Eletrônica vinculada.",
         ""},
        {"update NOTASAIDA set NFE_STATUS = 'A' where NF_REGISTRO = %1", true, true, nullptr, ""},
        {"update NOTASAIDA set NFE_STATUS = 'C' where NF_REGISTRO = %1", true, false,
         "Não será possível Editar este registro.\r Registro com Nota Fiscal Eletrônica cancelada.", ""},
        {"update NOTASAIDA set NFE_STATUS = 'X' where NF_REGISTRO = %1", false, true, nullptr, ""},
    };
    configuracaoEmpresa().caption = "Faturamento";
    for (const auto& c : casos) {
        exec("delete from CLITITULOS");
        exec(QStringLiteral("update NOTASAIDA set NF_STATUS = '1', NFE_STATUS = null where NF_REGISTRO = %1").arg(id));
        exec(QString::fromLatin1(c.preparar).arg(id));
        dm->LocalizarRegistro(id);
        f().PodeAlterarNFe = c.podeAlterarNfe;
        f().EmEdicao = 0;
        caixas().clear();
        EXPECT_EQ(EditarNota(*dm), c.edita) << c.preparar;
        EXPECT_EQ(f().EmEdicao, 1);
        EXPECT_EQ(h().isEditing(), c.edita);
        if (c.texto) {
            ASSERT_EQ(caixas().count(), 1) << c.preparar;
            EXPECT_EQ(caixas().last().text, QString::fromUtf8(c.texto));
            EXPECT_EQ(caixas().last().caption, *c.legenda ? QString::fromUtf8(c.legenda) : "Faturamento");
        } else {
            EXPECT_EQ(caixas().count(), 0);
        }
        if (h().isEditing())
            h().cancel();
    }
}

TEST_F(InvoiceToolbarTest, EditarCopiesTheSummaryTotal)
{
    notaGravada();
    dm->TotalIcmsResumo = dec("18.00");
    ASSERT_TRUE(EditarNota(*dm));
    EXPECT_EQ(h().field("NF_VLRICMS_CALC").asDecimal(), dec("18"));
}

TEST_F(InvoiceToolbarTest, AnInvoiceWithALinkedOrProcessingNfeIsNotDeleted)
{
    const int id = notaGravada();
    const struct {
        const char* status;
        const char* texto;
    } casos[] = {
        {"A", "Não foi possível Excluir este registro no momento.\r Registro com Nota Fiscal Eletrônica vinculada."},
        {"X", "Não foi possível Excluir este registro no momento.\r Registro com Nota Fiscal Eletrônica em "
              "Processamento."},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("update NOTASAIDA set NFE_STATUS = '%1'").arg(QLatin1String(c.status)));
        dm->LocalizarRegistro(id);
        caixas().clear();
        EXPECT_FALSE(ExcluirNota(*dm));
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.texto)});
        EXPECT_EQ(contar(QStringLiteral("select count(*) from NOTASAIDA where NF_REGISTRO = %1").arg(id)), 1);
    }
}

// Product 10 moves stock through operation 1; the invoice has an item, its
// summary row, an open title, a settled one, a title that used a credit, its
// number reservation and a serial number.
class InvoiceDeleteTest : public InvoiceToolbarTest {
protected:
    void SetUp() override
    {
        InvoiceToolbarTest::SetUp();
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (10, '0001', '000010')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (1, '0001', '0001', 7)");
        id = notaGravada();
        GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaSaida), id, false);
        titulo(51, id, "N");
        titulo(52, id, "S");
        titulo(53, id, "N", "S");
        exec("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO) values ('0001', '1', 1)");
        exec("insert into NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO) values ('0001', '1', 2)");
        exec(QStringLiteral("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, "
                            "CS_STATUS) values ('0001', 10, 'SN-1', %1, 'V')")
                 .arg(id));
        exec("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, CS_STATUS) "
             "values ('0001', 10, 'SN-2', 777, 'V')");
        dm->LocalizarRegistro(id);
        ASSERT_EQ(um(QStringLiteral("select sum(SE_QTDE) from SALDOESTOQUE")).toDouble(), 3.0);
    }
    int de(const char* tabela)
    {
        return contar(QStringLiteral("select count(*) from %1 where NF_REGISTRO = %2").arg(QLatin1String(tabela)).arg(id));
    }
    int id = 0;
};

TEST_F(InvoiceDeleteTest, CreditTitlesAskTwiceThenEverythingOfTheInvoiceGoesInOneTransaction)
{
    f().usuario = 4;
    caixas().reply(MessageButton::Yes);
    caixas().reply(MessageButton::Yes);
    EXPECT_TRUE(ExcluirNota(*dm));
    ASSERT_EQ(caixas().count(), 2);
    EXPECT_EQ(caixas().shown()[0].caption, "Confirmação");
    EXPECT_EQ(caixas().shown()[0].text, "Essa Nota Fiscal utiliza crédito. Se confirmar a exclusão, \ro crédito "
                                        "será lançado no saldo novamente. Deseja continuar ?");
    EXPECT_EQ(caixas().shown()[0].defaultButton, MessageButton::No);
    EXPECT_EQ(caixas().shown()[1].text, "Deseja realmente excluir este registro ?");

    EXPECT_EQ(de("NOTASAIDA"), 0);
    EXPECT_EQ(de("NOTASAIDAITENS"), 0);
    EXPECT_EQ(de("NOTASAIDA_TRIBUTACAO"), 0);
    // The settled title stays with its settlement; the open and credit ones go with their lines.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(contar("select TI_REGISTRO from CLITITULOS"), 52);
    EXPECT_EQ(contar("select count(*) from CLITITITENS where TI_REGISTRO <> 52"), 0);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 1);  // number 2 is another invoice's
    EXPECT_EQ(contar("select SQ_NUMERO from NOTASAIDA_SEQUENCIA"), 2);
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE where CS_SERIE = 'SN-1' and NF_REGISTRO_SAIDA is null "
                     "and CS_STATUS = 'A'"),
              1);
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE where CS_SERIE = 'SN-2' and NF_REGISTRO_SAIDA = 777 "
                     "and CS_STATUS = 'V'"),
              1);
    EXPECT_EQ(um("select sum(SE_QTDE) from SALDOESTOQUE").toDouble(), 0.0);
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE where SE_QTDE < 0"), 1);
    EXPECT_EQ(dm->registroNota(), 0);  // the empty invoice is open
}

TEST_F(InvoiceDeleteTest, NoToEitherQuestionDeletesNothing)
{
    for (int recusa = 0; recusa < 2; ++recusa) {
        caixas().clear();
        if (recusa == 1)
            caixas().reply(MessageButton::Yes);
        caixas().reply(MessageButton::No);
        EXPECT_FALSE(ExcluirNota(*dm));
        EXPECT_EQ(caixas().count(), recusa + 1);
        EXPECT_EQ(de("NOTASAIDA"), 1);
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 3);
    }
}

TEST_F(InvoiceDeleteTest, AFailingStepChangesNothing)
{
    exec("create exception KV_TEST_RECUSA 'recusado'");
    exec("create trigger TBD_TESTE_NOTASAIDA for NOTASAIDA active before delete position 0 as "
         "begin exception KV_TEST_RECUSA; end");
    caixas().reply(MessageButton::Yes);
    caixas().reply(MessageButton::Yes);
    EXPECT_FALSE(ExcluirNota(*dm));
    EXPECT_EQ(caixas().last().text, "Não foi possível Excluir este registro no momento.");
    EXPECT_EQ(caixas().last().kind, MessageKind::Error);
    EXPECT_EQ(de("NOTASAIDA"), 1);
    EXPECT_EQ(de("NOTASAIDAITENS"), 1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 3);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 3);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA_SEQUENCIA"), 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_SAIDA = %1").arg(id)), 1);
    EXPECT_EQ(um("select sum(SE_QTDE) from SALDOESTOQUE").toDouble(), 3.0);
}

TEST_F(InvoiceDeleteTest, AFailingStampOfTheDeletingUserRollsTheDeleteBack)
{
    exec("create exception KV_TEST_USUARIO 'sem usuario'");
    exec("create trigger TBU_TESTE_NOTASAIDA for NOTASAIDA active before update position 0 as "
         "begin if (new.US_REGISTRO = 4) then exception KV_TEST_USUARIO; end");
    f().usuario = 4;
    caixas().reply(MessageButton::Yes);
    caixas().reply(MessageButton::Yes);
    EXPECT_FALSE(ExcluirNota(*dm));
    EXPECT_EQ(caixas().last().text, "Não foi possível Excluir este registro no momento.");
    EXPECT_EQ(de("NOTASAIDA"), 1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 3);
    EXPECT_EQ(um("select sum(SE_QTDE) from SALDOESTOQUE").toDouble(), 3.0);
}

TEST_F(InvoiceDeleteTest, WithFinanceAtInvoicingASettledTitleStopsTheDelete)
{
    exec("update CODIGOS set CO_VENDASFIN = '2'");
    EXPECT_FALSE(ExcluirNota(*dm));
    EXPECT_EQ(textos(), QStringList{"Existem títulos baixados.\rPara efetuar a exclusão dos títulos, será "
                                    "necessário excluir as baixas."});
    EXPECT_EQ(de("NOTASAIDA"), 1);
}

TEST_F(InvoiceToolbarTest, DeletingAnImportInvoiceGivesItsAdditionsBackAndSetsTheProcessStatus)
{
    const struct {
        bool outraFaturada;
        const char* status;
    } casos[] = {{true, "A"}, {false, "P"}};
    for (const auto& c : casos) {
        exec("delete from PROCESSOIMPORTACAO_ADICOES");
        exec("delete from PROCESSOIMPORTACAO");
        exec("insert into PROCESSOIMPORTACAO (IP_REGISTRO, CECODEMP, IP_STATUS) values (8, '0001', 'B')");
        exec("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_STATUS, NF_NUMERO) "
             "values (1, 8, 'B', 1)");
        exec(QStringLiteral("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_STATUS, "
                            "NF_NUMERO) values (2, 8, '%1', %2)")
                 .arg(c.outraFaturada ? "B" : "P")
                 .arg(c.outraFaturada ? 5 : 0));
        novaNota("I");
        h().setValue("PV_REGISTRO", 8);
        gravar();
        dm->LocalizarRegistro(dm->registroNota());
        caixas().reply(MessageButton::Yes);
        ASSERT_TRUE(ExcluirNota(*dm));
        EXPECT_EQ(um("select IA_STATUS || '/' || NF_NUMERO from PROCESSOIMPORTACAO_ADICOES where IA_REGISTRO = 1")
                      .toString(),
                  "P/0");
        EXPECT_EQ(um("select IP_STATUS from PROCESSOIMPORTACAO where IP_REGISTRO = 8").toString(),
                  QString::fromLatin1(c.status));
    }
}

TEST_F(InvoiceToolbarTest, CancelarDropsTheChangesAndFreesTheSerialNumbersThePendingItemsPicked)
{
    exec("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, CS_STATUS) "
         "values ('0001', 10, 'SN-9', 0, 'V')");
    exec("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_SAIDA, CS_STATUS) "
         "values ('0001', 10, 'SN-8', 444, 'V')");
    novaNota();
    adicionarItem({});
    CancelarNota(*dm);
    EXPECT_EQ(dm->registroNota(), 0);
    EXPECT_FALSE(h().isEditing());
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), 0);
    EXPECT_EQ(contar("select count(*) from NOTASAIDAITENS"), 0);
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE where CS_SERIE = 'SN-9' and NF_REGISTRO_SAIDA is null "
                     "and CS_STATUS = 'A'"),
              1);
    EXPECT_EQ(contar("select NF_REGISTRO_SAIDA from CONTROLESERIE where CS_SERIE = 'SN-8'"), 444);
}

TEST_F(InvoiceToolbarTest, TheModuleKindFollowsTheInvoiceOnScreen)
{
    TipoNotaModulo() = "?";
    f().LinhasLivres = 20;
    dm->LocalizarRegistro(0);
    IncluirNota(*dm, true);
    EXPECT_EQ(TipoNotaModulo(), "M");
}

}  // namespace
}  // namespace kv::test
