/*
 * Checks the payment file of bank 341, where the kind of payment, the bank, the account kind and
 * the holder decide which batch a title enters and which segments it writes. LoteDoTitulo341 makes
 * that choice and is tested on its own with bare rows. The other tests send titles through entrada
 * and GerarRemessa341 and compare headers, segments, trailers and the list of sent titles. Tax
 * details are not on the title but in the database, so tributo writes them there before the file
 * is generated. Accepted files also pass through verificar341.
 */
#include "BankFilesFixture.h"
#include "PagamentoChecker.h"

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/Remessa341.h"

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

class Remessa341Test : public BankFilesFixture {
protected:
    // The company details added here feed the GARE segments: neighbourhood and telephone go to
    // segment B, state registration and activity code to segment N. The registration keeps its
    // dots so that a test can see them removed.
    void SetUp() override
    {
        BankFilesFixture::SetUp();
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (341, 'BANCO 341', 5)");
        conta(40, 341, "0321", "0", "0012345", "6", "CONV341");
        exec("UPDATE EMPRESAS SET EM_BAIRRO = 'CENTRO', EM_TELEFONE = '1133334444', "
             "EM_INSCESTADUAL = '110.042.490.114', EM_CODIGOCNAE = '4530703' WHERE CECODEMP = '0001'");
    }

    // The flag is passed on to MontarTitulosRemessa. Tests with taxes or utility bills set it, and
    // the ones with only boletos or credits leave it off.
    EntradaRemessa entrada(const QList<TituloRemessa>& titulos, bool tributos = false)
    {
        EntradaRemessa e;
        e.conta = *CarregarConta(40);
        e.remessa = MontarTitulosRemessa(titulos, 341, tributos);
        e.empresaAtual = EmpresaPorCodigo("0001");
        e.empresaAtual.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
        e.empresaAtual.EM_CNPJ = configuracaoEmpresa().EM_CNPJ;
        // This layout writes the number nowhere in the file header, yet a zero is still refused,
        // as the failure test shows.
        e.numeroArquivo = 5;
        e.agora = relogio();
        return e;
    }
    // A DOC or TED with the holder's account data already on the title.
    TituloRemessa creditoConta(int registro, int tipo, const QString& banco, const QString& fbTipo,
                               const QString& titular, const char* valor)
    {
        // The holder's data is set by hand because entrada does not complete the supplier account
        // in this fixture.
        TituloRemessa t = credito(registro, 1, tipo, "1", banco, fbTipo, valor);
        t.FB_AGENCIA = "4321";
        t.FB_AGENCIADIG = "9";
        t.FB_CONTA = "98765";
        t.FB_CONTADIG = "4";
        t.FO_CNPJ = titular;
        t.FO_RAZAO = "TITULAR DA CONTA";
        return t;
    }
    // The title has to be in FORTITULOS before the update can reach it, so titulo() comes first. A
    // null code becomes a database NULL, while a string of blanks is stored as blanks, which lets
    // tests try both.
    TituloRemessa tributo(int registro, int tipo, const QString& codigo, const char* valor)
    {
        TituloRemessa t = titulo(registro, 1, {}, valor, tipo);
        t.AT_CONCESSIONARIA = "N";
        exec(QStringLiteral("UPDATE FORTITULOS SET CODPAGTODARF = %1, COMPETENCIA = '122026', "
                            "REFERENCIA = 'REF-2026', NUMDIVATIVA = '1234567890123', NUMPARCNOTIFICA = '77' "
                            "WHERE TI_REGISTRO = %2")
                 .arg(codigo.isNull() ? QStringLiteral("NULL") : "'" + codigo + "'")
                 .arg(registro));
        return t;
    }
    static QString cabecalhoLote(const QString& lote, const QString& servico, const QString& forma,
                                 const QString& layout, const QString& inscricao = "2")
    {
        // The convention code is not written: its 20 positions stay blank, although an account
        // without one is refused. The agency 0321 widens to five digits and the account 0012345 to
        // twelve, with the check digit last. All pieces together make 240 characters.
        return "341" + lote + "1" + "C" + servico + forma + layout + " " + inscricao + kCnpj + sp(20) + "00321" +
               " " + "000000012345" + " " + "6" + kEmpresa30 + sp(40) + a("RUA DAS PALMEIRAS", 30) + "00120" +
               a("SALA 3", 15) + a("SAO PAULO", 20) + "01001000" + "SP" + sp(18);
    }
    // Puts the finished text before a checker that knows nothing of the expected literals used in
    // the tests.
    static void esperarValido(const ArquivoGerado& arquivo)
    {
        const Verificacao v = verificar341(ConteudoArquivo(arquivo.linhas));
        EXPECT_TRUE(v.erros.isEmpty()) << v.erros.join('\n').toStdString();
    }
};

TEST_F(Remessa341Test, OtherBanksBoletosOnlyMakeOneBatchThirtyOneByteForByte)
{
    // The amount to pay as the title form keeps it: 1234,50 - 10,00 + 2,75.
    TituloRemessa t1 = titulo(4711, 1, linhaBoleto("237", "1234567890123456789012345", "8", "1234", "0000123450"),
                              "1227.25");
    t1.TI_VLRDESCONTO = Decimal::fromString("10.00");
    // Fine and interest share one field in segment J, so 2,50 and 0,25 appear there as 2,75.
    t1.TI_VLRMULTA = Decimal::fromString("2.50");
    t1.TI_VLRJUROS = Decimal::fromString("0.25");
    TituloRemessa t2 = titulo(4712, 2, linhaBoleto("001", "0000000000000000000000042", "5", "9999", "0000001000"),
                              "10.00");

    const ArquivoGerado arquivo = GerarRemessa341(entrada({t1, t2}));

    // Both boletos go in one batch although their banks differ, because form 31 takes those of any
    // bank but 341. Records are numbered within the batch, and its total adds the amounts paid,
    // 1227,25 + 10,00 = 1237,25, not the face values. The batch trailer counts four lines with
    // header and trailer, and the file trailer counts six.
    const QStringList esperado{
        "341" "0000" "0" + sp(6) + "080" "2" + kCnpj + sp(20) + "00321" " " "000000012345" " " "6" + kEmpresa30 +
            a("BANCO ITAU S/A", 30) + sp(10) + "1" "16122026" "093015" "000000000" "00000" + sp(69),
        cabecalhoLote("0001", "20", "31", "040"),
        "341" "0001" "3" "00001" "J" "000" "237" "9" "8" "1234" "0000123450" "1234567890123456789012345"
        "FORNECEDOR DE MATERIAIS ELETRI" "20122026" "000000000123450" "000000000001000" "000000000000275"
        "20122026" "000000000122725" + z(15) + a("4711", 20) + sp(38),
        "341" "0001" "3" "00002" "J" "000" "001" "9" "5" "9999" "0000001000" "0000000000000000000000042" +
            a("PAPELARIA CENTRAL", 30) + "20122026" "000000000001000" + z(15) + z(15) + "20122026"
            "000000000001000" + z(15) + a("4712", 20) + sp(38),
        "341" "0001" "5" + sp(9) + "000004" "000000000000123725" + sp(199),
        "341" "9999" "9" + sp(9) + "000001" "000006" + sp(211),
    };
    EXPECT_EQ(arquivo.linhas, esperado);
    EXPECT_EQ(arquivo.lotes, 1);
    EXPECT_EQ(arquivo.titulosEnviados, (QList<int>{4711, 4712}));
    esperarValido(arquivo);
}

TEST_F(Remessa341Test, EachRowGoesInExactlyOneBatch)
{
    // Sets only the fields that the choice of batch depends on, so no database or amounts are
    // needed.
    auto row = [](int tipo, const QString& banco, const QString& linha, const QString& util, int fbTipo,
                  const QString& titular) {
        TituloEnvio r;
        r.titulo.TP_PAGAMENTO = tipo;
        r.titulo.cod_banco = banco;
        r.titulo.Cod_barra = linha;
        r.titulo.AT_CONCESSIONARIA = util;
        r.titulo.FO_CNPJ = titular;
        r.FB_TIPO = fbTipo;
        return r;
    };
    const QString boleto341 = "341" + z(44);
    const QString outro = "237" + z(44);
    // Within bank 341 a DOC or TED is split by account kind first: savings go to their own batch
    // even when the company is the holder, and only current accounts are divided by holder. A
    // typed line turns a credit into a boleto. The utility flag must be N for boletos and credits,
    // and a blank one leaves them in no batch, but taxes are chosen by payment kind alone. IPTU is
    // tested with the flag set and with it blank, and stays in its own batch both times.
    const struct {
        TituloEnvio row;
        Lote341 lote;
    } casos[] = {
        {row(CompensacaoNormal, "341", "", "N", 1, ""), Lote341::CreditoConta341},
        {row(Doc, "341", "", "N", 1, kCnpj), Lote341::DocTedEmpresa341},
        {row(Ted, "341", "", "N", 1, "99999999000191"), Lote341::DocTedTerceiro341},
        {row(Doc, "341", "", "N", 2, kCnpj), Lote341::DocTedPoupanca341},
        {row(Doc, "341", "", "N", 3, kCnpj), Lote341::Nenhum},  // neither current nor savings
        {row(CompensacaoNormal, "341", boleto341, "N", 0, ""), Lote341::Boleto341},
        {row(CompensacaoNormal, "104", "", "N", 1, ""), Lote341::CreditoOutroBanco},
        {row(Doc, "1", "", "N", 1, kCnpj), Lote341::DocOutroBanco},
        {row(Ted, "1", "", "N", 2, kCnpj), Lote341::TedOutroBanco},
        {row(CompensacaoNormal, "237", outro, "N", 0, ""), Lote341::BoletoOutroBanco},
        {row(CompensacaoNormal, "836", "8" + z(47), "S", 0, ""), Lote341::Concessionaria},
        {row(Iptu, "816", "8" + z(47), "S", 0, ""), Lote341::Iptu},  // not in the utility batch too
        {row(Iptu, "", "", "", 0, ""), Lote341::Iptu},
        {row(CompensacaoNormal, "237", outro, "", 0, ""), Lote341::Nenhum},  // blank utility flag
        {row(Doc, "1", "", "", 1, kCnpj), Lote341::Nenhum},
        {row(DarfNormal, "", "", "", 0, ""), Lote341::DarfNormal},
        {row(Gps, "", "", "N", 0, ""), Lote341::Gps},
        {row(DarfSimples, "", "", "N", 0, ""), Lote341::DarfSimples},
        {row(Darj, "", "", "N", 0, ""), Lote341::Darj},
        {row(Gare, "", "", "S", 0, ""), Lote341::Gare},
    };
    int i = 0;
    for (const auto& c : casos)
        EXPECT_EQ(LoteDoTitulo341(c.row, kCnpj), c.lote) << "case " << i++;
}

TEST_F(Remessa341Test, CreditsWriteTheAccountInTheFormOfTheirBank)
{
    const TituloRemessa doc341 = creditoConta(10, Doc, "341", "1", "99999999000191", "100.00");
    // An account that is neither current nor savings has no batch at bank 341. The title is passed
    // over without an error.
    const TituloRemessa doc341Tipo3 = creditoConta(11, Doc, "341", "3", "99999999000191", "5.00");
    const TituloRemessa tedEmpresa = creditoConta(12, Ted, "104", "1", kCnpj, "200.00");
    const TituloRemessa tedTerceiro = creditoConta(13, Ted, "104", "1", "99999999000191", "300.00");

    // Listed out of order on purpose: the batches must follow the generator's own sequence of
    // forms, here 01, 43 and 41.
    const ArquivoGerado arquivo = GerarRemessa341(entrada({tedTerceiro, doc341, doc341Tipo3, tedEmpresa}));
    esperarValido(arquivo);

    ASSERT_EQ(arquivo.linhas.size(), 11);
    EXPECT_EQ(arquivo.linhas[1], cabecalhoLote("0001", "20", "01", "040"));
    // For an account at bank 341 the 20 positions hold a zero, four digits of agency, a blank,
    // seven zeros, five digits of account, a blank and the check digit.
    EXPECT_EQ(arquivo.linhas[2],
              "341" "0001" "3" "00001" "A" "000" "000" "341" "0" "4321" " " "0000000" "98765" " " "4" +
                  a("TITULAR DA CONTA", 30) + a("10", 20) + "20122026" "009" + z(15) + "000000000010000" + z(15) +
                  sp(5) + "20122026" "000000000010000" + sp(26) + "99999999000191" + sp(2) + "00010" + sp(5) +
                  "0" + sp(10));
    EXPECT_EQ(arquivo.linhas[3], "341" "0001" "5" + sp(9) + "000003" "000000000000010000" + sp(199));
    // TEDs to another bank: the company's own account in "43", the other holder's in "41".
    EXPECT_EQ(arquivo.linhas[4], cabecalhoLote("0002", "20", "43", "040"));
    // Another bank's account fills the same 20 positions differently, with an agency of five
    // digits and an account of twelve.
    EXPECT_EQ(arquivo.linhas[5].mid(20, 23), "104" "04321" " " "000000098765" " " "4");
    EXPECT_EQ(arquivo.linhas[5].mid(73, 20), a("12", 20));
    EXPECT_EQ(arquivo.linhas[7], cabecalhoLote("0003", "20", "41", "040"));
    EXPECT_EQ(arquivo.linhas[8].mid(73, 20), a("13", 20));
    // Three batches of three lines each, with the header and trailer of the file, give eleven.
    EXPECT_EQ(arquivo.linhas[10], "341" "9999" "9" + sp(9) + "000003" "000011" + sp(211));
    // The DOC to an account of kind 3 went in no batch and is not counted as sent.
    EXPECT_EQ(arquivo.titulosEnviados, (QList<int>{10, 12, 13}));
}

// The payee's inscription is numeric at the bank (9(14)): a CPF goes
// right-aligned behind zeros, a CNPJ fills the field.
TEST_F(Remessa341Test, APayeesCpfOrCnpjIsWrittenAsFourteenDigits)
{
    // The third document has 15 digits, with a zero in front, and loses that zero. Cutting from
    // the right instead would drop a check digit and name another payee.
    const struct {
        const char* documento;
        const char* campo;
    } casos[] = {{"12345678909", "00012345678909"}, {"99999999000191", "99999999000191"},
                 {"099999999000191", "99999999000191"}};
    int registro = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        const TituloRemessa doc = creditoConta(registro++, Doc, "341", "1", c.documento, "100.00");
        const ArquivoGerado arquivo = GerarRemessa341(entrada({doc}));
        // Five lines mean that the title did get its segment, so index 2 below is the detail and
        // not a trailer.
        ASSERT_EQ(arquivo.linhas.size(), 5);
        // Segment A, positions 204-217.
        EXPECT_EQ(arquivo.linhas[2].mid(203, 14), c.campo);
        // The record must keep its width, as a field of the wrong length would shift all that
        // follows it.
        EXPECT_EQ(arquivo.linhas[2].size(), 240);
    }
}

TEST_F(Remessa341Test, UtilityAndIptuRowsWriteSegmentOWithTheEightDecimalSum)
{
    // A utility bill has 48 digits, three here and 45 behind, and segment O carries them whole and
    // unsplit, unlike the bar code in segment J.
    const QString linha = "836" + QString("123456789012345678901234567890123456789012345");
    TituloRemessa conta = titulo(20, 2, linha, "1234.50");
    TituloRemessa iptu = titulo(21, 2, "816" + z(45), "10.00", Iptu);  // marked utility: only in "19"
    const ArquivoGerado arquivo = GerarRemessa341(entrada({conta, iptu}, true));
    esperarValido(arquivo);
    ASSERT_EQ(arquivo.linhas.size(), 8);
    EXPECT_EQ(arquivo.linhas[1], cabecalhoLote("0001", "20", "13", "030"));
    EXPECT_EQ(arquivo.linhas[2], "341" "0001" "3" "00001" "O" "000" + linha + a("PAPELARIA CENTRAL", 30) +
                                     "20122026" "REA" + z(15) + "000000000123450" "20122026" + z(15) + z(15) +
                                     a("20", 20) + sp(46));
    // The second sum repeats the first with eight decimals: 1234,50 becomes 123450000000, padded
    // to 15 positions. The two must be scaled separately, since the same digits would be wrong in
    // one of them.
    EXPECT_EQ(arquivo.linhas[3],
              "341" "0001" "5" + sp(9) + "000003" "000000000000123450" "000123450000000" + sp(184));
    // The IPTU writes the same segment and layout as the utility bill, but under service 22
    // instead of 20.
    EXPECT_EQ(arquivo.linhas[4], cabecalhoLote("0002", "22", "19", "030"));
    EXPECT_EQ(arquivo.linhas[5].mid(13, 1), "O");
    EXPECT_EQ(arquivo.linhas[7], "341" "9999" "9" + sp(9) + "000002" "000008" + sp(211));
}

TEST_F(Remessa341Test, TaxBatchesWriteSegmentsNBAndW)
{
    TituloRemessa darf = tributo(30, DarfNormal, QString(), "100.00");  // blank code: four blanks
    // Fine and interest come on top of a tax: 100,00 + 2,00 + 1,00 = 103,00 to be paid. For a
    // boleto the title's amount already includes them.
    darf.TI_VLRMULTA = Decimal::fromString("2.00");
    darf.TI_VLRJUROS = Decimal::fromString("1.00");
    TituloRemessa gare = tributo(31, Gare, "0460", "50.00");
    gare.Observacao1 = "PRIMEIRA LINHA";
    gare.Observacao4 = "QUARTA LINHA";
    // The GARE is listed first, yet the DARF batch, form 16, is written before it.
    const ArquivoGerado arquivo = GerarRemessa341(entrada({gare, darf}, true));
    esperarValido(arquivo);
    ASSERT_EQ(arquivo.linhas.size(), 10);
    EXPECT_EQ(arquivo.linhas[1], cabecalhoLote("0001", "22", "16", "030"));
    const QString razao = "FORNECEDOR DE MATERIAIS ELETRI";
    // The period 122026 gets a day in front and becomes 01122026, and the missing revenue code
    // stays four blanks.
    EXPECT_EQ(arquivo.linhas[2], "341" "0001" "3" "00001" "N" "000" "02" "    " "2" + kCnpj + "01122026" +
                                     a("REF-2026", 17) + "00000000010000" "00000000000200" "00000000000100"
                                     "00000000010300" "20122026" "20122026" + sp(30) + razao + a("30", 20) +
                                     sp(25));
    // The trailer keeps the sums apart: principal 100,00, then zeros, then fine and interest
    // together as 3,00, then the total of 103,00.
    EXPECT_EQ(arquivo.linhas[3], "341" "0001" "5" + sp(9) + "000003" "00000000010000" + z(14) +
                                     "00000000000300" "00000000010300" + sp(161));
    EXPECT_EQ(arquivo.linhas[4], cabecalhoLote("0002", "22", "22", "030"));
    // The GARE writes the period without a day. The registration loses its dots to fit twelve
    // positions, and of the activity code 4530703 only the first five digits are used.
    EXPECT_EQ(arquivo.linhas[5], "341" "0002" "3" "00001" "N" "000" "05" "0460" "2" + kCnpj + "110042490114" +
                                     "1234567890123" "122026" + a("77", 13) + "00000000005000" + z(14) + z(14) +
                                     "00000000005000" "20122026" "20122026" "45307" + sp(6) + razao + a("31", 20) +
                                     sp(25));
    // Segment B gives the payer's address, and its number continues the count started by segment
    // N.
    EXPECT_EQ(arquivo.linhas[6], "341" "0002" "3" "00002" "B" + sp(18) + a("RUA DAS PALMEIRAS", 30) + "00120" +
                                     a("SALA 3", 15) + a("CENTRO", 15) + a("SAO PAULO", 20) + "01001000" "SP" +
                                     a("1133334444", 11) + z(14) + z(14) + sp(74));
    // The empty second and third notes still take their 40 blanks each, so the fourth stays in its
    // own place.
    EXPECT_EQ(arquivo.linhas[7], "341" "0002" "3" "00003" "W" + sp(2) + a("PRIMEIRA LINHA", 40) + sp(80) +
                                     a("QUARTA LINHA", 40) + sp(64));
    // One GARE takes three segments, so the trailer counts five lines for a single title.
    EXPECT_EQ(arquivo.linhas[8], "341" "0002" "5" + sp(9) + "000005" "00000000005000" + z(14) + z(14) +
                                     "00000000005000" + sp(161));
}

TEST_F(Remessa341Test, AShortCompanyCnpjWritesInscriptionOneEverywhere)
{
    // Set before entrada copies it. With 13 digits the inscription kind becomes 1 in the file
    // header, the batch headers and segment N alike, which is what the test follows through the
    // file.
    configuracaoEmpresa().EM_CNPJ = "1234567800019";
    const ArquivoGerado arquivo = GerarRemessa341(
        entrada({titulo(1, 1, linhaBoleto("341", z(25), "1", "1000", "0000001000"), "10.00"),
                 tributo(2, DarfSimples, "6106", "20.00")},
                true));
    esperarValido(arquivo);
    EXPECT_EQ(arquivo.linhas[0].mid(17, 1), "1");
    EXPECT_EQ(arquivo.linhas[1], cabecalhoLote("0001", "20", "30", "040", "1"));
    // The DARF Simples opens the second batch, under form 18. The header is checked in two parts
    // so that a wrong inscription kind shows up by itself.
    EXPECT_EQ(arquivo.linhas[4].left(17), "341" "0002" "1" "C" "22" "18" "030" " ");
    EXPECT_EQ(arquivo.linhas[4].mid(17, 1), "1");
    EXPECT_EQ(arquivo.linhas[5].mid(17, 21), "03" "6106" "1" + kCnpj);

    // A state registration of digits only is written as it is.
    exec("UPDATE EMPRESAS SET EM_INSCESTADUAL = '110042490114' WHERE CECODEMP = '0001'");
    // entrada reads the company again, so the update just made takes effect. The registration
    // starts at offset 38, right behind the inscription number.
    const ArquivoGerado gare = GerarRemessa341(entrada({tributo(3, Gare, "0460", "5.00")}, true));
    EXPECT_EQ(gare.linhas[2].mid(38, 12), "110042490114");
}

TEST_F(Remessa341Test, FailuresStopTheFileInTheirOrder)
{
    using C = RemessaErro::Caixa;
    const TituloRemessa boleto = titulo(1, 1, linhaBoleto("341", z(25), "1", "1000", "0000001000"), "10.00");
    EntradaRemessa e = entrada({boleto});
    // Each entry holds a single fault. A blank convention code counts as missing, and an account
    // with a letter in it gives the same message as an empty one.
    const struct {
        std::function<void(EntradaRemessa&)> estrago;
        C caixa;
        QString texto;
    } casos[] = {
        {[](EntradaRemessa& x) { x.remessa.clear(); }, C::Aviso, "Nenhum título selecionado."},
        {[](EntradaRemessa& x) { x.conta.CT_CODEMPRESABANCO = " "; }, C::Aviso,
         "Favor preencher o código de convênio da empresa, ?com o banco, no cadastro de conta corrente."},
        {[](EntradaRemessa& x) { x.conta.CT_AGENCIA.clear(); }, C::Erro, "Código da agência inválido."},
        {[](EntradaRemessa& x) { x.conta.CT_CONTA.clear(); }, C::Erro, "Número da conta inválido."},
        {[](EntradaRemessa& x) { x.conta.CT_DIG.clear(); }, C::Erro, "Digito da conta inválido."},
        {[](EntradaRemessa& x) { x.numeroArquivo = 0; }, C::Aviso,
         "Favor preencher o número do arquivo no cadastro do banco."},
        {[](EntradaRemessa& x) { x.conta.CT_CONTA = "12A"; }, C::Erro, "Número da conta inválido."},
    };
    for (const auto& c : casos) {
        // A fresh copy keeps the faults apart. If they piled up, the first would mask the later
        // ones.
        EntradaRemessa x = e;
        c.estrago(x);
        const auto [caixa, texto] = falha([&] { GerarRemessa341(x); });
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(caixa, c.caixa) << c.texto.toStdString();
    }
    // Titles the file cannot carry, each refused naming the title.
    TituloRemessa negativo = boleto;
    // The face is worked out backwards from the amount to pay: 10,00 + 0,00 - 20,00 = -10,00. It
    // is refused even though the typed line states a positive amount.
    negativo.TI_VLRJUROS = Decimal::fromString("20.00");
    TituloRemessa semDocumento = creditoConta(5, Ted, "104", "1", "", "10.00");
    TituloRemessa contaTexto = creditoConta(6, Doc, "104", "1", kCnpj, "10.00");
    contaTexto.FB_CONTA = "98X65";
    // A blank account kind stops the file, unlike kind 3, which is a valid number and only leaves
    // the title out.
    TituloRemessa semTipoConta = creditoConta(11, Doc, "341", " ", kCnpj, "10.00");
    TituloRemessa agenciaLonga = creditoConta(7, Doc, "341", "2", kCnpj, "10.00");
    // Five digits are too many only because the account is at bank 341, where the agency has four
    // positions.
    agenciaLonga.FB_AGENCIA = "12345";
    // The last two cases show that blanks and NULL count alike as a missing payment code for GPS
    // and GARE, whereas a DARF may go without one. They also use the plain message box. The DARJ
    // has a batch of its own in the classification but is refused when its record would be
    // written.
    const struct {
        QList<TituloRemessa> titulos;
        C caixa;
        QString texto;
    } titulos[] = {
        {{negativo}, C::Erro,
         "O valor nominal do título 1 seria negativo: valor a pagar 10,00, desconto 0,00, juros e multa 20,00."},
        {{semDocumento}, C::Erro, "O título 5 (TED) não tem o CPF ou CNPJ do titular da conta do fornecedor."},
        {{contaTexto}, C::Erro, "O campo \"Conta\" do título 6 não é um número: \"98X65\"."},
        {{agenciaLonga}, C::Erro, "O campo \"Agência\" do título 7 não cabe em 4 posições: \"12345\"."},
        {{semTipoConta}, C::Erro, "O tipo da conta do título 11 não é um número: \" \"."},
        {{tributo(8, Darj, "1234", "10.00")}, C::Erro,
         "O arquivo do banco 341 não tem o registro do DARJ; o título 8 não pode ser enviado nele."},
        {{tributo(9, Gps, "  ", "10.00")}, C::Simples, "O Código de pagamento está em branco."},
        {{tributo(10, Gare, QString(), "10.00")}, C::Simples, "O Código de pagamento está em branco."},
    };
    for (const auto& c : titulos) {
        // The tax flag is on for all these cases, and the input is built outside the lambda so
        // that only the generator's error is caught.
        const EntradaRemessa x = entrada(c.titulos, true);
        const auto [caixa, texto] = falha([&] { GerarRemessa341(x); });
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(caixa, c.caixa) << c.texto.toStdString();
    }
    // Blanks around the number are trimmed so that they do not end up in the file name.
    EXPECT_EQ(NomeArquivo341(" 12 "), "Itau12.txt");
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
