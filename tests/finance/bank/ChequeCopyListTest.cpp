#include "finance/bank/ChequeCopyList.h"
#include "ChequeFixture.h"
#include "finance/bank/ChequeCancellation.h"
#include "finance/bank/ChequeCopies.h"
#include "finance/bank/ChequeRefusal.h"
#include "support/LoggedUserSession.h"
#include "ui/TImprime.h"

namespace kv::finance::bank {
namespace {

using CL = ChequeCopyList;

class ChequeCopyListTest : public test::ChequeFixture {
protected:
    void copia(int chave, int conta, const QString& numero, const char* data, const QList<int>& titulos)
    {
        insert("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA, "
               "CC_LOCALIDADE, CC_VISADO, CC_CRUZADO, CC_ASSINATURA1, CC_ASSINATURA2, CC_ASSINATURA3) VALUES "
               "(?, ?, ?, 'PAPELARIA CENTRAL', ?, 'SAO PAULO', 'N', 'N', '', '', '')",
               {chave, conta, numero, data});
        int item = chave * 100;
        for (int t : titulos) {
            insert("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (?, ?, ?)",
                   {++item, chave, t});
            insert("UPDATE FORTITULOS SET TI_CHEQUE = ?, CT_REGISTRO = ? WHERE TI_REGISTRO = ?",
                   {numero, conta, t});
        }
    }
    static QStringList numeros(const QList<CL::Linha>& linhas)
    {
        QStringList n;
        for (const CL::Linha& l : linhas)
            n << l.numero;
        return n;
    }
    static CL::Filtro filtro(const QString& inicial, const QString& final)
    {
        return {inicial, final, {2026, 3, 1}, {2026, 3, 31}};
    }
    QStringList imprimir(int chave, int vias)
    {
        const QString arquivo = impressoraEmArquivo("copia.prn");
        ui::TImprime saida;
        EXPECT_TRUE(ChequeCopies::imprimirCopia(saida, chave, vias));
        return QString::fromLatin1(ler(arquivo).mid(2)).split("\r\n");
    }
};

// Both dates are required; numbers compare as the copies keep them, so typed
// numbers are zero-filled first (100 to 200 finds 000150); a filled "Inicial"
// with a blank "Final" selects nothing.
TEST_F(ChequeCopyListTest, TheListFiltersByNumberAndDate)
{
    copia(1, 7, "000150", "2026-03-10", {101});
    copia(2, 7, "000099", "2026-03-11", {102});
    copia(3, 8, "000150", "2026-03-12", {105});
    copia(4, 7, "000151", "2026-04-02", {103});
    try {
        CL::localizar({"", "", {}, {2026, 3, 31}});
        FAIL() << "no initial date";
    } catch (const ChequeRefusal& r) {
        EXPECT_EQ(r.mensagem(), "Informe o Intervaldo de Data!");
    }
    EXPECT_EQ(numeros(CL::localizar(filtro("", ""))), (QStringList{"000150", "000099", "000150"}));
    EXPECT_EQ(numeros(CL::localizar(filtro("100", "200"))), (QStringList{"000150", "000150"}));
    EXPECT_EQ(numeros(CL::localizar(filtro("000099", "99"))), QStringList{"000099"});
    EXPECT_TRUE(CL::localizar(filtro("100", "")).isEmpty());
    const QList<CL::Linha> l = CL::localizar(filtro("150", "150"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).conta, "98765-4");
    EXPECT_EQ(l.at(0).agencia, "1234");
    EXPECT_EQ(l.at(0).banco, "BANCO UM");
    EXPECT_EQ(l.at(1).banco, "BANCO DOIS");

    // A user of 0001 only sees the copies of 0001's accounts.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    kv::test::LoggedUserSession ana(10);
    EXPECT_EQ(numeros(CL::localizar(filtro("", ""))), (QStringList{"000150", "000099"}));
}

// The titles of the current copy, their "Valor Final" and the total.
TEST_F(ChequeCopyListTest, TheTitlesOfTheCopyAndTheirTotal)
{
    copia(1, 7, "000150", "2026-03-10", {101, 102});
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-03-12' WHERE TI_REGISTRO = 102");
    const QList<CL::Titulo> t = CL::titulos(1);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t.at(0).fantasia, "PAPELARIA");
    EXPECT_EQ(t.at(0).documento, "DUP101");
    EXPECT_EQ(t.at(0).valorFinal, "    1.234,56");
    EXPECT_EQ(t.at(0).cheque, "000150");
    EXPECT_EQ(t.at(0).conta, "70");
    EXPECT_EQ(t.at(0).observacao, "NF 100");
    EXPECT_FALSE(t.at(0).baixado);
    EXPECT_TRUE(t.at(1).baixado);
    EXPECT_EQ(t.at(1).pagamento, QDate(2026, 3, 12));
    EXPECT_EQ(CL::rotuloValor(t), "Valor: 13.580,23");
    EXPECT_EQ(CL::rotuloValor({}), "Valor: 0,00");
}

// A copy without titles (a one-off cheque) prints one blank title line with
// 000/000 and 0,00; "Vias:" 3 writes it three times into one output; the
// first print marks the copy printed and keeps what it holds.
TEST_F(ChequeCopyListTest, AOneOffCopyPrintsABlankLineThreeTimes)
{
    copia(1, 7, "000042", "2026-03-15", {});
    const QStringList linhas = imprimir(1, 3);
    EXPECT_EQ(linhas.filter("CHEQUE: 000042").size(), 3);
    EXPECT_EQ(linhas.filter("(0,00)").size(), 3);
    EXPECT_EQ(linhas.filter("000/000").size(), 3);
    EXPECT_EQ(linhas.filter("Visado..: Nao").size(), 3);
    EXPECT_EQ(scalar("select CC_IMPRESSO from COPIACHEQUE where CC_REGISTRO = 1").toString(), "S");

    // A reprint keeps the signatures it was first printed with.
    exec("UPDATE COPIACHEQUE SET CC_ASSINATURA1 = 'ANA' WHERE CC_REGISTRO = 1");
    EXPECT_EQ(imprimir(1, 1).filter("   ANA   ").size(), 1);
    ui::TImprime saida;
    EXPECT_FALSE(ChequeCopies::imprimirCopia(saida, 99, 1));
}

// Eleven title lines print two numbered pages; a cancelled cheque's copy
// carries the mark with four blanks before it and six after.
TEST_F(ChequeCopyListTest, ElevenLinesAndTheCancelledMark)
{
    titulo(120, "0001", "11", "ONZE LINHAS");
    exec("DELETE FROM FORTITITENS WHERE TI_REGISTRO = 120");
    for (int i = 1; i <= 11; ++i)
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL) VALUES (120, "
               "?, ?, 1)",
               {i, QString("LINHA %1").arg(i)});
    copia(1, 7, "000150", "2026-03-10", {120});
    QStringList linhas = imprimir(1, 1);
    EXPECT_EQ(linhas.filter("Folha: 001/002").size(), 1);
    EXPECT_EQ(linhas.filter("Folha: 002/002").size(), 1);
    EXPECT_EQ(linhas.filter("(CONTINUACAO)").size(), 1);
    // Both words lines of page 2, and page 1's second (eleven reais fill one).
    EXPECT_EQ(linhas.filter("| " + QString(130, '*') + " |").size(), 3);
    EXPECT_EQ(linhas.filter("CANCELADO").size(), 0);

    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_DATAEFETIVA, MB_EFETIVADO, MB_ORIGEM, MB_CHEQUE_CANCELADO) VALUES (900, 7, 'C', 0, '000150', "
         "'2026-03-10', '2026-03-12', 'S', 'L', 'S')");
    linhas = imprimir(1, 1);
    const QString marca =
        "CHEQUE: 000150 " + QString(4, ' ') + "* * * CHEQUE CANCELADO * * *" + QString(6, ' ');
    EXPECT_EQ(linhas.filter(marca).size(), 2) << linhas.join('\n').toStdString();
}

// Deletion: refused while a title is settled; otherwise the copy, its title
// rows and the titles' cheque number go together.
TEST_F(ChequeCopyListTest, DeletionTakesTheRowsAndTheNumbersTogether)
{
    copia(1, 7, "000150", "2026-03-10", {101, 102});
    copia(2, 7, "000151", "2026-03-10", {103});
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 103");
    try {
        CL::excluir(2);
        FAIL() << "103 is settled";
    } catch (const ChequeRefusal& r) {
        EXPECT_EQ(
            r.mensagem(),
            "Não é possível excluir esta cópia de cheque pois existem\rtítulos baixados com este cheque.");
    }
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 2);
    EXPECT_EQ(scalar("select TI_CHEQUE from FORTITULOS where TI_REGISTRO = 103").toString(), "000151");

    CL::excluir(1);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE where CC_REGISTRO = 1").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUEITENS where CC_REGISTRO = 1").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from FORTITULOS where TI_REGISTRO in (101, 102) and TI_CHEQUE is null")
                  .toInt(),
              2);
    // A one-off copy has no titles and always goes.
    copia(3, 7, "000042", "2026-03-10", {});
    CL::excluir(3);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 1);
}

}  // namespace
}  // namespace kv::finance::bank
