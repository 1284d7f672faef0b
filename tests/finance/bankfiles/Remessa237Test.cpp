/*
 * Checks the payment file of bank 237, whose records are 500 characters long and stand in one flat
 * list without batches. Titles pass through entrada, which first completes them with the
 * supplier's bank account and then assembles them, and GerarRemessa237 writes them under a
 * movement that most tests leave at its default. Accepted files go to verificar237 through
 * esperarValido as well as being compared field by field. Refused ones are compared by message box
 * and text. The supplier accounts live in the database, so a row must be inserted or changed
 * before entrada reads it.
 */
#include "BankFilesFixture.h"
#include "PagamentoChecker.h"

#include "common/Formatting.h"
#include "finance/bankfiles/CamposPagamento.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/Remessa237.h"

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

class Remessa237Test : public BankFilesFixture {
protected:
    // The base class sets up first, as the rows here extend its data. Supplier account 3 is the
    // one that credito names with "3": a savings account at bank 237 whose holder is not the
    // supplier.
    void SetUp() override
    {
        BankFilesFixture::SetUp();
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (237, 'BANCO 237', 7)");
        conta(50, 237, "2345", "1", "0054321", "9", "12345678");
        exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_TIPO, FB_AGENCIA, "
             "FB_AGENCIADIG, FB_CONTA, FB_DIG) VALUES (3, 1, 237, 'OUTRO TITULAR SA', '98765432000198', 2, "
             "'0500', '0', '1234567', '8')");
    }

    // The list is taken by value because the titles are changed here. Completion has to come
    // before MontarTitulosRemessa, which would otherwise assemble titles without holder, agency
    // and account.
    EntradaRemessa entrada(QList<TituloRemessa> titulos)
    {
        for (TituloRemessa& t : titulos)
            CompletarContaFornecedor(t);
        EntradaRemessa e;
        e.conta = *CarregarConta(50);
        e.remessa = MontarTitulosRemessa(titulos, 237);
        e.empresaAtual = EmpresaPorCodigo("0001");
        e.empresaAtual.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
        e.empresaAtual.EM_CNPJ = configuracaoEmpresa().EM_CNPJ;
        e.numeroArquivo = 7;
        e.agora = relogio();
        return e;
    }
    // Gives supplier 2 a company's document and an address, since a boleto record identifies the
    // supplier itself and a credit record the holder of the account.
    TituloRemessa boleto(int registro, const QString& linha, const char* valor)
    {
        TituloRemessa t = titulo(registro, 2, linha, valor);
        t.FO_TIPOPESSOA = "J";
        t.FO_CNPJ = "98765432000198";
        t.FO_ENDERECO = "RUA A";
        t.FO_NUMERO = "10";
        t.FO_CEP = "30120010";
        return t;
    }
    // Runs a second, independent check over the finished text and prints all its complaints at
    // once.
    static void esperarValido(const ArquivoGerado& arquivo)
    {
        const Verificacao v = verificar237(ConteudoArquivo(arquivo.linhas));
        EXPECT_TRUE(v.erros.isEmpty()) << v.erros.join('\n').toStdString();
    }
    // Own boleto: agency 1234, carteira 09, nosso número 12345678912, account 7654321.
    const QString linhaPropria = linhaBoleto("237", "1234" "0" "9" "123456789" "12" "7654321" "0", "6", "9876",
                                             "0000150000");
};

TEST_F(Remessa237Test, TwoTedsAndAnOwnBoletoByteForByte)
{
    const TituloRemessa tedCpf = credito(61, 2, Ted, "1", "1", "1", "250.00");
    TituloRemessa tedCnpj = credito(62, 1, Ted, "3", "237", "2", "100.00");
    // Only the digits reach the document field, so this becomes 1234. A title without such a
    // number writes its own, as 61 and 63 do.
    tedCnpj.TI_DUPLICATA = "NF-123/4";
    const TituloRemessa proprio = boleto(63, linhaPropria, "1500.00");

    const ArquivoGerado arquivo = GerarRemessa237(entrada({tedCpf, tedCnpj, proprio}), {});
    esperarValido(arquivo);

    // left() cuts but does not pad, so the expected header reaches 500 characters only while the
    // configured name has at least 40.
    const QString razao40 = configuracaoEmpresa().EM_RAZAO.left(40);
    const QString fim = "00" + sp(57) + "00000" + " ";
    // The CPF is split into nine digits, 0000 and two check digits, while a CNPJ fills 15
    // positions behind a zero. A TED gets modality 08 to another bank but 01 within bank 237, and
    // a boleto gets 31. The boleto of bank 237 takes agency, carteira, nosso número and account
    // from its typed line, and the check digits 3 and 8 are calculated from 1234 and 7654321. The
    // trailer adds up 250,00 + 100,00 + 1500,00 = 1850,00.
    const QStringList esperado{
        "0" "12345678" "2" "012345678000195" + razao40 + "20" "1" "00007" "00000" "20261216" "093015" + sp(13) +
            "0" + sp(388) + "000001",
        "1" "1" "123456789" "0000" "09" + a("PAPELARIA CENTRAL LTDA", 30) + sp(40) + sp(8) + "001" "3210 " "5"
        "0000000445566" "7 " "0000000000000061" "000" + z(12) + sp(15) + "20261220" "20261201" "00000000" "0"
        "0000" "0000025000" "000000000025000" + z(15) + z(15) + "05" + a("61", 10) + sp(2) + "08" "20261220" +
            sp(3) + "01" + sp(10) + "0" "00" + sp(82) + "C" "000000" "01" "01" + sp(29) + fim + "1" "0054321" +
            sp(8) + "000002",
        "1" "2" "098765432000198" + a("OUTRO TITULAR SA", 30) + sp(40) + sp(8) + "237" "0500 " "0"
        "0000001234567" "8 " "0000000000000062" "000" + z(12) + sp(15) + "20261220" "20261201" "00000000" "0"
        "0000" "0000010000" "000000000010000" + z(15) + z(15) + "05" + a("1234", 10) + sp(2) + "01" "20261220" +
            sp(3) + "01" + sp(10) + "0" "00" + sp(82) + "C" "000000" "01" "02" + sp(29) + fim + "2" "0054321" +
            sp(8) + "000003",
        "1" "2" "098765432000198" + a("PAPELARIA CENTRAL", 30) + a("RUA A,10", 40) + "30120" "010" "237" "01234"
        "3" "0000007654321" "8 " "0000000000000063" "009" "012345678912" + sp(15) + "20261220" "20261201"
        "00000000" "0" "9876" "0000150000" "000000000150000" + z(15) + z(15) + "05" + a("63", 10) + sp(2) + "31"
        "20261220" + sp(3) + "01" + sp(10) + "0" "00" + sp(82) + "12340" "9123456789" "1276543210" "6" "9" +
            sp(13) + fim + "0" "0054321" + sp(8) + "000004",
        "9" "000005" "00000000000185000" + sp(470) + "000005",
    };
    // The size must match before the loop indexes both lists. Going record by record makes a
    // failure name the one that differs.
    ASSERT_EQ(arquivo.linhas.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(arquivo.linhas[i], esperado[i]) << "record " << i + 1;
    EXPECT_EQ(arquivo.titulosEnviados, (QList<int>{61, 62, 63}));
}

TEST_F(Remessa237Test, BeneficiaryAddressAndModalityByRow)
{
    // The address of a boleto's supplier in its six forms.
    const struct {
        QString rua, numero, complemento, escrito;
    } enderecos[] = {
        {"RUA A", "", "", "RUA A"},
        {"RUA A", "", "FUNDOS", "RUA A-FUNDOS"},
        {"RUA A", "10", "", "RUA A,10"},
        {"RUA A", "10", "FUNDOS", "RUA A,10-FUNDOS"},
        {"RUA A, ", "10", "", "RUA A,10"},
        {"RUA A,", "10", "FUNDOS", "RUA A,10-FUNDOS"},
    };
    int registro = 100;
    // The number follows a comma and the complement a hyphen, and missing parts leave no separator
    // behind. A street that already ends in a comma does not get a second one. The address starts
    // at offset 47, after record type, inscription and a name of 30.
    for (const auto& c : enderecos) {
        TituloRemessa t = boleto(++registro, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "10.00");
        t.FO_ENDERECO = c.rua;
        t.FO_NUMERO = c.numero;
        t.FO_COMPL = c.complemento;
        const ArquivoGerado arquivo = GerarRemessa237(entrada({t}), {});
        EXPECT_EQ(arquivo.linhas[1].mid(47, 40), a(c.escrito, 40)) << c.escrito.toStdString();
        esperarValido(arquivo);
    }

    // A person's CPF, another bank's boleto: carteira and nosso número zeros,
    // agency and account of the supplier's account.
    TituloRemessa pessoa = boleto(201, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "10.00");
    // The CNPJ set by boleto() stays on the title, so the record shows that the kind of person
    // decides which document is written.
    pessoa.FO_TIPOPESSOA = "F";
    pessoa.FO_CPF = "11122233396";
    // Account data already on the title survives the completion in entrada. An agency of three
    // digits is written as it stands, with blanks behind.
    pessoa.FB_AGENCIA = "777";
    pessoa.FB_CONTA = "55";
    pessoa.FB_CONTADIG = "X";
    TituloRemessa semTipo = boleto(202, linhaBoleto("104", z(25), "1", "1000", "0000002000"), "20.00");
    // Without a kind of person the record says inscription 3 and zeros, even though the title has
    // a CNPJ.
    semTipo.FO_TIPOPESSOA = "";
    const TituloRemessa docProprio = credito(203, 1, Doc, "3", "237", "2", "30.00");
    TituloRemessa docOutro = credito(204, 2, Doc, "1", "1", "1", "40.00");
    docOutro.TI_VLRDESCONTO = Decimal::fromString("1.00");
    // The leading 5 of the text goes into the record, followed by 25, which gives the 525 checked
    // below. The default movement of the other tests gives 000.
    const Movimento237 alteracao{"5 - Alteração", false};
    const ArquivoGerado arquivo = GerarRemessa237(entrada({pessoa, semTipo, docProprio, docOutro}), alteracao);
    esperarValido(arquivo);
    ASSERT_EQ(arquivo.linhas.size(), 6);
    // The remittance list puts the DOC to another bank first (its credit class).
    const QString dOutro = arquivo.linhas[1], p = arquivo.linhas[2], s = arquivo.linhas[3], d237 = arquivo.linhas[4];
    EXPECT_EQ(p.mid(1, 16), "1" "111222333" "0000" "96");
    EXPECT_EQ(p.mid(95, 55), "104" "777  " " " "0000000000055" "X " "0000000000000201" "000" + z(12));
    // The due factor and the face value of a boleto come straight from its typed line.
    EXPECT_EQ(p.mid(190, 4), "1000");
    EXPECT_EQ(p.mid(194, 10), "0000001000");
    EXPECT_EQ(s.mid(1, 16), "3" + z(15));
    // A DOC within bank 237 is written as a plain credit, 01, and one to another bank as 03.
    EXPECT_EQ(d237.mid(263, 2), "01");
    EXPECT_EQ(dOutro.mid(263, 2), "03");
    EXPECT_EQ(dOutro.mid(181, 8), "20261220");  // a discount dates it
    EXPECT_EQ(d237.mid(181, 8), "00000000");
    // The title keeps the amount to pay (40,00): its face is 41,00.
    EXPECT_EQ(dOutro.mid(194, 55), "0000004100" "000000000004000" "000000000000100" + z(15));
    EXPECT_EQ(dOutro.mid(47, 48), sp(48));  // credits carry no address
    for (const QString& l : {p, s, d237, dOutro})
        EXPECT_EQ(l.mid(288, 3), "525");
    // This position repeats the account kind, 1 or 2, and is 0 for a boleto.
    EXPECT_EQ(d237.mid(478, 1), "2");
    EXPECT_EQ(dOutro.mid(478, 1), "1");
    EXPECT_EQ(p.mid(478, 1), "0");
}

TEST_F(Remessa237Test, ACreditToTheCompanyItselfIsMarkedD)
{
    // The holder has the company's own CNPJ, stored here with 14 digits, whereas the file shows
    // both with 15. The empty name is there to force the fallback to the supplier's.
    exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_TIPO, FB_AGENCIA, "
         "FB_AGENCIADIG, FB_CONTA, FB_DIG) VALUES (4, 1, 104, '', '12345678000195', 1, '0001', '1', '99', '1')");
    const ArquivoGerado arquivo = GerarRemessa237(entrada({credito(90, 1, Doc, "4", "104", "1", "10.00")}), {});
    esperarValido(arquivo);
    ASSERT_EQ(arquivo.linhas.size(), 3);
    EXPECT_EQ(arquivo.linhas[1].mid(1, 16), "2" "012345678000195");
    // No holder name on the account: the supplier's name.
    EXPECT_EQ(arquivo.linhas[1].mid(17, 30), "FORNECEDOR DE MATERIAIS ELETRI");
    EXPECT_EQ(arquivo.linhas[1].mid(373, 40), "D" "000000" "01" "01" + sp(29));
}

TEST_F(Remessa237Test, RowsOfOtherKindsGiveNoRecord)
{
    const TituloRemessa ted = credito(71, 2, Ted, "1", "1", "1", "25.00");
    TituloRemessa semLinha = titulo(72, 2, {}, "10.00");
    // With an account named, the missing typed line is what leaves this title out.
    semLinha.FB_REGISTRO = "1";
    TituloRemessa darf = titulo(74, 2, {}, "40.00", DarfNormal);
    darf.FB_REGISTRO = "1";
    const ArquivoGerado arquivo = GerarRemessa237(entrada({ted, semLinha, darf}), {});
    esperarValido(arquivo);
    ASSERT_EQ(arquivo.linhas.size(), 3);
    // Two records plus the trailer itself make 000003, and the total of 25,00 holds nothing of the
    // rows left out.
    EXPECT_EQ(arquivo.linhas[2].left(24), "9" "000003" "00000000000002500");
    EXPECT_EQ(arquivo.titulosEnviados, QList<int>{71});

    // A collection bill has no record in this layout: it is refused by name,
    // not left out unseen.
    const TituloRemessa conta = titulo(73, 2, "836" + z(45), "30.00");
    // One such bill stops the whole file, although the TED beside it could be paid.
    EXPECT_EQ(falha([&] { GerarRemessa237(entrada({ted, conta}), {}); }),
              std::pair(RemessaErro::Caixa::Erro,
                        QString("O título 73 é uma conta de consumo (código de barras de 48 posições), que o "
                                "arquivo do banco 237 não paga.")));
}

TEST_F(Remessa237Test, ValuesThatCannotBeWrittenRefuseTheFile)
{
    using C = RemessaErro::Caixa;
    EntradaRemessa zero = entrada({credito(80, 2, Ted, "1", "1", "1", "25.00")});
    // A missing file number is shown as a warning, while the bad values below are errors.
    zero.numeroArquivo = 0;
    EXPECT_EQ(falha([&] { GerarRemessa237(zero, {}); }),
              std::pair(C::Aviso, QString("Favor preencher o número do arquivo no cadastro do banco.")));

    TituloRemessa semTitular = credito(81, 1, Doc, "3", "237", "1", "10.00");
    // The title exists already, but entrada reads the holder afterwards and so finds no document.
    // The boletos below belong to another supplier and are not affected.
    exec("UPDATE FORNCONTA SET FB_CNJPJ = NULL WHERE FB_REGISTRO = 3");
    TituloRemessa longo = boleto(82, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "10.00");
    // Without its hyphens this has 11 digits, one more than the field holds. It is refused, not
    // cut, because a shortened number would point to another document.
    longo.TI_DUPLICATA = "12345-67890-1";
    // A discount above the face leaves less than nothing to pay.
    TituloRemessa negativo = boleto(83, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "-1.00");
    // The face is still positive, -1,00 + 11,00 = 10,00, so it is the payment itself that gets
    // refused.
    negativo.TI_VLRDESCONTO = Decimal::fromString("11.00");
    TituloRemessa conta = boleto(84, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "10.00");
    conta.FB_CONTA = "12-3";
    TituloRemessa digito = boleto(85, linhaBoleto("104", z(25), "1", "1000", "0000001000"), "10.00");
    digito.FB_CONTADIG = "123";
    const struct {
        TituloRemessa titulo;
        QString texto;
    } casos[] = {
        {semTitular, "O título 81 (DOC) não tem o CPF ou CNPJ do titular da conta do fornecedor."},
        {longo, "O campo \"Número do documento\" do título 82 não cabe em 10 posições: \"12345678901\"."},
        {negativo, "O valor \"Valor do pagamento\" do título 83 é negativo: -1.00."},
        {conta, "O campo \"Conta\" do título 84 não é um número: \"12-3\"."},
        {digito, "O campo \"Dígito da conta\" do título 85 não cabe em 2 posições: \"123\"."},
    };
    for (const auto& c : casos) {
        // Built outside the lambda, so the expected error can come only from the generator.
        const EntradaRemessa e = entrada({c.titulo});
        EXPECT_EQ(falha([&] { GerarRemessa237(e, {}); }), std::pair(C::Erro, c.texto));
    }
}

TEST_F(Remessa237Test, CheckDigitDocumentNumbersAndFileName)
{
    // Weights run from 2 upwards starting at the right. For 1234 the sum is 8 + 9 + 8 + 5 = 30,
    // remainder 8 by 11, and 11 - 8 = 3. For 7654321 it is 168, remainder 3, digit 8. A remainder
    // of 0, as for 0000, gives 0 and not 11. The two shorter inputs also give 0, not what this sum
    // would yield.
    const struct {
        QString digitos;
        int dv;
    } digitos[] = {{"1234", 3}, {"7654321", 8}, {"123", 0}, {" 12 ", 0}, {"0000", 0}, {"0019", 1}, {"0001", 9}};
    for (const auto& c : digitos)
        EXPECT_EQ(DigitoModulo11Bradesco(c.digitos), c.dv) << c.digitos.toStdString();
    EXPECT_EQ(NumerosDocumento("NF 12.345/6-A"), "123456");
    EXPECT_EQ(NumerosDocumento("ABC"), "");
    // The name holds day, month and file number. A number of one digit is not padded, and 123
    // keeps only its last two digits.
    EXPECT_EQ(NomeArquivo237(QDate(2026, 12, 14), "7"), "PG14127.REM");
    EXPECT_EQ(NomeArquivo237(QDate(2026, 12, 14), "123"), "PG141223.REM");
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
