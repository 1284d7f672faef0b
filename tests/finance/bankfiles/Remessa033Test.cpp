/*
 * Checks the payment file written for bank 033 against records spelled out by hand. A test builds
 * titles, passes them through entrada, which loads the paying account, assembles the titles and
 * fixes company, file number and clock, and hands the result to GerarRemessa033. The outcome is
 * judged by its lines and its list of sent titles, or by the error that stopped it. Three tests
 * also give the finished text to lerArquivo, so that a separate reader must find no errors in it.
 * The expected lines lean on the fixture's rows and clock, so a change to those breaks them.
 */
#include "BankFilesFixture.h"
#include "CnabChecker.h"

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/NumeroArquivo.h"
#include "finance/bankfiles/Remessa033.h"
#include "finance/bankfiles/RemessaErro.h"

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

class Remessa033Test : public BankFilesFixture {
protected:
    // CarregarConta is dereferenced unchecked, so account 10 must already be in the fixture's
    // database. Tests that need damaged input change the returned structure, after
    // MontarTitulosRemessa has done its work.
    EntradaRemessa entrada(const QList<TituloRemessa>& titulos)
    {
        EntradaRemessa e;
        e.conta = *CarregarConta(10);
        e.remessa = MontarTitulosRemessa(titulos, e.conta.BC_CODIGO);
        e.empresaAtual = EmpresaPorCodigo("0001");
        // The configured name and CNPJ replace those of the company row, so a different CNPJ has
        // to be set on the returned structure, as the check-order test does.
        e.empresaAtual.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
        e.empresaAtual.EM_CNPJ = configuracaoEmpresa().EM_CNPJ;
        // The stored number passes through NumeroDigitado as text and comes out as 41, which the
        // file header pads to 000041.
        e.numeroArquivo = NumeroDigitado(QString::number(NumeroArquivoBanco(33)));
        e.agora = relogio();
        return e;
    }
    // Only the batch number and the payment form differ between batches. The pieces add up to 240
    // characters, so widening one means shortening another.
    static QString cabecalhoLote(const QString& lote, const QString& forma)
    {
        return "033" + lote + "1" + "C" + "20" + forma + "030" + " " + "2" + kCnpj + a("CONV0330001", 20) + "0123" +
               a("130004567", 16) + kEmpresa30 + sp(138);
    }
};

TEST_F(Remessa033Test, OwnBankBoletosMakeOneBatchThirtyByteForByte)
{
    const QString linha = linhaBoleto("033", "1234567890123456789012345", "8", "1234", "0000123450");
    // The title form keeps the amount to pay: 1234,50 - 10,00 + 2,50.
    TituloRemessa t = titulo(4711, 1, linha, "1227.00");
    t.TI_VLRDESCONTO = Decimal::fromString("10.00");
    t.TI_VLRMULTA = Decimal::fromString("2.50");

    const ArquivoGerado arquivo = GerarRemessa033(entrada({t}));

    // The record takes the face value from the typed line, 0000123450 or 1234,50, and the amount
    // paid from the title, 1227,00. The batch trailer counts its own header and trailer with the
    // detail, hence 000003, and the file trailer counts all five lines.
    const QStringList esperado{
        "033" "0000" "0" + sp(9) + "2" + kCnpj + a("CONV0330001", 20) + "0123" + a("130004567", 16) + kEmpresa30 +
            a("BANESPA", 30) + sp(10) + "1" + "16122026" + "093015" + "000041" + "060" + "00000" + sp(69),
        cabecalhoLote("0001", "30"),
        "033" "0001" "3" "00001" "J" "0" "00" "033" "9" "8" "12340000123450" "1234567890123456789012345"
        "FORNECEDOR DE MATERIAIS ELETRI" "20122026" "000000000123450" "000000000001000" "000000000000250"
        "20122026" "000000000122700" + z(15) + a("4711", 20) + sp(38),
        "033" "0001" "5" + sp(9) + "000003" "000000000000122700" + z(18) + sp(181),
        "033" "9999" "9" + sp(9) + "000001" "000005" + sp(211),
    };
    EXPECT_EQ(arquivo.linhas, esperado);
    EXPECT_EQ(arquivo.lotes, 1);
    EXPECT_EQ(arquivo.titulosEnviados, QList<int>{4711});
    // The read-back does not depend on the literals above, so an error copied into both the
    // generator and the expected lines can still surface here.
    const ArquivoLido lido = lerArquivo(ConteudoArquivo(arquivo.linhas), "033");
    EXPECT_TRUE(lido.erros.isEmpty()) << lido.erros.join('\n').toStdString();
}

TEST_F(Remessa033Test, MergedBoletosAndOtherBanksGoInTheirBatches)
{
    // One boleto of 150,75 split into two titles: 100,00 - 1,00 + 0,50 and 50,25.
    const QString proprio = linhaBoleto("033", "0000000000000000000005001", "4", "1111", "0000015075");
    const QString outro = linhaBoleto("341", "9999999999999999999999999", "2", "2222", "0000077777");
    TituloRemessa primeiro = titulo(5001, 2, proprio, "100.00");
    primeiro.TI_VLRDESCONTO = Decimal::fromString("1.00");
    primeiro.TI_VLRMULTA = Decimal::fromString("0.50");
    TituloRemessa segundo = titulo(5002, 2, proprio, "50.25");
    // These two amounts must not appear anywhere: a merged boleto takes discount and fine from its
    // first title alone.
    segundo.TI_VLRDESCONTO = Decimal::fromString("9.99");
    segundo.TI_VLRMULTA = Decimal::fromString("7.77");
    // Listed first, but its batch comes second.
    TituloRemessa alheio = titulo(4711, 1, outro, "777.77");

    const ArquivoGerado arquivo = GerarRemessa033(entrada({alheio, primeiro, segundo}));

    // File header, three lines for each of two batches, and file trailer. The size is asserted
    // first because the checks below index into the list.
    ASSERT_EQ(arquivo.linhas.size(), 8);
    EXPECT_EQ(arquivo.linhas[1], cabecalhoLote("0001", "30"));
    // One record pays both titles: 100,00 + 50,25 = 150,25. That agrees with the face less
    // discount plus fine, 150,75 - 1,00 + 0,50. The record carries the number of the first title,
    // 5001.
    EXPECT_EQ(arquivo.linhas[2], "033" "0001" "3" "00001" "J" "0" "00" "033" "9" "4" "11110000015075"
                                 "0000000000000000000005001" + a("PAPELARIA CENTRAL", 30) +
                                     "20122026" "000000000015075" "000000000000100" "000000000000050"
                                     "20122026" "000000000015025" + z(15) + a("5001", 20) + sp(38));
    EXPECT_EQ(arquivo.linhas[4], cabecalhoLote("0002", "31"));
    // In form 31 the title number is filled with zeros on the left, whereas form 30 writes it
    // left-aligned with blanks behind.
    EXPECT_EQ(arquivo.linhas[5], "033" "0002" "3" "00001" "J" "0" "00" "341" "9" "2" "22220000077777"
                                 "9999999999999999999999999" "FORNECEDOR DE MATERIAIS ELETRI"
                                 "20122026" "000000000077777" + z(15) + z(15) +
                                     "20122026" "000000000077777" + z(15) + "00000000000000004711" + sp(38));
    EXPECT_EQ(arquivo.linhas[6], "033" "0002" "5" + sp(9) + "000003" "000000000000077777" + z(18) + sp(181));
    EXPECT_EQ(arquivo.linhas[7], "033" "9999" "9" + sp(9) + "000002" "000008" + sp(211));
    // The numbers follow the order of writing, not of listing, and 5002 counts as sent although it
    // has no record of its own.
    EXPECT_EQ(arquivo.titulosEnviados, (QList<int>{5001, 5002, 4711}));
    const ArquivoLido lido = lerArquivo(ConteudoArquivo(arquivo.linhas), "033");
    EXPECT_TRUE(lido.erros.isEmpty()) << lido.erros.join('\n').toStdString();
}

TEST_F(Remessa033Test, ABatchIsWrittenOnlyWhenItHoldsATitle)
{
    // The portfolio rejected the only boleto of another bank: no batch "31".
    TituloRemessa aceito = titulo(1, 1, linhaBoleto("033", z(25), "1", "1000", "0000001000"), "10.00");
    TituloRemessa rejeitado = titulo(2, 1, linhaBoleto("237", z(25), "1", "1000", "0000002000"), "20.00");
    // The line of this boleto is well formed, so this mark is the only thing that keeps it out.
    rejeitado.PINTA = "S";
    const ArquivoGerado arquivo = GerarRemessa033(entrada({aceito, rejeitado}));
    const ArquivoLido lido = lerArquivo(ConteudoArquivo(arquivo.linhas), "033");
    EXPECT_TRUE(lido.erros.isEmpty()) << lido.erros.join('\n').toStdString();
    ASSERT_EQ(lido.de("1").size(), 1);
    EXPECT_EQ(lido.de("1")[0].value("forma"), "30");
    // The trailer counts the batches written, so the dropped one leaves no gap.
    EXPECT_EQ(lido.de("9")[0].value("lotes"), "000001");
}

TEST_F(Remessa033Test, ChecksStopTheFileInTheirOrder)
{
    const TituloRemessa boleto = titulo(1, 1, linhaBoleto("033", z(25), "1", "1000", "0000001000"), "10.00");
    TituloRemessa ted = credito(2, 2, Ted, "1", "1", "1", "30.00");
    EntradaRemessa e = entrada({boleto});
    e.remessa = MontarTitulosRemessa({boleto, ted}, 33);
    // Everything wrong; each step mends the fault its message named.
    EntradaRemessa vazia = e;
    // This copy was taken before the faults below, so the empty list is its only one.
    vazia.remessa.clear();
    e.empresaAtual.EM_CNPJ = "1234567890123";
    e.conta.CT_AGENCIA = " ";
    e.conta.CT_CONTA = "0000000000";
    e.conta.CT_DIG = "";
    e.numeroArquivo = 0;

    // Gives the kind of message box and the text of the error, or the text "sem falha" when the
    // file is generated.
    const auto parada = [](const EntradaRemessa& x) { return falha([&] { GerarRemessa033(x); }); };
    using C = RemessaErro::Caixa;
    EXPECT_EQ(parada(vazia), std::make_pair(C::Aviso, QString("Nenhum título selecionado.")));
    EXPECT_EQ(parada(e).second,
              "O arquivo do banco 033 só paga títulos pelo código de barras; o título 2 (TED) não pode ser "
              "enviado nele.");
    e.remessa = MontarTitulosRemessa({boleto}, 33);
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("O CNPJ da empresa selecionada é inválido.")));
    e.empresaAtual.EM_CNPJ = "12345678000195";  // 14 characters: a zero goes in front
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Código da agência inválido.")));
    e.conta.CT_AGENCIA = "0123";
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Número da conta inválido.")));
    e.conta.CT_CONTA = "0013000456";
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Digito da conta inválido.")));
    e.conta.CT_DIG = "7";
    EXPECT_EQ(parada(e),
              std::make_pair(C::Aviso, QString("Favor preencher o número do arquivo no cadastro do banco.")));
    e.numeroArquivo = 41;
    EXPECT_EQ(parada(e).second, "sem falha");
    EXPECT_EQ(GerarRemessa033(e).linhas[0].mid(18, 14), kCnpj);

    // Blanks around a number are trimmed, but a blank inside it, no digits at all or letters are
    // refused.
    for (const QString& numero : {QString("abc"), QString(""), QString("4 1")}) {
        try {
            NumeroDigitado(numero);
            ADD_FAILURE() << numero.toStdString();
        } catch (const RemessaErro& erro) {
            EXPECT_EQ(erro.texto(), "Número inválido.");
        }
    }
    EXPECT_EQ(NumeroDigitado(" 42 "), 42);
}

TEST_F(Remessa033Test, ANumberWiderThanItsFieldRefusesTheFileNamingTitleAndField)
{
    // A typed line that states no amount, so the amounts reach their fields.
    const TituloRemessa boleto = titulo(88, 1, linhaBoleto("033", z(25), "1", "1000", "0000000000"), "10.00");
    struct Caso {
        const char* nome;
        std::function<void(EntradaRemessa&)> estragar;
        const char* mensagem;
    };
    // The faults are put in after the titles were assembled, so it is the generator that must
    // catch them. A value too wide is quoted as its digits in cents, 12345678901234.00 as
    // 1234567890123400, which is 16 digits for 15 positions. A negative one has its own message
    // and keeps its sign and decimal point.
    const QList<Caso> casos{
        {"agency of five digits", [](EntradaRemessa& e) { e.conta.CT_AGENCIA = "12345"; },
         "O campo \"Agência\" do cabeçalho do arquivo não cabe em 4 posições: \"12345\"."},
        {"amount of 14 whole digits",
         [](EntradaRemessa& e) { e.remessa[0].titulo.TI_VLRTITULO = Decimal::fromString("12345678901234.00"); },
         "O campo \"Valor nominal\" do título 88 não cabe em 15 posições: \"1234567890123400\"."},
        {"negative discount",
         [](EntradaRemessa& e) { e.remessa[0].titulo.TI_VLRDESCONTO = Decimal::fromString("-1.00"); },
         "O valor \"Desconto\" do título 88 é negativo: -1.00."},
        {"file number of seven digits", [](EntradaRemessa& e) { e.numeroArquivo = 1234567; },
         "O campo \"Número do arquivo\" do cabeçalho do arquivo não cabe em 6 posições: \"1234567\"."},
    };
    for (const Caso& c : casos) {
        // Built anew for each case, since the damage of one would otherwise hide that of the next.
        EntradaRemessa e = entrada({boleto});
        c.estragar(e);
        try {
            GerarRemessa033(e);
            // Reached only when the generator accepts the value, which would mean a shortened
            // field in a payment file.
            ADD_FAILURE() << c.nome;
        } catch (const RemessaErro& erro) {
            EXPECT_EQ(erro.texto(), QString(c.mensagem)) << c.nome;
        }
    }
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
