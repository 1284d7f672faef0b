/*
 * Drives a remittance run against the fixture's database, from the list of titles to the saved
 * file. Some tests call the list helpers alone, to merge and class titles, complete supplier
 * accounts or count rejected ones. The others follow the order a run needs: preparar checks the
 * request, gerar builds the lines for a typed number, and gravar writes the file, settles the
 * titles and moves the bank's file number on. The tables FORTITULOS and BANCOS are the shared
 * state; tests change them between those steps and read them back to see what a save or a refusal
 * left behind.
 */
#include "BankFilesFixture.h"

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/ProcessarRemessa.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/TitulosRemessa.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

class ProcessarRemessaTest : public BankFilesFixture {
protected:
    // The result of CarregarConta is dereferenced at once, so conta has to be a registered
    // account. The tests use 10, whose file number is kept under bank 33, and 20, which belongs to
    // bank 1.
    PedidoRemessa pedido(int conta, const QList<TituloRemessa>& titulos, bool baixar = true)
    {
        PedidoRemessa p;
        p.titulos = titulos;
        p.conta = *CarregarConta(conta);
        p.empresaAtual = EmpresaPorCodigo("0001");
        p.baixar = baixar;
        p.dataBaixa = "17/12/2026";
        p.usuario = 5;
        return p;
    }
    // falha gives a pair of message box kind and text, and only the text matters here. When passo
    // throws nothing the text is "sem falha", so success can be asserted the same way.
    static QString erroDe(const std::function<void()>& passo) { return falha(passo).second; }
    QString caminho() const { return home() + "/A202612160930.txt"; }
    // Returns flag, date, amount, paying account, cheque and user in that order, so one list
    // comparison covers a whole settlement. The amount passes through Decimal with two places, so
    // the way the driver prints the column does not affect the comparison.
    QStringList baixa(int titulo)
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT TI_BAIXADO, TI_DTABAIXA, TI_VLRBAIXADO, CT_REGISTRO, TI_CHEQUE, "
                              "US_REGISTRO_BAIXA FROM FORTITULOS WHERE TI_REGISTRO = %1")
                   .arg(titulo));
        q.next();
        return {q.value(0).toString(), q.value(1).toDate().toString("dd/MM/yyyy"),
                Decimal::fromString(q.value(2).toString()).toString(2), q.value(3).toString(), q.value(4).toString(),
                q.value(5).toString()};
    }
    TituloRemessa boleto(int registro, int fornecedor, const QString& banco, const char* valor,
                         const QString& livre = z(25))
    {
        // A typed line that states no amount: titles of one line merge
        // whatever their amounts.
        return titulo(registro, fornecedor, linhaBoleto(banco, livre, "1", "1000", "0000000000"), valor);
    }
};

TEST_F(ProcessarRemessaTest, RemittanceListMergesFiltersAndClassifies)
{
    TituloRemessa a1 = boleto(1, 2, "033", "100.00");
    TituloRemessa a2 = boleto(2, 2, "033", "50.25");  // same supplier, same line: merged into a1
    TituloRemessa outroFornecedor = boleto(3, 1, "033", "7.00");
    TituloRemessa rejeitado = boleto(4, 2, "237", "9.00");
    rejeitado.PINTA = "S";
    // Without a supplier account the credit is left out by default; the later call that passes
    // true as third argument keeps it.
    TituloRemessa semConta = credito(5, 2, Doc, "", "341", "", "1.00");
    TituloRemessa poupanca = credito(6, 2, Ted, "2", "341", "2", "2.00");
    TituloRemessa mesmoBanco = credito(7, 2, Ted, "1", "33", "1", "3.00");
    mesmoBanco.FO_ENDERECO = "RUA X";
    TituloRemessa outroBanco = credito(8, 2, Ted, "3", "341", "1", "4.00");
    // With FB_TIPO 1 and a bank other than 33, this boleto is classed like a credit to another
    // bank, TIPO 3. The boletos without these fields get TIPO 5.
    TituloRemessa boletoComConta = boleto(9, 1, "104", "5.00", "1" + z(24));
    boletoComConta.FB_TIPO = "1";
    boletoComConta.cod_banco = "104";
    boletoComConta.FO_ENDERECO = "RUA Y";

    // The paying bank, 33, takes part in the classing: title 7 is held at 33 and gets TIPO 1,
    // title 8 at 341 gets 3, and the savings title 6 gets 5. Entries come out by rising TIPO, so
    // title 7 leads although it was passed seventh. Titles 1 and 2 become one entry of 100.00 +
    // 50.25 = 150.25.
    const QList<TituloEnvio> r = MontarTitulosRemessa(
        {a1, a2, outroFornecedor, rejeitado, semConta, poupanca, mesmoBanco, outroBanco, boletoComConta}, 33);
    QStringList vistos;
    for (const TituloEnvio& e : r)
        vistos << QStringLiteral("%1:%2:%3").arg(e.titulo.TI_REGISTRO).arg(e.TIPO).arg(e.titulo.TI_VLRTITULO.toString(2));
    EXPECT_EQ(vistos.join(' '), "7:1:3.00 8:3:4.00 9:3:5.00 1:5:150.25 3:5:7.00 6:5:2.00");
    // The merged entry keeps the numbers of both titles, so neither is lost behind the one that
    // represents them.
    EXPECT_EQ(r[3].titulosPagos, (QList<int>{1, 2}));
    EXPECT_EQ(r[0].titulo.FO_ENDERECO, "");  // only boletos carry the supplier's address
    EXPECT_EQ(r[2].titulo.FO_ENDERECO, "RUA Y");
    EXPECT_EQ(r[0].FB_TIPO, 1);

    EXPECT_EQ(MontarTitulosRemessa({semConta}, 33, true).size(), 1);
    // A bank that is not numeric stops the whole list with an error naming the title, instead of
    // silently dropping that title.
    TituloRemessa bancoTexto = outroBanco;
    bancoTexto.cod_banco = "X1";
    EXPECT_EQ(erroDe([&] { MontarTitulosRemessa({bancoTexto}, 33); }), "O banco \"X1\" do título 8 não é um número.");
}

TEST_F(ProcessarRemessaTest, ATitleWithASupplierAccountTakesItsBankAndHolder)
{
    TituloRemessa ted = credito(1, 2, Ted, "1", "", "1", "10.00");
    // this-> is required: the new local variable already hides the method of the same name inside
    // its own initializer.
    TituloRemessa boleto = this->boleto(2, 2, "237", "5.00");
    boleto.FB_REGISTRO = "1";
    // The test relies on no account 99 being registered; the title then keeps the bank 341 it came
    // with.
    TituloRemessa semConta = credito(3, 2, Doc, "99", "341", "1", "1.00");
    for (TituloRemessa* t : {&ted, &boleto, &semConta})
        CompletarContaFornecedor(*t);
    EXPECT_EQ(ted.cod_banco, "1");
    EXPECT_EQ(ted.FO_RAZAO, "PAPELARIA CENTRAL LTDA");
    EXPECT_EQ(ted.FO_CNPJ, "12345678909");
    EXPECT_EQ(ted.FB_AGENCIA + ted.FB_AGENCIADIG + "/" + ted.FB_CONTA + ted.FB_CONTADIG, "32105/4455667");
    EXPECT_EQ(boleto.cod_banco, "1");                   // every kind takes the account's bank
    EXPECT_EQ(boleto.FO_RAZAO, "PAPELARIA CENTRAL");  // only credits take the holder
    EXPECT_EQ(semConta.cod_banco, "341");
}

TEST_F(ProcessarRemessaTest, TypedLinesRejectedCountsAndHighlight)
{
    struct Caso {
        int tipo;
        const char* concessionaria;
        int tamanho;
        bool erro;
    };
    // An ordinary boleto needs 47 digits and a utility bill, marked S, needs 48. Doc and Ted have
    // no typed line to check, so lengths 0 and 12 both pass.
    for (const Caso& c : QList<Caso>{{CompensacaoNormal, "N", 47, false},
                                     {CompensacaoNormal, "N", 46, true},
                                     {CompensacaoNormal, "N", 48, true},
                                     {CompensacaoNormal, "S", 48, false},
                                     {CompensacaoNormal, "S", 47, true},
                                     {Doc, "N", 0, false},
                                     {Ted, "N", 12, false}}) {
        TituloRemessa t;
        t.TP_PAGAMENTO = c.tipo;
        t.AT_CONCESSIONARIA = c.concessionaria;
        // The blanks around the digits are not counted: 47 digits make a text of 49 characters
        // here and still pass.
        t.Cod_barra = " " + z(c.tamanho) + " ";
        EXPECT_EQ(VerificarCodigoBarras({t}), c.erro) << c.tipo << c.concessionaria << c.tamanho;
    }

    TituloRemessa bom;
    bom.TP_PAGAMENTO = CompensacaoNormal;
    bom.Barra_Certa = "S";
    bom.TP_CODIGO = "0001";
    TituloRemessa linhaErrada = bom;
    linhaErrada.Barra_Certa = "N";
    TituloRemessa semTipo = bom;
    semTipo.TP_CODIGO = "";
    TituloRemessa docSemBarra = bom;
    docSemBarra.TP_PAGAMENTO = Doc;
    docSemBarra.Barra_Certa = "N";
    TituloRemessa pintado = bom;
    pintado.PINTA = "S";
    // linhaErrada and semTipo count one each and the 3 handed in is added, giving 5. The painted
    // title is highlighted below but adds nothing to this total.
    EXPECT_EQ(ContarRejeitados({bom, linhaErrada, semTipo, docSemBarra, pintado}, 3), 1 + 1 + 3);
    EXPECT_FALSE(TituloDestacado(bom));
    EXPECT_TRUE(TituloDestacado(linhaErrada));
    EXPECT_TRUE(TituloDestacado(semTipo));
    EXPECT_FALSE(TituloDestacado(docSemBarra));
    EXPECT_TRUE(TituloDestacado(pintado));
    EXPECT_EQ(TextoTipoPagamento(1), "Compensação normal");
    EXPECT_EQ(TextoTipoPagamento(0), "");
    // A code without a text of its own is shown as its number, whereas 0 gives an empty text.
    EXPECT_EQ(TextoTipoPagamento(12), "12");
    EXPECT_EQ(TextoTipoConta("2"), "Poupança");
}

TEST_F(ProcessarRemessaTest, SavingSettlesTheWrittenTitlesWithTheFileNameAsCheque)
{
    const TituloRemessa a1 = boleto(1, 2, "033", "100.00");
    const TituloRemessa a2 = boleto(2, 2, "033", "50.25");
    TituloRemessa rejeitado = boleto(3, 1, "237", "9.00");
    rejeitado.PINTA = "S";
    ProcessarRemessa run(pedido(10, {a1, a2, rejeitado}));
    run.preparar();
    EXPECT_EQ(run.numeroOferecido(), 41);
    const ArquivoGerado& arquivo = run.gerar("41", relogio());
    EXPECT_EQ(NomeSugerido(relogio()), "A202612160930");

    const QList<int> baixados = run.gravar(caminho());

    EXPECT_EQ(baixados, (QList<int>{1, 2}));
    // The cheque is cut from the file name: the first three characters of A202612160930 are
    // skipped and the next ten, 2612160930, are stored. Each merged title is settled with its own
    // amount, not with the 150.25 they share in the file.
    EXPECT_EQ(baixa(1), (QStringList{"S", "17/12/2026", "100.00", "10", "2612160930", "5"}));
    EXPECT_EQ(baixa(2), (QStringList{"S", "17/12/2026", "50.25", "10", "2612160930", "5"}));
    EXPECT_EQ(baixado(3), "N");
    EXPECT_EQ(numeroArquivo(33), 42);
    QFile f(caminho());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ConteudoArquivo(arquivo.linhas));
    f.close();
    QFile::remove(caminho());
}

TEST_F(ProcessarRemessaTest, WithoutSettlingOnlyTheNumberMovesAndCreditsStayOpen)
{
    const TituloRemessa b = boleto(1, 1, "001", "10.00");
    const TituloRemessa ted = credito(2, 2, Ted, "1", "1", "1", "30.00");
    ProcessarRemessa semBaixa(pedido(20, {b, ted}, false));
    semBaixa.preparar();
    semBaixa.gerar("7", relogio());
    EXPECT_TRUE(semBaixa.gravar(caminho()).isEmpty());
    EXPECT_EQ(numeroArquivo(1), 8);
    EXPECT_EQ(baixado(1), "N");

    // Settling: the boleto is settled, the TED waits for the bank.
    ProcessarRemessa comBaixa(pedido(20, {b, ted}));
    comBaixa.preparar();
    EXPECT_EQ(comBaixa.numeroOferecido(), 8);
    // Sent and settled are separate lists: both titles go into the file, but gravar returns and
    // marks only the boleto.
    EXPECT_EQ(comBaixa.gerar("8", relogio()).titulosEnviados, (QList<int>{1, 2}));
    EXPECT_EQ(comBaixa.gravar(caminho()), QList<int>{1});
    EXPECT_EQ(baixado(1), "S");
    EXPECT_EQ(baixado(2), "N");
    EXPECT_EQ(numeroArquivo(1), 9);
    QFile::remove(caminho());
}

TEST_F(ProcessarRemessaTest, AFailedSettlementStoresNothingAndRemovesTheFile)
{
    const TituloRemessa a = boleto(1, 1, "033", "10.00");
    const TituloRemessa b = boleto(2, 2, "033", "20.00");
    // Neither preparar nor gerar objects to a title that is already settled; the conflict surfaces
    // only in gravar.
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 2");
    ProcessarRemessa run(pedido(10, {a, b}));
    run.preparar();
    run.gerar("41", relogio());
    const QString erro = erroDe([&] { run.gravar(caminho()); });
    EXPECT_TRUE(erro.startsWith("Problemas na baixa do título, número de lançamento 2.\r")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("já está baixado")) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith("O arquivo A202612160930.txt não foi gravado, o número do arquivo não mudou e nenhum "
                              "título foi baixado."))
        << erro.toStdString();
    EXPECT_FALSE(QFile::exists(caminho()));
    // Title 1 comes before the failing one in the list, so an N here shows that no part of the
    // settlement was kept.
    EXPECT_EQ(baixado(1), "N");
    EXPECT_EQ(numeroArquivo(33), 41);
}

TEST_F(ProcessarRemessaTest, ANumberStoredByAnotherStationMeanwhileRefusesTheSave)
{
    ProcessarRemessa run(pedido(10, {boleto(1, 1, "033", "10.00")}));
    run.preparar();
    run.gerar("41", relogio());
    exec("UPDATE BANCOS SET BC_NUMEROARQUIVO = 42 WHERE BC_CODIGO = 33");  // the other station's file
    const QString erro = erroDe([&] { run.gravar(caminho()); });
    EXPECT_TRUE(erro.startsWith("O número de arquivo do banco 33 mudou enquanto o arquivo era gerado"))
        << erro.toStdString();
    EXPECT_FALSE(QFile::exists(caminho()));
    EXPECT_EQ(baixado(1), "N");
    // 42 is also what this run would have stored after 41, so the number alone proves little; the
    // absent file and the open title show that the save was refused.
    EXPECT_EQ(numeroArquivo(33), 42);

    // A bank without its row: the number typed makes the file, but it cannot be stored.
    ProcessarRemessa semLinha(pedido(20, {boleto(2, 1, "001", "10.00")}));
    semLinha.preparar();
    semLinha.gerar("5", relogio());
    // The row is deleted after gerar so that gravar is the step that meets the missing bank.
    exec("DELETE FROM BANCOS WHERE BC_CODIGO = 1");
    EXPECT_EQ(erroDe([&] { semLinha.gravar(caminho()); }).section('\r', 0, 0), "O banco 1 não está cadastrado.");
    EXPECT_FALSE(QFile::exists(caminho()));
}

TEST_F(ProcessarRemessaTest, RunChecksComeBeforeTheList)
{
    TituloRemessa curto = boleto(1, 1, "033", "10.00");
    curto.Cod_barra.chop(1);
    PedidoRemessa p = pedido(10, {curto});
    // Both faults are present at once, a line of 46 digits and a 31 February. Getting the message
    // about the titles proves that their check runs before the one on the date.
    p.dataBaixa = "31/02/2026";
    EXPECT_EQ(erroDe([&] { ProcessarRemessa(p).preparar(); }), "Existem títulos com erros.");
    p.titulos = {boleto(2, 1, "033", "10.00")};
    EXPECT_EQ(erroDe([&] { ProcessarRemessa(p).preparar(); }), "Data Inválida.");
    // The impossible date is still set, but a run that settles nothing does not check it.
    p.baixar = false;
    EXPECT_EQ(erroDe([&] { ProcessarRemessa(p).preparar(); }), "sem falha");
    // Folder and extension are dropped, even with a dot in the folder's name. Then B12 is skipped
    // and ten characters are taken, which leaves out the final 3: the cheque is not simply the
    // last ten characters.
    EXPECT_EQ(ChequeDoArquivo("/tmp/pasta.x/B1234567890123.REM"), "3456789012");
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
