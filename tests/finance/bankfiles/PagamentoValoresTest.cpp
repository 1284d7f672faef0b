#include "TitulosGravadosFixture.h"

#include "CheckerAmounts.h"
#include "PagamentoChecker.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// Where one bank's file keeps a boleto's amounts, positions from 1.
struct CamposValores {
    int banco;        // paying account's bank
    int conta;        // its code in the fixture
    int linha;        // the line of the file holding the boleto's detail
    int nominal[2], desconto[2], acrescimos[2], pago[2];
    int valorDaLinha[2];  // the bar code's amount as the record carries it
};

QString campo(const QString& linha, const int (&de_ate)[2])
{
    return linha.mid(de_ate[0] - 1, de_ate[1] - de_ate[0] + 1);
}

class PagamentoValoresTest : public TitulosGravadosFixture {
protected:
    // A boleto of bank 341 of 1.234,56.
    const QString linha341 = linhaBoleto("341", "1092345678901234567890123", "7", "9000", "0000123456");
};

TEST_F(PagamentoValoresTest, EveryBankWritesFaceDiscountFineAndPaidOfTheSavedBoleto)
{
    const int chave = gravarBoleto("00001", 1, linha341, "1234.56", "10.00", "2.50");
    // What the save kept: the amount to pay, and the parts apart.
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT TI_VLRTITULO, TI_VLRTOTAL, TI_VLRDESCONTO, TI_VLRMULTA, TI_VLRJUROS FROM "
                          "FORTITULOS WHERE TI_REGISTRO = %1")
               .arg(chave));
    ASSERT_TRUE(q.next());
    auto valor = [&q](int i) { return Decimal::fromString(q.value(i).toString()).rounded(2); };
    EXPECT_EQ(valor(0), Decimal::fromString("1227.06"));
    EXPECT_EQ(valor(1), Decimal::fromString("1234.56"));
    EXPECT_EQ(valor(2), Decimal::fromString("10.00"));
    EXPECT_EQ(valor(3), Decimal::fromString("2.50"));

    const QList<CamposValores> bancos{
        // 033: boleto of another bank, batch 31: header, batch header, J.
        {33, 10, 2, {100, 114}, {115, 129}, {130, 144}, {153, 167}, {27, 36}},
        {1, 20, 2, {100, 114}, {115, 129}, {130, 144}, {153, 167}, {27, 36}},
        {341, 40, 2, {100, 114}, {115, 129}, {130, 144}, {153, 167}, {27, 36}},
        // 237: header, then the detail; the 10-digit face is the document's value.
        {237, 50, 1, {195, 204}, {220, 234}, {235, 249}, {205, 219}, {195, 204}},
    };
    for (const CamposValores& b : bancos) {
        const ArquivoGerado arquivo = gerar(pedidoDoPortfolio(b.conta));
        ASSERT_GT(arquivo.linhas.size(), b.linha) << b.banco;
        const QString d = arquivo.linhas[b.linha];
        EXPECT_EQ(centavos(campo(d, b.nominal)), Decimal::fromString("1234.56")) << b.banco;
        EXPECT_EQ(centavos(campo(d, b.desconto)), Decimal::fromString("10.00")) << b.banco;
        EXPECT_EQ(centavos(campo(d, b.acrescimos)), Decimal::fromString("2.50")) << b.banco;
        EXPECT_EQ(centavos(campo(d, b.pago)), Decimal::fromString("1227.06")) << b.banco;
        // The face is the bar code's amount, as the record itself carries it.
        EXPECT_EQ(campo(d, b.nominal).right(10), campo(d, b.valorDaLinha)) << b.banco;
        EXPECT_EQ(campo(d, b.valorDaLinha), linha341.mid(37, 10)) << b.banco;
        EXPECT_EQ(arquivo.titulosEnviados, QList<int>{chave}) << b.banco;
    }
    // The batch and file totals are what the bank debits: the amounts paid.
    const ArquivoGerado a341 = gerar(pedidoDoPortfolio(40));
    EXPECT_TRUE(verificar341(ConteudoArquivo(a341.linhas)).erros.isEmpty());
    EXPECT_EQ(centavos(a341.linhas[3].mid(23, 18)), Decimal::fromString("1227.06"));
    const ArquivoGerado a237 = gerar(pedidoDoPortfolio(50));
    EXPECT_TRUE(verificar237(ConteudoArquivo(a237.linhas)).erros.isEmpty())
        << verificar237(ConteudoArquivo(a237.linhas)).erros.join('\n').toStdString();
    EXPECT_EQ(centavos(a237.linhas[2].mid(7, 17)), Decimal::fromString("1227.06"));
}

TEST_F(PagamentoValoresTest, ACreditTransfersTheAmountToPayAndItsSegmentBCarriesTheParts)
{
    // A TED of 500,00 with a discount of 5,00 and a fine of 1,50 to the
    // supplier's account at bank 1.
    const int chave = gravarTed("00002", 2, "1", "500.00", "5.00", "1.50");
    const ArquivoGerado a001 = gerar(pedidoDoPortfolio(20));
    // File header, batch header, A, B, trailer, file trailer.
    ASSERT_EQ(a001.linhas.size(), 6);
    const QString segA = a001.linhas[2], segB = a001.linhas[3];
    ASSERT_EQ(segA.mid(13, 1), "A");
    EXPECT_EQ(segA.mid(73, 20).trimmed(), QString::number(chave));
    EXPECT_EQ(centavos(segA.mid(119, 15)), Decimal::fromString("496.50"));
    ASSERT_EQ(segB.mid(13, 1), "B");
    EXPECT_EQ(centavos(segB.mid(135, 15)), Decimal::fromString("500.00"));
    EXPECT_EQ(centavos(segB.mid(165, 15)), Decimal::fromString("5.00"));
    EXPECT_EQ(centavos(segB.mid(180, 15)), Decimal::fromString("0.00"));
    EXPECT_EQ(centavos(segB.mid(195, 15)), Decimal::fromString("1.50"));
    EXPECT_EQ(centavos(a001.linhas[4].mid(23, 18)), Decimal::fromString("496.50"));

    const ArquivoGerado a341 = gerar(pedidoDoPortfolio(40));
    QString segA341;
    for (const QString& l : a341.linhas)
        if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A")
            segA341 = l;
    ASSERT_FALSE(segA341.isEmpty());
    EXPECT_EQ(centavos(segA341.mid(119, 15)), Decimal::fromString("496.50"));
}

TEST_F(PagamentoValoresTest, ABoletoWhoseFaceIsNotTheBarCodesAmountIsRefusedByEveryBank)
{
    // The user let the title through the form's question: 1.200,00 against a
    // bar code of 1.234,56.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_VALCODBARRA) VALUES (1, '0001', 'S')");
    const int chave = gravarBoleto("00001", 1, linha341, "1200.00");
    for (const int conta : {10, 20, 40, 50}) {
        const PedidoRemessa p = pedidoDoPortfolio(conta);
        EXPECT_EQ(falha([&] { gerar(p); }),
                  std::pair(RemessaErro::Caixa::Erro,
                            QStringLiteral("O valor do título %1 antes de desconto, juros e multa (1200,00) não "
                                           "confere com o valor do código de barras (1234,56).")
                                .arg(chave)))
            << conta;
    }
}

TEST_F(PagamentoValoresTest, AUtilityBillGoesToItsOwnSegmentOBatchIn033AndIsRefusedBy237)
{
    // A bill of 123,45 (value indicator 6) of the utility company, and a boleto.
    const QString conta48 = "83600000001" "1" "23450000000" "2" "00000000000" "3" "12345678909" "4";
    const int boleto = gravarBoleto("00001", 1, linha341, "1234.56");
    const int luz = gravarBoleto("00003", 3, conta48, "123.45");

    const ArquivoGerado arquivo = gerar(pedidoDoPortfolio(10));
    // File header, batch 31 (header, J, trailer), batch 11 (header, O, trailer), file trailer.
    ASSERT_EQ(arquivo.linhas.size(), 8);
    EXPECT_EQ(arquivo.linhas[1].mid(9, 4), "2031");
    EXPECT_EQ(arquivo.linhas[2].mid(13, 1), "J");
    EXPECT_EQ(arquivo.linhas[4].left(16), "033" "0002" "1" "C" "22" "11" "030");
    const QString o = arquivo.linhas[5];
    EXPECT_EQ(o, "033" "0002" "3" "00001" "O" "0" "00" "83600000001" "23450000000" "00000000000" "12345678909" +
                     a("COMPANHIA DE LUZ", 30) + "20122026" "20122026" "000000000012345" + a(QString::number(luz), 20) +
                     sp(20) + sp(68) + sp(10));
    EXPECT_EQ(arquivo.linhas[6], "033" "0002" "5" + sp(9) + "000003" "000000000000012345" + z(18) + sp(181));
    EXPECT_EQ(arquivo.linhas[7].mid(17, 12), "000002" "000008");
    EXPECT_EQ(arquivo.titulosEnviados, (QList<int>{boleto, luz}));

    // 001 and 341 pay it in their own segment O batches, never as segment J.
    for (const int conta : {20, 40}) {
        const ArquivoGerado f = gerar(pedidoDoPortfolio(conta));
        int js = 0, os = 0;
        for (const QString& l : f.linhas)
            if (l.mid(7, 1) == "3")
                (l.mid(13, 1) == "J" ? js : os) += (l.mid(13, 1) == "J" || l.mid(13, 1) == "O") ? 1 : 0;
        EXPECT_EQ(js, 1) << conta;
        EXPECT_EQ(os, 1) << conta;
    }
    // The 500-position file has no place for it: refused by name.
    const PedidoRemessa p237 = pedidoDoPortfolio(50);
    PedidoRemessa so = p237;
    so.titulos.clear();
    for (const TituloRemessa& t : p237.titulos)
        if (t.TI_REGISTRO == luz) {
            so.titulos << t;
            so.titulos.last().Barra_Certa = "S";  // the form's list of another account
        }
    EXPECT_EQ(falha([&] { gerar(so); }).second,
              QStringLiteral("O título %1 é uma conta de consumo (código de barras de 48 posições), que o arquivo "
                             "do banco 237 não paga.")
                  .arg(luz));
}

TEST_F(PagamentoValoresTest, EmptyNumbersAndWrongTaxNumbersRefuseTheFileNamingTheirOwner)
{
    const int chave = gravarBoleto("00001", 1, linha341, "1234.56");
    struct Caso {
        const char* nome;
        int conta;
        std::function<void(PedidoRemessa&)> estragar;
        QString mensagem;
    };
    const QString dono = QStringLiteral("do título %1").arg(chave);
    // The company as the settings and as the account's row give it.
    const auto cnpjErrado = [](PedidoRemessa& p) { p.empresaAtual.EM_CNPJ = p.conta.empresa.EM_CNPJ = "012345678000196"; };
    const QList<Caso> casos{
        {"no due date in 033", 10, [](PedidoRemessa& p) { p.titulos[0].TI_DTAVENCIMENTO = QDate(); },
         "O campo numérico das posições 92 a 99 " + dono + " está vazio."},
        {"no due date in 341", 40, [](PedidoRemessa& p) { p.titulos[0].TI_DTAVENCIMENTO = QDate(); },
         "O campo numérico das posições 92 a 99 " + dono + " está vazio."},
        {"a blank in the typed line in 033", 10,
         [this, chave](PedidoRemessa&) {
             exec(QStringLiteral("UPDATE FORTITULOS SET TI_CODBARRA = '%1' WHERE TI_REGISTRO = %2")
                      .arg(QString(linha341).replace(40, 1, ' '))
                      .arg(chave));
         },
         "O campo numérico \"Fator e valor do código de barras\" " + dono + " não é um número: \"9000000 123456\"."},
        {"company CNPJ check digits in 033", 10, cnpjErrado, "O CNPJ da empresa selecionada é inválido."},
        {"company CNPJ check digits in 001", 20, cnpjErrado, "O CNPJ da empresa selecionada é inválido."},
        {"company CNPJ check digits in 341", 40, cnpjErrado, "O CNPJ da empresa selecionada é inválido."},
        {"company CNPJ check digits in 237", 50, cnpjErrado, "O CNPJ da empresa selecionada é inválido."},
        {"supplier CNPJ check digits in 237", 50, [](PedidoRemessa& p) { p.titulos[0].FO_CNPJ = "98765432000155"; },
         "O CNPJ/CPF \"98765432000155\" do fornecedor " + dono + " é inválido."},
        {"supplier CPF check digits in 237", 50,
         [](PedidoRemessa& p) {
             p.titulos[0].FO_TIPOPESSOA = "F";
             p.titulos[0].FO_CPF = "12345678901";
         },
         "O CNPJ/CPF \"12345678901\" do fornecedor " + dono + " é inválido."},
    };
    for (const Caso& c : casos) {
        PedidoRemessa p = pedidoDoPortfolio(c.conta);
        ASSERT_EQ(p.titulos.size(), 1);
        c.estragar(p);
        const auto [caixa, texto] = falha([&] { gerar(p); });
        EXPECT_EQ(texto.toStdString(), c.mensagem.toStdString()) << c.nome;
        EXPECT_EQ(caixa, RemessaErro::Caixa::Erro) << c.nome;
        exec(QStringLiteral("UPDATE FORTITULOS SET TI_CODBARRA = '%1' WHERE TI_REGISTRO = %2").arg(linha341).arg(chave));
    }
    // A credit's holder with a wrong CPF, in 001's segment B, 341's segment A and 237's detail.
    exec("UPDATE FORNCONTA SET FB_CNJPJ = '12345678901' WHERE FB_REGISTRO = 1");
    const int ted = gravarTed("00002", 2, "1", "30.00");
    for (const int conta : {20, 40, 50}) {
        PedidoRemessa p = pedidoDoPortfolio(conta);
        p.titulos.removeIf([ted](const TituloRemessa& t) { return t.TI_REGISTRO != ted; });
        EXPECT_EQ(falha([&] { gerar(p); }).second,
                  QStringLiteral("O CNPJ/CPF \"12345678901\" do titular da conta do título %1 é inválido.").arg(ted))
            << conta;
    }
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
