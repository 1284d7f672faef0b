#include "finance/bank/ChequeCopies.h"
#include "ChequeFixture.h"
#include "common/TextPrinter.h"
#include "ui/TImprime.h"

#include <QRegularExpression>

namespace kv::finance::bank {
namespace {

using CC = ChequeCopies;

class ChequeCopiesTest : public test::ChequeFixture {
protected:
    // A copy of account 7 numbered `numero` paying `titulos`.
    int copia(int chave, const QString& numero, const QList<int>& titulos)
    {
        insert("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA, "
               "CC_LOCALIDADE, "
               "CC_VISADO, CC_CRUZADO, CC_ASSINATURA1, CC_ASSINATURA2, CC_ASSINATURA3) VALUES (?, 7, ?, "
               "'PAPELARIA CENTRAL', '2026-03-15', 'SAO PAULO', 'N', 'N', '', '', '')",
               {chave, numero});
        int item = chave * 100;
        for (int t : titulos)
            insert("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (?, ?, ?)",
                   {++item, chave, t});
        return chave;
    }
    // Title `chave` with `linhas` expense lines of 1,00.
    void tituloDeLinhas(int chave, int linhas)
    {
        titulo(chave, "0001", QString::number(linhas).toLatin1().constData(), "VARIAS LINHAS");
        exec(QString("DELETE FROM FORTITITENS WHERE TI_REGISTRO = %1").arg(chave));
        for (int i = 1; i <= linhas; ++i)
            insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL) VALUES (?, "
                   "?, ?, 1)",
                   {chave, i, QString("LINHA %1").arg(i)});
    }
    QStringList imprimir(const CC::Pedido& p, const QString& nome = "copias.prn")
    {
        const QString arquivo = impressoraEmArquivo(nome);
        ui::TImprime saida;
        EXPECT_TRUE(CC::imprimir(saida, p));
        const QByteArray bytes = ler(arquivo);
        QStringList linhas = QString::fromLatin1(bytes.mid(2)).split("\r\n");  // after the start codes
        return linhas;
    }
    static CC::Pedido pedido(const QString& inicial, const QString& final, int vias = 1)
    {
        CC::Pedido p;
        p.conta = 7;
        p.inicial = inicial;
        p.final = final;
        p.assinaturas = {"ANA DIRETORA", "BIA GERENTE", "CAIO CAIXA"};
        p.visado = true;
        p.vias = vias;
        return p;
    }
};

// Ten rows fit one page without a page number; every line is 134 wide.
TEST_F(ChequeCopiesTest, TenRowsAreOnePageWithoutFolha)
{
    tituloDeLinhas(120, 10);
    copia(1, "000010", {120});
    const auto copias = CC::copias(7, "000010", "000010");
    ASSERT_EQ(copias.size(), 1);
    const QStringList l = CC::linhas(copias.at(0));
    ASSERT_EQ(l.size(), 15 + 10 + 8);  // header, rows, footer closed by an empty line
    for (int i = 0; i < l.size() - 1; ++i)
        EXPECT_EQ(l.at(i).size(), 134) << i << ": " << l.at(i).toStdString();
    EXPECT_EQ(l.last(), "");
    EXPECT_FALSE(l.join("\n").contains("Folha:"));
    EXPECT_EQ(l.at(1), "| " + QString("CHEQUE: 000010").leftJustified(15) + QString(38, ' ') +
                           QString(51, ' ') + QString("(10,00)").rightJustified(26) + " |");
    EXPECT_TRUE(l.at(3).startsWith("| DEZ REAIS ****"));
    EXPECT_EQ(l.at(4), "| " + QString(130, '*') + " |");
    EXPECT_EQ(l.at(6), "| " + QString("PAPELARIA CENTRAL").leftJustified(130) + " |");
    EXPECT_EQ(l.at(8), "|" + QString("SAO PAULO, 15 de Março de 2026").rightJustified(131) + " |");
    EXPECT_EQ(l.at(12), "| " + QString("Visado..: Nao").leftJustified(42) + " | " +
                            QString("Agencia: 001234-5").leftJustified(39) +
                            QString("Conta: 0000098765-4").leftJustified(39) +
                            QString("CC: 070").leftJustified(8) + "|");
    EXPECT_EQ(l.at(13), "| " + QString("Cruzado.: Nao").leftJustified(42) + " | " +
                            QString("1 - BANCO UM").leftJustified(86) + "|");
    // The first row names the title; the next rows of the same title only
    // their lines.
    EXPECT_EQ(l.at(15), "| PAPELARIA         | DUP120       | 001/002 | " +
                            QString("LINHA 1").leftJustified(27) + " |      1,00 | " +
                            QString("VARIAS LINHAS").leftJustified(36) + " | 0001 |");
    EXPECT_EQ(l.at(16), "| " + QString(17, ' ') + " | " + QString(12, ' ') + " | " + QString(7, ' ') + " | " +
                            QString("LINHA 2").leftJustified(27) + " |      1,00 | " + QString(36, ' ') +
                            " | " + QString(4, ' ') + " |");
    EXPECT_EQ(l.at(26), "|   " + QString("Assinaturas").leftJustified(129) + "|");
}

// Eleven rows take two pages, numbered, the second continuing with
// asterisks in place of the words.
TEST_F(ChequeCopiesTest, ElevenRowsTakeTwoNumberedPages)
{
    tituloDeLinhas(121, 11);
    copia(1, "000011", {121});
    const QStringList l = CC::linhas(CC::copias(7, "000011", "000011").at(0));
    const int pagina = 15 + 10 + 8;
    ASSERT_EQ(l.size(), 2 * pagina);
    EXPECT_TRUE(
        l.at(1).contains("Folha: 001/002" + QString(37, ' ') + QString("(11,00)").rightJustified(26)));
    EXPECT_TRUE(l.at(pagina + 1)
                    .contains("Folha: 002/002" + QString(37, ' ') +
                              QString("(CONTINUACAO)").rightJustified(26) + " |"));
    EXPECT_EQ(l.at(pagina + 3), "| " + QString(130, '*') + " |");
    EXPECT_EQ(l.at(pagina + 4), "| " + QString(130, '*') + " |");
    // The second page starts the title again and fills up with blank rows.
    EXPECT_TRUE(l.at(pagina + 15).startsWith("| PAPELARIA         | DUP121"));
    EXPECT_EQ(l.at(pagina + 16), "| " + QString(17, ' ') + " | " + QString(12, ' ') + " | " +
                                     QString(7, ' ') + " | " + QString(27, ' ') + " | " + QString(9, ' ') +
                                     " | " + QString(36, ' ') + " | " + QString(4, ' ') + " |");
    for (const QString& linha : l)
        EXPECT_TRUE(linha.isEmpty() || linha.size() == 134) << linha.toStdString();
}

// A cancelled cheque carries the mark; 100.000,00 prints as nine asterisks.
TEST_F(ChequeCopiesTest, TheCancelMarkAndAValueTooWide)
{
    titulo(122, "0001", "100000", "GRANDE");
    copia(1, "000012", {122});
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_DATAEFETIVA, MB_ORIGEM, MB_EFETIVADO, MB_CHEQUE_CANCELADO) VALUES (900, 7, 'C', 1, '000012', "
         "'2026-03-15', '2026-03-15', 'L', 'S', 'S')");
    const QStringList l = CC::linhas(CC::copias(7, "000012", "000012").at(0));
    EXPECT_EQ(l.at(1).mid(17, 38), "    * * * CHEQUE CANCELADO * * *      ");
    EXPECT_TRUE(l.at(1).endsWith(QString("(100.000,00)").rightJustified(26) + " |"));
    EXPECT_TRUE(l.at(15).contains(" | ********* | ")) << l.at(15).toStdString();

    // A movement that is not a cleared manual cancellation does not mark it.
    exec("UPDATE BANCOMOV SET MB_EFETIVADO = 'N'");
    EXPECT_EQ(CC::linhas(CC::copias(7, "000012", "000012").at(0)).at(1).mid(17, 38), QString(38, ' '));
}

// The first print fixes signatures and marks; a second one keeps them,
// whatever the fields say then. Vias print every copy in turn.
TEST_F(ChequeCopiesTest, TheFirstPrintFixesTheSignaturesAndViasRepeatTheRange)
{
    copia(1, "000020", {101});
    copia(2, "000021", {103});
    copia(3, "000030", {102});  // outside the range
    const QStringList primeira = imprimir(pedido("000020", "000021", 3));
    QStringList cheques;
    for (const QString& l : primeira)
        if (l.startsWith("| CHEQUE: "))
            cheques << l.mid(10, 6);
    EXPECT_EQ(cheques, QStringList({"000020", "000021", "000020", "000021", "000020", "000021"}));
    EXPECT_TRUE(primeira.join("\n").contains("Visado..: Sim"));
    EXPECT_TRUE(primeira.join("\n").contains("   " + QString("ANA DIRETORA").leftJustified(40) + "   " +
                                             QString("BIA GERENTE").leftJustified(40)));
    EXPECT_EQ(
        scalar(
            "select list(CC_IMPRESSO || CC_VISADO || CC_CRUZADO || CC_ASSINATURA1, ',') from (select * from "
            "COPIACHEQUE order by CC_REGISTRO)")
            .toString(),
        "SSNANA DIRETORA,SSNANA DIRETORA");  // the third was not printed (null)

    CC::Pedido outra = pedido("000020", "000030");
    outra.assinaturas = {"ZECA", "", ""};
    outra.visado = false;
    outra.cruzado = true;
    const QString segunda = imprimir(outra, "segunda.prn").join("\n");
    EXPECT_EQ(
        scalar("select CC_ASSINATURA1 || CC_VISADO || CC_CRUZADO from COPIACHEQUE where CC_REGISTRO = 1")
            .toString(),
        "ANA DIRETORASN");
    EXPECT_EQ(
        scalar("select CC_ASSINATURA1 || CC_VISADO || CC_CRUZADO from COPIACHEQUE where CC_REGISTRO = 3")
            .toString(),
        "ZECANS");
    EXPECT_TRUE(segunda.contains("ANA DIRETORA"));
    EXPECT_TRUE(segunda.contains("ZECA"));
}

// An output that cannot open prints nothing and marks nothing.
TEST_F(ChequeCopiesTest, AFailedOutputMarksNothing)
{
    copia(1, "000020", {101});
    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Porta = "1";
    c.PathImpressora = home() + "/nao/existe/copias.prn";
    c.Gravar();
    ui::TImprime saida;
    // The clerk is told, and the copy stays unprinted.
    EXPECT_THROW(CC::imprimir(saida, pedido("000020", "000020")), ui::ImpressaoError);
    EXPECT_TRUE(scalar("select CC_IMPRESSO from COPIACHEQUE").isNull());
    // With no printer configured at all: refused in words, nothing marked.
    qputenv("CUPS_SERVER", (home() + "/no-such-server").toUtf8());
    c.Porta.clear();
    c.PathImpressora.clear();
    c.Gravar();
    ui::TImprime semImpressora;
    try {
        CC::imprimir(semImpressora, pedido("000020", "000020"));
        FAIL();
    } catch (const ui::ImpressaoError& e) {
        EXPECT_EQ(e.message(), MensagemSemImpressora());
    }
    qunsetenv("CUPS_SERVER");
    EXPECT_TRUE(scalar("select CC_IMPRESSO from COPIACHEQUE").isNull());
}

// The account proposes its last cheque for both bounds; without an account
// nothing matches. The signatures go back to the company.
TEST_F(ChequeCopiesTest, TheAccountAndTheCompanysSignatures)
{
    EXPECT_EQ(CC::conta("70")->numero, "000001");
    EXPECT_EQ(CC::conta("80")->numero, "000123");
    EXPECT_FALSE(CC::conta("99"));
    copia(1, "000020", {101});
    EXPECT_TRUE(CC::copias(0, "000001", "999999").isEmpty());

    CC::gravarAssinaturas("0001", {"A", "B", "C"});
    EXPECT_EQ(CC::assinaturas("0001"), (CC::Assinaturas{"A", "B", "C"}));
    EXPECT_EQ(CC::assinaturas("0002"), (CC::Assinaturas{"", "", ""}));
}

}  // namespace
}  // namespace kv::finance::bank
