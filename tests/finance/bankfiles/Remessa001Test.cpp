/*
 * Checks the remittance file of bank 001 column by column, either against hand-built lines of 240
 * characters or by reading the bytes back with lerArquivo, which yields named fields and a list of
 * format errors. Titles, suppliers and accounts are set up in the database first; the gerar helper
 * then loads paying account 20 and runs preparar and gerar. It never calls gravar, so the bank's
 * file number does not move between calls. One test fills EntradaRemessa by hand and calls
 * GerarRemessa001 directly, to reach its checks one at a time.
 */
#include "BankFilesFixture.h"
#include "CnabChecker.h"

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/ProcessarRemessa.h"
#include "finance/bankfiles/Remessa001.h"
#include "finance/bankfiles/RemessaErro.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::finance::bankfiles::test {

namespace {

// Four blocks of eleven digits, each followed by its check digit, make the 48 typed digits. The
// file carries only the four blocks, 44 digits, so the 1, 2, 3 and 4 written apart here must not
// show up in segment O.
const QString kUtilidade = "83600000001" "1" "23450000000" "2" "00000000000" "3" "12345678901" "4";

class Remessa001Test : public BankFilesFixture {
protected:
    // baixar and dataBaixa keep their defaults, since these tests stop before gravar. Account 20
    // has to exist, because the result of CarregarConta is dereferenced unchecked.
    PedidoRemessa pedido(const QList<TituloRemessa>& titulos)
    {
        PedidoRemessa p;
        p.titulos = titulos;
        p.conta = *CarregarConta(20);
        p.empresaAtual = EmpresaPorCodigo("0001");
        return p;
    }
    // preparar has to run before numeroOferecido is read. The offered number is typed back
    // unchanged, and as nothing is saved, a second call in the same test gets the same number.
    ArquivoGerado gerar(const QList<TituloRemessa>& titulos)
    {
        ProcessarRemessa run(pedido(titulos));
        run.preparar();
        return run.gerar(QString::number(run.numeroOferecido()), relogio());
    }
    // The Part's list: a boleto of bank 001, one of bank 237, a utility bill,
    // a TED to a current account at bank 1 and a DOC to a savings account at
    // another bank.
    QList<TituloRemessa> cincoTitulos()
    {
        // The amount in the typed line and the title's amount differ on purpose. Segment J takes
        // the nominal value, 102.00, from the line and the amount paid, 100.00, from the title.
        // Interest and fine share one field, 1.00 + 2.00 = 3.00, and the numbers agree: 102.00 -
        // 5.00 + 3.00 = 100.00.
        TituloRemessa boleto001 =
            titulo(6001, 1, linhaBoleto("001", "1111111111222222222233333", "5", "9000", "0000010200"), "100.00");
        boleto001.TI_VLRDESCONTO = Decimal::fromString("5.00");
        boleto001.TI_VLRJUROS = Decimal::fromString("1.00");
        boleto001.TI_VLRMULTA = Decimal::fromString("2.00");
        // The bank at the start of the line picks the batch: 001 goes under form 30, while 237
        // goes under form 31 with a header and trailer of its own.
        TituloRemessa boleto237 =
            titulo(6002, 1, linhaBoleto("237", "4444444444555555555566666", "6", "9001", "0000020000"), "200.00");
        TituloRemessa conta = titulo(6003, 2, kUtilidade, "12.34");
        TituloRemessa ted = credito(6004, 2, Ted, "1", "1", "1", "300.00");
        TituloRemessa doc = credito(6005, 9, Doc, "2", "341", "2", "45.60");
        // This name must not reach the file: the holder of supplier account 2, JOSE DA SILVA,
        // replaces it in segment A.
        doc.FO_RAZAO = "JOSE DA SILVA ME";
        return {boleto001, boleto237, conta, ted, doc};
    }
    // Only the batch number, service and form vary between batches; the utility batch has service
    // 98 and the other four have 20. The remaining columns repeat the paying company and account,
    // with numbers filled with zeros on the left and texts with blanks on the right.
    static QString cabecalhoLote(const QString& lote, const QString& servico, const QString& forma)
    {
        return "001" + lote + "1" + "C" + servico + forma + "020" + " " + "2" + kCnpj + a("000123456", 20) + "01234" +
               "X" + "000000098765" + "0" + " " + kEmpresa30 + sp(40) + a("RUA DAS PALMEIRAS", 30) + "00120" +
               a("SALA 3", 15) + a("SAO PAULO", 20) + "01001" + "000" + "SP" + sp(18);
    }
    // registros includes the batch's own header and trailer, so one J or O record gives 3 and an A
    // and B pair gives 4. soma18 is the total paid in cents without a separator: 300.00 becomes
    // 000000000000030000.
    static QString trailerLote(const QString& lote, const QString& registros, const QString& soma18)
    {
        return "001" + lote + "5" + sp(9) + registros + soma18 + sp(199);
    }
};

TEST_F(Remessa001Test, TheFiveTitleListGivesFiveBatchesInTheirOrderByteForByte)
{
    // The 19 lines are the file header, batches of 3, 3, 3, 4 and 4 lines, and the file trailer,
    // which states 000005 batches and 000019 records. In segment J the 47 typed digits appear as
    // the 44 of the barcode: bank, currency 9, check digit, due factor with amount, then the 25
    // free digits. Each credit takes two records, A with the account and amount and B with the
    // holder's document and address.
    const QStringList esperado{
        "001" "0000" "0" + sp(9) + "2" + kCnpj + a("000123456", 20) + "01234" "X" "000000098765" "0" " " +
            kEmpresa30 + a("BANCO DO BRASIL", 30) + sp(10) + "1" "16122026" "093015" "000007" "030" "00000" +
            sp(54) + "000" + sp(12),
        cabecalhoLote("0001", "20", "30"),
        "001" "0001" "3" "00001" "J" "0" "00" "001" "9" "5" "90000000010200" "1111111111222222222233333"
        "FORNECEDOR DE MATERIAIS ELETRI" "20122026" "000000000010200" "000000000000500" "000000000000300"
        "20122026" "000000000010000" + z(15) + a("6001", 20) + sp(38),
        trailerLote("0001", "000003", "000000000000010000"),
        cabecalhoLote("0002", "20", "31"),
        "001" "0002" "3" "00001" "J" "0" "00" "237" "9" "6" "90010000020000" "4444444444555555555566666"
        "FORNECEDOR DE MATERIAIS ELETRI" "20122026" "000000000020000" + z(15) + z(15) +
            "20122026" "000000000020000" + z(15) + a("6002", 20) + sp(38),
        trailerLote("0002", "000003", "000000000000020000"),
        cabecalhoLote("0003", "98", "13"),
        "001" "0003" "3" "00001" "O" "0" "00" "83600000001" "23450000000" "00000000000" "12345678901" + sp(4) +
            a("PAPELARIA CENTRAL", 30) + "20122026" "BRL" + z(15) + "000000000001234" "20122026"
            "000000000001234" + sp(15) + a("6003", 20) + sp(46),
        trailerLote("0003", "000003", "000000000000001234"),
        cabecalhoLote("0004", "20", "01"),
        "001" "0004" "3" "00001" "A" "0" "00" "000" "001" "03210" "5" "000000445566" "7" " " +
            a("PAPELARIA CENTRAL LTDA", 30) + a("6004", 20) + "20122026" "BRL" + z(15) + "000000000030000" +
            sp(28) + z(15) + sp(52) + "5" + sp(10),
        "001" "0004" "3" "00002" "B" + sp(3) + "1" "000" "12345678909" + a("AVENIDA DOS ANDRADAS", 30) + "01500" +
            a("BLOCO B", 15) + a("CENTRO", 15) + a("BELO HORIZONTE", 20) + "30120010" "MG" "20122026"
            "000000000030000" + z(15) + z(15) + z(15) + z(15) + sp(30),
        trailerLote("0004", "000004", "000000000000030000"),
        cabecalhoLote("0005", "20", "05"),
        "001" "0005" "3" "00001" "A" "0" "00" "700" "341" "00500" "0" "000001234567" "8" " " +
            a("JOSE DA SILVA", 30) + a("6005", 20) + "20122026" "BRL" + z(15) + "000000000004560" + sp(28) +
            z(15) + sp(52) + "5" + sp(10),
        "001" "0005" "3" "00002" "B" + sp(3) + "2" "98765432000198" + sp(30) + "00000" + sp(15) + sp(15) + sp(20) +
            sp(8) + sp(2) + "20122026" "000000000004560" + z(15) + z(15) + z(15) + z(15) + sp(30),
        trailerLote("0005", "000004", "000000000000004560"),
        "001" "9999" "9" + sp(9) + "000005" "000019" "000000" + sp(205),
    };
    QList<TituloRemessa> titulos = cincoTitulos();
    const ArquivoGerado arquivo = gerar(titulos);
    // ASSERT ends the test on a different count, because the loop below indexes the generated
    // lines by the expected size.
    ASSERT_EQ(arquivo.linhas.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(arquivo.linhas[i], esperado[i]) << "line " << i + 1;
    const ArquivoLido lido = lerArquivo(ConteudoArquivo(arquivo.linhas), "001");
    EXPECT_TRUE(lido.erros.isEmpty()) << lido.erros.join('\n').toStdString();

    // The batches keep their order whatever the order of the list.
    std::reverse(titulos.begin(), titulos.end());
    // Comparing the header as well works only because the earlier call saved nothing, so both
    // files carry number 000007. Each batch holds a single title here, so the order inside a batch
    // is not covered.
    EXPECT_EQ(gerar(titulos).linhas, arquivo.linhas);
}

TEST_F(Remessa001Test, ClearingCodeAndFavouredBankOfTheCreditSegment)
{
    // Gives supplier 2 a current account at bank 341, which the cases with account 3 use.
    exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_TIPO, FB_AGENCIA, "
         "FB_AGENCIADIG, FB_CONTA, FB_DIG) VALUES (3, 2, 341, 'PAPELARIA CENTRAL LTDA', '12345678000195', 1, "
         "'0700', '1', '99887', '6')");
    struct Caso {
        int tipo;
        const char* fb;
        const char* codBanco;
        const char* forma;
        const char* camara;
        const char* banco;
        const char* agencia;
    };
    // An account at the paying bank takes form 01 and clearing code 000 even for a Ted. At another
    // bank the form is 03 for both kinds and only the clearing code tells them apart, 018 for Ted
    // and 700 for Doc. In the last case the form still follows the title's bank 341, although the
    // favoured bank written is 104.
    const QList<Caso> casos{
        {Ted, "1", "1", "01", "000", "001", "03210"},  // the account at the paying bank
        {Ted, "3", "341", "03", "018", "341", "00700"},
        {Doc, "3", "341", "03", "700", "341", "00700"},
        // No account row: the supplier registry's bank and agency fill it.
        {Ted, "8", "341", "03", "018", "104", "00042"},
    };
    int chave = 7000;
    for (const Caso& c : casos) {
        exec("DELETE FROM FORTITULOS");
        TituloRemessa t = credito(++chave, 2, c.tipo, c.fb, c.codBanco, "1", "10.00");
        // These registry values are set for every case but must show up only for account 8, which
        // has no row; the others have to keep the bank and agency of their account.
        t.BC_CODIGO_FORNECEDOR = 104;
        t.FO_AGENCIA = " 42";
        t.FO_CONTA = "x";
        t.FO_CNPJ = kCnpj;  // the holder's document when there is no account row
        const ArquivoLido lido = lerArquivo(ConteudoArquivo(gerar({t}).linhas), "001");
        EXPECT_TRUE(lido.erros.isEmpty()) << lido.erros.join('\n').toStdString();
        ASSERT_EQ(lido.de("3A").size(), 1) << c.fb;
        EXPECT_EQ(lido.de("1")[0].value("forma"), c.forma) << c.fb;
        EXPECT_EQ(lido.de("3A")[0].value("camara"), c.camara) << c.fb;
        EXPECT_EQ(lido.de("3A")[0].value("bancoFavorecido"), c.banco) << c.fb;
        EXPECT_EQ(lido.de("3A")[0].value("agencia"), c.agencia) << c.fb;
        // The registry's account is the text x, which holds no digits, so the field is written as
        // twelve zeros. The agency " 42" is trimmed and filled to 00042.
        if (QString(c.fb) == "8")
            EXPECT_EQ(lido.de("3A")[0].value("conta"), z(12));
    }
}

TEST_F(Remessa001Test, HouseNumberOfTheSupplierByBatch)
{
    exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_TIPO, FB_AGENCIA, "
         "FB_AGENCIADIG, FB_CONTA, FB_DIG) VALUES (3, 2, 341, 'P', '12345678000195', 1, '0700', '1', '99887', '6')");
    struct Caso {
        const char* numero;
        const char* fb;
        const char* codBanco;
        const char* fbTipo;
        const char* esperado;  // empty: refused
    };
    // The field has five digits. Batch 01 cuts the number to four before filling it, so 12345
    // becomes 1234 and then 01234; batches 03 and 05 fill the whole trimmed number, so " 15 "
    // becomes 00015. An empty number gives zeros, but one with a letter is refused.
    const QList<Caso> casos{
        {"1500", "1", "1", "1", "01500"}, {"12345", "1", "1", "1", "01234"},  // batch 01: the first four
        {" 15 ", "3", "341", "1", "00015"}, {"", "3", "341", "1", "00000"},   // batch 03
        {"", "3", "341", "2", "00000"},    {"77", "3", "341", "2", "00077"},  // batch 05
        {"12A", "3", "341", "1", ""},
    };
    int chave = 8000;
    for (const Caso& c : casos) {
        exec("DELETE FROM FORTITULOS");
        // insert runs a statement with bound values, here an UPDATE. It has to come before gerar,
        // which must see this case's number.
        insert("UPDATE FORNECEDORES SET FO_NUMERO = ? WHERE CFCODIGO = 2", {QString(c.numero)});
        const TituloRemessa t = credito(++chave, 2, Ted, c.fb, c.codBanco, c.fbTipo, "10.00");
        if (QString(c.esperado).isEmpty()) {
            try {
                gerar({t});
                // Reached only when gerar accepts the number, so a missing refusal fails the test
                // instead of passing unnoticed.
                ADD_FAILURE() << c.numero;
            } catch (const RemessaErro& erro) {
                EXPECT_EQ(erro.texto(), QString("O número \"12A\" do endereço do fornecedor do título %1 não é um "
                                                "número.")
                                            .arg(chave));
            }
            // The refused case has no file to read; going on would call gerar again outside the
            // try.
            continue;
        }
        const ArquivoLido lido = lerArquivo(ConteudoArquivo(gerar({t}).linhas), "001");
        ASSERT_EQ(lido.de("3B").size(), 1) << c.numero;
        EXPECT_EQ(lido.de("3B")[0].value("numero"), c.esperado) << c.numero;
    }
}

TEST_F(Remessa001Test, ChecksStopTheFileInTheirOrder)
{
    const TituloRemessa boleto = titulo(1, 1, linhaBoleto("001", z(25), "1", "1000", "0000001000"), "10.00");
    // The input starts with everything wrong and is then mended one field at a time in the order
    // of the checks, so each message shows which check comes next. A check moved to another place
    // would bring up a different message. Fields holding only blanks count as empty.
    EntradaRemessa e;
    e.remessa = MontarTitulosRemessa({boleto}, 1);
    e.conta = *CarregarConta(20);
    e.conta.empresa.EM_CNPJ = "123";
    e.conta.CT_CODEMPRESABANCO = "  ";
    e.conta.CT_AGENCIA = "";
    e.conta.CT_AGENCIADIG = "";
    e.conta.CT_CONTA = " ";
    e.conta.CT_DIG = "";
    e.numeroArquivo = 0;
    e.agora = relogio();
    // Returns the box kind together with the text, because a change from Aviso to Erro matters as
    // much as the wording.
    const auto parada = [](const EntradaRemessa& x) { return falha([&] { GerarRemessa001(x); }); };
    using C = RemessaErro::Caixa;
    EntradaRemessa vazia = e;
    // The company's CNPJ is still invalid in this copy, so the message proves that the empty list
    // is tested first.
    vazia.remessa.clear();
    EXPECT_EQ(parada(vazia), std::make_pair(C::Aviso, QString("Nenhum título selecionado.")));
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("O CNPJ da empresa selecionada é inválido.")));
    // Fifteen digits with a leading zero are accepted as a CNPJ.
    e.conta.empresa.EM_CNPJ = "012345678000195";
    EXPECT_EQ(parada(e), std::make_pair(C::Aviso, QString("Favor preencher o código de convenio da empresa, ?com o "
                                                         "banco, no cadastro de conta corrente.")));
    e.conta.CT_CODEMPRESABANCO = "000123456";
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Código da agência inválido.")));
    e.conta.CT_AGENCIA = "1234";
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Digito da agência inválido.")));
    e.conta.CT_AGENCIADIG = "X";
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Número da conta inválido.")));
    e.conta.CT_CONTA = "98765";
    EXPECT_EQ(parada(e), std::make_pair(C::Erro, QString("Digito da conta inválido.")));
    e.conta.CT_DIG = "0";
    EXPECT_EQ(parada(e),
              std::make_pair(C::Aviso, QString("Favor preencher o número do arquivo no cadastro do banco.")));
    // Zero stood for a number not filled in; with 7 the last check passes and the file is made.
    e.numeroArquivo = 7;
    EXPECT_EQ(parada(e).second, "sem falha");

    // An account without a company writes the current company.
    e.conta.CECODEMP = "";
    e.empresaAtual = EmpresaPorCodigo("0001");
    e.empresaAtual.EM_RAZAO = "OUTRA RAZAO";
    // The company's name starts at offset 72 of the file header, after the bank, document,
    // agreement, agency and account columns, and takes 30 characters.
    EXPECT_EQ(GerarRemessa001(e).linhas[0].mid(72, 30), a("OUTRA RAZAO", 30));
}

TEST_F(Remessa001Test, TextsAreCutAndWindows1252IsWritten)
{
    // The updates come before gerar, which loads the account and company afresh; made later, they
    // would not reach the file.
    exec("UPDATE EMPRESAS SET EM_ENDERECO = 'AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK' "
         "WHERE CECODEMP = '0001'");
    exec("UPDATE FORNECEDORES SET FO_RAZAO = 'CONSTRUÇÃO E COMÉRCIO' WHERE CFCODIGO = 1");
    const TituloRemessa boleto = titulo(1, 1, linhaBoleto("001", z(25), "1", "1000", "0000001000"), "10.00");
    const ArquivoGerado arquivo = gerar({boleto});
    const QByteArray bytes = ConteudoArquivo(arquivo.linhas);
    const ArquivoLido lido = lerArquivo(bytes, "001");
    EXPECT_TRUE(lido.erros.isEmpty()) << lido.erros.join('\n').toStdString();
    EXPECT_EQ(lido.de("1")[0].value("logradouro"), "AVENIDA PRESIDENTE JUSCELINO K");
    EXPECT_EQ(lido.de("1")[0].value("numero"), "00120");
    EXPECT_EQ(lido.de("3J")[0].value("cedente"), a("CONSTRUÇÃO E COMÉRCIO", 30));
    // Index 2 is the segment J, after the file and batch headers. The name starts at byte 61,
    // after 17 bytes of control columns and 44 of barcode. In Windows-1252 Ç and Ã take one byte
    // each, so the eleven bytes end in a blank; in UTF-8 they would take two each and shift the
    // columns that follow.
    const QByteArray segmento = bytes.split('\n')[2];
    EXPECT_EQ(segmento.mid(61, 11), QByteArray("CONSTRU\xC7\xC3O "));
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
