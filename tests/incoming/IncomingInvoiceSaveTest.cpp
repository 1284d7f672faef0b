// Saving and deleting an incoming invoice on the real engine: the checks,
// the key, the items, the supplier-product links, the approved items'
// statuses, the stock postings and the payable titles, in one unit of work.

#include "NotaEntradaFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "support/QStringPrinting.h"
#include "support/StockPostings.h"
#include "support/TestEnvironment.h"

#include <QDateTime>

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using incoming::EstadoNotaEntrada;
using incoming::InteracaoGravacaoEntrada;
using incoming::TDmNotaEntrada;

// Drives an incoming invoice from a blank form through save, edit and delete against a real
// database, then reads the tables back with plain SQL. The fixture fills the shared data module
// dm() with a header, one item imported from an order and one typed item, while estado holds what
// the form itself keeps between calls. gravar() hands both to the save together with scripted
// answers for the two questions it can ask, the inventory and the instalment plan. The counters
// and ultimoPedido record what was asked. Tests that save more than once reuse the same dm() and
// estado, so each step depends on the one before it.
class IncomingInvoiceSaveTest : public NotaEntradaTest {
protected:
    // A new invoice typed in full: header, the order's item imported, and a
    // typed item of the same product.
    void novaNota(const char* operacao = "1")
    {
        // Opening key 0 starts a new invoice, so this comes before any value is set on the header
        // or the items.
        dm().Abrir(0);
        db::DataSet& n = dm().cdsNotaEntrada;
        n.setValue(QStringLiteral("NF_NUMERO"), 45);
        n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        estado.cabecalho.operacao = QLatin1String(operacao);
        estado.cabecalho.natureza = QStringLiteral("1102");
        estado.cabecalho.fornecedor = QStringLiteral("3");
        estado.cabecalho.formaPagto = QStringLiteral("1");
        // An ASSERT in a helper leaves only the helper: the test goes on after a failed
        // preparation, so the first failure reported is the one to read.
        ASSERT_TRUE(incoming::SairFornecedor(dm(), estado.cabecalho).ok());
        // 40 is the order's key (OC_REGISTRO); its visible number is 12, which the tests meet
        // again in OC_CODIGO and in the header's pedido.
        ASSERT_TRUE(incoming::CarregarPedido(dm(), 40));
        // The import returns how many items it brought in and receives estado.itensAprovados, the
        // list tied to the approved item whose status the save moves from 5 to 6.
        ASSERT_EQ(incoming::ImportarItensMarcados(dm(), estado.itensAprovados), 1);
        // The imported item is worth 100 for a quantity of 10; this one adds 5 for a quantity of
        // 1, which gives the total of 105 and the stock of 11 expected below.
        itemDigitado("5");
    }
    // Adds a one-unit item of product 1 to the invoice that is open. With a quantity of 1 the unit
    // price, subtotal, total and ICMS base can all take the same amount.
    void itemDigitado(const char* valorItem)
    {
        dm().NovoItem();
        db::DataSet& it = dm().cdsItenNota;
        it.setValue(QStringLiteral("PR_REGISTRO"), 1);
        it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
        it.setValue(QStringLiteral("IT_QUANTIDADE"), dec("1"));
        it.setValue(QStringLiteral("IT_VLRUNITARIO"), dec(valorItem));
        for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
            it.setValue(QLatin1String(c), dec(valorItem));
        // Posting ends the row's edit in the data set; nothing reaches the database until the
        // invoice is saved.
        it.post();
    }
    // Builds the answers the save would get from the user. Both callbacks capture the fixture and
    // write to its counters, so they must not be kept beyond the test.
    InteracaoGravacaoEntrada interacao(bool confirmar)
    {
        InteracaoGravacaoEntrada i;
        i.solucionarInventario = [this] {
            ++perguntasInventario;
            return respostaInventario;
        };
        // An unconfirmed dialog is given as a filled result with confirmado false, not as an empty
        // optional. The plan goes back exactly as proposed, so the titles written show the save's
        // own split.
        i.parcelas = [this,
                      confirmar](const InstalmentDialogRequest& p) -> std::optional<InstalmentDialogResult> {
            ++dialogos;
            ultimoPedido = p;
            InstalmentDialogResult r;
            r.confirmado = confirmar;
            r.plano = p.plano;
            return r;
        };
        return i;
    }
    // Saves with fresh callbacks on each call, but the counters are not reset: after two saves
    // they hold the sum of both.
    incoming::ResultadoGravacaoEntrada gravar(bool confirmar = true)
    {
        return incoming::GravarNotaEntrada(dm(), estado, interacao(confirmar));
    }

    // Carries the typed header codes, the imported approved items and the flags for typed totals.
    // Save and delete receive the same object and may change it, as the delete does when it
    // empties tipoItem.
    EstadoNotaEntrada estado;
    int dialogos = 0;
    int perguntasInventario = 0;
    // False lets the save go on in spite of a later inventory; true stops it so that the inventory
    // can be dealt with first.
    bool respostaInventario = false;
    InstalmentDialogRequest ultimoPedido;
};

// Runs one invoice through five stages: first save, edit left unconfirmed, confirmed edit with a
// settled title, refused delete, and delete. The expected numbers of a stage build on the rows
// left by the previous one, so a stage can't be moved or taken out alone.
TEST_F(IncomingInvoiceSaveTest, SaveEditAndDeleteKeepEveryTableInStep)
{
    novaNota();
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_FALSE(r.voltaEdicao);
    const int nota = r.registro;
    ASSERT_GT(nota, 0);
    // Ready to append to a query, hence the leading space. Where only the condition is wanted,
    // mid(7) drops the seven characters of " where ".
    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(nota);

    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    // A null in an SQL concatenation makes the whole result null, so this single comparison also
    // fails if one of the four columns was left unset.
    EXPECT_EQ(
        scalar("select NF_ESPECIE || NF_ENTRADA || NF_CANCELADA || NF_TIPO_CLI_FOR from NOTAENTRADA" + daNota)
            .toString(),
        "NFNNF");
    EXPECT_EQ(soma("select NF_VLRTOTALNF from NOTAENTRADA" + daNota), dec("105"));
    // Counted with the invoice's key and then without it: an item stored under another key, or
    // under none, would make the two counts differ.
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS" + daNota), 2);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 2);
    // The invoice's save is in its change log, under its number.
    EXPECT_EQ(contar("select count(*) from TABLOG where NOME_TABELA = 'NOTAENTRADA' and TB_CODIGO = '45' "
                     "and CHAVE_PRIMARIA = 'NF_REGISTRO=" +
                     QString::number(nota) + "'"),
              1);
    EXPECT_EQ(scalar("select OC_CODIGO from NOTAENTRADAITENS where OC_REGISTRO = 40").toInt(), 12);
    // One link for the product delivered twice, carrying this invoice.
    EXPECT_EQ(contar("select count(*) from FORPRDP"), 1);
    // The link holds the key of the invoice, not its number 45.
    EXPECT_EQ(scalar("select NF_REGISTRO from FORPRDP where CFCODIGO = 3 and PR_REGISTRO = 1").toInt(), nota);
    EXPECT_EQ(scalar("select IA_STATUS from ITENSAPROVADOS_REQ where IA_REGISTRO = 70").toInt(), 6);
    // The instalments split the whole total over the term's three dates.
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(ultimoPedido.documentoParte, "11222333000144");
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota), 3);
    // Compared as a sum, so cents moved between instalments by rounding don't matter as long as
    // the titles still add up to 105.
    EXPECT_EQ(soma("select sum(TI_VLRTITULO) from FORTITULOS" + daNota), dec("105"));
    // The older stock model got both items.
    EXPECT_EQ(soma("select sum(SE_QTDE) from SALDOESTOQUE where PR_REGISTRO = 1"), dec("11"));
    // The order is received in full: the import offers nothing more of it.
    EXPECT_FALSE(incoming::CarregarPedido(dm(), 40));

    // An edit whose dialog is left unconfirmed stores the invoice, keeps its
    // titles and goes back into edit; the stock follows the new quantities.
    const QVariant primeiroTitulo = scalar("select min(TI_REGISTRO) from FORTITULOS" + daNota);
    db::DataSet& itens = dm().cdsItenNota;
    // Item 2 is the typed one. Raising its quantity from 1 to 3 takes the product's stock from 10
    // + 1 to 10 + 3.
    ASSERT_TRUE(itens.locate(QStringLiteral("IT_NUMERO"), 2));
    itens.edit();
    itens.setValue(QStringLiteral("IT_QUANTIDADE"), dec("3"));
    itens.post();
    const auto r2 = gravar(false);
    ASSERT_TRUE(r2.gravada) << r2.erro.toStdString();
    EXPECT_TRUE(r2.voltaEdicao);
    EXPECT_TRUE(dm().cdsNotaEntrada.isEditing());
    EXPECT_EQ(r2.registro, nota) << "the key is drawn once";
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    // Counting three titles would not tell kept ones from rewritten ones; the unchanged lowest key
    // does.
    EXPECT_EQ(scalar("select min(TI_REGISTRO) from FORTITULOS" + daNota), primeiroTitulo);
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota), 3);
    // 13, not 11 + 13: saving again replaces the effect of the earlier postings instead of adding
    // to it.
    EXPECT_EQ(soma("select sum(SE_QTDE) from SALDOESTOQUE where PR_REGISTRO = 1"), dec("13"));

    // Confirmed: the open titles are replaced, a settled one stays.
    ASSERT_EQ(pagarPrimeiraParcela(QString(daNota).mid(7)), primeiroTitulo.toInt());
    EXPECT_TRUE(incoming::TitulosBaixados(nota));
    const auto r3 = gravar(true);
    ASSERT_TRUE(r3.gravada) << r3.erro.toStdString();
    // Four titles: the settled one that stays and the three written anew for the confirmed plan.
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota), 4);
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S'" +
                     QString(daNota).replace(QStringLiteral(" where "), QStringLiteral(" and "))),
              1);

    // Counts cost-centre splits whose title no longer exists. It is used again after the delete.
    const QString rateiosSoltos =
        QStringLiteral("select count(*) from RATEIOCENTROCUSTO R where not exists "
                       "(select 1 from FORTITULOS T where T.TI_REGISTRO = R.TI_REGISTRO)");
    // Without this check the next one would also pass if no split had ever been written.
    EXPECT_GT(contar("select count(*) from RATEIOCENTROCUSTO"), 0);
    EXPECT_EQ(contar(rateiosSoltos), 0) << "the replaced titles' splits went with them";

    // A settled title refuses the delete and leaves everything.
    const auto bloqueada = incoming::ExcluirNotaEntrada(dm(), estado);
    // The refusal comes back as a result with a message, not as an exception, and the settled
    // title found above is its reason.
    EXPECT_FALSE(bloqueada.excluida);
    EXPECT_EQ(bloqueada.erro, incoming::MensagemExclusaoBloqueada());
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);

    // With the payments cancelled no settled title is left, and the same delete now goes through.
    cancelarPagamentos(QString(daNota).mid(7));
    // Read before the delete, since the change log must hold one deletion entry for each item that
    // was there.
    const int itensAntes = contar("select count(*) from NOTAENTRADAITENS");
    const auto x = incoming::ExcluirNotaEntrada(dm(), estado);
    ASSERT_TRUE(x.excluida) << x.erro.toStdString();
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 0);
    EXPECT_EQ(contar(rateiosSoltos), 0);
    // Back to 5, the status the approved item had before the save, so the order can be received
    // again.
    EXPECT_EQ(scalar("select IA_STATUS from ITENSAPROVADOS_REQ where IA_REGISTRO = 70").toInt(), 5);
    EXPECT_EQ(contar("select count(*) from FORPRDP"), 1) << "the links outlive the invoice";
    EXPECT_EQ(soma("select sum(SE_QTDE) from SALDOESTOQUE where PR_REGISTRO = 1"), dec("0"));
    EXPECT_TRUE(estado.tipoItem.isEmpty());
    // The items' saves and the deletion are in the change log, under the
    // invoice's number.
    const auto registros = [this](const char* tabela, const char* operacao) {
        return contar(
            QStringLiteral("select count(*) from TABLOG where NOME_TABELA = '%1' and OPERACAO = '%2' "
                           "and TB_CODIGO = '45'")
                .arg(QLatin1String(tabela), QLatin1String(operacao)));
    };
    // Two insertions after three saves: the later saves did not write the items again as new ones.
    EXPECT_EQ(registros("NOTAENTRADAITENS", "I"), 2);
    EXPECT_EQ(registros("NOTAENTRADAITENS", "D"), itensAntes);
    EXPECT_EQ(registros("NOTAENTRADA", "D"), 1);
}

// An instalment the user marked in the dialog is settled as the invoice
// writes it, on its due date, when the user may settle payables.
TEST_F(IncomingInvoiceSaveTest, AMarkedInstalmentIsSettledAsItIsWritten)
{
    // Must stay in scope until the save returns, because settling depends on the rights of the
    // logged user.
    LoggedUserSession sessao(users::kSuperUsuario);
    novaNota();
    InteracaoGravacaoEntrada i = interacao(true);
    // Wraps the scripted dialog so that its answer has the second instalment marked. The save is
    // then called directly, as gravar() would build its own callbacks without the mark.
    i.parcelas = segundaMarcada(i.parcelas);
    const auto r = incoming::GravarNotaEntrada(dm(), estado, i);
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_EQ(parcelasBaixadas(QStringLiteral("NF_REGISTRO = %1").arg(r.registro)),
              QStringLiteral("1:N 2:S 3:N"));
}

// Operation 2 differs from the default 1 in that it makes no payables: the dialog is not opened
// and no title is written, while the invoice and its two items are stored as usual.
TEST_F(IncomingInvoiceSaveTest, AnOperationThatDoesNotIntegrateKeepsTheOldTitles)
{
    novaNota("2");
    // A title that is there beforehand, under invoice key 1. The count of 1 after the save shows
    // that it was neither joined by new titles nor removed.
    exec("insert into FORTITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_VLRTITULO, TI_BAIXADO) values (900, "
         "'0001', 1, 50, 'N')");
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_FALSE(r.voltaEdicao);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 1);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 2);
}

// The steps add up: each one corrects what the previous refusal named and leaves the next fault in
// place. The table's order is therefore the order of the checks, and a new check needs its step at
// the matching position.
TEST_F(IncomingInvoiceSaveTest, HeaderChecksStopTheSaveInTheirOrderWritingNothing)
{
    dm().Abrir(0);
    db::DataSet& n = dm().cdsNotaEntrada;
    // The entry date is emptied on purpose, so that the second check has something to refuse.
    n.setValue(QStringLiteral("NF_DTAENTRADA"), QVariant());
    // antes changes the form, then the save must fail with exactly this message and name this
    // control as the one to focus.
    struct Passo {
        std::function<void()> antes;
        const char* erro;
        const char* foco;
    };
    auto& cab = estado.cabecalho;
    const std::vector<Passo> passos = {
        {[] {}, "O Número da nota deve ser informado!!!", "dbeNro"},
        {[&] { n.setValue(QStringLiteral("NF_NUMERO"), 45); }, "A Data da entrada deve ser informada!!!",
         "dtEntrada"},
        {[&] { n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime(QDate(2024, 3, 10), QTime(9, 0))); },
         "A Operação deve ser informada!!!", "dbeCodCompra"},
        {[&] { cab.operacao = QStringLiteral("77"); }, "A Operação informada é inválida!!!", "dbeCodCompra"},
        // The operation brings its nature; a wrong one typed after it is refused.
        {[&] { cab.operacao = QStringLiteral("1"); }, "Fornecedor não encontrado, verifique !",
         "dbeCodFornecedor"},
        {[&] {
             // Leaving the supplier field resolves the typed code; by the end of the table the 3
             // reads 00003.
             cab.fornecedor = QStringLiteral("3");
             ASSERT_TRUE(incoming::SairFornecedor(dm(), cab).ok());
         },
         "A Forma de pagto deve ser informada!!!", "dbeCodFormaPagto"},
        {[&] { cab.formaPagto = QStringLiteral("9"); }, "A  Forma de pagto informado é inválida!!!",
         "dbeCodFormaPagto"},
        {[&] {
             cab.formaPagto = QStringLiteral("1");
             cab.filial = QStringLiteral("2");
         },
         "A Filial informada é invalida!!!", "dbeCodFilial"},
        {[&] {
             // Clearing the branch is enough to pass its check: a blank branch or carrier is
             // accepted, only a code that matches nothing is refused.
             cab.filial.clear();
             cab.transportadora = QStringLiteral("5");
         },
         "A Transportadora informada é invalido!!!", "dbeCodTransp"},
        {[&] {
             cab.transportadora.clear();
             cab.pedido = QStringLiteral("999999");  // check 9 is not run by the save
         },
         "A Data da emissão deve ser informada!!!", "dtEmissao"},
    };
    for (const Passo& p : passos) {
        p.antes();
        const auto r = gravar();
        EXPECT_FALSE(r.gravada);
        EXPECT_EQ(r.erro, QString::fromUtf8(p.erro));
        EXPECT_EQ(r.foco, QLatin1String(p.foco));
    }
    // The nature was never typed here; code and description came with operation 1 during the
    // checks.
    EXPECT_EQ(cab.natureza, "1102");
    EXPECT_EQ(cab.descricaoNatureza, "COMPRA");
    EXPECT_EQ(cab.fornecedor, "00003");
    // Ten refused saves, and still no invoice or supplier link.
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from FORPRDP"), 0);

    cab.natureza = QStringLiteral("9999");
    // Checks can be run one at a time by number, as 4 for the nature and 9 for the order. Number 9
    // finds the fault in the order 999999 that the save passed over.
    const auto r = incoming::ValidarCampo(4, dm(), cab);
    EXPECT_EQ(r.erro, QString::fromUtf8("A Natureza da operação informada é inválida!!!"));
    const auto p = incoming::ValidarCampo(9, dm(), cab);
    EXPECT_EQ(p.erro, QString::fromUtf8("O pedido de compra informado é inválido!!!\n"
                                        "Ele não existe ou não pertence à empresa logada."));
    // The field takes the order's number, 12, and not its key, 40.
    cab.pedido = QStringLiteral("12");
    EXPECT_TRUE(incoming::ValidarCampo(9, dm(), cab).ok());
    EXPECT_EQ(incoming::NumeroNotaDigitado(QStringLiteral("45")), "000045");
    EXPECT_EQ(incoming::CarregarCabecalhoPedido(dm(), cab, 999), QString::fromUtf8("Pedido não encontrado."));
}

TEST_F(IncomingInvoiceSaveTest, TypedTotalsSurviveTheSaveAndTheTitlesSplitTheTypedTotal)
{
    // INSS is withheld only if the supplier and a product are both marked for it, so the two
    // registers are changed before the invoice is built.
    exec("update FORNECEDORES set FO_DESCONTAR_INSS = 'S' where CFCODIGO = 3");
    exec("update PRODUTOS set PR_INSSRETIDOFONTE = 'S' where PR_REGISTRO = 1");
    novaNota();
    db::DataSet& it = dm().cdsItenNota;
    it.first();
    it.edit();
    it.setValue(QStringLiteral("IT_VLRINSS"), dec("11"));
    it.post();
    // Without this flag the save would put the computed 105 in place of the typed total.
    estado.editarValorTotal = true;
    dm().cdsNotaEntrada.setValue(QStringLiteral("NF_VLRTOTALNF"), dec("123.455"));
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(r.registro);
    // 123.455 lies midway between two cents and goes to the even one, 123.46; less the INSS of 11,
    // that leaves 112.46 for the titles.
    EXPECT_EQ(soma("select NF_VLRTOTALNF from NOTAENTRADA" + daNota), dec("123.46"));
    EXPECT_EQ(soma("select NF_VLRINSS from NOTAENTRADA" + daNota), dec("11"));
    // The instalments split the typed total less the withheld INSS.
    EXPECT_EQ(ultimoPedido.plano.ValorDocumento, dec("112.46"));
    EXPECT_EQ(soma("select sum(TI_VLRTITULO) from FORTITULOS" + daNota), dec("112.46"));

    // With the totals typed, the save keeps them as they are.
    estado.editarTotalizadores = true;
    dm().cdsNotaEntrada.edit();
    dm().cdsNotaEntrada.setValue(QStringLiteral("NF_VLRICMS"), dec("7.77"));
    ASSERT_TRUE(gravar().gravada);
    EXPECT_EQ(soma("select NF_VLRICMS from NOTAENTRADA" + daNota), dec("7.77"));
}

TEST_F(IncomingInvoiceSaveTest, ALaterInventoryAsksAndYesWritesNothing)
{
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (50, 'ENTRADA', "
         "'E')");
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) values (51, "
         "'INVENTARIO', "
         "'I')");
    // The inventory of product 1 is dated 20 March, ten days after the invoice's entry, so the
    // invoice would post stock behind a count already made.
    lancarEstoque(db(), "0001", 0, 1, 51, "I", "2024-03-20", 4);
    novaNota();
    respostaInventario = true;
    // Yes means the inventory is to be solved first, so the save ends without storing anything.
    EXPECT_FALSE(gravar().gravada);
    EXPECT_EQ(perguntasInventario, 1);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from FORPRDP"), 0);

    // The same open invoice is saved again with the other answer; the refused attempt left its
    // data usable. The question is asked afresh, hence a count of 2.
    respostaInventario = false;
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_EQ(perguntasInventario, 2);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 2) << "stored with every item";
}

TEST_F(IncomingInvoiceSaveTest, AFailingTitleWriteLeavesNothing)
{
    // Another invoice's first instalment takes the only place for one.
    exec("insert into FORTITULOS (TI_REGISTRO, CECODEMP, NF_REGISTRO, TI_PARCELA, TI_BAIXADO) values (900, "
         "'0001', 999, 1, 'N')");
    // The index allows a single title with instalment number 1, and the row above holds it. The
    // invoice's first title then breaks the index in the middle of the save.
    exec("create unique index KV_TESTE_UMA_PARCELA on FORTITULOS (TI_PARCELA)");
    novaNota();
    const auto r = gravar();
    EXPECT_FALSE(r.gravada);
    // Only the fixed beginning of the message is compared, not what follows it.
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Não foi possível Gravar este registro no momento.\r")))
        << r.erro.toStdString();
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORPRDP"), 0);
    // The one title left is the row inserted by the test. The approved item still has status 5 and
    // the stock is untouched, so the whole save was undone, not just its titles.
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 1);
    EXPECT_EQ(scalar("select IA_STATUS from ITENSAPROVADOS_REQ where IA_REGISTRO = 70").toInt(), 5);
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE"), 0);
    EXPECT_TRUE(dm().novaNota()) << "still new: a second save draws a key again";
}

}  // namespace
}  // namespace kv::test
