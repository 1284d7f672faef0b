/*
 * Holds one incoming invoice and its items in two cached datasets and writes them in the caller's
 * unit of work. Abrir loads a stored invoice or starts a new one under a placeholder key; edits
 * then stay in memory until AplicarNota or ExcluirNota sends them. The product and service lists
 * hold row numbers of the items dataset, not copies, so they have to be rebuilt when rows are
 * added, removed or change type. The totals are worked out from the same datasets, and the service
 * total depends on the service list being current.
 */
#include "incoming/TDmNotaEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "db/TableUpdates.h"
#include "db/UnitOfWork.h"
#include "incoming/SegundaConexao.h"
#include "invoicing/CamposNota.h"

#include <QDateTime>

#include <memory>

namespace kv::incoming {

using invoicing::valor;

namespace {

// Held by pointer so that liberar can destroy the module and a later instancia build a fresh one.
// A reference taken from instancia must not be used after liberar.
std::unique_ptr<TDmNotaEntrada>& unica()
{
    static std::unique_ptr<TDmNotaEntrada> dm;
    return dm;
}

// Columns the items show from their product, never written back.
const QStringList& colunasDoProduto()
{
    static const QStringList colunas{QStringLiteral("PR_TIPO"), QStringLiteral("PR_CODIGO"),
                                     QStringLiteral("PR_DESCRICAO"), QStringLiteral("PR_UNDVENDA")};
    return colunas;
}

// Selects and posts of the invoice and of its items.
const char* const kSqlNota = "select * from NOTAENTRADA where NF_REGISTRO = :NF_REGISTRO";
// The left join keeps an item whose product is not found, with its four PR_ columns null.
const char* const kSqlItens =
    "select I.*, P.PR_TIPO, P.PR_CODIGO, P.PR_DESCRICAO, P.PR_UNDVENDA from NOTAENTRADAITENS I "
    "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO where I.NF_REGISTRO = :NF_REGISTRO "
    "order by I.IT_NUMERO";

// The placeholder key of an invoice not yet stored; a new invoice is told
// by its state, so the generator may hand this number out too.
constexpr int kChaveProvisoria = 99999;

}  // namespace

TDmNotaEntrada::TDmNotaEntrada()
{
    // With cached updates a post stays in memory. The rows are read on the second connection, but
    // written through the transaction handed to applyUpdates.
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&cdsNotaEntrada, &cdsItenNota}) {
        naSegundaConexao(*ds);
        ds->setCachedUpdates(true);
    }
    cdsNotaEntrada.setSql(QString::fromLatin1(kSqlNota));
    cdsItenNota.setSql(QString::fromLatin1(kSqlItens));
    db::useTableUpdates(cdsNotaEntrada, QStringLiteral("NOTAENTRADA"), {QStringLiteral("NF_REGISTRO")});
    // An item is identified by invoice and number together. The product columns are passed as
    // exceptions because NOTAENTRADAITENS does not own them; they come from the join.
    db::useTableUpdates(cdsItenNota, QStringLiteral("NOTAENTRADAITENS"),
                        {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")}, colunasDoProduto());
    cdsNotaEntrada.Log = true;
    cdsNotaEntrada.PrimaryKeys = {QStringLiteral("NF_REGISTRO")};
    cdsItenNota.Log = true;
    cdsItenNota.PrimaryKeys = {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")};
    // Runs at each post of the invoice, so the stored service total is that of the service list at
    // that moment. AplicarNota rebuilds the lists before it posts for this reason.
    cdsNotaEntrada.beforePost = [this](db::DataSet& nota) {
        nota.setValue(QStringLiteral("NF_VLRTOTALSERV"), TotalServicos());
        // The log names the invoice by its number.
        cdsNotaEntrada.Codigo = nota.field(QStringLiteral("NF_NUMERO")).asString().trimmed();
    };
}

TDmNotaEntrada::~TDmNotaEntrada() = default;

TDmNotaEntrada& TDmNotaEntrada::instancia()
{
    if (!unica())
        unica() = std::make_unique<TDmNotaEntrada>();
    return *unica();
}

void TDmNotaEntrada::liberar()
{
    unica().reset();
}

void TDmNotaEntrada::Fechar()
{
    cdsItensProduto.clear();
    cdsItensServico.clear();
    cdsItenNota.close();
    cdsNotaEntrada.close();
    nova_ = false;
    // Numbers are counted per invoice: whatever was left of the last one
    // (an edit cancelled without a post) never carries into the next.
    ProximoItem = 0;
}

void TDmNotaEntrada::Abrir(int registro)
{
    Fechar();
    nova_ = registro == 0;
    // A new invoice opens both queries on key -1, not on the placeholder, since a stored invoice
    // may hold that number.
    const int chave = nova_ ? -1 : registro;
    cdsNotaEntrada.setParam(QStringLiteral("NF_REGISTRO"), chave);
    cdsItenNota.setParam(QStringLiteral("NF_REGISTRO"), chave);
    cdsNotaEntrada.open();
    cdsItenNota.open();
    if (nova_) {
        cdsNotaEntrada.append();
        novaNotaPadroes();
    }
    // Comes last because the lists are row numbers of the items just opened.
    InsereProduto();
    InsereServico();
}

void TDmNotaEntrada::novaNotaPadroes()
{
    db::DataSet& n = cdsNotaEntrada;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    // NovoItem copies this key into the items, and AplicarNota replaces it in both datasets.
    n.setValue(QStringLiteral("NF_REGISTRO"), kChaveProvisoria);
    n.setValue(QStringLiteral("CECODEMP"), empresa);
    n.setValue(QStringLiteral("NF_CONSIGNACAO"), QStringLiteral("N"));
    n.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("N"));
    for (const char* campo : {"NF_VLROUTRASDESP", "NF_ICMSRETIDO", "NF_VLRSEGURO", "NF_VLRFRETE"})
        n.setValue(QLatin1String(campo), Decimal());
    n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime::currentDateTime());

    // The company's billing and delivery addresses, when it has them.
    db::DataSet e(QStringLiteral("select E.EC_REGISTRO, E.EG_REGISTRO, G.EG_REGISTRO as EG_EXISTE "
                                 "from EMPRESAS E left join EMP_EDENTREGA G on G.EG_REGISTRO = E.EG_REGISTRO "
                                 "where E.CECODEMP = :empresa"));
    naSegundaConexao(e);
    e.setParam(QStringLiteral("empresa"), empresa);
    e.open();
    if (e.isEmpty())
        return;
    if (!e.field(QStringLiteral("EC_REGISTRO")).isNull())
        n.setValue(QStringLiteral("EC_REGISTRO"), e.value(QStringLiteral("EC_REGISTRO")));
    // EG_EXISTE comes from the joined address table, so a delivery key in EMPRESAS that has no
    // address row is left out.
    if (!e.field(QStringLiteral("EG_EXISTE")).isNull())
        n.setValue(QStringLiteral("EG_REGISTRO"), e.value(QStringLiteral("EG_EXISTE")));
}

int TDmNotaEntrada::registroNota() const
{
    if (!cdsNotaEntrada.isOpen() || cdsNotaEntrada.isEmpty())
        return 0;
    return int(cdsNotaEntrada.field(QStringLiteral("NF_REGISTRO")).asInteger());
}

int TDmNotaEntrada::GetRegItem(const QString& registro)
{
    // Only the first call for an invoice reads the table; later ones count in memory, because
    // items not yet applied are not in it. With a highest stored number of 7 the calls give 8,
    // then 9, and the second runs no query.
    if (ProximoItem > 0)
        return ++ProximoItem;
    int maior = 0;
    // A new invoice has no stored item, whatever its placeholder key names.
    if (!nova_) {
        db::DataSet q(QStringLiteral("select max(IT_NUMERO) as REG from NOTAENTRADAITENS "
                                     "where NF_REGISTRO = :nota"));
        q.setParam(QStringLiteral("nota"), registro.trimmed().toInt());
        q.open();
        maior = int(q.field(QStringLiteral("REG")).asInteger());
    }
    ProximoItem = maior + 1;
    return ProximoItem;
}

void TDmNotaEntrada::NovoItem()
{
    // The row is left in insert state for the caller to fill and post.
    const int numero = GetRegItem(QString::number(registroNota()));
    db::DataSet& it = cdsItenNota;
    it.append();
    it.setValue(QStringLiteral("NF_REGISTRO"), registroNota());
    it.setValue(QStringLiteral("IT_NUMERO"), numero);
    it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
    // The item starts with the invoice's own values; NaturezaAlterada carries later changes of
    // them to the existing items.
    for (const char* campo : {"NO_REGISTRO", "DV_REGISTRO"})
        it.setValue(QLatin1String(campo), cdsNotaEntrada.value(QLatin1String(campo)));
    it.setValue(QStringLiteral("IT_USO_CONSUMO"), QStringLiteral("N"));
    for (const char* campo : {"IT_QUANTIDADE", "IT_VLRUNITARIO", "IT_VLRUNITDESCONTADO", "IT_ALIQVLRISS",
                              "IT_VALORISS", "IT_ALQIPI", "IT_VLRIPI", "IT_ALQICMS", "IT_VLRICMS", "IT_ALQIRRF",
                              "IT_VLRIRRF", "IT_ALQINSS", "IT_VLRINSS"})
        it.setValue(QLatin1String(campo), Decimal());
}

void TDmNotaEntrada::NaturezaAlterada()
{
    // An item still being edited is settled before the loop moves between rows. The loop then
    // overwrites both columns in every item, including values set on a single one, and leaves the
    // last row current.
    cdsItenNota.checkBrowseMode();
    const QVariant natureza = cdsNotaEntrada.value(QStringLiteral("NO_REGISTRO"));
    const QVariant divisao = cdsNotaEntrada.value(QStringLiteral("DV_REGISTRO"));
    for (int linha = 1; linha <= cdsItenNota.recordCount(); ++linha) {
        cdsItenNota.setRecNo(linha);
        cdsItenNota.edit();
        cdsItenNota.setValue(QStringLiteral("NO_REGISTRO"), natureza);
        cdsItenNota.setValue(QStringLiteral("DV_REGISTRO"), divisao);
        cdsItenNota.post();
    }
}

namespace {

void copiarDoTipo(db::DataSet& itens, const QString& tipo, std::vector<int>& copia)
{
    copia.clear();
    if (!itens.isOpen())
        return;
    itens.checkBrowseMode();
    // Remembered because the scan moves the current row, and a rebuild should not change the item
    // the user is on.
    const int atual = itens.recNo();
    for (int linha = 1; linha <= itens.recordCount(); ++linha) {
        itens.setRecNo(linha);
        if (itens.field(QStringLiteral("PR_TIPO")).asString().trimmed() == tipo)
            copia.push_back(linha);
    }
    // Record numbers start at 1 while value() takes rows from 0, hence the - 1. Reading this way
    // does not move the current row.
    std::stable_sort(copia.begin(), copia.end(), [&itens](int a, int b) {
        return itens.value(a - 1, itens.fieldIndex(QStringLiteral("IT_NUMERO"))).toInt() <
               itens.value(b - 1, itens.fieldIndex(QStringLiteral("IT_NUMERO"))).toInt();
    });
    if (atual > 0)
        itens.setRecNo(atual);
}

// A null `linhas` means all rows, while an empty list means none and sums to 0. Null amounts count
// as 0.
Decimal somar(const db::DataSet& itens, const std::vector<int>* linhas, const char* campo)
{
    Decimal soma;
    if (!itens.isOpen())
        return soma;
    const int coluna = itens.fieldIndex(QLatin1String(campo));
    auto parcela = [&](int linha) {
        const QVariant v = itens.value(linha - 1, coluna);
        return v.isNull() ? Decimal() : Decimal::fromString(db::Field::toText(v));
    };
    if (linhas) {
        for (int linha : *linhas)
            soma += parcela(linha);
    } else {
        for (int linha = 1; linha <= itens.recordCount(); ++linha)
            soma += parcela(linha);
    }
    return soma;
}

}  // namespace

void TDmNotaEntrada::InsereProduto()
{
    copiarDoTipo(cdsItenNota, QStringLiteral("P"), cdsItensProduto);
}

void TDmNotaEntrada::InsereServico()
{
    copiarDoTipo(cdsItenNota, QStringLiteral("S"), cdsItensServico);
}

void TDmNotaEntrada::InsereOrdenadoPorValor(bool produto)
{
    std::vector<int>& lista = produto ? cdsItensProduto : cdsItensServico;
    // The saved row changed kind: the other list lets it go, keeping its order.
    std::vector<int>& outra = produto ? cdsItensServico : cdsItensProduto;
    // Only the list of the saved kind is rebuilt below, so the row has to be taken out of the
    // other one here or it would stand in both.
    std::erase(outra, cdsItenNota.recNo());
    copiarDoTipo(cdsItenNota, produto ? QStringLiteral("P") : QStringLiteral("S"), lista);
    const int coluna = cdsItenNota.fieldIndex(QStringLiteral("IT_VLRUNITARIO"));
    auto unitario = [&](int linha) {
        const QVariant v = cdsItenNota.value(linha - 1, coluna);
        return v.isNull() ? Decimal() : Decimal::fromString(db::Field::toText(v));
    };
    // The sort is stable over a list already in item order, so equal prices keep that order: items
    // 1, 2 and 3 at 5.00, 2.00 and 5.00 come out as 2, 1, 3. The next InsereProduto or
    // InsereServico goes back to item order.
    std::stable_sort(lista.begin(), lista.end(), [&](int a, int b) { return unitario(a) < unitario(b); });
}

Decimal TDmNotaEntrada::SubTotal() const
{
    // Takes products and services alike, as no list is passed.
    return somar(cdsItenNota, nullptr, "IT_VLRSUBTOTAL");
}

Decimal TDmNotaEntrada::TotalServicos() const
{
    // An exception while summing gives 0, so the beforePost handler that calls this does not stop
    // the post.
    try {
        return somar(cdsItenNota, &cdsItensServico, "IT_VLRTOTAL");
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<Decimal> TDmNotaEntrada::TotalDesc() const
{
    if (!cdsItenNota.isOpen() || cdsItenNota.isEmpty())
        return std::nullopt;
    const db::DataSet& n = cdsNotaEntrada;
    const Decimal base = valor(n, "NF_VLRBASEIPI") + valor(n, "NF_VLRIPI");
    // Rounds to four places and then to two, halves to even. A base of 1050.00 at 3.33 percent
    // gives 34.9650 and then 34.96.
    return roundedHalfEven(dividedHalfEven(base * valor(n, "NF_PERCDESCONTO"), Decimal::fromUnits(100, 0), 4), 2);
}

Decimal TDmNotaEntrada::Total() const
{
    const db::DataSet& n = cdsNotaEntrada;
    Decimal soma = SubTotal();
    for (const char* campo : {"NF_VLRIPI", "NF_VLROUTRASDESP", "NF_ICMSRETIDO", "NF_VLRSEGURO", "NF_VLRFRETE"})
        soma += valor(n, campo);
    // The discount is the amount held in the invoice, not the one TotalDesc works out.
    soma -= valor(n, "NF_DESCONTO");
    // The two steps can differ from a single one: 10.00504 becomes 10.0050 and then 10.00, where
    // rounding straight to two places would give 10.01.
    return roundedHalfEven(roundedHalfEven(soma, 4), 2);
}

AcumuladoPisCofins TDmNotaEntrada::AcumuladoPisCofinsMes() const
{
    try {
        const db::DataSet& n = cdsNotaEntrada;
        const QDateTime emissao = n.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime();
        // Without an issue date there is no month to add up, so the result is empty and no query
        // runs.
        if (!emissao.isValid())
            return {};
        db::DataSet q(QStringLiteral(
            "select sum(NF_VLRSUBTOTAL) as VLR_BASEACUM, sum(NF_VLRPIS) as VLR_PIS_ACUM, "
            "sum(NF_VLRCOFINS) as VLR_COFINS_ACUM from NOTAENTRADA "
            "where CFCODIGO = :CFCODIGO and NF_DTAEMISSAO >= :INICIO and NF_DTAEMISSAO < :FIM "
            "and CECODEMP = :CECODEMP "
            "and ((NF_CANCELADA = 'N') or (NF_CANCELADA is null)) and (NF_REGISTRO <> :NF_REGISTRO)"));
        naSegundaConexao(q);
        // The month as a range, so the supplier's index answers it.
        const QDate inicio(emissao.date().year(), emissao.date().month(), 1);
        q.setParam(QStringLiteral("INICIO"), QDateTime(inicio, QTime(0, 0)));
        // The end is excluded: an invoice of the last day at 18:00 counts, one of the next month's
        // first midnight does not. In December addMonths moves on to January of the next year.
        q.setParam(QStringLiteral("FIM"), QDateTime(inicio.addMonths(1), QTime(0, 0)));
        q.setParam(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
        q.setParam(QStringLiteral("CFCODIGO"), n.field(QStringLiteral("CFCODIGO")).asInteger());
        // A new invoice's placeholder must not leave out a stored one.
        q.setParam(QStringLiteral("NF_REGISTRO"), nova_ ? -1 : registroNota());
        q.open();
        return {valor(q, "VLR_BASEACUM"), valor(q, "VLR_PIS_ACUM"), valor(q, "VLR_COFINS_ACUM")};
    } catch (const std::exception&) {
        // A failed query gives the same empty result as a month without invoices.
        return {};
    }
}

void TDmNotaEntrada::ExcluirNota(db::UnitOfWork& work)
{
    cdsItenNota.checkBrowseMode();
    cdsNotaEntrada.checkBrowseMode();
    // Read before the deletion, since the log needs the number and the row will be gone.
    const QString numero = cdsNotaEntrada.field(QStringLiteral("NF_NUMERO")).asString().trimmed();
    cdsNotaEntrada.Codigo = numero;
    cdsItenNota.Codigo = numero;
    while (!cdsItenNota.isEmpty()) {
        cdsItenNota.first();
        cdsItenNota.deleteRecord();
    }
    cdsNotaEntrada.deleteRecord();
    // Items go before their invoice, so that no item row is left pointing to a deleted one.
    // AplicarNota uses the reverse order.
    cdsItenNota.applyUpdates(work.transaction());
    cdsNotaEntrada.applyUpdates(work.transaction());
    // The cached changes are marked as done only once the transaction has committed. The callback
    // holds `this`, so the module must live until then.
    work.afterCommit([this] {
        cdsItenNota.commitUpdates();
        cdsNotaEntrada.commitUpdates();
    });
}

void TDmNotaEntrada::AplicarNota(db::UnitOfWork& work)
{
    cdsItenNota.checkBrowseMode();
    // Rebuilt before the post below, whose beforePost handler sums the service list.
    InsereProduto();
    InsereServico();
    if (nova_) {
        db::StoredProcedure gerador(QStringLiteral("SP_GENERATOR_NOTAENTRADA"));
        const QVariant chave = gerador.execute().value(QStringLiteral("REGISTRO"));
        if (!cdsNotaEntrada.isEditing())
            cdsNotaEntrada.edit();
        cdsNotaEntrada.setValue(QStringLiteral("NF_REGISTRO"), chave);
        // The items were typed under the placeholder key and must take the real one before they
        // are applied, or they would not belong to the stored invoice.
        for (int linha = 1; linha <= cdsItenNota.recordCount(); ++linha) {
            cdsItenNota.setRecNo(linha);
            cdsItenNota.edit();
            cdsItenNota.setValue(QStringLiteral("NF_REGISTRO"), chave);
            cdsItenNota.post();
        }
    }
    // Edit and post are forced even when no field changed, so that beforePost refreshes the
    // service total and the log's number after a change to the items alone.
    if (!cdsNotaEntrada.isEditing())
        cdsNotaEntrada.edit();
    cdsNotaEntrada.post();
    cdsNotaEntrada.applyUpdates(work.transaction());
    // Has to follow the post, which is where beforePost fills the invoice's Codigo.
    cdsItenNota.Codigo = cdsNotaEntrada.Codigo;
    cdsItenNota.applyUpdates(work.transaction());
    work.afterCommit([this] {
        cdsNotaEntrada.commitUpdates();
        cdsItenNota.commitUpdates();
        // Changed only after the commit: if the save fails the invoice still counts as new, and
        // the next attempt draws a key again. Resetting ProximoItem makes GetRegItem read the
        // highest number from the table, where the items now are.
        nova_ = false;
        ProximoItem = 0;
    });
}

QString TDmNotaEntrada::numeroMostrado(const QVariant& numero)
{
    // A null number shows as blank and not as zeros; 123 shows as "000123".
    if (numero.isNull())
        return {};
    return PreencherZerosEsquerda(db::Field::toText(numero).trimmed(), 6);
}

}  // namespace kv::incoming
