/*
 * Builds bank return files line by line, opens them through RetornoTitulosPagar and checks what
 * the run leaves in the database. The helpers write fixed-position lines for three layouts: bank
 * 341, bank 237 and the CNAB 240 of bank 033. A test creates its titles with tituloPagar, writes a
 * file with arquivo, calls abrir and then processar, and compares the returned ResultadoRetorno
 * with the rows of FORTITULOS, FORTITITENS and BANCOMOV. The order matters: abrir picks the layout
 * and fills the grid for banks 341 and 237, while bank 033's details are read and reported by
 * processar. Expected amounts are compared as text, so their form ("100.5", "49", "200") counts as
 * much as their value.
 */
#include "RetornoFixture.h"

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/LeituraRetorno.h"
#include "finance/bankfiles/OcorrenciasPagamento.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/RetornoTitulosPagar.h"
#include "support/QStringPrinting.h"
#include "support/TitleSettlements.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// Passed to processar inside Baixa and expected back, word for word, in MB_HISTORICO of the bank
// movement.
const QString kHistorico = "Baixado pela Leitura de arquivo retorno";

// Lines of bank 341's return, as its payment file wrote them with the
// bank's status at 231-232.
QString cabecalho341()
{
    // Each pair is a position counted from 1 and the text that starts there. With no length given
    // the line comes out 240 characters long, which the wrong-length test relies on when it
    // expects 239 after one removal.
    return linhaFixa({{1, "341"}, {4, "0000"}, {8, "0"}, {143, "2"}});
}
QString j341(int seq, int titulo, const QString& data, const QString& valor, const QString& status)
{
    // The same valor goes to 100 and to 153, so this helper cannot write a line whose two amounts
    // differ. The title's key is at 183 as left-aligned text. The date at 92 is fixed at
    // 20/12/2026 and differs from the payment dates the tests pass at 145, so a reader taking the
    // wrong one is caught.
    return linhaFixa({{1, "341"},
                      {4, "0001"},
                      {8, "3"},
                      {9, n(seq, 5)},
                      {14, "J"},
                      {18, "0339" + z(40)},
                      {62, a("PAPELARIA CENTRAL", 30)},
                      {92, "20122026"},
                      {100, valor},
                      {145, data},
                      {153, valor},
                      {183, a(QString::number(titulo), 20)},
                      {231, status}});
}
QString a341(int seq, int titulo, const QString& data, const QString& valor, const QString& status)
{
    // Segment A keeps the same facts in other places than segment J: name at 44, title at 74,
    // payment date at 155, amount at 163. The payee's document at 204 has no counterpart in j341.
    // Only the status stays at 231.
    return linhaFixa({{1, "341"},
                      {4, "0002"},
                      {8, "3"},
                      {9, n(seq, 5)},
                      {14, "A"},
                      {44, a("TITULAR DA CONTA", 30)},
                      {74, a(QString::number(titulo), 20)},
                      {155, data},
                      {163, valor},
                      {204, "99888777000166"},
                      {231, status}});
}

// Bank 237's 500-position return: header with its processing type at 106,
// details with the title at 120-135 and five codes from 279.
QString cabecalho237(char tipo)
{
    // The length of 500 has to be given here. The "0" at 1, the "20" at 66 and the type at 106
    // together make the line recognisable; the first test changes them one at a time.
    return linhaFixa({{1, "0"}, {66, "20"}, {106, QString(QLatin1Char(tipo))}}, 500);
}
QString detalhe237(int titulo, const QString& codigos)
{
    // The date at 166 is written year first (20261218), unlike the day-first dates of the
    // 240-position lines. The amount is fixed at 15025 cents, so titles meant to be paid in full
    // by this line are created with 150.25. Codes take two characters each, so a blank pair has to
    // be written out to put a code in a later slot: "    BW" puts BW in the third.
    return linhaFixa({{1, "1"},
                      {18, a("PAPELARIA CENTRAL", 30)},
                      {120, n(titulo, 16)},
                      {166, "20261218"},
                      {205, "000000000015025"},
                      {279, codigos}},
                     500);
}

// Another bank's CNAB 240 return (033).
QString cabecalho033(const QString& tipo = "2")
{
    // Position 143 tells a return ("2") from a file that is not one; the refusal test passes "1".
    return linhaFixa({{1, "033"}, {4, "0000"}, {8, "0"}, {143, tipo}});
}
QString loteCnab(const QString& codigos)
{
    // A batch header (record type 1 at position 8) has no title or supplier, but its codes at 231
    // are still expected in the occurrence report, under the name "Dados da empresa".
    return linhaFixa({{1, "033"}, {4, "0001"}, {8, "1"}, {9, "C"}, {231, codigos}});
}
QString jCnab(int titulo, const QString& codigos, const QString& pago = "000000000009990",
              const QString& data = "17122026")
{
    // The face value at 100 is fixed at 100,00 and does not follow pago, which defaults to 99,90.
    // Tests use this gap to show that a payment is measured against the title in the database and
    // not against the line's own face value.
    return linhaFixa({{1, "033"},
                      {4, "0001"},
                      {8, "3"},
                      {9, "00001"},
                      {14, "J"},
                      {62, a("FORNECEDOR J", 30)},
                      {100, "000000000010000"},
                      {145, data},
                      {153, pago},
                      {183, a(QString::number(titulo), 20)},
                      {231, codigos}});
}
QString aCnab(int titulo, const QString& codigos)
{
    // Face value 50,00 at 120 and paid 49,00 at 163. Title 33 is created with 49.00, so settling
    // it in full proves that the second amount is the one used.
    return linhaFixa({{1, "033"},
                      {4, "0002"},
                      {8, "3"},
                      {9, "00001"},
                      {14, "A"},
                      {44, a("FAVORECIDO A", 30)},
                      {74, a(QString::number(titulo), 20)},
                      {120, "000000000005000"},
                      {155, "19122026"},
                      {163, "000000000004900"},
                      {231, codigos}});
}

// Adds to the fixture the settlement data the tests share and a short way to get at an error's
// text.
class RetornoTitulosPagarTest : public RetornoFixture {
protected:
    // An account of 0 stands for none chosen, and the title then keeps its own. The default 45 is
    // also the account expected on titles created without naming one.
    RetornoTitulosPagar::Baixa baixa(int conta = 45) const
    {
        // The values are positional: account, company, user and history text. The 3 is what the
        // tests later find in US_REGISTRO_BAIXA.
        return {conta, QStringLiteral("0001"), 3, kHistorico};
    }
    // falha returns a pair, and only its second part, the message, is kept. A test using this does
    // not check the first part.
    static QString erroDe(const std::function<void()>& passo) { return falha(passo).second; }
};

TEST_F(RetornoTitulosPagarTest, FilesAreToldApartByTheirFirstLine)
{
    struct Caso {
        QString linha;
        TipoRetorno tipo;
        int processamento;
    };
    // CNAB 240 is what remains when no other layout matches. Starting from a valid bank 237
    // header, the middle rows spoil one mark each: type 4 at 106, "21" at 66, "1" at 1. Each then
    // falls back to CNAB 240 with processing type 0. The last row is too short to hold a whole
    // bank code and must fall back too, not fail.
    const QList<Caso> casos{
        {cabecalho341(), TipoRetorno::Itau, 0},
        {cabecalho237('2'), TipoRetorno::Bradesco, 2},
        {cabecalho237('3'), TipoRetorno::Bradesco, 3},
        {linhaFixa({{1, "0"}, {66, "20"}, {106, "4"}}, 500), TipoRetorno::Cnab240, 0},
        {linhaFixa({{1, "0"}, {66, "21"}, {106, "3"}}, 500), TipoRetorno::Cnab240, 0},
        {linhaFixa({{1, "1"}, {66, "20"}, {106, "3"}}, 500), TipoRetorno::Cnab240, 0},
        {cabecalho033(), TipoRetorno::Cnab240, 0},
        {"34", TipoRetorno::Cnab240, 0},
    };
    for (const Caso& c : casos) {
        const ReconhecimentoRetorno r = ReconhecerRetorno(c.linha);
        EXPECT_EQ(r.tipo, c.tipo) << c.linha.left(10).toStdString();
        EXPECT_EQ(r.tipoProcessamento, c.processamento) << c.linha.left(10).toStdString();
    }
}

TEST_F(RetornoTitulosPagarTest, StatusesAndOccurrenceTexts)
{
    EXPECT_EQ(StatusItau("00"), "EFETIVADO");
    // The trailing space is part of the value, and the grid checks in other tests expect it as
    // well. Trimming it in one place would break the comparison in the others.
    EXPECT_EQ(StatusItau("BD"), "AGENDADO ");
    EXPECT_EQ(StatusItau("RJ"), "REJEITADO");
    // BW has no bank 341 status, yet the next lookups give it a text: the two code tables are
    // separate.
    EXPECT_EQ(StatusItau("BW"), "");
    // The size of the table is pinned, so adding or removing a code means changing this number
    // too.
    EXPECT_EQ(MensagensPagFor().size(), 144);
    EXPECT_EQ(MensagemPagFor("BW"), "Pagamento efetuado");
    EXPECT_EQ(MensagemPagFor("TR"), "Ag/Conta do favorecido alteradas por Transferência de agência");
    // The lookup is case-sensitive, and a code it does not know gives an empty text.
    EXPECT_EQ(MensagemPagFor("bw"), "");
    // The three lookups treat an unknown code differently: MensagemPagFor gives an empty text,
    // DescricaoOcorrencia gives the code itself ("Q9") and TextoOcorrencia gives a fixed sentence.
    // DescricaoOcorrencia also ignores blanks around the code, so " 00" is found. A blank code
    // gives an empty text in the last two.
    EXPECT_EQ(DescricaoOcorrencia(" 00"), "Crédito ou Débito Efetuado");
    EXPECT_EQ(DescricaoOcorrencia("TA"), "Lote não aceito - Totais do Lote com Diferença");
    EXPECT_EQ(DescricaoOcorrencia("Q9"), "Q9");
    EXPECT_EQ(DescricaoOcorrencia("  "), "");
    EXPECT_EQ(TextoOcorrencia("ZZ"), "Ocorrencia não cadastrada.");
    EXPECT_EQ(TextoOcorrencia("XA"), "Tipo de lançamento = 50 (GPS)  e tipo de serviço diferente de 20.");
    EXPECT_EQ(TextoOcorrencia("  "), "");
}

TEST_F(RetornoTitulosPagarTest, Bank341ListsEveryDetailAndSettlesOnlyWhatWasPaid)
{
    tituloPagar(11, "100.00");
    tituloPagar(12, "200.00");
    // The 8 is the payment type that the grid shows as TED. Title 11 takes the default, shown as
    // "Compensação normal" and stored as 7.
    tituloPagar(13, "300.00", 45, 8);
    // Six lines for four grid rows, since the header and the closing record of type 9 add none.
    // The details cover a paid, a scheduled and a rejected title, plus a paid one whose number is
    // not in the database.
    const QString caminho = arquivo(
        "RET3410001234.RET",
        {cabecalho341(), j341(1, 11, "18122026", "000000000010050", "00"),
         a341(2, 12, "19122026", "000000000020000", "BD"), j341(3, 13, "00000000", "000000000030000", "RJ"),
         j341(4, 777, "18122026", "000000000000100", "00"), linhaFixa({{1, "341"}, {4, "9999"}, {8, "9"}})});
    RetornoTitulosPagar r;
    r.abrir(caminho, "0001");
    ASSERT_TRUE(r.listaNaGrade());
    ASSERT_EQ(r.grade().size(), 4);
    EXPECT_EQ(r.grade()[0].STATUS, "EFETIVADO");
    EXPECT_EQ(r.grade()[0].TI_DTAVENCIMENTO, QDate(2026, 12, 18));  // the payment's, not the due date
    // The amount comes from the line, not from the title: 10050 cents are 100,50, while title 11
    // was created with 100.00.
    EXPECT_EQ(r.grade()[0].TI_VLRTITULO, Decimal::fromString("100.50"));
    EXPECT_EQ(r.grade()[0].FO_CNPJ, "11222333000144");
    EXPECT_EQ(r.grade()[0].TP_PAGAMENTO, "Compensação normal");
    // Not the text j341 writes at 18, so this value cannot have been copied from the line.
    EXPECT_EQ(r.grade()[0].TI_CODBARRA, "03391234512345678901234567890123411110000015025");
    EXPECT_EQ(r.grade()[1].STATUS, "AGENDADO ");
    EXPECT_EQ(r.grade()[1].FO_CNPJ, "99888777000166");  // segment A: from the line
    EXPECT_EQ(r.grade()[1].FO_RAZAO, "TITULAR DA CONTA");
    EXPECT_EQ(r.grade()[2].STATUS, "REJEITADO");
    EXPECT_EQ(r.grade()[2].TP_PAGAMENTO, "TED");
    // A date of eight zeros on an unpaid line is accepted and becomes an invalid QDate. It must
    // not be treated as an unreadable date, or one rejected payment would stop the whole file from
    // opening.
    EXPECT_FALSE(r.grade()[2].TI_DTAVENCIMENTO.isValid());
    EXPECT_EQ(r.grade()[3].TI_REGISTRO, 777);  // not a title: listed with no title data
    EXPECT_EQ(r.grade()[3].FO_CNPJ, "");
    // The account of the first title, by its key (its code is 99).
    EXPECT_EQ(r.contaDoPrimeiroTitulo(), 45);

    const ResultadoRetorno feito = r.processar(baixa());
    // Title 777 has the paid status too, but no such title exists, so it is passed over without
    // being counted as settled or as a failure.
    EXPECT_EQ(feito.baixados, QList<int>{11});
    EXPECT_TRUE(feito.falhas.isEmpty());
    EXPECT_EQ(coluna(11, "TI_BAIXADO"), "S");
    EXPECT_EQ(coluna(11, "CAST(TI_DTABAIXA AS DATE)"), "2026-12-18");
    EXPECT_EQ(coluna(11, "CAST(TI_VLRBAIXADO AS NUMERIC(18,2))"), "100.5");
    EXPECT_EQ(coluna(11, "CT_REGISTRO"), "45");
    // The digits of the file name, RET3410001234.RET, are kept on the title as its reference.
    // Renaming the file above changes this value.
    EXPECT_EQ(coluna(11, "TI_CHEQUE"), "3410001234");
    EXPECT_EQ(coluna(11, "US_REGISTRO_BAIXA"), "3");
    EXPECT_EQ(coluna(11, "TP_REGISTRO"), "7");
    // The title holds the key of its movement in MB_REGISTRO, so this also proves that the two
    // rows are linked.
    EXPECT_EQ(scalar("SELECT MB_HISTORICO FROM BANCOMOV WHERE MB_REGISTRO = "
                     "(SELECT MB_REGISTRO FROM FORTITULOS WHERE TI_REGISTRO = 11)")
                  .toString(),
              kHistorico);
    for (int t : {12, 13})
        EXPECT_EQ(coluna(t, "TI_BAIXADO"), "N") << t;

    // "Processar" again: the row is read again under its lock, nothing twice.
    const ResultadoRetorno outra = r.processar(baixa());
    EXPECT_TRUE(outra.baixados.isEmpty());
    // The grid is still the one loaded by abrir and still shows title 11 as paid. It goes to
    // jaBaixados because the state is taken from the database again, and the single movement below
    // confirms it.
    EXPECT_EQ(outra.jaBaixados, QList<int>{11});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), 1);
}

TEST_F(RetornoTitulosPagarTest, Bank237ByItsProcessingType)
{
    tituloPagar(21, "150.25", 55);
    tituloPagar(22, "150.25", 55);
    // With processing type 2 the codes do not decide: the detail with BW and the one with no code
    // both show as scheduled, and nothing is settled.
    const QString agendado =
        arquivo("PG161201.RET", {cabecalho237('2'), detalhe237(21, "BW"), detalhe237(22, "")});
    RetornoTitulosPagar r;
    r.abrir(agendado, "0001");
    ASSERT_EQ(r.grade().size(), 2);
    for (const LinhaRetornoGrade& g : r.grade())
        EXPECT_EQ(g.STATUS, "AGENDADO ");
    EXPECT_EQ(r.grade()[0].TI_DTAVENCIMENTO, QDate(2026, 12, 18));
    EXPECT_EQ(r.contaDoPrimeiroTitulo(), 55);
    EXPECT_TRUE(r.processar(baixa(55)).baixados.isEmpty());

    // The header's own text where a detail keeps its title is not read as one.
    QString cabecalho = cabecalho237('3');
    // QString counts from 0, so index 119 is position 120. The new text is exactly 16 characters
    // long, which fills the title field and keeps the line at 500.
    cabecalho.replace(119, 16, "EMPRESA PAGADORA");
    // Same object, second file: the grid must be replaced, not added to. The header and the
    // closing "9" record give no row, hence two rows from four lines.
    const QString pago = arquivo("PG161202.RET", {cabecalho, detalhe237(21, "    BW"),
                                                  detalhe237(22, "BD    HB"), linhaFixa({{1, "9"}}, 500)});
    r.abrir(pago, "0001");
    ASSERT_EQ(r.grade().size(), 2);
    // BW is in the third slot with the first two blank, so every slot has to be searched and a
    // blank one must not end the search.
    EXPECT_EQ(r.grade()[0].STATUS, "EFETIVADO");
    EXPECT_EQ(r.grade()[1].STATUS, "REJEITADO");
    // The five slots are returned as they stand, blanks included, so the place of a code can still
    // be told. "BD    HB" fills slots 1 and 4, and the line's padding gives the fifth. A title
    // that is not in the file gives an empty list instead of five blanks.
    EXPECT_EQ(r.ocorrenciasBradesco(22), (QStringList{"BD", "  ", "  ", "HB", "  "}));
    EXPECT_TRUE(r.ocorrenciasBradesco(99).isEmpty());
    EXPECT_EQ(r.processar(baixa(55)).baixados, QList<int>{21});
    EXPECT_EQ(coluna(22, "TI_BAIXADO"), "N");
}

TEST_F(RetornoTitulosPagarTest, AnotherBanksReturnSettlesWhatItsCodesSayWasPaid)
{
    // Each paid in full (the line's face value is the bank's, before discount).
    tituloPagar(31, "99.90");
    tituloPagar(32, "100.00");
    tituloPagar(33, "49.00");
    tituloPagar(34, "100.00");
    // Already paid at the counter before the bank's file came back.
    kv::test::pagarTitulo(34, QStringLiteral("0001"), QDate(2026, 12, 15), Decimal::fromString("100.00"),
                          {45, QStringLiteral("99"), 7, QStringLiteral("0001")});
    // Checked before the file is read; otherwise the jaBaixados result below would prove nothing.
    ASSERT_EQ(coluna(34, "TI_BAIXADO"), "S");
    // One "00" among the codes is enough to settle title 31, even after BD and a blank pair. Title
    // 32 has only 01 and BD and stays open. Title 34 comes with 03, a paid code, but is already
    // settled, title 35 does not exist, and the last line has no codes at all.
    const QString caminho = arquivo(
        "RET0330000001.TXT", {cabecalho033(), loteCnab("HAHB"), jCnab(31, "BD  00"), jCnab(32, "01BD"),
                              aCnab(33, "00"), jCnab(34, "03"), jCnab(35, "00"), jCnab(31, "          ")});
    RetornoTitulosPagar r;
    r.abrir(caminho, "0001");
    // This layout has no grid to look at after opening; its outcome is the occurrence list that
    // processar returns.
    EXPECT_FALSE(r.listaNaGrade());
    EXPECT_TRUE(r.grade().isEmpty());

    const ResultadoRetorno feito = r.processar(baixa(0));
    EXPECT_TRUE(feito.generico);
    // In the order of the file. Title 31 appears twice there but is listed once, as its second
    // line has blank codes.
    EXPECT_EQ(feito.baixados, (QList<int>{31, 33}));
    EXPECT_EQ(feito.jaBaixados, QList<int>{34});
    EXPECT_EQ(coluna(32, "TI_BAIXADO"), "N");
    // The date is DDMMYYYY as written; paid and title amounts from the line.
    EXPECT_EQ(coluna(31, "CAST(TI_DTABAIXA AS DATE)"), "2026-12-17");
    EXPECT_EQ(coluna(31, "CAST(TI_VLRBAIXADO AS NUMERIC(18,2))"), "99.9");
    EXPECT_EQ(coluna(33, "CAST(TI_DTABAIXA AS DATE)"), "2026-12-19");
    EXPECT_EQ(coluna(33, "CAST(TI_VLRBAIXADO AS NUMERIC(18,2))"), "49");
    // No account chosen: the title's own stays.
    EXPECT_EQ(coluna(31, "CT_REGISTRO"), "45");

    // Status tells where the code was found: 1 for the batch header, 2 for a segment J and 4 for a
    // segment A.
    QStringList linhas;
    for (const OcorrenciaRetorno& o : feito.ocorrencias)
        linhas << QStringLiteral("%1|%2|%3").arg(o.NomeEmpresa).arg(o.Status).arg(o.StatusText);
    // One row per code that is not blank, in file order: 2 from the batch, then 2, 2, 1, 1, 1 from
    // the details and none from the last. The tenth is "Titulo já baixado", which title 34 gets in
    // addition to the text of its own code.
    EXPECT_EQ(linhas, (QStringList{
                          "Dados da empresa|1|Lote Não Aceito",
                          "Dados da empresa|1|Inscrição da Empresa Inválida para o Contrato",
                          "FORNECEDOR J|2|Confirmação de Pagamento Agendado",
                          "FORNECEDOR J|2|Crédito ou Débito Efetuado",
                          "FORNECEDOR J|2|Insuficiencia de Fundos - Débito Não Efetuado",
                          "FORNECEDOR J|2|Confirmação de Pagamento Agendado",
                          "FAVORECIDO A|4|Crédito ou Débito Efetuado",
                          "FORNECEDOR J|2|Débito Autorizado pela Agencia - Efetuado",
                          "FORNECEDOR J|2|Titulo já baixado",
                          "FORNECEDOR J|2|Crédito ou Débito Efetuado",
                      }))
        << linhas.join('\n').toStdString();

    // A second run lists its own rows only; what the first settled is now
    // reported as settled.
    const ResultadoRetorno outra = r.processar(baixa(0));
    EXPECT_TRUE(outra.baixados.isEmpty());
    EXPECT_EQ(outra.jaBaixados, (QList<int>{31, 33, 34}));
    // The two extra rows are the "Titulo já baixado" notices of titles 31 and 33, which the first
    // run had settled. Rows kept from the first run would double the list.
    EXPECT_EQ(outra.ocorrencias.size(), feito.ocorrencias.size() + 2);
}

// The bank pays what it pays: a title of 200,00 paid 100,00 is settled for
// 100,00 with the other 100,00 left open in a new title of the same supplier
// and due date, as the settlement form does; one paid 0,00 is not settled
// and the refusal is listed. Full and larger payments settle as before.
TEST_F(RetornoTitulosPagarTest, APaymentShortOfTheTitleSettlesWhatWasPaidAndLeavesTheRestOpen)
{
    // A null saldo means that no new title may appear, and a null aviso that no notice may be
    // given. In aviso, %1 is the title's key and %2 the key of the title holding the rest.
    struct Caso {
        const char* nome;
        bool generico;  // bank 033's return, else bank 341's grid
        const char* pago;
        const char* baixado;  // TI_BAIXADO after
        const char* valor;    // TI_VLRTITULO after
        const char* vlrBaixado;
        const char* saldo;  // the new open title's value, or nothing
        const char* aviso;
    };
    // In "033 half" the line says face value 100,00 and paid 100,00, yet the payment is partial
    // because the title itself is worth 200,00. One cent short is already partial, with no
    // tolerance. A payment above the value, 210,00, changes the settled amount but not the title's
    // value.
    const Caso casos[] = {
        {"341 half", false, "000000000010000", "S", "100", "100", "100",
         "Baixa parcial do título %1: pago 100,00 de 200,00, saldo 100,00 no título %2."},
        {"341 nothing", false, "000000000000000", "N", "200", "0", nullptr,
         "Título %1 não baixado: o banco pagou 0,00."},
        {"341 in full", false, "000000000020000", "S", "200", "200", nullptr, nullptr},
        {"341 with a fine", false, "000000000021000", "S", "200", "210", nullptr, nullptr},
        {"033 half", true, "000000000010000", "S", "100", "100", "100",
         "Baixa parcial do título %1: pago 100,00 de 200,00, saldo 100,00 no título %2."},
        {"033 nothing", true, "000000000000000", "N", "200", "0", nullptr,
         "Título %1 não baixado: o banco pagou 0,00."},
        {"033 one cent short", true, "000000000019999", "S", "199.99", "199.99", "0.01",
         "Baixa parcial do título %1: pago 199,99 de 200,00, saldo 0,01 no título %2."},
    };
    int registro = 50;
    for (const Caso& c : casos) {
        registro += 10;  // the next key is the rest's
        tituloPagar(registro, "200.00");
        // Before: open, 200,00, no bank movement, no other title of it.
        ASSERT_EQ(coluna(registro, "TI_BAIXADO"), "N");
        ASSERT_EQ(coluna(registro, "CAST(TI_VLRTITULO AS NUMERIC(18,2))"), "200");
        // The cases share one database, so movements are counted as a difference from here, not
        // from zero.
        const int movimentos = scalar("SELECT COUNT(*) FROM BANCOMOV").toInt();
        // The key is padded to seven digits, so case 60 gives RET3410000060.RET and each case has
        // its own file name.
        const QString nome =
            QStringLiteral("RET%1%2.RET").arg(c.generico ? "033" : "341").arg(registro, 7, 10, QChar('0'));
        const QStringList linhas =
            c.generico ? QStringList{cabecalho033(), jCnab(registro, "00", QString::fromLatin1(c.pago))}
                       : QStringList{cabecalho341(),
                                     j341(1, registro, "18122026", QString::fromLatin1(c.pago), "00")};
        RetornoTitulosPagar r;
        r.abrir(arquivo(nome, linhas), "0001");
        const ResultadoRetorno feito = r.processar(baixa());

        EXPECT_EQ(coluna(registro, "TI_BAIXADO"), c.baixado) << c.nome;
        EXPECT_EQ(coluna(registro, "CAST(TI_VLRTITULO AS NUMERIC(18,2))"), c.valor) << c.nome;
        EXPECT_EQ(coluna(registro, "CAST(TI_VLRBAIXADO AS NUMERIC(18,2))"), c.vlrBaixado) << c.nome;
        // A settlement adds one movement, whole or partial; a payment of 0,00 adds none.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), movimentos + (*c.baixado == 'S' ? 1 : 0))
            << c.nome;
        // TI_ORIGEM holds the key of the title that was split. COALESCE turns "no such row" into
        // 0, which the checks below use as the sign that nothing was split.
        const int saldo =
            scalar(QStringLiteral("SELECT COALESCE(MAX(TI_REGISTRO), 0) FROM FORTITULOS WHERE TI_ORIGEM = %1")
                       .arg(registro))
                .toInt();
        if (c.saldo) {
            ASSERT_NE(saldo, 0) << c.nome;
            const int s = saldo;
            EXPECT_EQ(coluna(s, "TI_BAIXADO"), "N") << c.nome;
            EXPECT_EQ(coluna(s, "CAST(TI_VLRTITULO AS NUMERIC(18,2))"), c.saldo) << c.nome;
            // jCnab writes no due date, so for bank 033 this can only come from the original
            // title.
            EXPECT_EQ(coluna(s, "CAST(TI_DTAVENCIMENTO AS DATE)"), "2026-12-20") << c.nome;
            EXPECT_EQ(coluna(s, "CFCODIGO"), "2") << c.nome;
            // TI_VLRTITULO has been cut down to the paid part, so this column is where the first
            // value of 200 can still be found.
            EXPECT_EQ(coluna(registro, "CAST(TI_VLRORIGINAL AS NUMERIC(18,2))"), "200") << c.nome;
            // A partial payment counts as a settlement as well, so the title is in both lists.
            EXPECT_EQ(feito.parciais, QList<int>{registro}) << c.nome;
            EXPECT_EQ(feito.baixados, QList<int>{registro}) << c.nome;
            EXPECT_EQ(feito.avisos, QStringList{QString::fromUtf8(c.aviso).arg(registro).arg(s)}) << c.nome;
        } else {
            EXPECT_EQ(saldo, 0) << c.nome;
            EXPECT_TRUE(feito.parciais.isEmpty()) << c.nome;
            if (c.aviso) {
                EXPECT_EQ(feito.recusados, QList<int>{registro}) << c.nome;
                EXPECT_TRUE(feito.baixados.isEmpty()) << c.nome;
                EXPECT_EQ(feito.avisos, QStringList{QString::fromUtf8(c.aviso).arg(registro)}) << c.nome;
            } else {
                EXPECT_EQ(feito.baixados, QList<int>{registro}) << c.nome;
                EXPECT_TRUE(feito.avisos.isEmpty()) << c.nome;
            }
        }
        // The other banks' returns list it in their occurrence report.
        if (c.generico && c.aviso) {
            // The file has a single detail, so its notice comes after the text of its code and is
            // the last row of the report.
            ASSERT_FALSE(feito.ocorrencias.isEmpty()) << c.nome;
            EXPECT_EQ(feito.ocorrencias.last().StatusText, feito.avisos.value(0)) << c.nome;
        }
    }
}

// Nobody splits a bank's part payment by hand: each expense line keeps its
// share in both titles. The paid title's lines take line x paid / value, the
// open title the rest of each line, the cents placed so that each title's
// lines add up to its value; by expense code the document adds up to what it
// was. The shares are worked out here by hand.
TEST_F(RetornoTitulosPagarTest, APartPaymentKeepsEachExpenseLinesShareInBothTitles)
{
    // Lines are written as "code amount", in the order they were entered. For each expense code,
    // pagas plus restantes must give documento.
    struct Caso {
        const char* nome;
        bool generico;  // bank 033's return, else bank 341's grid
        QList<LinhaDigitada> linhas;
        const char* pago;
        QStringList pagas;      // the paid title's lines, in order
        QStringList restantes;  // the open title's lines
        QStringList documento;  // both titles by expense code
    };
    const Caso casos[] = {
        // ALUGUEL 150,00 + LUZ 50,00 = 200,00 paid 100,00, half of it:
        // paid 150 x 100 / 200 = 75,00 and 50 x 100 / 200 = 25,00 (100,00);
        // open 150 - 75 = 75,00 and 50 - 25 = 25,00 (100,00).
        {"341 half of ALUGUEL and LUZ",
         false,
         {{"002001", "150.00"}, {"002002", "50.00"}},
         "000000000010000",
         {"002001 75.00", "002002 25.00"},
         {"002001 75.00", "002002 25.00"},
         {"002001 150.00", "002002 50.00"}},
        {"033 half of ALUGUEL and LUZ",
         true,
         {{"002001", "150.00"}, {"002002", "50.00"}},
         "000000000010000",
         {"002001 75.00", "002002 25.00"},
         {"002001 75.00", "002002 25.00"},
         {"002001 150.00", "002002 50.00"}},
        // The same title paid 120,00: 150 x 120 / 200 = 90,00, 50 x 120 / 200 = 30,00.
        {"341 ALUGUEL and LUZ paid 120",
         false,
         {{"002001", "150.00"}, {"002002", "50.00"}},
         "000000000012000",
         {"002001 90.00", "002002 30.00"},
         {"002001 60.00", "002002 20.00"},
         {"002001 150.00", "002002 50.00"}},
        // Three lines of 100,00 paid 100,00: 100 x 100 / 300 = 33,333... each,
        // cut to 33,33 (99,99); the cent left goes to the first line. Open:
        // 100 - 33,34 = 66,66, 100 - 33,33 = 66,67 twice (200,00).
        {"033 a third of three lines",
         true,
         {{"001001", "100.00"}, {"002001", "100.00"}, {"002002", "100.00"}},
         "000000000010000",
         {"001001 33.34", "002001 33.33", "002002 33.33"},
         {"001001 66.66", "002001 66.67", "002002 66.67"},
         {"001001 100.00", "002001 100.00", "002002 100.00"}},
        // Cents the last line could not take: LUZ 0,01 of 10,01 paid 5,00.
        // ALUGUEL 10 x 5 / 10,01 = 4,995... cut to 4,99; LUZ 0,01 x 5 / 10,01
        // = 0,004995... cut to 0,00; the cent left goes to ALUGUEL, which lost
        // more by the cut: 5,00 + 0,00. Open 5,00 + 0,01 (5,01).
        {"341 a cent of LUZ",
         false,
         {{"002001", "10.00"}, {"002002", "0.01"}},
         "000000000000500",
         {"002001 5.00", "002002 0.00"},
         {"002001 5.00", "002002 0.01"},
         {"002001 10.00", "002002 0.01"}},
    };
    // The rows of a query of an expense code and an amount, "code amount".
    const auto porDespesa = [this](const QString& sql) {
        // Codes are trimmed and amounts given two decimals, so the text does not depend on column
        // padding or scale. A query that fails yields no rows and so an empty text, which none of
        // the expected values match.
        QStringList l;
        QSqlQuery q(db());
        q.exec(sql);
        while (q.next())
            l << q.value(0).toString().trimmed() + " " +
                     Decimal::fromString(q.value(1).toString()).toString(2);
        return l.join(" | ");
    };
    // Ordering by IT_REGISTRO keeps the order of entry, which the expected lists follow. The
    // column can be changed so that the same check also reads IT_VLRORIGINAL.
    const auto linhasDe = [&](int titulo, const char* coluna = "IT_VLRTOTAL") {
        return porDespesa(QStringLiteral("SELECT IT_RECEITA, %1 FROM FORTITITENS WHERE TI_REGISTRO = %2 "
                                         "ORDER BY IT_REGISTRO")
                              .arg(QLatin1String(coluna))
                              .arg(titulo));
    };
    int registro = 80;
    for (const Caso& c : casos) {
        registro += 10;
        tituloPagar(registro, c.linhas);
        // digitadas puts the entered lines in the form linhasDe returns, and face is their sum,
        // for example 150,00 + 50,00 = 200,00. Both are kept for the checks after the split.
        QStringList digitadas;
        Decimal face;
        for (const LinhaDigitada& l : c.linhas) {
            digitadas << QString::fromLatin1(l.despesa) + " " + QString::fromLatin1(l.valor);
            face += Decimal::fromString(QString::fromLatin1(l.valor));
        }
        ASSERT_EQ(linhasDe(registro), digitadas.join(" | ")) << c.nome;

        const QString nome =
            QStringLiteral("RET%1%2.RET").arg(c.generico ? "033" : "341").arg(registro, 7, 10, QChar('0'));
        const QString pago = QString::fromLatin1(c.pago);
        RetornoTitulosPagar r;
        r.abrir(arquivo(nome, c.generico
                                  ? QStringList{cabecalho033(), jCnab(registro, "00", pago)}
                                  : QStringList{cabecalho341(), j341(1, registro, "18122026", pago, "00")}),
                "0001");
        const ResultadoRetorno feito = r.processar(baixa());
        // Stops here if there was no split, because the checks below need the key of the new
        // title.
        ASSERT_EQ(feito.parciais, QList<int>{registro}) << c.nome;
        const int saldo =
            scalar(
                QStringLiteral("SELECT MAX(TI_REGISTRO) FROM FORTITULOS WHERE TI_ORIGEM = %1").arg(registro))
                .toInt();

        EXPECT_EQ(linhasDe(registro), c.pagas.join(" | ")) << c.nome;
        EXPECT_EQ(linhasDe(saldo), c.restantes.join(" | ")) << c.nome;
        // The paid title is settled for what was paid and the open one holds
        // the rest; each adds up its lines.
        const Decimal valorPago = Decimal::fromString(pago).divided(Decimal(100), 2);
        // The file gives cents: "000000000000500" divided by 100 is 5,00. In the last case the
        // title of 10,01 is left at 5,00 and the new one must hold 10,01 - 5,00 = 5,01.
        EXPECT_EQ(Decimal::fromString(coluna(registro, "TI_VLRTITULO")).rounded(2), valorPago) << c.nome;
        EXPECT_EQ(Decimal::fromString(coluna(registro, "TI_VLRBAIXADO")).rounded(2), valorPago) << c.nome;
        EXPECT_EQ(Decimal::fromString(coluna(saldo, "TI_VLRTITULO")).rounded(2), face - valorPago) << c.nome;
        // Both sides are cast to the same type in the database, so they can be compared as text.
        for (const int t : {registro, saldo})
            EXPECT_EQ(scalar(QStringLiteral("SELECT CAST(SUM(IT_VLRTOTAL) AS NUMERIC(18,2)) FROM FORTITITENS "
                                            "WHERE TI_REGISTRO = %1")
                                 .arg(t))
                          .toString(),
                      coluna(t, "CAST(TI_VLRTITULO AS NUMERIC(18,2))"))
                << c.nome << " " << t;
        // By expense code the document is what it was.
        EXPECT_EQ(porDespesa(QStringLiteral("SELECT IT_RECEITA, SUM(IT_VLRTOTAL) FROM FORTITITENS WHERE "
                                            "TI_REGISTRO IN (%1, %2) GROUP BY IT_RECEITA ORDER BY IT_RECEITA")
                                 .arg(registro)
                                 .arg(saldo)),
                  c.documento.join(" | "))
            << c.nome;
        // The paid title's lines keep what they were first.
        EXPECT_EQ(linhasDe(registro, "IT_VLRORIGINAL"), digitadas.join(" | ")) << c.nome;
    }
}

TEST_F(RetornoTitulosPagarTest, AnotherBanksFileThatIsNoReturnIsRefused)
{
    tituloPagar(31, "100.00");
    RetornoTitulosPagar r;
    // abrir accepts this file, because its first line is recognised like any other CNAB 240
    // header. The refusal comes from processar, before the "00" detail is acted on.
    r.abrir(arquivo("REM0330000001.TXT", {cabecalho033("1"), jCnab(31, "00")}), "0001");
    EXPECT_EQ(erroDe([&] { r.processar(baixa()); }), "O arquivo selecionado não é um arquivo retorno.");
    EXPECT_EQ(coluna(31, "TI_BAIXADO"), "N");
}

TEST_F(RetornoTitulosPagarTest, ALineThatCannotBeReadStopsTheRunBeforeAnythingIsSettled)
{
    tituloPagar(31, "100.00");
    tituloPagar(32, "100.00");
    struct Caso {
        QString linha;
        QString erro;
    };
    // The three fields that must be readable: an amount with a letter in it, a date that does not
    // exist (31 February) and a title number that is not a number. The message quotes the field as
    // written and counts lines from 1, header included.
    const QList<Caso> casos{
        {jCnab(32, "00", "0000000000099X0"),
         "Linha 3 do arquivo de retorno: o valor pago \"0000000000099X0\" não é um valor."},
        {jCnab(32, "00", "000000000009990", "31022026"),
         "Linha 3 do arquivo de retorno: a data do pagamento \"31022026\" não é uma data."},
        {linhaFixa({{1, "033"}, {8, "3"}, {14, "J"}, {183, "12A"}, {231, "00"}}),
         "Linha 3 do arquivo de retorno: o número do título \"12A\" não é um número."},
    };
    for (const Caso& c : casos) {
        RetornoTitulosPagar r;
        // The good detail of title 31 comes before the bad line. It must still be open afterwards,
        // which holds only if the whole file is read before the first settlement.
        r.abrir(arquivo("RET0330000009.TXT", {cabecalho033(), jCnab(31, "00"), c.linha}), "0001");
        EXPECT_EQ(erroDe([&] { r.processar(baixa()); }), c.erro);
        EXPECT_EQ(coluna(31, "TI_BAIXADO"), "N");
    }
    // In bank 341's file the grid is read when the file is opened.
    RetornoTitulosPagar r;
    // Here the error comes from abrir itself, so processar is never reached, and the grid must be
    // left empty instead of holding the rows read so far.
    EXPECT_EQ(erroDe([&] {
                  r.abrir(arquivo("RET3410000009.RET",
                                  {cabecalho341(), j341(1, 31, "18122026", "0000000000100,0", "00")}),
                          "0001");
              }),
              "Linha 2 do arquivo de retorno: o valor \"0000000000100,0\" não é um valor.");
    EXPECT_TRUE(r.grade().isEmpty());
}

// A line one character short in the middle (the fields after it move) is
// refused naming its number and length, in each kind of return, with the
// titles left as they were.
TEST_F(RetornoTitulosPagarTest, ALineOfTheWrongLengthIsRefusedNamingItsNumberAndLength)
{
    tituloPagar(31, "100.00");
    tituloPagar(21, "100.00");
    // Takes the line by value, so the caller's text is untouched. Removing index 100 shifts
    // everything from position 102 on one place to the left and leaves 239 or 499 characters.
    const auto curta = [](QString l) { return l.remove(100, 1); };
    struct Caso {
        QString nome;
        QStringList linhas;
        QString erro;
    };
    // In the bank 237 file a good detail of title 21 comes before the short one, so a check made
    // line by line while settling would leave that title paid.
    const QList<Caso> casos{
        {"RET3410000010.RET",
         {cabecalho341(), curta(j341(1, 31, "18122026", "000000000010000", "00"))},
         "Linha 2 do arquivo de retorno: o registro tem 239 caracteres; este retorno tem 240 caracteres por "
         "linha."},
        {"PG161210.RET",
         {cabecalho237('3'), detalhe237(21, "BW"), curta(detalhe237(21, "BW"))},
         "Linha 3 do arquivo de retorno: o registro tem 499 caracteres; este retorno tem 500 caracteres por "
         "linha."},
        {"RET0330000010.TXT",
         {cabecalho033(), curta(jCnab(31, "00"))},
         "Linha 2 do arquivo de retorno: o registro tem 239 caracteres; este retorno tem 240 caracteres por "
         "linha."},
    };
    for (const Caso& c : casos) {
        // Both titles in one text: "NN" means neither is settled. Checking before each case shows
        // that the previous one left nothing behind.
        EXPECT_EQ(coluna(31, "TI_BAIXADO") + coluna(21, "TI_BAIXADO"), "NN");
        RetornoTitulosPagar r;
        // Opening and processing are one step here, as the layouts need not refuse the line at the
        // same point.
        EXPECT_EQ(erroDe([&] {
                      r.abrir(arquivo(c.nome, c.linhas), "0001");
                      r.processar(baixa());
                  }),
                  c.erro)
            << c.nome.toStdString();
        EXPECT_EQ(coluna(31, "TI_BAIXADO") + coluna(21, "TI_BAIXADO"), "NN") << c.nome.toStdString();
    }
}

TEST_F(RetornoTitulosPagarTest, ATitleTheProcedureRefusesIsReportedAndTheOthersAreKept)
{
    tituloPagar(11, "100.00");
    tituloPagar(12, "100.00");
    tituloPagar(13, "100.00");
    exec("CREATE EXCEPTION E_TESTE_BAIXA 'recusado'");
    // Refuses the update that settles title 12 and lets other updates through. The bad title sits
    // between two good ones, so both the work before it and the work after it are tested.
    exec("CREATE TRIGGER T_TESTE_BAIXA FOR FORTITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 12 AND NEW.TI_BAIXADO = 'S') THEN EXCEPTION E_TESTE_BAIXA 'Título 12 "
         "recusado.'; END");
    RetornoTitulosPagar r;
    r.abrir(arquivo("RET3410000002.RET", {cabecalho341(), j341(1, 11, "18122026", "000000000010000", "00"),
                                          j341(2, 12, "18122026", "000000000010000", "00"),
                                          j341(3, 13, "18122026", "000000000010000", "00")}),
            "0001");
    const ResultadoRetorno feito = r.processar(baixa());
    EXPECT_EQ(feito.baixados, (QList<int>{11, 13}));
    ASSERT_EQ(feito.falhas.size(), 1);
    // Only the opening and the trigger's text are checked, since the database adds wording of its
    // own to an error message.
    EXPECT_TRUE(feito.falhas[0].startsWith("Problemas na baixa do título, número de lançamento 12.\r"))
        << feito.falhas[0].toStdString();
    EXPECT_TRUE(feito.falhas[0].contains("Título 12 recusado.")) << feito.falhas[0].toStdString();
    EXPECT_EQ(coluna(11, "TI_BAIXADO"), "S");
    EXPECT_EQ(coluna(12, "TI_BAIXADO"), "N");
    EXPECT_EQ(coluna(13, "TI_BAIXADO"), "S");
    // Two movements for three paid lines: the refused title must not leave a bank movement without
    // a settlement.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), 2);
}

TEST_F(RetornoTitulosPagarTest, MissingAndEmptyFilesAndTitlesOfAnotherCompany)
{
    RetornoTitulosPagar r;
    EXPECT_EQ(erroDe([&] { r.abrir(home() + "/nenhum.ret", "0001"); }), "O arquivo informado não existe.");
    // Having no lines is a different error from not existing, and neither leaves a grid to show.
    EXPECT_EQ(erroDe([&] { r.abrir(arquivo("vazio.ret", {}), "0001"); }),
              "O arquivo informado não contém informações de retorno.");
    EXPECT_FALSE(r.listaNaGrade());

    // UPDATE OR INSERT with MATCHING works whether or not company 0002 is already there.
    exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'OUTRA') MATCHING (CECODEMP)");
    tituloPagar(41, "10.00", 45, 7, "0002");
    r.abrir(arquivo("RET3410000003.RET", {cabecalho341(), j341(1, 41, "18122026", "000000000001000", "00")}),
            "0001");
    // The title belongs to company 0002 and the file is opened for 0001. The line is still listed,
    // but the title counts as not found: the account comes back as 0, although the title has 45,
    // and it is not settled.
    ASSERT_EQ(r.grade().size(), 1);
    EXPECT_EQ(r.contaDoPrimeiroTitulo(), 0);
    EXPECT_TRUE(r.processar(baixa()).baixados.isEmpty());
    EXPECT_EQ(coluna(41, "TI_BAIXADO"), "N");
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
