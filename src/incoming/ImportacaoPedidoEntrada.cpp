/*
 * Offers the open items of approved purchase orders and turns the marked ones into items of the
 * incoming invoice. A search by supplier and filters, or the loading of one order, fills the same
 * list, so each replaces the rows and marks of the one before. The marks live in the list's
 * SELECAO column, where "X" means chosen. The import then walks the list, appends an invoice item
 * for each marked row and notes which approved item it came from.
 */
#include "incoming/ImportacaoPedidoEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "incoming/SegundaConexao.h"

#include <QDate>

namespace kv::incoming {

namespace {

// The orders worth offering: approved, bought after the first of December
// 2006 and not fully received.
const char* const kSqlPedidosAbertos =
    "select V.SELECAO, V.OC_DTACOMPRA, V.OC_REGISTRO, V.IT_PRODUTO, V.IT_CODIGO, "
    "F_INTTOSTRZERO(V.OC_CODIGO, 6) as OC_CODIGO, V.PR_REGISTRO, V.PR_DESCRICAO, V.QTDEPEDIDO, V.QTDENOTA, "
    "V.IT_VLRUNITARIO, V.IT_ALIQIPI, V.IT_VLRIPI, V.IT_VLRTOTAL, V.CFCODIGO, V.OC_TIPO, V.OC_UNIDADE, "
    "V.DE_REGISTRO, V.RQ_REGISTRO, V.IA_REGISTRO, V.IT_ITEM, "
    "V.QTDEPEDIDO - coalesce(V.QTDENOTA, 0) as TOTAL "
    "from VW_IMPORTACAOPEDIDOS V join ORDCOMPRA O on V.OC_REGISTRO = O.OC_REGISTRO "
    "where V.OC_DTACOMPRA > :CORTE and (V.QTDENOTA < V.QTDEPEDIDO or V.QTDENOTA is null) "
    "and O.OC_STATUS = '1'";
// Kept apart from the select, so that the callers can add their conditions before it.
const char* const kOrdemPedidos = " order by V.OC_CODIGO, V.OC_DTACOMPRA";

QDate dataDeCorte()
{
    return QDate(2006, 12, 1);
}

// Closes the list, gives it the new statement and opens it again. Updates are cached, so a mark
// posted later stays in the list's memory.
void abrirPesquisa(db::DataSet& q, const QString& sql, const QVariantMap& params)
{
    q.close();
    naSegundaConexao(q);
    q.setCachedUpdates(true);
    q.setSql(sql);
    // The select compares with ">", so the last millisecond of the day leaves out all of 1
    // December: an order of that day at 15:00 is out, one of 2 December at 00:00 is in. It is set
    // here for both callers, whose `params` hold only their own conditions.
    q.setParam(QStringLiteral("CORTE"), QDateTime(dataDeCorte(), QTime(23, 59, 59, 999)));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
}

// Reads the mark without moving the current row. Rows count from 1 for the callers and from 0 in
// value().
QString marcaDaLinha(const db::DataSet& q, int linha)
{
    return q.value(linha - 1, q.fieldIndex(QStringLiteral("SELECAO"))).toString();
}

// A null mark reads as empty text, so null, empty and a single blank all count as unmarked.
bool desmarcada(const QString& marca)
{
    return marca.isEmpty() || marca == QLatin1String(" ");
}

// Leaves the list on row `linha`; a caller that must keep its place has to restore it.
void marcar(db::DataSet& q, int linha, const QString& marca)
{
    q.setRecNo(linha);
    q.edit();
    q.setValue(QStringLiteral("SELECAO"), marca);
    q.post();
}

}  // namespace

// "123" becomes "000123", while "1234567" stays as it is. Empty text stays empty, so that the
// filter it belongs to stays off.
QString NumeroPedidoDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || t.size() >= 6 ? t : PreencherZerosEsquerda(t, 6);
}

QString MensagemPedidoSemItens()
{
    return QStringLiteral("Este pedido não retornou itens.\rEle pode não ter sido APROVADO ou \r"
                          "um erro ocorreu na sua gravação.");
}

// The conditions are gathered and checked before the list is touched, so a refused search leaves
// the previous rows and marks in place. Only fixed text joins the statement; what the user typed
// is bound as parameters.
ResultadoFiltroPedido PesquisarItensPedido(TDmNotaEntrada& dm, int fornecedor, const FiltroImportacaoPedido& f)
{
    QString sql = QString::fromLatin1(kSqlPedidosAbertos) + QStringLiteral(" and V.CFCODIGO = :FORNECEDOR");
    QVariantMap params{{QStringLiteral("FORNECEDOR"), fornecedor}};
    const QString pi = f.pedidoInicial.trimmed(), pf = f.pedidoFinal.trimmed();
    // A single bound is ignored without a message. The padded "000123" converts to 123, and the
    // order number is compared as a number. A first number above the last one finds nothing.
    if (!pi.isEmpty() && !pf.isEmpty()) {
        bool okI = false, okF = false;
        const int inicial = pi.toInt(&okI);
        const int final_ = pf.toInt(&okF);
        if (!okI)
            return {QStringLiteral("O Pedido Inicial informado não é um número válido!"),
                    QStringLiteral("edtPedidoInicial")};
        if (!okF)
            return {QStringLiteral("O Pedido Final informado não é um número válido!"),
                    QStringLiteral("edtPedidoFinal")};
        sql += QStringLiteral(" and V.OC_CODIGO between :PEDIDO_INICIAL and :PEDIDO_FINAL");
        params.insert(QStringLiteral("PEDIDO_INICIAL"), inicial);
        params.insert(QStringLiteral("PEDIDO_FINAL"), final_);
    }
    const QString di = f.dataInicial.trimmed(), df = f.dataFinal.trimmed();
    if (!di.isEmpty() && !df.isEmpty()) {
        // A day that does not exist, such as 31/02/2024, gives an invalid date and is refused
        // below.
        const QDate inicial = QDate::fromString(di, QStringLiteral("dd/MM/yyyy"));
        const QDate final_ = QDate::fromString(df, QStringLiteral("dd/MM/yyyy"));
        if (!inicial.isValid())
            return {QStringLiteral("A Data Inicial informada não é uma data válida!"),
                    QStringLiteral("edtDataInicial")};
        if (!final_.isValid())
            return {QStringLiteral("A Data Final informada não é uma data válida!"),
                    QStringLiteral("edtDataFinal")};
        // Whole days: an order bought during the last day is in.
        sql += QStringLiteral(" and V.OC_DTACOMPRA >= :DATA_INICIAL and V.OC_DTACOMPRA < :DATA_FINAL");
        params.insert(QStringLiteral("DATA_INICIAL"), QDateTime(inicial, QTime(0, 0)));
        // A last day of 31/03/2024 gives the bound 01/04/2024 00:00, which is itself excluded.
        params.insert(QStringLiteral("DATA_FINAL"), QDateTime(final_.addDays(1), QTime(0, 0)));
    }
    if (!f.produto.trimmed().isEmpty()) {
        sql += QStringLiteral(" and V.PR_DESCRICAO like :PRODUTO");
        // Finds the text anywhere in the description; a "%" or "_" typed by the user acts as a
        // wildcard.
        params.insert(QStringLiteral("PRODUTO"), QLatin1Char('%') + f.produto.trimmed() + QLatin1Char('%'));
    }
    abrirPesquisa(dm.cdsPesquisaItem, sql + QString::fromLatin1(kOrdemPedidos), params);
    return {};
}

// Takes the order by its key, with no check of the supplier, and marks every row found. It is also
// false for an order that is not approved, too old or fully received, since the same base select
// applies.
bool CarregarPedido(TDmNotaEntrada& dm, int registroPedido)
{
    abrirPesquisa(dm.cdsPesquisaItem,
                  QString::fromLatin1(kSqlPedidosAbertos) + QStringLiteral(" and V.OC_REGISTRO = :PEDIDO") +
                      QString::fromLatin1(kOrdemPedidos),
                  {{QStringLiteral("PEDIDO"), registroPedido}});
    if (dm.cdsPesquisaItem.isEmpty())
        return false;
    TodosOsItens(dm.cdsPesquisaItem, true);
    return true;
}

// A row outside the list is ignored. Otherwise the toggled row becomes the current one.
void AlternarSelecao(db::DataSet& pesquisa, int linha)
{
    if (!pesquisa.isOpen() || linha < 1 || linha > pesquisa.recordCount())
        return;
    marcar(pesquisa, linha, desmarcada(marcaDaLinha(pesquisa, linha)) ? QStringLiteral("X") : QString());
}

void TodosOsItens(db::DataSet& pesquisa, bool marcado)
{
    if (!pesquisa.isOpen() || pesquisa.isEmpty())
        return;
    // Toggling moves the current row, so its place is kept here and restored after the loop.
    const int atual = pesquisa.recNo();
    for (int linha = 1; linha <= pesquisa.recordCount(); ++linha) {
        const QString marca = marcaDaLinha(pesquisa, linha);
        // A mark that is neither blank nor "X" is left as it is in both directions.
        if (marcado ? desmarcada(marca) : marca == QLatin1String("X"))
            AlternarSelecao(pesquisa, linha);
    }
    if (atual > 0)
        pesquisa.setRecNo(atual);
}

// `aprovados` is added to, not cleared, and gets its entry after the item is posted, so the
// entries follow the order of the new items. The list ends on the last imported row.
int ImportarItensMarcados(TDmNotaEntrada& dm, std::vector<ItemAprovadoImportado>& aprovados)
{
    db::DataSet& q = dm.cdsPesquisaItem;
    if (!q.isOpen() || q.isEmpty())
        return 0;
    db::DataSet& itens = dm.cdsItenNota;
    db::DataSet& n = dm.cdsNotaEntrada;
    const QString empresaCentros = PegarEmpresaDepartamentos(configuracaoEmpresa().CECODEMP);
    int importados = 0;
    for (int linha = 1; linha <= q.recordCount(); ++linha) {
        if (marcaDaLinha(q, linha) != QLatin1String("X"))
            continue;
        // The reads by column name below take the current row, so the list must stand on this one
        // first.
        q.setRecNo(linha);
        // Numbered by the data module: after the items already there, and
        // never again a number an item deleted in memory still holds.
        dm.NovoItem();
        const auto de = [&q](const char* c) { return q.value(QLatin1String(c)); };
        itens.setValue(QStringLiteral("PR_TIPO"), de("OC_TIPO"));
        itens.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
        for (const char* c : {"OC_REGISTRO", "IT_CODIGO", "PR_REGISTRO", "IT_PRODUTO", "DE_REGISTRO"})
            itens.setValue(QLatin1String(c), de(c));
        itens.setValue(QStringLiteral("IT_DESCRICAO"), de("PR_DESCRICAO"));
        itens.setValue(QStringLiteral("IT_UNIDADE"), de("OC_UNIDADE"));
        // TOTAL is what remains to be received: 100 ordered with 40 already on invoices gives 60.
        // With nothing invoiced yet, the select counts the null as 0.
        itens.setValue(QStringLiteral("IT_QUANTIDADE"), q.field(QStringLiteral("TOTAL")).asDecimal());
        itens.setValue(QStringLiteral("IT_VLRUNITARIO"), q.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal());
        itens.setValue(QStringLiteral("IT_USO_CONSUMO"), QStringLiteral("N"));
        const Decimal total = q.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
        for (const char* c : {"IT_VLRBASEICMS", "IT_VLRSUBTOTAL", "IT_VLRTOTAL"})
            itens.setValue(QLatin1String(c), total);
        itens.setValue(QStringLiteral("IT_ALQIPI"), q.field(QStringLiteral("IT_ALIQIPI")).asDecimal());
        itens.setValue(QStringLiteral("IT_VLRIPI"), q.field(QStringLiteral("IT_VLRIPI")).asDecimal());
        // The select delivers the order number as zero-padded text, while the item takes a number:
        // "000123" becomes 123.
        itens.setValue(QStringLiteral("OC_CODIGO"), q.field(QStringLiteral("OC_CODIGO")).asString().trimmed().toInt());
        for (const char* c : {"IT_VLRUNITDESCONTADO", "IT_ALIQVLRISS", "IT_VALORISS", "IT_ALQICMS", "IT_VLRICMS"})
            itens.setValue(QLatin1String(c), Decimal());
        // The keys of the current invoice header tie the item to it, so the header must stand on
        // the invoice being typed.
        itens.setValue(QStringLiteral("NO_REGISTRO"), n.value(QStringLiteral("NO_REGISTRO")));
        itens.setValue(QStringLiteral("DV_REGISTRO"), n.value(QStringLiteral("DV_REGISTRO")));
        const int centro = int(q.field(QStringLiteral("DE_REGISTRO")).asInteger());
        // The row's department key is turned into a cost-centre code under the company looked up
        // once before the loop.
        itens.setValue(QStringLiteral("CENTROCUSTO"), CodigoDepartamento(empresaCentros, centro));
        itens.post();
        aprovados.push_back({int(q.field(QStringLiteral("RQ_REGISTRO")).asInteger()),
                             int(q.field(QStringLiteral("IA_REGISTRO")).asInteger()),
                             int(q.field(QStringLiteral("IT_ITEM")).asInteger())});
        ++importados;
    }
    // Both run once after the loop, even when no row was marked; a closed or empty list has
    // returned before this point.
    dm.InsereProduto();
    dm.InsereServico();
    return importados;
}

}  // namespace kv::incoming
