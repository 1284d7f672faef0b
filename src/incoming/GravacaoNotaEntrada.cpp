/*
 * Saves or deletes the incoming invoice held in the data module's header and item datasets,
 * together with its payable titles, supplier links, stock postings and approved requisition items.
 * A save first settles the questions, header checks, totals and instalments, then writes in one
 * unit of work that holds the products' stock. Inside that unit the invoice rows are applied
 * before the stock is posted and the titles are written. A delete runs the other way round,
 * undoing titles, requisition items and stock while the stored items can still be read.
 * EstadoNotaEntrada carries totals, item kind and imported approved items between the steps.
 */
#include "incoming/GravacaoNotaEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "common/StockLock.h"
#include "common/StockMovement.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/InstalmentWriter.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "platform/MessageService.h"

#include <QDateTime>
#include <QSet>

namespace kv::incoming {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using finance::receivables::InstalmentPlan;
using finance::receivables::InstalmentWriter;
using invoicing::executarComando;
using invoicing::valor;

namespace {

// Reads the items as stored, not as cached, so a product the user has just removed or swapped out
// is still found.
const QString kProdutosGravados =
    QStringLiteral("select distinct PR_REGISTRO from NOTAENTRADAITENS where NF_REGISTRO = :K");
// The trailing carriage return puts the exception's text on its own line.
const QString kFalhaGravarEntrada = QStringLiteral("Não foi possível Gravar este registro no momento.\r");

int inteiroNota(const db::DataSet& n, const char* campo)
{
    return int(n.field(QLatin1String(campo)).asInteger());
}

// Used when the caller gives no solucionarInventario. Yes means the user wants to solve the
// problem first, so the save stops; No lets it go on.
bool perguntarInventario()
{
    return MessageService::question(invoicing::legendaModulo(),
                                    QStringLiteral("Existe um inventário posterior a data de entrada da nota.\n"
                                                   "Devido às regras de estoque os itens não serão movimentados "
                                                   "no estoque.\nDeseja solucionar este problema?")) ==
           MessageButton::Yes;
}

// The open titles of the invoice and their expense lines.
void apagarTitulosAbertos(int nota)
{
    const QVariantMap chave{{QStringLiteral("nota"), nota}};
    // The null test is needed because TI_BAIXADO <> 'S' is unknown for a null, which would leave
    // such titles behind. All three deletes share this condition, so the child rows removed are
    // those of the titles removed.
    const QString abertos = QStringLiteral("NF_REGISTRO = :nota and (TI_BAIXADO <> 'S' or TI_BAIXADO is null)");
    // Their cost-centre split goes with them.
    executarComando(QStringLiteral("delete from RATEIOCENTROCUSTO where TI_REGISTRO in "
                                   "(select TI_REGISTRO from FORTITULOS where %1)")
                        .arg(abertos),
                    chave);
    executarComando(QStringLiteral("delete from FORTITITENS where TI_REGISTRO in "
                                   "(select TI_REGISTRO from FORTITULOS where %1)")
                        .arg(abertos),
                    chave);
    // The titles go last: both deletes above find their rows through FORTITULOS and would match
    // nothing once the titles were gone.
    executarComando(QStringLiteral("delete from FORTITULOS where %1").arg(abertos), chave);
}

// The plan of the invoice's titles from its payment term, of the total less
// what is withheld.
InstalmentPlan planoTitulos(const TDmNotaEntrada& dm, const EstadoNotaEntrada& estado)
{
    const db::DataSet& n = dm.cdsNotaEntrada;
    const CabecalhoNotaEntrada& cab = estado.cabecalho;
    InstalmentPlan plano(QStringLiteral("F"));
    const int forma = inteiroNota(n, "FO_REGISTRO");
    plano.FormaPagto = forma;
    if (forma > 0)
        plano.AbrirFormaPagto(forma);
    // With a total of 1000.00 and 50.00 withheld, 950.00 is divided. It relies on NF_VLRTOTALNF
    // and estado.totais already being final, so the save sets both before asking for the plan.
    const Decimal aDividir = valor(n, "NF_VLRTOTALNF") - estado.totais.totalRetido;
    plano.ValorTotal = aDividir;
    plano.ValorDocumento = aDividir;
    plano.DiasIntervalo = cab.intervaloDias;
    // A quantity of zero or below still gives one instalment.
    plano.QtdParcelas = cab.qtdParcelas > 0 ? cab.qtdParcelas : 1;
    plano.InicioVencimento = cab.inicio;
    plano.PorFormaPagto = true;
    plano.DataInicial = n.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    plano.ParcelaInicial = 1;
    plano.NumeroDocumento = PreencherZerosEsquerda(QString::number(inteiroNota(n, "NF_NUMERO")), 6);
    // The payment term's generator works out the due dates from the issue
    // date itself (first one FO_TTDIAS on): a start date moved first would
    // count those days twice.
    plano.GerarParcelasFormaPagto();
    return plano;
}

// Replaces the invoice's open titles with the plan that came back from the dialog, which may
// differ from the one proposed by planoTitulos. It must run inside the save's unit of work, after
// the invoice has its key.
void escreverTitulos(TDmNotaEntrada& dm, const EstadoNotaEntrada& estado, const InstalmentDialogResult& escolha)
{
    const db::DataSet& n = dm.cdsNotaEntrada;
    const int nota = dm.registroNota();
    // Without this, saving an edited invoice again would add a second set of open titles beside
    // the first.
    apagarTitulosAbertos(nota);
    InstalmentWriter::Pagar doc;
    doc.operacao = inteiroNota(n, "OE_REGISTRO");
    doc.fornecedor = inteiroNota(n, "CFCODIGO");
    doc.emissao = n.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    doc.registro = nota;
    doc.numero = inteiroNota(n, "NF_NUMERO");
    doc.utilizarSaldo = escolha.utilizarSaldo;
    doc.baixarMarcadas = true;  // the instalments the user marked in the dialog
    // The titles are shared over the cost centres of the items of the kind
    // last used.
    db::DataSet& itens = dm.cdsItenNota;
    // These lists hold row numbers counted from one, while the dataset counts from zero: an entry
    // of 3 reads row 2. Any kind other than "S", the empty one included, takes the goods list.
    const std::vector<int>& linhas = estado.tipoItem == QLatin1String("S") ? dm.cdsItensServico : dm.cdsItensProduto;
    const int numero = itens.fieldIndex(QStringLiteral("IT_NUMERO"));
    const int total = itens.fieldIndex(QStringLiteral("IT_VLRTOTAL"));
    const int centro = itens.fieldIndex(QStringLiteral("DE_REGISTRO"));
    for (int linha : linhas) {
        finance::receivables::TIncluiContasApagar::Rateio r;
        r.IT_NUMERO = itens.value(linha - 1, numero).toInt();
        const QVariant v = itens.value(linha - 1, total);
        r.IT_VLRTOTAL = v.isNull() ? Decimal() : Decimal::fromString(db::Field::toText(v));
        doc.rateios << r;
    }
    // Every item goes into this map, whatever its kind. An item without a cost centre is entered
    // with 0, and a repeated item number keeps the centre of its last row.
    for (int linha = 0; linha < itens.recordCount(); ++linha)
        doc.itensNota.insert(itens.value(linha, numero).toInt(), itens.value(linha, centro).toInt());
    doc.ratear = true;
    InstalmentWriter::CarregarParcelasPAGAR(escolha.plano, doc);
}

// One link per goods product of the invoice, carrying this invoice.
void ligarFornecedorProdutos(TDmNotaEntrada& dm)
{
    const db::DataSet& n = dm.cdsNotaEntrada;
    const int fornecedor = inteiroNota(n, "CFCODIGO");
    const int nota = dm.registroNota();
    const db::DataSet& itens = dm.cdsItenNota;
    const int coluna = itens.fieldIndex(QStringLiteral("PR_REGISTRO"));
    // A product on several items of the invoice is linked just once; items with no product or
    // product 0 are passed over.
    QSet<int> ligados;
    for (int linha : dm.cdsItensProduto) {
        const QVariant produto = itens.value(linha - 1, coluna);
        if (produto.isNull() || produto.toInt() == 0 || ligados.contains(produto.toInt()))
            continue;
        ligados.insert(produto.toInt());
        // One statement that replaces the link or makes it: a link another
        // save made meanwhile is taken over, never a duplicate key.
        executarComando(QStringLiteral("update or insert into FORPRDP (CFCODIGO, PR_REGISTRO, CODFORPRD, "
                                       "NF_REGISTRO) values (:F, :P, '', :N) matching (CFCODIGO, PR_REGISTRO)"),
                        {{QStringLiteral("F"), fornecedor},
                         {QStringLiteral("P"), produto},
                         {QStringLiteral("N"), nota}});
    }
}

// Reports each approved item imported into this invoice to the procedure, with the supplier that
// delivered it. Nothing runs when none was imported.
void AtualizarStatusItensAprovados_Req(const TDmNotaEntrada& dm, const EstadoNotaEntrada& estado)
{
    const int fornecedor = inteiroNota(dm.cdsNotaEntrada, "CFCODIGO");
    for (const ItemAprovadoImportado& a : estado.itensAprovados)
        executarComando(QStringLiteral("execute procedure SP_ITENSCOTADO 6, 0, :F, 0, :R, :A"),
                        {{QStringLiteral("F"), fornecedor},
                         {QStringLiteral("R"), a.RQ_Registro},
                         {QStringLiteral("A"), a.IA_Registro}});
}

// Works back from the stored invoice items to their purchase order items, and from those to the
// approved requisition items. It therefore has to run before the invoice's rows are deleted.
void AtualizarStatusItensAprovados_Req_Exclusao(int nota, int fornecedor)
{
    // The last join compares with the order's columns, so approved items without a purchase order
    // drop out in spite of the left join to ORDCITENS. COTACAO stays optional.
    const QList<QVariantMap> linhas = invoicing::todasLinhas(
        QStringLiteral(
            "select distinct A.IT_ITEM, A.RQ_REGISTRO, A.IA_STATUS, A.IA_REGISTRO, "
            "O.PR_REGISTRO, coalesce(O.OC_REGISTRO, 0) as OC_REGISTRO, C.CO_REGISTRO, "
            "coalesce(C.CO_NUMERO, 0) as CO_NUMERO "
            "from ITENSAPROVADOS_REQ A "
            "join REQUISICAO_ITENS R on R.IT_ITEM = A.IT_ITEM and R.RQ_REGISTRO = A.RQ_REGISTRO "
            "left join ORDCITENS O on O.RQ_REGISTRO = A.RQ_REGISTRO and O.PR_REGISTRO = R.PR_REGISTRO "
            "and O.IT_ITEM = A.IT_ITEM "
            "left join COTACAO C on C.CO_REGISTRO = A.CO_REGISTRO "
            "join NOTAENTRADAITENS N on N.OC_REGISTRO = O.OC_REGISTRO and N.PR_REGISTRO = O.PR_REGISTRO "
            "and N.IT_CODIGO = O.IT_CODIGO "
            "where N.NF_REGISTRO = :nota order by A.IA_REGISTRO desc"),
        {{QStringLiteral("nota"), nota}});
    for (const QVariantMap& l : linhas) {
        if (l.value(QStringLiteral("RQ_REGISTRO")).isNull())
            continue;
        // An approved item with no quotation has a null CO_REGISTRO, which toInt turns into 0 for
        // the procedure.
        executarComando(QStringLiteral("execute procedure SP_ITENSCOTADO 5, :C, :F, :P, :R, :A"),
                        {{QStringLiteral("C"), l.value(QStringLiteral("CO_REGISTRO")).toInt()},
                         {QStringLiteral("F"), fornecedor},
                         {QStringLiteral("P"), l.value(QStringLiteral("PR_REGISTRO")).toInt()},
                         {QStringLiteral("R"), l.value(QStringLiteral("RQ_REGISTRO"))},
                         {QStringLiteral("A"), l.value(QStringLiteral("IA_REGISTRO"))}});
    }
}

}  // namespace

QString MensagemEdicaoBloqueada()
{
    return QStringLiteral("Nota Fiscal com títulos baixados não pode ser alterada");
}

QString MensagemExclusaoBloqueada()
{
    return QStringLiteral("Existem títulos baixados.\n"
                          "Para efetuar a exclusão dos títulos, será necessário excluir as baixas.");
}

// One settled title is enough. The column read equals the key searched for, so it cannot be null
// and a valid value means that a row was found.
bool TitulosBaixados(int nota)
{
    return firstValue(QStringLiteral("select first 1 NF_REGISTRO from FORTITULOS where TI_BAIXADO = 'S' "
                                     "and NF_REGISTRO = :nota"),
                      {{QStringLiteral("nota"), nota}})
        .isValid();
}

// Asks the database whether the items may still enter stock at the invoice's entry date. The first
// refusal gives false; an item dataset that is closed or empty gives true.
bool VerificaLancamento(TDmNotaEntrada& dm)
{
    db::DataSet& itens = dm.cdsItenNota;
    if (!itens.isOpen() || itens.isEmpty())
        return true;
    // Settles a row still being edited, so the loop reads what was typed.
    itens.checkBrowseMode();
    const db::DataSet& n = dm.cdsNotaEntrada;
    const QVariant tipo =
        firstValue(QStringLiteral("select first 1 EMT_REGISTRO from ESTOQUE_MOVIMENTO_TIPO where EMT_TIPO = 'E'"));
    const int produto = itens.fieldIndex(QStringLiteral("PR_REGISTRO"));
    const int divisao = itens.fieldIndex(QStringLiteral("DV_REGISTRO"));
    QSet<QString> vistos;  // each division and product is asked once
    for (int linha = 0; linha < itens.recordCount(); ++linha) {
        // The slash keeps pairs apart: division 2 with product 15 gives "2/15" and division 21
        // with product 5 gives "21/5", where both would otherwise read "215".
        const QString chave =
            itens.value(linha, divisao).toString() + QLatin1Char('/') + itens.value(linha, produto).toString();
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        const QVariant r = firstValue(
            QStringLiteral("select RESULTADO from ESTOQUE_PERMITE_RETROATIVO(:E, :D, :P, :T, :DATA, 0)"),
            {{QStringLiteral("E"), n.field(QStringLiteral("CECODEMP")).asString()},
             {QStringLiteral("D"), itens.value(linha, divisao)},
             {QStringLiteral("P"), itens.value(linha, produto)},
             {QStringLiteral("T"), tipo.isValid() ? tipo : QVariant()},
             {QStringLiteral("DATA"), n.field(QStringLiteral("NF_DTAENTRADA")).asDateTime()}});
        // No answer from the procedure counts as permission; a 0 ends the check without asking
        // about the remaining items.
        if (r.isValid() && r.toInt() == 0)
            return false;
    }
    return true;
}

// Returns early in three ways: without an error text when the user stops at the inventory
// question, with text and focus field when a check fails, and with text alone when writing fails.
// Success sets gravada, and voltaEdicao too when the expected titles were not confirmed.
ResultadoGravacaoEntrada GravarNotaEntrada(TDmNotaEntrada& dm, EstadoNotaEntrada& estado,
                                           const InteracaoGravacaoEntrada& interacao)
{
    ResultadoGravacaoEntrada r;
    db::DataSet& n = dm.cdsNotaEntrada;
    db::DataSet& itens = dm.cdsItenNota;
    itens.checkBrowseMode();
    dm.InsereProduto();
    dm.InsereServico();
    // A kind already chosen is kept. Otherwise goods win when the invoice has both kinds, which
    // later decides whose items share out the titles.
    if (estado.tipoItem.isEmpty()) {
        if (!dm.cdsItensProduto.empty())
            estado.tipoItem = QStringLiteral("P");
        else if (!dm.cdsItensServico.empty())
            estado.tipoItem = QStringLiteral("S");
    }

    if (!VerificaLancamento(dm)) {
        const bool parar = interacao.solucionarInventario ? interacao.solucionarInventario() : perguntarInventario();
        if (parar)
            return r;
    }
    // The checks stop at the first failure, so the user sees one message at a time. Number 9 is
    // not among those run here.
    for (int check : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        const ResultadoCabecalho c = ValidarCampo(check, dm, estado.cabecalho);
        if (!c.ok()) {
            r.erro = c.erro;
            r.foco = c.foco;
            return r;
        }
    }
    if (!n.isEditing())
        n.edit();
    // Totals typed by the user are left alone. This comes before planoTitulos, which reads the
    // withheld amount from them.
    if (!estado.editarTotalizadores)
        estado.totais = CalcularTotais(dm, estado.editarValorTotal);

    n.setValue(QStringLiteral("NF_ESPECIE"), estado.especie == 1 ? QStringLiteral("RO") : QStringLiteral("NF"));
    n.setValue(QStringLiteral("NF_ENTRADA"), QStringLiteral("N"));
    n.setValue(QStringLiteral("NF_CANCELADA"), QStringLiteral("N"));
    n.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("F"));
    n.setValue(QStringLiteral("US_REGISTRO"), estado.usuario);
    n.setValue(QStringLiteral("NF_VLRSUBTOTAL"), dm.SubTotal());
    // A typed total is kept but rounded to the cent, halves to the even digit: 10.125 becomes
    // 10.12 and 10.135 becomes 10.14.
    if (!estado.editarValorTotal)
        n.setValue(QStringLiteral("NF_VLRTOTALNF"), dm.Total());
    else
        n.setValue(QStringLiteral("NF_VLRTOTALNF"), roundedHalfEven(valor(n, "NF_VLRTOTALNF"), 2));

    // The titles are decided before anything is written.
    std::optional<InstalmentDialogResult> escolha;
    const bool integra = estado.cabecalho.integra == QLatin1String("S");
    if (integra) {
        InstalmentDialogRequest pedido;
        pedido.plano = planoTitulos(dm, estado);
        pedido.documentoParte = estado.cabecalho.documentoFornecedor;
        if (interacao.parcelas)
            escolha = interacao.parcelas(pedido);
    }
    // Without a dialog callback, or with the dialog unconfirmed, the invoice is still saved but
    // escreverTitulos is skipped, including its deletion of older open titles.
    const bool titular = integra && escolha && escolha->confirmado;

    const bool nova = dm.novaNota();
    try {
        // The stock of the items, old and new, is this save's until it ends.
        QList<int> produtos = productsOfRows(itens);
        // If an edit swaps product 7 for product 9, both need holding: 7 has its posting taken
        // back and 9 receives a new one.
        if (!nova)
            produtos << storedProducts(kProdutosGravados, dm.registroNota());
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
        db::UnitOfWork& work = *unidade;
        // An edit takes back what the stored items had posted before they
        // are replaced.
        if (!nova)
            GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaEntrada), dm.registroNota(), true);
        dm.AplicarNota(work);
        ligarFornecedorProdutos(dm);
        AtualizarStatusItensAprovados_Req(dm, estado);
        // The posting is given only the invoice's key, so the new rows must have been applied
        // first. The last argument chooses between taking back (true) and posting (false).
        GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaEntrada), dm.registroNota(), false);
        if (titular)
            escreverTitulos(dm, estado, *escolha);
        work.commit();
    } catch (const std::exception& e) {
        // The rows stay pending in the caches: the user may save again.
        if (!n.isEditing())
            n.edit();
        r.erro = kFalhaGravarEntrada + QString::fromUtf8(e.what());
        return r;
    }
    r.gravada = true;
    r.registro = dm.registroNota();
    // The invoice is already committed at this point. It is reopened for editing so that the user
    // can save again and confirm the titles.
    if (integra && !titular) {
        r.voltaEdicao = true;
        n.edit();
    }
    return r;
}

// An invoice that was never stored returns with neither excluida nor an error set. Settled titles
// refuse the delete before any unit of work is opened.
ResultadoExclusaoEntrada ExcluirNotaEntrada(TDmNotaEntrada& dm, EstadoNotaEntrada& estado)
{
    ResultadoExclusaoEntrada r;
    const int nota = dm.registroNota();
    if (nota == 0 || dm.novaNota())
        return r;
    if (TitulosBaixados(nota)) {
        r.erro = MensagemExclusaoBloqueada();
        return r;
    }
    // Read now, while the header is still loaded, because the requisition update needs the
    // supplier.
    const int fornecedor = inteiroNota(dm.cdsNotaEntrada, "CFCODIGO");
    try {
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(storedProducts(kProdutosGravados, nota));
        db::UnitOfWork& work = *unidade;
        apagarTitulosAbertos(nota);
        AtualizarStatusItensAprovados_Req_Exclusao(nota, fornecedor);
        GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaEntrada), nota, true);
        dm.ExcluirNota(work);
        work.commit();
    } catch (const std::exception& e) {
        // Unlike a failed save, a failed delete drops the pending changes in both caches, so the
        // rows marked for deletion come back.
        dm.cdsItenNota.cancelUpdates();
        dm.cdsNotaEntrada.cancelUpdates();
        r.erro = QString::fromUtf8(e.what());
        return r;
    }
    dm.Fechar();
    // Cleared so that the next invoice neither inherits this one's item kind nor reports its
    // approved items again.
    estado.tipoItem.clear();
    estado.itensAprovados.clear();
    r.excluida = true;
    return r;
}

}  // namespace kv::incoming
