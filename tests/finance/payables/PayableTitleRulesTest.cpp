/*
 * Checks the rules and sums behind a payable title, mostly by handing literal values to functions
 * and small classes and comparing their answers. Tables of cases feed one loop per rule, and each
 * expectation streams its input so that a failure names the case. The totals, tax-list and
 * split-editor tests carry state from step to step, so their calls must stay in order. The bar
 * code test hands its picture to an external reader, and the two lookup tests at the end query the
 * database behind PayableTitleFixture.
 */
#include "PayableTitleFixture.h"
#include "finance/payables/Code39Picture.h"
#include "finance/payables/CostCentreSplitEditor.h"
#include "finance/payables/PayableHeaderRules.h"
#include "finance/payables/PayableTitleEnabling.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/payables/TitleTotals.h"
#include "finance/payables/WithholdingCalculator.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace kv::finance::payables {
namespace {

namespace HR = PayableHeaderRules;
using test::PayableTitleFixture;

// Amounts are built from text with a decimal point, so 250.75 is exact and never passes through a
// floating-point number.
Decimal d(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

TEST(PayableHeaderRulesTest, InstalmentFieldReadsTwoNumbersOfThreeCharacters)
{
    // The field is cut by position: three characters, a separator, three characters. Blanks are
    // dropped, so "2  /5  " reads as 2 and 5. A half without a number counts as 1, which is why
    // "ABC/001", the blank mask and the empty text all give 1 of 1 and show as "001/001".
    const struct {
        const char* texto;
        int parcela, total;
        const char* mostrado;
    } casos[] = {{"2  /5  ", 2, 5, "002/005"},
                 {"ABC/001", 1, 1, "001/001"},
                 {"   /   ", 1, 1, "001/001"},
                 {"012/036", 12, 36, "012/036"},
                 {"", 1, 1, "001/001"}};
    for (const auto& c : casos) {
        const HR::Parcela p = HR::lerParcela(QString::fromLatin1(c.texto));
        EXPECT_EQ(p, (HR::Parcela{c.parcela, c.total})) << c.texto;
        EXPECT_EQ(HR::mostrarParcela(p.parcela, p.total), c.mostrado) << c.texto;
    }
}

TEST(PayableHeaderRulesTest, EntryAidsOfBarCodeDocumentAndSettledValue)
{
    // A line of 44 digits gains three zeros at its end and becomes 47 long. Lines of 47 or 48
    // digits come back unchanged, and so does a text of blanks, which must not turn into zeros.
    const QString linha44 = QStringLiteral("23790001234567890123456789012345678901234567");
    ASSERT_EQ(linha44.size(), 44);
    const QString completa = HR::completarCodigoBarras(linha44);
    EXPECT_EQ(completa.size(), 47);
    EXPECT_TRUE(completa.endsWith(QStringLiteral("000")));
    EXPECT_TRUE(completa.startsWith(linha44));
    const QString l48 = QString(48, QLatin1Char('1'));
    EXPECT_EQ(HR::completarCodigoBarras(l48), l48);
    EXPECT_EQ(HR::completarCodigoBarras(l48.left(47)), l48.left(47));
    EXPECT_EQ(HR::completarCodigoBarras(QStringLiteral("   ")), QStringLiteral("   "));

    // A numeric document is filled with zeros on the left to six digits, while one with a letter
    // is kept as typed, because padding would change its identity.
    EXPECT_EQ(HR::completarDocumento(QStringLiteral("123")), "000123");
    EXPECT_EQ(HR::completarDocumento(QStringLiteral("A12")), "A12");

    // With a settlement date and no settled value yet, the title's own value is proposed: 0
    // becomes 250.75. A value already typed, here 100, wins over the proposal. A date mask holding
    // nothing but its slashes counts as no date, and the settled value stays at zero.
    EXPECT_EQ(HR::valorBaixadoAoSair(QStringLiteral("10/03/2026"), Decimal(), d("250.75")), d("250.75"));
    EXPECT_EQ(HR::valorBaixadoAoSair(QStringLiteral("10/03/2026"), d("100"), d("250.75")), d("100"));
    EXPECT_EQ(HR::valorBaixadoAoSair(QStringLiteral("  /  /    "), Decimal(), d("250.75")), Decimal());
}

TEST(PayableHeaderRulesTest, PaymentKindOfTheTypeSteersTheSupplierAccountAndTheTaxDialog)
{
    // Kinds 2 and 3 open the supplier account and leave its content alone. Kind 1 closes it and
    // sets the clear flag, and the others, the empty kind included, set the erase flag instead; no
    // case sets both. The dialog number repeats the kind for 4, 5, 6 and 9 and is 0 where no tax
    // dialog is wanted, as for 7.
    const struct {
        const char* k;
        bool habilita, limpa, apaga;
        int dialogo;
    } casos[] = {{"1", false, true, false, 0}, {"2", true, false, false, 0}, {"3", true, false, false, 0},
                 {"4", false, false, true, 4}, {"5", false, false, true, 5}, {"6", false, false, true, 6},
                 {"7", false, false, true, 0}, {"9", false, false, true, 9}, {"", false, false, true, 0}};
    for (const auto& c : casos) {
        const HR::ReacaoTipo r = HR::reacaoAoTipo(QString::fromLatin1(c.k));
        EXPECT_EQ(r.contaCedenteHabilitada, c.habilita) << c.k;
        EXPECT_EQ(r.limparContaCedente, c.limpa) << c.k;
        EXPECT_EQ(r.apagarContaCedente, c.apaga) << c.k;
        EXPECT_EQ(r.dialogoTributos, c.dialogo) << c.k;
    }
}

TEST(PayableHeaderRulesTest, TaxDialogPanelsPerKind)
{
    // Each kind shows its own mix of panels, and the caption of the code field changes for kind 5
    // alone. Kinds 4 and 6 differ just in the reference panel. Kind 9 is the one with active debt
    // and notification, and it leaves out the assessment panel.
    const struct {
        int k;
        const char* legenda;
        bool codigo, competencia, referencia, apuracao, divida, notificacao;
    } casos[] = {{4, "Código da Receita", true, false, true, true, false, false},
                 {5, "Código do Pagamento", true, true, false, false, false, false},
                 {6, "Código da Receita", true, false, false, true, false, false},
                 {9, "Código da Receita", true, true, true, false, true, true}};
    for (const auto& c : casos) {
        const HR::PaineisTributos p = HR::paineisTributos(c.k);
        EXPECT_EQ(p.legendaCodigo, QString::fromUtf8(c.legenda)) << c.k;
        EXPECT_EQ(p.codigo, c.codigo) << c.k;
        EXPECT_EQ(p.competencia, c.competencia) << c.k;
        EXPECT_EQ(p.referencia, c.referencia) << c.k;
        EXPECT_EQ(p.apuracao, c.apuracao) << c.k;
        EXPECT_EQ(p.dividaAtiva, c.divida) << c.k;
        EXPECT_EQ(p.notificacao, c.notificacao) << c.k;
    }
    EXPECT_TRUE(HR::aceitaNaCompetencia(QLatin1Char('7')));
    // 0x08 is the backspace character. The filter must let it through, or a typing mistake in the
    // field could not be erased.
    EXPECT_TRUE(HR::aceitaNaCompetencia(QChar(0x08)));
    EXPECT_FALSE(HR::aceitaNaCompetencia(QLatin1Char('a')));
    EXPECT_FALSE(HR::aceitaNaCompetencia(QLatin1Char('/')));
}

TEST(PayableHeaderRulesTest, SupplierAccountCaptionTellsCpfFromCnpj)
{
    // The members are filled by position: bank, branch and its digit, account and its digit,
    // holder, document. Changing their order in the struct would still compile here, since they
    // are all texts, and would scramble the caption.
    HR::ContaFornecedor c{"341", "1234", "5", "98765", "0", "JOSE DA SILVA", "12345678901"};
    EXPECT_EQ(HR::legendaContaCedente(c), "341 - Ag: 1234-5 Cta: 98765-0\nJOSE DA SILVA\nCPF: 12345678901");
    // The label follows the document: 11 digits are shown as CPF, 14 as CNPJ.
    c.documento = QStringLiteral("12345678000190");
    EXPECT_TRUE(HR::legendaContaCedente(c).endsWith(QStringLiteral("\nCNPJ: 12345678000190")));
}

TEST(PayableHeaderRulesTest, EditAndSettleRefusals)
{
    // An empty answer means the action is allowed. The flag given to recusaEditar lifts the
    // refusal for an ordinary settled title, but not for one settled by using a balance, which can
    // only be deleted.
    const HR::EstadoTitulo aberto{};
    const HR::EstadoTitulo baixado{true, false, 0};
    const HR::EstadoTitulo porSaldo{true, true, 55};
    EXPECT_EQ(HR::recusaEditar(aberto, false), "");
    EXPECT_EQ(HR::recusaEditar(baixado, true), "");
    EXPECT_EQ(HR::recusaEditar(baixado, false),
              QString::fromUtf8("Título já baixado, não é possível alterar."));
    EXPECT_EQ(HR::recusaEditar(porSaldo, true),
              QString::fromUtf8("Esse título foi baixado através de Utilização de Saldo.\rEle não pode ser "
                                "alterado só Excluído !"));
    EXPECT_EQ(HR::recusaBaixar(porSaldo),
              QString::fromUtf8("Esse título foi baixado através de Utilização de Saldo.\rEle não pode ser "
                                "baixado só Excluído !"));
    // A settled title is not refused here; modoBaixa tells the two states apart, giving 3 for a
    // settled title and 1 for an open one.
    EXPECT_EQ(HR::recusaBaixar(baixado), "");
    EXPECT_EQ(HR::modoBaixa(baixado), 3);
    EXPECT_EQ(HR::modoBaixa(aberto), 1);
}

// Rights x state x settled x from an invoice x opened by the portfolio.
TEST(PayableTitleEnablingTest, ButtonsAndFieldsFollowRightsAndState)
{
    using E = PayableTitleEnabling;
    // One set grants all seven rights and the other none, so these cases show what the state
    // changes, not how single rights differ from each other.
    E::Direitos todos{true, true, true, true, true, true, true};
    E::Direitos nenhum{};
    const struct {
        const char* caso;
        E::Direitos direitos;
        // The six flags are given by position: editing, inserting, a title is loaded, it is
        // settled, it came from an invoice, the form was opened by the portfolio. Inserting is
        // always given together with editing.
        E::Estado estado;
        bool incluir, editar, localizar, gravar, sair, pagina, verLog, cheques, baixar, empresa, datas, valorRO;
    } casos[] = {
        {"browse, all rights", todos, {false, false, true, false, false, false},
         true, true, true, false, true, false, true, true, true, true, true, false},
        {"browse, no rights", nenhum, {false, false, true, false, false, false},
         false, false, false, false, true, false, false, true, false, true, true, false},
        {"empty form", todos, {false, false, false, false, false, false},
         true, true, true, false, true, false, true, false, false, true, true, false},
        {"editing", todos, {true, false, true, false, false, false},
         false, false, false, true, false, true, false, false, false, true, true, false},
        {"editing a settled title", todos, {true, false, true, true, false, false},
         false, false, false, true, false, true, false, false, false, true, false, true},
        {"editing an invoice's title", todos, {true, false, true, false, true, false},
         false, false, false, true, false, true, false, false, false, false, true, false},
        {"including (an invoice key never blocks a new title)", todos, {true, true, false, false, true, false},
         false, false, false, true, false, true, false, false, false, true, true, false},
        {"opened by the portfolio", todos, {false, false, true, false, false, true},
         true, true, false, false, true, false, true, true, true, true, true, false},
        {"opened by the portfolio, editing", todos, {true, false, true, false, false, true},
         false, false, false, true, false, true, false, false, false, true, true, false},
    };
    for (const auto& c : casos) {
        const E h = E::calcular(c.direitos, c.estado);
        EXPECT_EQ(h.incluir, c.incluir) << c.caso;
        EXPECT_EQ(h.editar, c.editar) << c.caso;
        // Deleting shares the column of editing, and cancelling below shares that of saving, so
        // each pair must move together in these cases.
        EXPECT_EQ(h.excluir, c.editar) << c.caso;
        EXPECT_EQ(h.localizar, c.localizar) << c.caso;
        EXPECT_EQ(h.gravar, c.gravar) << c.caso;
        EXPECT_EQ(h.cancelar, c.gravar) << c.caso;
        EXPECT_EQ(h.sair, c.sair) << c.caso;
        EXPECT_EQ(h.pagina, c.pagina) << c.caso;
        EXPECT_EQ(h.verLog, c.verLog) << c.caso;
        EXPECT_EQ(h.cheques, c.cheques) << c.caso;
        EXPECT_EQ(h.baixar, c.baixar) << c.caso;
        EXPECT_EQ(h.empresaFornecedor, c.empresa) << c.caso;
        EXPECT_EQ(h.datasTipoConta, c.datas) << c.caso;
        EXPECT_EQ(h.valorDaLinhaSomenteLeitura, c.valorRO) << c.caso;
    }
}

TEST(TitleTotalsTest, LinesOfEachRoleMoveTheirTotals)
{
    // The roles are positional flags. Reading the steps below, the first marks interest, the third
    // a discount and the fourth a line that reduces the value. With no flag set the line is a
    // plain expense.
    const ExpenseRoles simples{};
    const ExpenseRoles juros{true, false, false, false};
    const ExpenseRoles descontoRedutor{false, false, true, true};
    TitleTotals t;
    // The first two arguments describe the line as it was, the last two as it is now. A new line
    // passes an empty old value and no old roles, so there is nothing to take back.
    t.linhaGravada({}, std::nullopt, d("1000.00"), simples);
    // The totals are listed as value, interest, a third total that these steps leave at zero,
    // discount and sub total.
    EXPECT_EQ(t, (TitleTotals{d("1000"), {}, {}, {}, d("1000")}));

    // A discount that reduces: the value falls, the discount rises, the sub total stays.
    t.linhaGravada({}, std::nullopt, d("50.00"), descontoRedutor);
    EXPECT_EQ(t, (TitleTotals{d("950"), {}, {}, d("50"), d("1000")}));

    // Interest: value and interest rise, the sub total stays.
    t.linhaGravada({}, std::nullopt, d("20.00"), juros);
    EXPECT_EQ(t, (TitleTotals{d("970"), d("20"), {}, d("50"), d("1000")}));

    // The interest line becomes a plain expense of the same value: the value stays.
    t.linhaGravada(d("20.00"), juros, d("20.00"), simples);
    EXPECT_EQ(t, (TitleTotals{d("970"), {}, {}, d("50"), d("1020")}));

    // Deleting the reducer line raises the value again; an unknown expense counts plainly.
    t.linhaExcluida(d("50.00"), descontoRedutor);
    EXPECT_EQ(t, (TitleTotals{d("1020"), {}, {}, {}, d("1020")}));
    // Without roles the 20 leaves both the value and the sub total, 1020 to 1000 in each. Passing
    // the line's former interest role would have given other totals.
    t.linhaExcluida(d("20.00"), std::nullopt);
    EXPECT_EQ(t, (TitleTotals{d("1000"), {}, {}, {}, d("1000")}));
    // Half a cent is rounded up, so 10.005 becomes 10.01.
    EXPECT_EQ(valorDaLinha(d("10.005")), d("10.01"));
}

TEST(WithholdingCalculatorTest, PerLineAndCumulativeTaxes)
{
    // A tax flagged "N" is worked out on the line alone: 1.5% of 1000 is 15.00, above the minimum
    // of 10, so a tax title is due.
    WithheldTax porLinha;
    porLinha.flgCalcTipoOper = QStringLiteral("N");
    porLinha.percentual = d("1.5");
    porLinha.valRecolhimentoGuia = d("10");
    WithholdingAmount a = WithholdingCalculator::calcular(porLinha, d("1000"), d("1000"), {});
    EXPECT_TRUE(a.gera);
    EXPECT_EQ(a.retencao, d("15.00"));
    EXPECT_EQ(a.valorTotal, d("15.00"));
    a = WithholdingCalculator::calcular(porLinha, d("500"), d("500"), {});
    // The amount is still reported when it is too small: 1.5% of 500 is 7.50, and only gera tells
    // the caller that no title is to be made.
    EXPECT_EQ(a.retencao, d("7.50"));
    EXPECT_FALSE(a.gera);  // not above the minimum of 10
    // The month does not count for a per-line tax.
    a = WithholdingCalculator::calcular(porLinha, d("1000"), d("1000"), {d("9000"), d("40"), {}, {}});
    EXPECT_EQ(a.retencao, d("15.00"));

    // A tax flagged "S" adds the month's base to the new one: 4000 + 2000 = 6000, which passes the
    // limit of 5000. One per cent of that is 60, and the 40 already withheld in the month leave 20
    // to withhold now.
    WithheldTax acumulado;
    acumulado.flgCalcTipoOper = QStringLiteral("S");
    acumulado.percentual = d("1");
    acumulado.valLimiteBaseCalc = d("5000");
    a = WithholdingCalculator::calcular(acumulado, d("2000"), d("2000"), {d("4000"), d("40"), {}, {}});
    EXPECT_EQ(a.base, d("6000"));
    EXPECT_EQ(a.imposto, d("60.00"));
    EXPECT_EQ(a.retencao, d("20.00"));
    EXPECT_TRUE(a.gera);
    // Below the base limit nothing is due.
    a = WithholdingCalculator::calcular(acumulado, d("500"), d("500"), {d("4000"), {}, {}, {}});
    // 4000 + 500 = 4500 stays under the limit of 5000, so the result is zero, not 1% of the sum.
    EXPECT_EQ(a.retencao, Decimal());
    EXPECT_FALSE(a.gera);
    // The tax less what the month withheld never exceeds the title: cut to it.
    acumulado.percentual = d("10");
    acumulado.valLimiteBaseCalc = Decimal();
    // The month's base of 100000 and the new 1000 would owe 10100 at 10%, far more than the title,
    // so the tax is cut to 1000. The expected 950 is that 1000 less 30 and 20, and 995 is 1000
    // less 5.
    a = WithholdingCalculator::calcular(acumulado, d("1000"), d("1000"), {d("100000"), d("30"), d("20"), d("5")});
    EXPECT_EQ(a.imposto, d("1000"));
    EXPECT_EQ(a.retencao, d("950"));
    EXPECT_EQ(a.valorTotal, d("995"));
}

TEST(WithholdingCalculatorTest, TaxTitlesOfOneExpenseShareARow)
{
    // dsRegistro is the key of the list: writing 16 a second time replaces the value of its row
    // instead of adding one, so three writes leave two rows.
    TaxTitleList l;
    TaxTitle t;
    t.dsRegistro = 16;
    t.valor = d("-15");
    t.nomeFor = QStringLiteral("RECEITA FEDERAL");
    l.gravar(t);
    l.gravar(TaxTitle{.dsRegistro = 17, .valor = d("-3")});
    TaxTitle segundo;
    segundo.dsRegistro = 16;
    segundo.valor = d("-9");
    segundo.nomeFor = QStringLiteral("OUTRO");
    l.gravar(segundo);
    // This has to be an ASSERT, because the lines after it dereference what procurar returns, and
    // that is a null pointer for a key not in the list.
    ASSERT_EQ(l.linhas().size(), 2);
    EXPECT_EQ(l.procurar(16)->valor, d("-9"));
    EXPECT_EQ(l.procurar(16)->nomeFor, "RECEITA FEDERAL");  // an updated row keeps its creditor's name
    // The row number given at the first write survives the update.
    EXPECT_EQ(l.procurar(16)->reg, 1);
    l.remover(16);
    EXPECT_EQ(l.procurar(16), nullptr);
}

// One cell to type: column 0 holds the centre's code, 1 the percentage, 2 the value. Rows and
// columns count from zero.
struct SplitCase {
    int linha, coluna;
    const char* texto;
};

// Types each cell and presses Enter on it.
void digitar(CostCentreSplitEditor& e, std::initializer_list<SplitCase> celulas)
{
    // The cells are played in the order given, and Enter follows each one because the tests read
    // the results of its checks. The code of a row comes before its percentage or value.
    for (const SplitCase& c : celulas) {
        e.digitar(c.linha, c.coluna, QString::fromLatin1(c.texto));
        e.enter(c.linha, c.coluna);
    }
}

CostCentreSplitEditor::Resolver centros()
{
    // Stands in for the database search: it turns a code into the centre's record number, with 0
    // for a code it does not know.
    return [](const QString& codigo) { return codigo == "10" ? 2 : codigo == "20" ? 3 : codigo == "30" ? 4 : 0; };
}

TEST(CostCentreSplitEditorTest, PercentagesAndValuesAreCutToWhatIsLeft)
{
    // 40% of 1000 fills in 400,00. The second row asks for 70%, but just 60% is left, so it is cut
    // to 60,00 and 600,00. That closes the split exactly and enables OK.
    CostCentreSplitEditor p(d("1000.00"), centros());
    digitar(p, {{0, 0, "10"}, {0, 1, "40"}});
    EXPECT_EQ(p.celula(0, 2), "400,00");
    digitar(p, {{1, 0, "20"}, {1, 1, "70"}});
    EXPECT_EQ(p.celula(1, 1), "60,00");
    EXPECT_EQ(p.celula(1, 2), "600,00");
    EXPECT_TRUE(p.okHabilitado());
    EXPECT_EQ(p.totalPercentuais(), "100,00");
    EXPECT_EQ(p.totalValores(), "1.000,00");
    const auto conf = p.confirmar();
    EXPECT_TRUE(conf.substituir);
    // The confirmed rows carry the record number found by the resolver next to the typed code,
    // then percentage and value as decimals rather than as the grid's formatted text.
    EXPECT_EQ(conf.linhas, (QList<SplitRow>{{2, "10", d("40"), d("400")}, {3, "20", d("60"), d("600")}}));

    CostCentreSplitEditor v(d("1000.00"), centros());
    // The same rule from the value side: 300 gives 30%, and 800 is cut to the 700 that remain,
    // which gives 70%.
    digitar(v, {{0, 0, "10"}, {0, 2, "300"}, {1, 0, "20"}, {1, 2, "800"}});
    EXPECT_EQ(v.celula(0, 1), "30,00");
    EXPECT_EQ(v.celula(1, 1), "70,00");
    EXPECT_EQ(v.celula(1, 2), "700,00");
    EXPECT_TRUE(v.okHabilitado());

    // Retyping a row counts the others only.
    digitar(v, {{1, 2, "500"}});
    EXPECT_EQ(v.celula(1, 1), "50,00");
    EXPECT_FALSE(v.okHabilitado());
    digitar(v, {{1, 1, "90"}});
    EXPECT_EQ(v.celula(1, 1), "70,00");
    EXPECT_EQ(v.celula(1, 2), "700,00");
}

TEST(CostCentreSplitEditorTest, RowsThatCannotTakeAValueAreClearedAndUnknownCentresRefused)
{
    CostCentreSplitEditor e(d("1000.00"), centros());
    // None of these texts is a positive amount. Enter wipes the row down to its centre code and
    // sends the cursor back to column 0 without a message, so the code has to be typed again in
    // every round.
    for (const char* valor : {"0", "-5", ",", "1,2,3"}) {
        e.digitar(0, 0, QStringLiteral("10"));
        e.digitar(0, 2, QString::fromLatin1(valor));
        const auto r = e.enter(0, 2);
        EXPECT_EQ(e.celula(0, 0), "") << valor;
        EXPECT_EQ(r.coluna, 0) << valor;
        EXPECT_TRUE(r.mensagem.isEmpty()) << valor;
    }
    // The resolver answers 0 for 99, and that, unlike a bad value, is reported to the user.
    e.digitar(0, 0, QStringLiteral("99"));
    const auto r = e.enter(0, 0);
    EXPECT_EQ(r.mensagem, QString::fromUtf8("Centro de Custo não encontrado, favor digitá-lo novamente"));
}

TEST(CostCentreSplitEditorTest, ConfirmingWantsTheValuesToAddUp)
{
    CostCentreSplitEditor e(d("1000.00"), centros());
    // Point and comma are both read as the decimal mark. Three times 333,33 makes 999,99, one cent
    // short of 1000, and even that cent keeps OK disabled and makes confirmar refuse by itself.
    digitar(e, {{0, 0, "10"}, {0, 2, "333.33"}, {1, 0, "20"}, {1, 2, "333,33"}, {2, 0, "30"}, {2, 2, "333.33"}});
    EXPECT_EQ(e.totalValores(), "999,99");
    EXPECT_FALSE(e.okHabilitado());
    const auto conf = e.confirmar();
    EXPECT_FALSE(conf.fechar);
    EXPECT_EQ(conf.mensagem, QString::fromUtf8("A soma dos valores dos centros de custos digitado, está diferente "
                                               "do Valor Total do Lançamento."));
    // An empty grid closes and keeps the stored split.
    CostCentreSplitEditor vazio(d("1000.00"), centros());
    // fechar and substituir are separate answers: the dialog may close, yet the caller is told not
    // to replace the stored rows with an empty list.
    const auto fecha = vazio.confirmar();
    EXPECT_TRUE(fecha.fechar);
    EXPECT_FALSE(fecha.substituir);
}

TEST(Code39PictureTest, TheDrawnLineDecodesToItself)
{
    const QString linha =
        HR::completarCodigoBarras(QStringLiteral("23790001234567890123456789012345678901234567"));
    // An empty line yields a null image, so a caller has to test for it before drawing.
    EXPECT_TRUE(Code39Picture::desenhar({}).isNull());
    const QImage pequeno = Code39Picture::desenhar(linha);
    ASSERT_FALSE(pequeno.isNull());
    EXPECT_EQ(pequeno.height(), 20);
    // The picture for the reader is drawn with larger arguments than the default one, which is 20
    // high, and saved as PNG, which keeps the bars free of compression loss.
    const QImage imagem = Code39Picture::desenhar(linha, 3, 120);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("barra.png"));
    ASSERT_TRUE(imagem.save(arquivo));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), arquivo});
    // The test needs the zbarimg program on the path. If it cannot start, waitForFinished also
    // returns false and the test stops here.
    ASSERT_TRUE(zbar.waitForFinished(30000));
    // The reader ends its output with a line break, so it is trimmed before the comparison with
    // the 47 digits.
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), linha);
}

class PayableTitleLookupsTest : public PayableTitleFixture {};

TEST_F(PayableTitleLookupsTest, CodesThatAreNoNumbersFindNothing)
{
    namespace L = PayableTitleLookups;
    // A short code is matched by its number, so "1" finds "0001". "X1" is no number and "9" is a
    // number without a company; both give an empty result rather than an error.
    EXPECT_EQ(L::empresa(QStringLiteral("1"))->codigo, "0001");
    EXPECT_FALSE(L::empresa(QStringLiteral("X1")));
    EXPECT_FALSE(L::empresa(QStringLiteral("9")));
    EXPECT_EQ(L::fornecedorPorReduzido(QStringLiteral("1"), QStringLiteral("0001"))->razao, "PAPELARIA CENTRAL");
    EXPECT_FALSE(L::fornecedorPorReduzido(QStringLiteral("A"), QStringLiteral("0001")));
    // The type is found by its number within one company: "7" finds it in 0001, while "7a" and the
    // same code in company 0002 both give 0.
    tipo(7, "0001", "0007");
    EXPECT_EQ(L::codTipo(QStringLiteral("7"), QStringLiteral("0001")), 7);
    EXPECT_EQ(L::codTipo(QStringLiteral("7a"), QStringLiteral("0001")), 0);
    EXPECT_EQ(L::codTipo(QStringLiteral("7"), QStringLiteral("0002")), 0);
    EXPECT_FALSE(L::conta(QStringLiteral("1x")));
    EXPECT_EQ(L::conta(QStringLiteral("0"))->descricao, "0 - Carteira");
    EXPECT_EQ(L::cnpjFornecedor(QStringLiteral("00001"), QStringLiteral("0001")), "12345678000190");
}

TEST_F(PayableTitleLookupsTest, ACostCentreIsLookedUpInTheCompanyWhoseCentresTheTitlesCompanyUses)
{
    namespace L = PayableTitleLookups;
    // The same code leads to different records: "10" is record 2 for company 0001 and record 1 for
    // 0002. Code "20" finds nothing for 0002, so a centre must never be searched without its
    // company.
    const auto c = L::centroCusto(QStringLiteral("10"), QStringLiteral("0001"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->registro, 2);
    EXPECT_EQ(c->descricao, "ADMINISTRATIVO");
    EXPECT_EQ(L::centroCusto(QStringLiteral("10"), QStringLiteral("0002"))->registro, 1);
    EXPECT_FALSE(L::centroCusto(QStringLiteral("20"), QStringLiteral("0002")));
    // The second character is the letter O, not a zero, so the code is no number and finds
    // nothing.
    EXPECT_FALSE(L::centroCusto(QStringLiteral("1O"), QStringLiteral("0001")));
}

}  // namespace
}  // namespace kv::finance::payables
