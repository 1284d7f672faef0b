/*
 * Saves, cancels and deletes the classic purchase invoice held in the two datasets of
 * TDmNotaEntradaClassica. A save checks and completes the header in its edit buffer, computes the
 * totals, lets the user decide the payable titles, and only then opens one unit of work for stock,
 * items, header, titles and purchase prices. The helpers in the anonymous namespace look up the
 * party, payment term and operation, and build or replace the titles. A delete runs the same kind
 * of unit the other way round, taking the stock back before the rows go. Stock is reversed while
 * the old items are still stored and posted once the new ones are.
 */
#include "incoming/GravacaoNotaEntradaClassica.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "common/MonthClosingChecks.h"
#include "common/StockLock.h"
#include "common/StockMovement.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/InstalmentWriter.h"
#include "incoming/CadastrosNotaClassica.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/SeriesEntrada.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"

#include <QDateTime>

namespace kv::incoming {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using finance::receivables::InstalmentPlan;
using finance::receivables::InstalmentWriter;
using invoicing::executarComando;
using invoicing::valor;

namespace {

const QString kKvMarlo = QStringLiteral("KvMarlo");
const QString kSupervisor = QStringLiteral("Supervisor");

// The callers here take 0, or for the party anything not above 0, as a key that is not set yet.
int chaveCabecalho(const db::DataSet& n, const char* campo)
{
    return int(n.field(QLatin1String(campo)).asInteger());
}

// Builds a refusal: the text, its caption, and the header field that should get the focus. `aviso`
// stays false except in the date and closed-month checks.
ResultadoNotaClassica recusa(const QString& texto, const QString& legenda, const char* foco,
                             bool aviso = false)
{
    ResultadoNotaClassica r;
    r.erro = texto;
    r.legenda = legenda;
    r.foco = QLatin1String(foco);
    r.aviso = aviso;
    return r;
}

// Decimals for unit prices on entry. A CO_CASASENTRADA that is set wins, with a negative value
// raised to 0; when it is missing or null, the length of `casasEntrada` gives the count.
int casasEntradaClassica()
{
    const QVariant v = configuracaoEmpresa().codigos.value(QStringLiteral("CO_CASASENTRADA"));
    if (v.isValid() && !v.isNull())
        return std::max(0, v.toInt());
    return int(configuracaoEmpresa().casasEntrada.size());
}

// The payment term as the plan needs it.
struct FormaPagtoClassica {
    int registro = 0;
    int codigo = 0;
    int parcelas = 0, intervalo = 0, dias = 0;
    QString inicio;
};

// Gives nullopt for an unknown code. Numeric columns are read as text, so a blank or non-numeric
// one becomes 0; planoClassico then turns 0 instalments into 1.
std::optional<FormaPagtoClassica> formaPorCodigo(const QString& codigo)
{
    const QVariantMap l = invoicing::primeiraLinha(
        QStringLiteral(
            "select FO_REGISTRO, FO_CODIGO, FO_QTDPARCELAS, FO_INTERVALODIAS, FO_TTDIAS, FO_INICIO "
            "from FORMAPAGTO where FO_CODIGO = :c"),
        {{QStringLiteral("c"), codigo}});
    if (l.isEmpty())
        return std::nullopt;
    FormaPagtoClassica f;
    f.registro = invoicing::inteiroDe(l, "FO_REGISTRO");
    f.codigo = invoicing::textoDe(l, "FO_CODIGO").toInt();
    f.parcelas = invoicing::textoDe(l, "FO_QTDPARCELAS").toInt();
    f.intervalo = invoicing::textoDe(l, "FO_INTERVALODIAS").toInt();
    f.dias = invoicing::textoDe(l, "FO_TTDIAS").toInt();
    f.inicio = invoicing::textoDe(l, "FO_INICIO");
    return f;
}

// NF_CONDICAO holds the payment date as text when no payment term is used. Blank text or an
// impossible date such as 31/02/2024 gives an invalid QDate, which the save treats as a missing
// date.
QDate dataPagamento(const db::DataSet& n)
{
    return QDate::fromString(n.field(QStringLiteral("NF_CONDICAO")).asString().trimmed(),
                             QStringLiteral("dd/MM/yyyy"));
}

// The typed party under the invoice's kind: its key into the header and, of
// a supplier, the ICMS rate of its state. A blank code leaves the key as it
// stands, which must then be of that kind.
bool parteEncontrada(db::DataSet& n, const QString& reduzido)
{
    const bool cliente =
        n.field(QStringLiteral("NF_TIPO_CLI_FOR")).asString().trimmed() == QLatin1String("C");
    if (!reduzido.trimmed().isEmpty()) {
        // The short code is resolved in the table of the invoice's own kind, "C" for customers and
        // suppliers otherwise, so the same code can lead to different parties.
        const auto p = cliente ? ClientePorReduzido(reduzido) : FornecedorPorReduzido(reduzido);
        if (!p)
            return false;
        n.setValue(QStringLiteral("CFCODIGO"), p->registro);
        if (!cliente)
            n.setValue(QStringLiteral("NF_ALQICMS"), AliquotaEstadoFornecedor(p->estado));
        return true;
    }
    const int parte = chaveCabecalho(n, "CFCODIGO");
    if (parte <= 0)
        return false;
    // A key left over from the other kind fails here, because it is looked up only in the table
    // that NF_TIPO_CLI_FOR now selects.
    return firstValue(cliente ? QStringLiteral("select CFCODIGO from CLIENTES where CFCODIGO = :p")
                              : QStringLiteral("select CFCODIGO from FORNECEDORES where CFCODIGO = :p"),
                      {{QStringLiteral("p"), parte}})
        .isValid();
}

struct OperacaoClassica {
    bool existe = false;
    bool integra = false;
    bool alteraValorCompra = false;
};

// Reads the flags of the operation. Only "S" switches one on; null, blank or a missing row leaves
// it off.
OperacaoClassica operacaoDe(int registro)
{
    const QVariantMap l = invoicing::primeiraLinha(
        QStringLiteral("select OE_INTEGRA, OE_ALTERA_VALOR_COMPRA from OPENTRADA where OE_REGISTRO = :o"),
        {{QStringLiteral("o"), registro}});
    OperacaoClassica o;
    o.existe = !l.isEmpty();
    o.integra = invoicing::textoDe(l, "OE_INTEGRA") == QLatin1String("S");
    o.alteraValorCompra = invoicing::textoDe(l, "OE_ALTERA_VALOR_COMPRA") == QLatin1String("S");
    return o;
}

// Builds the payable plan offered to the dialog. With a payment term the instalments follow the
// term; without one there is a single instalment based on the date in NF_CONDICAO. NF_VLRTOTALNF
// must already be computed, since it becomes both the total and the document value.
InstalmentPlan planoClassico(const db::DataSet& n, const std::optional<FormaPagtoClassica>& forma)
{
    InstalmentPlan plano(QStringLiteral("F"));
    if (forma) {
        plano.FormaPagto = forma->registro;
        plano.AbrirFormaPagto(forma->registro);
        plano.DiasIntervalo = forma->intervalo;
        // A term stored with 0 instalments still yields one, so the total always has an instalment
        // to fall on.
        plano.QtdParcelas = forma->parcelas > 0 ? forma->parcelas : 1;
        plano.InicioVencimento = forma->inicio;
        plano.DataInicial = n.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    } else {
        plano.DiasIntervalo = 1;
        plano.QtdParcelas = 1;
        plano.DataInicial = dataPagamento(n);
    }
    const Decimal total = valor(n, "NF_VLRTOTALNF");
    plano.ValorTotal = total;
    plano.ValorDocumento = total;
    plano.PorFormaPagto = forma.has_value();
    plano.ParcelaInicial = 1;
    bool numero = false;
    const qint64 nf = n.field(QStringLiteral("NF_NUMERO")).asString().trimmed().toLongLong(&numero);
    // An invoice number that is not purely numeric, such as "12A", goes in as 0.
    plano.NumeroDocumento = StrZero(numero ? nf : 0, 9);
    if (forma) {
        // The payment term's generator works out the due dates from the issue
        // date itself (first one FO_TTDIAS on): a start date moved first would
        // count those days twice.
        plano.GerarParcelasFormaPagto();
    } else {
        plano.GerarParcelas();
    }
    return plano;
}

// Removes the unsettled titles of the invoice along with their cost-centre shares and items.
// Settled ones (TI_BAIXADO = 'S') stay. Must run inside the caller's unit of work, so that a later
// failure brings the titles back.
void apagarTitulosAbertosClassica(int nota)
{
    const QVariantMap chave{{QStringLiteral("nota"), nota}};
    // The null test is needed: in SQL, null <> 'S' is unknown rather than true, so titles that
    // never had the flag set would be skipped.
    const QString abertos =
        QStringLiteral("NF_REGISTRO = :nota and (TI_BAIXADO <> 'S' or TI_BAIXADO is null)");
    // The dependent rows go first. Their subselects find them through FORTITULOS, so once the
    // titles were gone they would match nothing and the rows would be left behind.
    executarComando(QStringLiteral("delete from RATEIOCENTROCUSTO where TI_REGISTRO in "
                                   "(select TI_REGISTRO from FORTITULOS where %1)")
                        .arg(abertos),
                    chave);
    executarComando(QStringLiteral("delete from FORTITITENS where TI_REGISTRO in "
                                   "(select TI_REGISTRO from FORTITULOS where %1)")
                        .arg(abertos),
                    chave);
    executarComando(QStringLiteral("delete from FORTITULOS where %1").arg(abertos), chave);
}

// Writes the plan as the dialog returned it, which may differ from the one proposed. The header
// must already hold its key, party and operation, as they are copied into the document from there.
void escreverTitulosClassica(const db::DataSet& n, const InstalmentDialogResult& escolha)
{
    InstalmentWriter::Pagar doc;
    doc.operacao = chaveCabecalho(n, "OE_REGISTRO");
    doc.fornecedor = chaveCabecalho(n, "CFCODIGO");
    doc.emissao = n.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    doc.registro = chaveCabecalho(n, "NF_REGISTRO");
    doc.numero = chaveCabecalho(n, "NF_NUMERO");
    doc.utilizarSaldo = escolha.utilizarSaldo;
    doc.baixarMarcadas = true;  // the instalments the user marked in the dialog
    InstalmentWriter::CarregarParcelasPAGAR(escolha.plano, doc);
}

// Adds the current time to a plain date, cut to the minute: a save at 14:37:52 stores 14:37:00.
QDateTime comHoraAtual(const QDate& data)
{
    const QTime agora = QTime::currentTime();
    return QDateTime(data, QTime(agora.hour(), agora.minute()));
}

}  // namespace

QString LegendaModulo()
{
    return invoicing::legendaModulo();
}

// Sets a product's purchase price back to that of its latest remaining entry. With an older entry
// at 8.50 and a newer one at 9.00, deleting the invoice of the newer one restores 8.50. Entries on
// the same date are decided by the higher SE_REGISTRO. Without a remaining entry, or with a price
// of zero or less, the current price stays.
void RestaurarValorCompra(int produto, int notaExcluida, int entradaExcluida)
{
    // Only entries that still stand: not the reversal rows of an edit or a
    // delete, and not the deleted invoice's or goods entry's own.
    const QVariantMap l =
        invoicing::primeiraLinha(QStringLiteral("select first 1 V.VALOR_UNITARIO from VW_ENTRADAS_ESTOQUE V "
                                                "join SALDOESTOQUE S on S.SE_REGISTRO = V.SE_REGISTRO "
                                                "where V.PR_REGISTRO = :p and S.SE_QTDE > 0 "
                                                "and (S.NF_ENTRADA is null or S.NF_ENTRADA <> :n) "
                                                "and (S.EN_REGISTRO is null or S.EN_REGISTRO <> :a) "
                                                "order by V.DATA desc, V.SE_REGISTRO desc"),
                                 {{QStringLiteral("p"), produto},
                                  {QStringLiteral("n"), notaExcluida},
                                  {QStringLiteral("a"), entradaExcluida}});
    if (l.isEmpty())
        return;
    const Decimal unitario = Decimal::fromString(invoicing::textoDe(l, "VALOR_UNITARIO"));
    if (unitario <= Decimal())
        return;
    executarComando(QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :v where PR_REGISTRO = :p"),
                    {{QStringLiteral("v"), QVariant::fromValue(unitario)}, {QStringLiteral("p"), produto}});
}

// Saves the open invoice. The checks write into the header as they go, so a refusal leaves the
// dataset in edit with the values found so far, but nothing posted. An empty result without an
// error text means the header was not in edit or the instalment dialog was not confirmed.
ResultadoNotaClassica GravarNotaEntradaClassica(TDmNotaEntradaClassica& dm, const EstadoNotaClassica& estado,
                                                const InteracaoNotaClassica& interacao)
{
    ui::TKvQuery& n = dm.QuNfEntrada;
    ui::TKvQuery& itens = dm.QuNfItens;
    if (!n.isEditing())
        return {};
    // The item rows leave their edit state first, because the totals and the row walk further down
    // both read them.
    itens.checkBrowseMode();
    // Read once, before the key is drawn and the header posted, so that every later branch, the
    // error text included, sees the same answer.
    const bool nova = dm.nova();
    // An invalid date from the form leaves the header's own date in place; the date checks below
    // read the header and so cover both cases.
    if (estado.emissao.isValid())
        n.setValue(QStringLiteral("NF_DTAEMISSAO"), comHoraAtual(estado.emissao));
    if (estado.entrada.isValid())
        n.setValue(QStringLiteral("NF_DTAENTRADA"), comHoraAtual(estado.entrada));

    // Party.
    if (!parteEncontrada(n, estado.parte)) {
        const bool cliente =
            n.field(QStringLiteral("NF_TIPO_CLI_FOR")).asString().trimmed() == QLatin1String("C");
        return recusa(cliente ? QStringLiteral("Cliente não encontrado.")
                              : QStringLiteral("Fornecedor não encontrado."),
                      kKvMarlo, "CFCODIGO");
    }
    // Payment term, or the payment date.
    std::optional<FormaPagtoClassica> forma;
    // Term and payment date exclude each other: a typed term sets FO_REGISTRO, a blank one clears
    // it and makes the date in NF_CONDICAO mandatory.
    if (!estado.formaPagto.trimmed().isEmpty()) {
        forma = formaPorCodigo(estado.formaPagto.trimmed());
        if (!forma)
            return recusa(QStringLiteral("Forma de Pagamento não encontrado."), kSupervisor, "FO_REGISTRO");
        n.setValue(QStringLiteral("FO_REGISTRO"), forma->registro);
    } else {
        n.setValue(QStringLiteral("FO_REGISTRO"), QVariant());
        if (!dataPagamento(n).isValid())
            return recusa(QStringLiteral("É necessário informar a data de pagamento."), LegendaModulo(),
                          "NF_CONDICAO");
    }
    // Nature: it must exist, and be one of an entry.
    const QVariant natureza =
        firstValue(QStringLiteral("select NO_REGISTRO from NATUREZAOPE where NO_CODIGO = :c"),
                   {{QStringLiteral("c"), estado.natureza.trimmed()}});
    // The blank test also protects the next check, which reads the first character of the code.
    if (estado.natureza.trimmed().isEmpty() || !natureza.isValid())
        return recusa(QStringLiteral("Natureza de operação não encontrada."), kSupervisor, "NO_REGISTRO");
    // Only the first character counts: "1102" passes, "5102" is refused.
    if (estado.natureza.trimmed().at(0) > QLatin1Char('4'))
        return recusa(QStringLiteral("Natureza de Operação inválida."), kKvMarlo, "NO_REGISTRO");
    n.setValue(QStringLiteral("NO_REGISTRO"), natureza);
    // Dates.
    const QDate emissao = n.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    const QDate entrada = n.field(QStringLiteral("NF_DTAENTRADA")).asDate();
    if (!emissao.isValid() || DataMuitoAntiga(10, emissao))
        return recusa(QStringLiteral("Data de Emissão Inválida."), kKvMarlo, "NF_DTAEMISSAO", true);
    if (!entrada.isValid() || DataMuitoAntiga(10, entrada))
        return recusa(QStringLiteral("Data de Entrada Inválida."), kKvMarlo, "NF_DTAENTRADA", true);
    if (MesFechadoEstoque(emissao.month(), emissao.year()))
        return recusa(QStringLiteral("Não é possível efetuar está operação, mês já está fechado."), kKvMarlo,
                      "NF_DTAEMISSAO", true);

    // The totals from the items, and the prices they will leave.
    const int casas = casasEntradaClassica();
    Decimal ipi, subtotal;
    const std::vector<ItemNotaClassica> lista = dm.itens();
    // Rows without a code are left out of both sums.
    for (const ItemNotaClassica& i : lista) {
        if (i.codigo.isEmpty())
            continue;
        ipi += i.ipi;
        subtotal += i.subtotal;
    }
    n.setValue(QStringLiteral("NF_VLRIPI"), ipi);
    // Surcharges, retained ICMS, IPI and item subtotals are added and the discount is taken off.
    // For example, insurance 10, freight 20, IPI 5, subtotal 100 and discount 15 give 120. This
    // has to precede planoClassico, which splits this total.
    n.setValue(QStringLiteral("NF_VLRTOTALNF"), valor(n, "NF_VLRSEGURO") + valor(n, "NF_VLRFRETE") +
                                                    valor(n, "NF_VLROUTRASDESP") + valor(n, "NF_ICMSRETIDO") +
                                                    ipi + subtotal - valor(n, "NF_DESCONTO"));

    // The key, drawn once: a second save after a cancelled dialog keeps it.
    if (nova && chaveCabecalho(n, "NF_REGISTRO") == 0) {
        // Drawn before the unit of work opens, since the series, the items, the titles and the
        // stock posting all need the key.
        db::StoredProcedure gerador(QStringLiteral("SP_GENERATOR_NOTAENTRADA"));
        n.setValue(QStringLiteral("NF_REGISTRO"), gerador.execute().value(QStringLiteral("REGISTRO")));
    }
    const int nota = chaveCabecalho(n, "NF_REGISTRO");

    // The titles are decided before anything is written.
    const OperacaoClassica operacao = operacaoDe(chaveCabecalho(n, "OE_REGISTRO"));
    // Titles are touched only if the operation integrates and the company setting CO_COMPRASFIN is
    // "2". Otherwise `escolha` stays empty and any titles already stored are left as they are.
    const bool integra =
        operacao.existe && operacao.integra &&
        configuracaoEmpresa().codigos.value(QStringLiteral("CO_COMPRASFIN")).toString().trimmed() ==
            QLatin1String("2");
    std::optional<InstalmentDialogResult> escolha;
    if (integra) {
        InstalmentDialogRequest pedido;
        pedido.plano = planoClassico(n, forma);
        pedido.documentoParte = estado.documentoParte;
        if (interacao.parcelas)
            escolha = interacao.parcelas(pedido);
        // Without a callback, an answer or a confirmation the save ends here. The header stays in
        // edit with its key and totals, so the user can simply save again.
        if (!escolha || !escolha->confirmado)
            return {};
    }

    try {
        // The stock of the items, old and new, is this save's until it ends.
        QList<int> produtos = productsOfRows(itens);
        // An edit may have removed a product whose old posting still has to be reversed, so the
        // stored items count too. If 5 and 8 were stored and the rows now hold 8 and 9, the stock
        // of 5, 8 and 9 is covered.
        if (!nova)
            produtos << storedProducts(
                QStringLiteral("select distinct PR_REGISTRO from NOTAENTRADAITENS where NF_REGISTRO = :K"),
                nota);
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
        db::UnitOfWork& work = *unidade;
        // Takes back the old posting while the tables still hold the old items. After applyUpdates
        // those quantities would have been replaced.
        if (!nova)
            GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaEntrada), nota, true);
        // Series entered before the invoice had a key wait under a mark; they are now tied to the
        // invoice. Inside the unit, a failed save undoes this as well.
        if (dm.marcaSeries() > 0)
            LigarSeriesPendentes(nota, dm.marcaSeries());
        // Items without a product are never stored.
        for (int linha = itens.recordCount(); linha >= 1; --linha) {
            itens.setRecNo(linha);
            if (itens.field(QStringLiteral("IT_PRODUTO")).asString().trimmed().isEmpty()) {
                itens.deleteRecord();
                continue;
            }
            itens.edit();
            itens.setValue(QStringLiteral("NF_REGISTRO"), nota);
            itens.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
            itens.post();
        }
        if (nova) {
            n.setValue(QStringLiteral("NF_CANCELADA"), QStringLiteral("N"));
            n.setValue(QStringLiteral("NF_ENTRADA"), QStringLiteral("N"));
        }
        n.setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
        // A blank carrier leaves TR_REGISTRO untouched. Text that is not a number is never looked
        // up and ends like an unknown code: the exception leaves the unit before its commit and
        // reaches the user through the catch below.
        if (!estado.transportadora.trimmed().isEmpty()) {
            bool numero = false;
            const int codigo = estado.transportadora.trimmed().toInt(&numero);
            const QVariant tr =
                numero ? firstValue(
                             QStringLiteral("select TR_REGISTRO from TRANSPORTADORA where TR_CODIGO = :c"),
                             {{QStringLiteral("c"), codigo}})
                       : QVariant();
            if (!tr.isValid())
                throw std::runtime_error("transportadora não cadastrada");
            n.setValue(QStringLiteral("TR_REGISTRO"), tr);
        }
        n.post();
        // The header goes to the database before the items, which carry its key.
        n.applyUpdates(work.transaction());
        itens.applyUpdates(work.transaction());
        // Old open titles are deleted before the new ones are written, as the deletion goes by
        // invoice key and would otherwise take the new ones too.
        if (escolha) {
            apagarTitulosAbertosClassica(nota);
            escreverTitulosClassica(n, *escolha);
        }
        if (operacao.alteraValorCompra) {
            // The lines are applied in order, so a product that appears twice, at 10.00 and then
            // 12.00, ends with 12.00. The price is rounded to the entry decimals first and then to
            // two places.
            for (const ItemNotaClassica& i : lista) {
                if (i.codigo.isEmpty() || i.produto <= 0)
                    continue;
                executarComando(
                    QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :v, PR_DTAULTIMACOMPRA = :d "
                                   "where PR_REGISTRO = :p"),
                    {{QStringLiteral("v"),
                      QVariant::fromValue(Arredondar(arredondarEntrada(i.valorUnitario, casas), 2, 0))},
                     {QStringLiteral("d"), n.field(QStringLiteral("NF_DTAENTRADA")).asDateTime()},
                     {QStringLiteral("p"), i.produto}});
            }
        }
        // Comes after applyUpdates, so that the posting finds the new items in the tables.
        GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaEntrada), nota, false);
        // The pending changes are dropped only once the commit has succeeded. Doing it earlier
        // would lose the user's edits if the commit failed.
        work.afterCommit([&dm] {
            dm.QuNfEntrada.commitUpdates();
            dm.QuNfItens.commitUpdates();
        });
        work.commit();
    } catch (const std::exception& e) {
        // The failure may have come after n.post(). Back in edit, the header passes the isEditing
        // test at the top when the user tries again.
        if (!n.isEditing())
            n.edit();
        ResultadoNotaClassica r;
        r.erro = (nova ? QStringLiteral("Não foi possível Gravar este registro no momento.\r")
                       : QStringLiteral("Não foi possível alterar este registro no momento.\r")) +
                 QString::fromUtf8(e.what());
        r.legenda = LegendaModulo();
        return r;
    }
    ResultadoNotaClassica r;
    r.gravada = true;
    r.registro = nota;
    // Leaves the saved invoice by loading key 0, which is why its key was kept in `nota` for the
    // result.
    dm.CarregarNota(0);
    return r;
}

// Drops the row edits first and then the cached changes of both datasets, and removes the series
// still pending under this invoice's mark. A failure there is swallowed, so cancelling always goes
// on to the final load.
void CancelarNotaEntradaClassica(TDmNotaEntradaClassica& dm)
{
    // Taken before the datasets are reset, since the clean-up of the series needs it afterwards.
    const int marca = dm.marcaSeries();
    if (dm.QuNfItens.isEditing())
        dm.QuNfItens.cancel();
    if (dm.QuNfEntrada.isEditing())
        dm.QuNfEntrada.cancel();
    dm.QuNfItens.cancelUpdates();
    dm.QuNfEntrada.cancelUpdates();
    if (marca > 0) {
        try {
            db::UnitOfWork work;
            ExcluirSeriesPendentes(marca);
            work.commit();
        } catch (const std::exception&) {
            // The rows stay pending under a mark no invoice will use again.
        }
    }
    dm.CarregarNota(0);
}

// Deletes the stored invoice in one unit of work; a new or absent one gives an empty result.
// `excluirParcelas` decides about the titles: when true, a settled title refuses the whole delete
// and the open ones are removed; when false, titles are neither checked nor touched.
ResultadoNotaClassica ExcluirNotaEntradaClassica(TDmNotaEntradaClassica& dm, bool excluirParcelas)
{
    const int nota = dm.registroNota();
    if (nota == 0 || dm.nova())
        return {};
    if (excluirParcelas && TitulosBaixados(nota)) {
        ResultadoNotaClassica r;
        r.erro = MensagemExclusaoBloqueada();
        r.legenda = LegendaModulo();
        return r;
    }
    // Each product is listed once, however many lines it has. The list is built now because the
    // item rows are gone by the time the prices are restored.
    QList<int> produtos;
    for (const ItemNotaClassica& i : dm.itens())
        if (i.produto > 0 && !produtos.contains(i.produto))
            produtos << i.produto;
    try {
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
        db::UnitOfWork& work = *unidade;
        const QVariantMap chave{{QStringLiteral("nota"), nota}};
        executarComando(QStringLiteral("delete from CONTROLESERIE where NF_REGISTRO_ENTRADA = :nota"), chave);
        if (excluirParcelas)
            apagarTitulosAbertosClassica(nota);
        // The reversal needs the stored items, so it runs before their deletion is applied.
        GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaEntrada), nota, true);
        ui::TKvQuery& itens = dm.QuNfItens;
        itens.checkBrowseMode();
        // Deleting the first row until none is left avoids any row numbering. These deletions
        // reach the database only with applyUpdates.
        while (!itens.isEmpty()) {
            itens.first();
            itens.deleteRecord();
        }
        dm.QuNfEntrada.deleteRecord();
        // Items go before the header, the reverse of the save, so that no item is left pointing to
        // a deleted invoice.
        itens.applyUpdates(work.transaction());
        dm.QuNfEntrada.applyUpdates(work.transaction());
        // Passing `nota` keeps the deleted invoice's own stock rows from supplying the price. It
        // runs before the commit, so a failure also undoes the price changes.
        for (int p : produtos)
            RestaurarValorCompra(p, nota);
        work.afterCommit([&dm] {
            dm.QuNfItens.commitUpdates();
            dm.QuNfEntrada.commitUpdates();
        });
        work.commit();
    } catch (const std::exception& e) {
        // The loop has already emptied the datasets in memory. Cancelling the cached deletions
        // brings the invoice and its items back, in line with the database after the rollback.
        dm.QuNfItens.cancelUpdates();
        dm.QuNfEntrada.cancelUpdates();
        ResultadoNotaClassica r;
        r.erro = QStringLiteral("Não foi possível Excluir este registro no momento.\r") +
                 QString::fromUtf8(e.what());
        r.legenda = LegendaModulo();
        return r;
    }
    dm.CarregarNota(0);
    ResultadoNotaClassica r;
    r.gravada = true;
    r.registro = nota;
    return r;
}

}  // namespace kv::incoming
