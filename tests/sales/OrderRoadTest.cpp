#include "SalesFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/AppPaths.h"
#include "sales/ApprovalLevels.h"
#include "sales/OrderApproval.h"
#include "sales/OrderCancellation.h"
#include "sales/OrderInstalments.h"
#include "sales/OrderNotice.h"

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

class OrderRoadTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        // Level 3 closes the chain of fixture levels 1 and 2.
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (6, 3, "
             "'DIRETORIA', 'M')");
        exec("UPDATE VENDEDORES SET VE_APROVAPEDIDO = 'S', VE_EMAIL = ' dora@acme.test ' WHERE VE_REGISTRO = 22");
        exec("UPDATE VENDEDORES SET VE_GERENCIA = 22, VE_EMAIL = 'carlos@acme.test' WHERE VE_REGISTRO = 21");
        exec("UPDATE CLIENTES SET CL_EMAIL_NEW = 'compras@cliente.test' WHERE CFCODIGO = 1");
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_TTDIAS, "
             "FO_INTERVALODIAS) VALUES (52, '00303', '3X', 3, 0, 30)");
    }
    void TearDown() override
    {
        setExecutablePathForTesting({});
        configuracaoGlobal().smtp.clear();
        configuracaoGlobal().pop.clear();
        SalesFixture::TearDown();
    }

    // Order `pv` number `numero` at level key `nivel`, total 300,00.
    void pedidoNoNivel(int pv, int numero, int nivel, const char* tipo = "PV")
    {
        exec(QStringLiteral("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_TIPO, PV_NUMERO, CFCODIGO, "
                            "VE_REGISTRO, OD_REGISTRO, FO_REGISTRO, PV_DTAEMISSAO, NV_REGISTRO, PV_VLRTOTALNF) "
                            "VALUES (%1, '0001', '%4', %2, 1, 21, 11, 52, '2024-01-15', %3, 300)")
                 .arg(pv)
                 .arg(numero)
                 .arg(nivel)
                 .arg(QString::fromLatin1(tipo)));
        exec(QStringLiteral("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, "
                            "IT_QUANTIDADE, IT_VLRUNITARIO, IT_ALQIPI, IT_ALQICMS, IT_RTICMSTIPO) "
                            "VALUES (%1, 1, 71, '000100', 3, 100, 10, 18, '1')")
                 .arg(pv));
    }
    QString valor(const QString& sql) { return coluna(sql).value(0); }
    int contar(const QString& sql) { return valor(sql).toInt(); }

    OrderApproval::Aprovacao aprovacaoEm(int pv, int nivel, int registroNivel)
    {
        OrderApproval::Aprovacao a;
        a.pvRegistro = pv;
        a.nivelEscolhido = nivel;
        a.registroNivel = registroNivel;
        a.aprovador = 22;
        a.data = QDate(2024, 1, 20);
        a.usuario = 7;
        a.produtos = OrderApproval::lerPedido(pv)->produtos;
        return a;
    }
};

// --- Levels ---------------------------------------------------------------

TEST_F(OrderRoadTest, ANewLevelTakesTheHighestManualLevelPlusOne)
{
    exec("DELETE FROM PEDIDOVENDAS_NIVEL WHERE NV_TIPO = 'M'");
    EXPECT_EQ(ApprovalLevels::proximoNivel(), 1);
    for (int n : {1, 2, 5})
        exec(QStringLiteral("INSERT INTO PEDIDOVENDAS_NIVEL (NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (%1, 'N', 'M')")
                 .arg(n));
    // A quote level above them does not count.
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (50, 'Q', 'I')");
    const ApprovalLevel novo = ApprovalLevels::novoNivel();
    EXPECT_EQ(novo.nivel, 6);
    EXPECT_EQ(novo.tipo, "M");
    EXPECT_FALSE(novo.liberaFinanceiro);
    EXPECT_FALSE(novo.reservaEstoque);
}

TEST_F(OrderRoadTest, LevelSwapsMoveNeighboursAndLeaveTheEndsAlone)
{
    exec("DELETE FROM PEDIDOVENDAS_NIVEL");
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (100, 0, 'ORC', 'I')");
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (101, 1, 'A', 'M')");
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (102, 2, 'B', 'M')");
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (104, 4, 'D', 'M')");
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (198, 98, 'Y', 'M')");
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (199, 99, 'FAT', 'M')");
    auto niveis = [&] {
        return coluna("SELECT NV_REGISTRO || ':' || NV_NIVEL FROM PEDIDOVENDAS_NIVEL ORDER BY NV_REGISTRO").join(' ');
    };
    const QString inicio = "100:0 101:1 102:2 104:4 198:98 199:99";
    ASSERT_EQ(niveis(), inicio);

    EXPECT_FALSE(ApprovalLevels::subir(101));  // 1 up
    EXPECT_FALSE(ApprovalLevels::descer(198));  // 98 down, next to 99
    EXPECT_FALSE(ApprovalLevels::subir(199));
    EXPECT_FALSE(ApprovalLevels::descer(199));
    EXPECT_FALSE(ApprovalLevels::descer(100));
    EXPECT_EQ(niveis(), inicio);

    EXPECT_TRUE(ApprovalLevels::subir(102));  // 2 up swaps with 1
    EXPECT_EQ(niveis(), "100:0 101:2 102:1 104:4 198:98 199:99");
    EXPECT_TRUE(ApprovalLevels::descer(102));  // and back down
    EXPECT_EQ(niveis(), inicio);
    EXPECT_TRUE(ApprovalLevels::subir(104));  // 4 up: no 3 to swap with
    EXPECT_EQ(niveis(), "100:0 101:1 102:2 104:3 198:98 199:99");

    // A swap whose second step the server refuses leaves both levels as they were.
    exec("CREATE EXCEPTION E_TESTE_NIVEL 'recusado'");
    exec("CREATE TRIGGER T_TESTE_NIVEL FOR PEDIDOVENDAS_NIVEL BEFORE UPDATE AS BEGIN "
         "IF (OLD.NV_REGISTRO = 101) THEN EXCEPTION E_TESTE_NIVEL; END");
    EXPECT_ANY_THROW(ApprovalLevels::subir(102));
    EXPECT_EQ(niveis(), "100:0 101:1 102:2 104:3 198:98 199:99");
}

TEST_F(OrderRoadTest, FixedLevelsKeepDescriptionAndFlagsAndCannotBeDeleted)
{
    exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO, NV_LIBERA_FINANCEIRO) "
         "VALUES (199, 99, 'FATURADO', 'M', 'S')");
    ApprovalLevel fixo = *ApprovalLevels::lerNivel(199);
    EXPECT_FALSE(fixo.liberaFinanceiro);  // shown unchecked
    fixo.descricao = "OUTRO";
    fixo.liberaFinanceiro = true;
    fixo.reservaEstoque = true;
    ApprovalLevels::gravar(fixo);
    EXPECT_EQ(valor("SELECT NV_DESCRICAO || NV_LIBERA_FINANCEIRO || NV_RESERVA_ESTOQUE FROM PEDIDOVENDAS_NIVEL "
                    "WHERE NV_REGISTRO = 199"),
              "FATURADONN");
    EXPECT_FALSE(ApprovalLevels::excluir(199));
    EXPECT_FALSE(ApprovalLevels::excluir(5));  // level 0
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOVENDAS_NIVEL WHERE NV_REGISTRO IN (5, 199)"), 2);
    EXPECT_TRUE(ApprovalLevels::excluir(6));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOVENDAS_NIVEL WHERE NV_REGISTRO = 6"), 0);

    ApprovalLevel n = ApprovalLevels::novoNivel();
    EXPECT_EQ(ApprovalLevels::validar(n), QString("Informe a descrição do nível."));
    n.descricao = "FINANCEIRO";
    ApprovalLevels::aplicarEnvioEmail(n, true);
    n.emailCliente = n.emailGerente = n.emailVendedor = n.emailOutros = true;
    ApprovalLevels::aplicarEnvioEmail(n, false);
    EXPECT_FALSE(n.emailCliente || n.emailGerente || n.emailVendedor || n.emailOutros);
    n.liberaFinanceiro = true;
    const int chave = ApprovalLevels::gravar(n);
    const ApprovalLevel lido = *ApprovalLevels::lerNivel(chave);
    EXPECT_EQ(lido.nivel, 3);
    EXPECT_TRUE(lido.liberaFinanceiro);
    EXPECT_EQ(lido.descricao, "FINANCEIRO");
}

// --- Instalment plan --------------------------------------------------------

TEST_F(OrderRoadTest, PlanSharesTheAmountAndDatesFromTheIssueMonth)
{
    struct Caso {
        const char* valor;
        int parcelas;
        QDate emissao;
        bool mensal;
        int intervalo;
        int primeira;
        QStringList valores;
        QList<int> deslocamentos;
    };
    const Caso casos[] = {
        {"100.00", 3, QDate(2024, 1, 15), true, 0, 0, {"33.33", "33.33", "33.34"}, {30, 60, 90}},
        {"10.00", 3, QDate(2024, 4, 10), true, 0, 0, {"3.33", "3.33", "3.34"}, {29, 58, 87}},
        {"0.01", 2, QDate(2023, 2, 3), false, 15, 0, {"0.00", "0.01"}, {12, 24}},
        {"90.00", 3, QDate(2023, 2, 10), false, 15, 0, {"30.00", "30.00", "30.00"}, {12, 24, 36}},
        {"50.00", 2, QDate(2024, 1, 15), true, 0, 10, {"25.00", "25.00"}, {10, 40}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " in " << c.parcelas);
        OrderInstalmentInput in;
        in.pvNumero = 15;
        in.valor = Decimal::fromString(c.valor);
        in.emissao = c.emissao;
        InstalmentRule regra{true, c.parcelas, c.primeira, 30};
        const QList<OrderInstalment> l = OrderInstalments::montar(in, regra, c.mensal, c.intervalo, true);
        ASSERT_EQ(l.size(), c.parcelas);
        for (int i = 0; i < c.parcelas; ++i) {
            EXPECT_EQ(l[i].valor.toString(2), c.valores[i]);
            EXPECT_EQ(c.emissao.daysTo(l[i].data), c.deslocamentos[i]);
            EXPECT_EQ(l[i].numero, "00000015");
            EXPECT_EQ(l[i].nparc, i + 1);
        }
    }
    OrderInstalmentInput in;
    in.valor = Decimal(100);
    in.emissao = QDate(2024, 1, 15);
    const QList<OrderInstalment> l = OrderInstalments::montar(in, {true, 3, 0, 30}, true, 0, true);
    EXPECT_EQ(l[0].data, QDate(2024, 2, 14));
    EXPECT_EQ(l[1].data, QDate(2024, 3, 15));
    EXPECT_EQ(l[2].data, QDate(2024, 4, 14));
    EXPECT_EQ(l[1].parcela, "B");
    EXPECT_EQ(OrderInstalments::montar(in, {true, 3, 0, 30}, true, 0, false)[1].parcela, "02");
    EXPECT_TRUE(OrderInstalments::montar(in, {false, 3, 0, 30}, true, 0, true).isEmpty());
    EXPECT_TRUE(OrderInstalments::montar(in, {true, 0, 0, 30}, true, 0, true).isEmpty());

    const QList<std::pair<int, const char*>> sufixos = {{1, "A"}, {26, "Z"}, {27, "A1"}, {51, "Y1"}, {52, "Z0"}, {53, "A2"}};
    for (const auto& [n, s] : sufixos)
        EXPECT_EQ(OrderInstalments::sufixoLetra(n), s) << n;
}

// --- Approval ---------------------------------------------------------------

TEST_F(OrderRoadTest, ApprovalModeComparesLevelsAsNumbers)
{
    const struct {
        bool aprovado;
        int pedido, escolhido;
        bool aprova;
    } casos[] = {{false, 10, 9, false}, {false, 10, 10, true}, {false, 10, 11, true},
                 {false, 3, 2, false},  {false, 3, 3, true},   {true, 1, 5, false}};
    for (const auto& c : casos)
        EXPECT_EQ(OrderApproval::modoAprovacao(c.aprovado, c.pedido, c.escolhido), c.aprova)
            << c.pedido << " at " << c.escolhido;
}

TEST_F(OrderRoadTest, ApprovalMovesUpTheChainThenApprovesAndLogsEachStep)
{
    pedidoNoNivel(500, 15, 4, "OR");  // level 1, a quote
    pedidoNoNivel(501, 16, 3);        // level 2

    // Acting at level 2: both go to level 3 unapproved; the quote becomes an order.
    for (int pv : {500, 501}) {
        const OrderApproval::Resultado r = OrderApproval::aprovar(aprovacaoEm(pv, 2, 3));
        EXPECT_FALSE(r.aprovado);
        EXPECT_EQ(r.registroNivel, 6);
    }
    EXPECT_EQ(coluna("SELECT NV_REGISTRO || ':' || COALESCE(VE_APROVADO, 'null') || ':' || PV_TIPO || ':' || "
                     "COALESCE(PV_DTAAPROVACAO, 'null') || ':' || VE_GERENCIA FROM PEDIDOVENDAS ORDER BY PV_REGISTRO")
                  .join(' '),
              "6::PV:null:22 6::PV:null:22");

    // Acting at level 3, the last: approved, stored at level 3 with the date.
    const OrderApproval::Resultado r = OrderApproval::aprovar(aprovacaoEm(500, 3, 6));
    EXPECT_TRUE(r.aprovado);
    EXPECT_EQ(valor("SELECT NV_REGISTRO || ':' || VE_APROVADO || ':' || PV_DTAAPROVACAO FROM PEDIDOVENDAS "
                    "WHERE PV_REGISTRO = 500"),
              "6:S:2024-01-20");
    EXPECT_EQ(coluna("SELECT PV_REGISTRO || ':' || NV_REGISTRO || ':' || US_REGISTRO || ':' || "
                     "COALESCE(PA_CANCELA, '-') FROM PEDIDOVENDAS_APROVACAO ORDER BY PA_REGISTRO")
                  .join(' '),
              "500:3:7:- 501:3:7:- 500:6:7:-");

    // Withdrawal: back on the chosen level, unapproved, logged with 'S'.
    EXPECT_FALSE(OrderApproval::retirarAprovacao(500, 3, 7));
    EXPECT_EQ(valor("SELECT NV_REGISTRO || ':' || COALESCE(VE_APROVADO, 'null') || ':' || "
                    "COALESCE(PV_DTAAPROVACAO, 'null') FROM PEDIDOVENDAS WHERE PV_REGISTRO = 500"),
              "3:null:null");
    EXPECT_EQ(valor("SELECT FIRST 1 NV_REGISTRO || PA_CANCELA FROM PEDIDOVENDAS_APROVACAO ORDER BY PA_REGISTRO DESC"),
              "3S");

    // An invoice refuses the withdrawal until it is cancelled.
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, PV_REGISTRO, NF_STATUS) VALUES (1, '0001', 9, 501, '1')");
    EXPECT_EQ(OrderApproval::retirarAprovacao(501, 3, 7), QString("Pedido já Faturado."));
    EXPECT_EQ(valor("SELECT NV_REGISTRO FROM PEDIDOVENDAS WHERE PV_REGISTRO = 501"), "6");
    exec("UPDATE NOTASAIDA SET NF_STATUS = '2'");
    EXPECT_FALSE(OrderApproval::retirarAprovacao(501, 3, 7));
    EXPECT_EQ(valor("SELECT NV_REGISTRO FROM PEDIDOVENDAS WHERE PV_REGISTRO = 501"), "3");
}

TEST_F(OrderRoadTest, ApprovalRecomputesTheEditedItemsAndTotal)
{
    pedidoNoNivel(500, 15, 4);
    exec("UPDATE PEDIDOVENDAS SET PV_VLRFRETE = 10, PV_PERCENCARGOSFINANC = 2 WHERE PV_REGISTRO = 500");
    OrderApproval::Aprovacao a = aprovacaoEm(500, 1, 4);
    a.produtos[0].insert("IT_QUANTIDADE", 2.0);
    a.desconto1 = Decimal::fromString("1.5");
    OrderApproval::aprovar(a);
    // 2 x 100 = 200; IPI 10 % = 20; ICMS 18 % of 200 = 36; total 10 + 220 + 2 % of 220.
    EXPECT_EQ(valor("SELECT IT_QUANTIDADE || ':' || IT_VLRSUBTOTAL || ':' || IT_VLRIPI || ':' || IT_VLRICMS || ':' || "
                    "IT_VLRTOTAL FROM PEDIDOVENDASITENS WHERE PV_REGISTRO = 500"),
              "2.000000000000000:200.0000:20.0000:36.0000:220.0000");
    EXPECT_EQ(valor("SELECT PV_VLRTOTALNF || ':' || PV_VLRIPI || ':' || PV_VLRICMS || ':' || PV_PERCDESC1 FROM "
                    "PEDIDOVENDAS WHERE PV_REGISTRO = 500"),
              "234.4000:20.0000:36.0000:1.5000");
}

TEST_F(OrderRoadTest, WhatAReleasingLevelOpensFollowsTheOperation)
{
    pedidoNoNivel(500, 15, 4);
    exec("UPDATE PEDIDOVENDAS SET FO_REGISTRO1 = 51, PV_VLRENTRADA = 0 WHERE PV_REGISTRO = 500");
    auto plano = [&] { return OrderApproval::parcelasDaAprovacao(*OrderApproval::lerPedido(500), "0001"); };
    EXPECT_FALSE(plano()) << "no down payment with 'S'/'S'";
    exec("UPDATE PEDIDOVENDAS SET PV_VLRENTRADA = 40 WHERE PV_REGISTRO = 500");
    ASSERT_TRUE(plano());
    EXPECT_EQ(plano()->valor.toString(2), "40.00");
    EXPECT_EQ(plano()->formaPagamento, 51);
    exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'N'");
    EXPECT_EQ(plano()->valor.toString(2), "300.00");
    EXPECT_EQ(plano()->formaPagamento, 52);
    EXPECT_EQ(plano()->emissao, QDate(2024, 1, 15));
    exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'X'");
    EXPECT_FALSE(plano());
    exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'N', OD_INTEGRA = 'N'");
    EXPECT_FALSE(plano());
    EXPECT_FALSE(OrderApproval::parcelasDaAprovacao(*OrderApproval::lerPedido(500), "0002")) << "other company";
}

TEST_F(OrderRoadTest, ApprovalWritesTheTitlesAndASecondOneReplacesThem)
{
    pedidoNoNivel(500, 15, 4);
    exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'N'");
    OrderApproval::Aprovacao a = aprovacaoEm(500, 1, 4);
    a.entrada = OrderApproval::parcelasDaAprovacao(*OrderApproval::lerPedido(500), "0001");
    ASSERT_TRUE(a.entrada);
    a.parcelas = OrderInstalments::montar(*a.entrada, OrderInstalments::lerRegra(52), true, 0, true);
    const OrderApproval::Resultado r = OrderApproval::aprovar(a);
    EXPECT_EQ(r.titulos.size(), 3);
    // The item is recomputed to 330,00 before the plan, but the plan holds what was confirmed.
    EXPECT_EQ(coluna("SELECT TI_DUPLICATA || ':' || TI_PARCELA || '/' || TI_PARCELATOTAL || ':' || CAST(TI_DTAVENCIMENTO AS DATE) || "
                     "':' || TI_VLRTITULO || ':' || TI_PORTADOR || ':' || TI_BAIXADO FROM CLITITULOS WHERE PV_REGISTRO "
                     "= 500 ORDER BY TI_PARCELA")
                  .join(' '),
              "00000015/A:1/3:2024-02-14:100.0000:ACME LTDA:N 00000015/B:2/3:2024-03-15:100.0000:ACME LTDA:N "
              "00000015/C:3/3:2024-04-14:100.0000:ACME LTDA:N");

    // Again with one instalment: the old titles go, the document is the bare number.
    exec("UPDATE FORMAPAGTO SET FO_QTDPARCELAS = 1 WHERE FO_REGISTRO = 52");
    a.parcelas = OrderInstalments::montar(*a.entrada, OrderInstalments::lerRegra(52), true, 0, true);
    OrderApproval::aprovar(a);
    EXPECT_EQ(coluna("SELECT TI_DUPLICATA || ':' || TI_VLRTITULO FROM CLITITULOS WHERE PV_REGISTRO = 500").join(' '),
              "00000015:300.0000");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLITITITENS i LEFT JOIN CLITITULOS t ON t.TI_REGISTRO = i.TI_REGISTRO "
                     "WHERE t.TI_REGISTRO IS NULL"),
              0);
}

TEST_F(OrderRoadTest, ASettledInstalmentIsSettledOnTheKeysItNames)
{
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (81, '0001', '0003', 'DINHEIRO')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (91, '0001', 12)");
    EXPECT_EQ(OrderInstalments::tipoPorCodigo("0001", "3"), 81);
    EXPECT_EQ(OrderInstalments::contaPorCodigo("0001", "00012"), 91);
    EXPECT_FALSE(OrderInstalments::tipoPorCodigo("0001", "9"));
    EXPECT_FALSE(OrderInstalments::contaPorCodigo("0001", "x"));

    OrderInstalment p;
    p.baixado = true;
    EXPECT_EQ(OrderInstalments::verificarBaixa(p), QString("É necessário preencher o Tipo da Conta!"));
    p.codigoTipo = "3";
    EXPECT_EQ(OrderInstalments::verificarBaixa(p), QString("É necessário preencher a Conta Corrente!"));
    p.codigoConta = "12";
    EXPECT_FALSE(OrderInstalments::verificarBaixa(p));

    pedidoNoNivel(500, 15, 4);
    exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'N'");
    OrderApproval::Aprovacao a = aprovacaoEm(500, 1, 4);
    a.entrada = OrderApproval::parcelasDaAprovacao(*OrderApproval::lerPedido(500), "0001");
    a.parcelas = OrderInstalments::montar(*a.entrada, OrderInstalments::lerRegra(52), true, 0, true);
    a.parcelas[0].baixado = true;
    a.parcelas[0].tipo = 81;
    a.parcelas[0].conta = 91;
    a.parcelas[0].dataBaixa = QDate(2024, 1, 20);
    OrderApproval::aprovar(a);
    EXPECT_EQ(coluna("SELECT TI_PARCELA || ':' || TI_BAIXADO || ':' || COALESCE(TP_REGISTRO, 0) || ':' || "
                     "COALESCE(CT_REGISTRO, 0) || ':' || TI_VLRBAIXADO FROM CLITITULOS WHERE PV_REGISTRO = 500 ORDER "
                     "BY TI_PARCELA")
                  .join(' '),
              "1:S:81:91:100.0000 2:N:0:0:0.0000 3:N:0:0:0.0000");

    // A second approval opens the settled title again before it goes.
    OrderApproval::aprovar(a);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLITITULOS WHERE PV_REGISTRO = 500"), 3);
}

TEST_F(OrderRoadTest, AFailingApprovalLeavesNoTitleNorLogRow)
{
    pedidoNoNivel(500, 15, 4);
    exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'N'");
    exec("CREATE EXCEPTION E_TESTE_PEDIDO 'recusado'");
    exec("CREATE TRIGGER T_TESTE_PEDIDO FOR PEDIDOVENDAS BEFORE UPDATE AS BEGIN "
         "IF (NEW.VE_GERENCIA = 22) THEN EXCEPTION E_TESTE_PEDIDO; END");
    OrderApproval::Aprovacao a = aprovacaoEm(500, 1, 4);
    a.entrada = OrderApproval::parcelasDaAprovacao(*OrderApproval::lerPedido(500), "0001");
    a.parcelas = OrderInstalments::montar(*a.entrada, OrderInstalments::lerRegra(52), true, 0, true);
    a.produtos[0].insert("IT_QUANTIDADE", 1.0);
    EXPECT_ANY_THROW(OrderApproval::aprovar(a));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLITITULOS"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOVENDAS_APROVACAO"), 0);
    EXPECT_EQ(valor("SELECT IT_QUANTIDADE FROM PEDIDOVENDASITENS WHERE PV_REGISTRO = 500").toDouble(), 3.0);
    EXPECT_EQ(db::UnitOfWork::current(), nullptr);
}

TEST_F(OrderRoadTest, ApproverProposalAndValidation)
{
    pedidoNoNivel(500, 15, 4);
    // No manager on the order: the seller's manager.
    auto g = OrderApproval::responsavelProposto(*OrderApproval::lerPedido(500));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->registro, 22);
    EXPECT_EQ(g->nome, "DORA");
    exec("UPDATE PEDIDOVENDAS SET VE_GERENCIA = 21 WHERE PV_REGISTRO = 500");
    EXPECT_EQ(OrderApproval::responsavelProposto(*OrderApproval::lerPedido(500))->registro, 21);
    EXPECT_EQ(OrderApproval::validarAprovador("0001", "6")->registro, 22);
    EXPECT_FALSE(OrderApproval::validarAprovador("0001", "5")) << "not allowed to approve";
    EXPECT_FALSE(OrderApproval::validarAprovador("0002", "6")) << "other company";
    EXPECT_FALSE(OrderApproval::validarAprovador("0001", "6' or '1'='1"));
}

// --- Notices ----------------------------------------------------------------

TEST_F(OrderRoadTest, NoticesListRecipientsInOrderAndNeedMailServers)
{
    ApprovalLevel n = *ApprovalLevels::lerNivel(3);
    n.enviaEmail = true;
    n.emailCliente = n.emailGerente = n.emailVendedor = n.emailOutros = true;
    n.emailsOutros = " dir@acme.test;fin@acme.test ";
    n.mensagem = "Aprovado\nna gerencia";
    const NoticeParties partes{1, 22, 21};
    EXPECT_EQ(OrderNotices::destinatarios(n, partes),
              "compras@cliente.test;dora@acme.test;carlos@acme.test;dir@acme.test;fin@acme.test;");
    exec("UPDATE CLIENTES SET CL_EMAIL_NEW = '  ' WHERE CFCODIGO = 1");
    n.emailVendedor = false;
    EXPECT_EQ(OrderNotices::destinatarios(n, partes), "dora@acme.test;dir@acme.test;fin@acme.test;");
    EXPECT_EQ(OrderNotices::destinatarios(n, {1, 0, 21}), "dir@acme.test;fin@acme.test;");

    // No SMTP: the "ALERTA" box, whatever the module.
    EXPECT_EQ(OrderNotices::aprovacao(n, 15, partes).estado, OrderNotice::Estado::SemServidor);
    exec("UPDATE EMPRESAS SET EM_SMTP = 'smtp.acme.test', EM_POP = 'pop.acme.test' WHERE CECODEMP = '0001'");
    OrderNotices::usarServidoresDaEmpresa("0001");
    setExecutablePathForTesting(home() + "/OUTRO");
    EXPECT_EQ(OrderNotices::aprovacao(n, 15, partes).estado, OrderNotice::Estado::ForaDoModulo);
    setExecutablePathForTesting(home() + "/KVMARLO");
    const OrderNotice a = OrderNotices::aprovacao(n, 15, partes);
    ASSERT_EQ(a.estado, OrderNotice::Estado::Pronto);
    EXPECT_EQ(a.email.Assunto, "Pedido Nº 15 :GERENTE");
    EXPECT_EQ(a.email.Mensagem, QStringList({"Aprovado", "na gerencia"}));
    EXPECT_EQ(a.email.TipoAnexo, 2);
    EXPECT_TRUE(a.email.CCo.isEmpty());
    const OrderNotice c = OrderNotices::cancelamento(n, 15, partes);
    EXPECT_EQ(c.email.Assunto, "Cancelamento do Pedido Nº 15");
    EXPECT_EQ(c.email.Mensagem, QStringList({"Aviso de cancelamento do pedido"}));
    n.enviaEmail = false;
    EXPECT_EQ(OrderNotices::cancelamento(n, 15, partes).estado, OrderNotice::Estado::NaoEnviar);
}

// --- Cancellation -------------------------------------------------------------

TEST_F(OrderRoadTest, ReasonsAndCancellation)
{
    EXPECT_EQ(OrderCancellation::proximoCodigoMotivo(), 1);
    for (int c : {1, 2, 5})
        EXPECT_FALSE(OrderCancellation::gravarMotivo(c, QStringLiteral("MOTIVO %1").arg(c)));
    EXPECT_EQ(OrderCancellation::proximoCodigoMotivo(), 6);
    EXPECT_EQ(OrderCancellation::gravarMotivo(6, "  "), QString("Favor informar a descricao."));
    EXPECT_EQ(OrderCancellation::descricaoMotivo(" 2 "), QString("MOTIVO 2"));
    EXPECT_FALSE(OrderCancellation::descricaoMotivo("3"));
    OrderCancellation::excluirMotivo(5);
    EXPECT_EQ(OrderCancellation::proximoCodigoMotivo(), 3);

    EXPECT_EQ(OrderCancellation::verificar("", "1"), QString("Favor informar quem está cancelando o pedido."));
    EXPECT_EQ(OrderCancellation::verificar("DORA", " "), QString("Favor informar o motivo do cancelamento."));
    EXPECT_FALSE(OrderCancellation::verificar("DORA", "1"));
    EXPECT_EQ(OrderCancellation::responsavelPorCodigo("6")->nome, "DORA");
    EXPECT_FALSE(OrderCancellation::responsavelPorCodigo("5"));

    pedidoNoNivel(500, 15, 4);
    OrderCancellation::cancelar(500, 22, 2, QDate(2024, 2, 1));
    EXPECT_EQ(valor("SELECT VE_GERENCIA || ':' || MC_CODIGO || ':' || VE_CANCELADO || ':' || VE_DTACANCELAMENTO "
                    "FROM PEDIDOVENDAS WHERE PV_REGISTRO = 500"),
              "22:2:S:2024-02-01");

    pedidoNoNivel(501, 16, 6);
    exec("UPDATE PEDIDOVENDAS SET VE_APROVADO = 'S', VE_GERENCIA = 22 WHERE PV_REGISTRO = 501");
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, PV_REGISTRO, NF_STATUS) VALUES (1, '0001', 9, 501, '1')");
    EXPECT_EQ(OrderCancellation::retirarAprovacao(501), QString("Pedido já Faturado."));
    EXPECT_EQ(valor("SELECT VE_APROVADO FROM PEDIDOVENDAS WHERE PV_REGISTRO = 501"), "S");
    exec("UPDATE NOTASAIDA SET NF_STATUS = '2'");
    EXPECT_FALSE(OrderCancellation::retirarAprovacao(501));
    EXPECT_EQ(valor("SELECT '[' || VE_APROVADO || ']' || COALESCE(VE_GERENCIA, 0) FROM PEDIDOVENDAS WHERE PV_REGISTRO = 501"),
              "[]0");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOVENDAS_APROVACAO"), 0);
}

}  // namespace
}  // namespace kv::sales::test
