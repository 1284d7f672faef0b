/*
 * Keeps classic purchase orders: totals while they are typed, validation, saving with payable
 * titles, deletion, reopening, and the look-ups the form needs. A save copies the order, settles
 * key and number, replaces the open titles, writes header and items through the audit log, and
 * hands the caller's order its new values after the commit. Reads for display go through
 * conexaoLeitura, while checks that decide a save or delete read inside the unit of work. An order
 * whose stored OC_APROVADO is S can be neither changed nor deleted here.
 */
#include "purchasing/OrdemCompraClassica.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentWriter.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/NumeracaoPedidoCompra.h"
#include "ui/AuditedRowWrites.h"
#include "users/TConfigModulos.h"

#include <QSet>

namespace kv::purchasing {

namespace {

// A rate above zero overrides the discount value; with no rate the typed value stands. Subtotal
// 200 at 10 gives discount 20 and total 180, while rate 0 with discount 15 gives 185. The discount
// must be settled before the total is taken from it.
void regraDoDesconto(OrdemCompraClassica& o)
{
    if (o.OC_ALQDESCONTO > Decimal())
        o.OC_VLRDESCONTO = (o.OC_ALQDESCONTO * o.OC_VLRSUBTOTAL).divided(Decimal(100), 10);
    o.OC_VLRTOTAL = o.OC_VLRSUBTOTAL - o.OC_VLRDESCONTO;
}

// A setting that is absent reads as empty text, which matches none of the "1" flags tested below
// and becomes 0 as a number.
QString codigoDaEmpresa(const char* nome)
{
    return configuracaoEmpresa().codigos.value(QString::fromLatin1(nome)).toString().trimmed();
}

// Empty text is stored as null; text made of blanks is not empty and is stored as it is.
QVariant textoOuNulo(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QVariant dataOuNula(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The log entry carries the order's number, not its key, so OC_CODIGO must be settled before this
// is called.
ui::AuditContext auditoria(const OrdemCompraClassica& o, int usuario)
{
    ui::AuditContext a;
    a.usuario = usuario;
    a.empresa = configuracaoEmpresa().CECODEMP;
    a.maxLog = codigoDaEmpresa("CO_MAXLOG").toInt();
    a.codigo = QString::number(o.OC_CODIGO);
    a.tipo = QStringLiteral("OC");
    return a;
}

// The items take their key from the order, so OC_REGISTRO must already be set; IT_CODIGO completes
// the key of each row.
QList<QVariantMap> linhasDosItens(const OrdemCompraClassica& o)
{
    QList<QVariantMap> linhas;
    for (const ItemOrdemClassica& i : o.itens)
        linhas << QVariantMap{{"OC_REGISTRO", o.OC_REGISTRO},
                              {"IT_CODIGO", i.IT_CODIGO},
                              {"IT_PRODUTO", textoOuNulo(i.IT_PRODUTO)},
                              {"IT_DESCRICAO", textoOuNulo(i.IT_DESCRICAO)},
                              {"IT_QUANTIDADE", i.IT_QUANTIDADE.toDouble()},
                              {"IT_VLRUNITARIO", QVariant::fromValue(i.IT_VLRUNITARIO)},
                              {"IT_VLRTOTAL", QVariant::fromValue(i.IT_VLRTOTAL)},
                              {"OC_UNIDADE", textoOuNulo(i.OC_UNIDADE)},
                              {"PR_REGISTRO", chaveOuNulo(i.PR_REGISTRO)}};
    return linhas;
}

// The order's header and items as they now stand, every change in the
// audit log.
void gravarAuditado(db::UnitOfWork& work, const OrdemCompraClassica& o, const QVariantMap& cabecalho,
                    const QList<QVariantMap>& itens, const ui::AuditContext& audit)
{
    // Both tables are written under this one condition, so the rows handed over stand for all the
    // rows of this order and of no other.
    const QVariantMap chave{{"OC", o.OC_REGISTRO}};
    // Items first on a delete, the header first otherwise.
    if (cabecalho.isEmpty())
        ui::gravarLinhasAuditadas(work, QStringLiteral("ORDCITENS"), {QStringLiteral("OC_REGISTRO"),
                                  QStringLiteral("IT_CODIGO")}, QStringLiteral("OC_REGISTRO = :OC"), chave, itens, audit);
    // An empty header means a delete: an empty list is handed over, which leaves no ORDCOMPRA row
    // for the order.
    ui::gravarLinhasAuditadas(work, QStringLiteral("ORDCOMPRA"), {QStringLiteral("OC_REGISTRO")},
                              QStringLiteral("OC_REGISTRO = :OC"), chave,
                              cabecalho.isEmpty() ? QList<QVariantMap>() : QList<QVariantMap>{cabecalho}, audit);
    if (!cabecalho.isEmpty())
        ui::gravarLinhasAuditadas(work, QStringLiteral("ORDCITENS"), {QStringLiteral("OC_REGISTRO"),
                                  QStringLiteral("IT_CODIGO")}, QStringLiteral("OC_REGISTRO = :OC"), chave, itens, audit);
}

// Unset keys, texts and dates go out as null rather than 0 or blank. A column added here must be
// loaded in AbrirOrdemClassica too, otherwise saving a reopened order overwrites the stored value
// with the field's default. US_REGISTRO is the user who saves, not one kept in the order.
QVariantMap colunasDaOrdem(const OrdemCompraClassica& o, int usuario)
{
    return {
        {"OC_REGISTRO", o.OC_REGISTRO},
        {"CECODEMP", o.CECODEMP},
        {"OC_CODIGO", o.OC_CODIGO},
        {"OC_DTACOMPRA", dataOuNula(o.OC_DTACOMPRA)},
        {"OC_DTAPREVISAO", dataOuNula(o.OC_DTAPREVISAO)},
        {"CFCODIGO", chaveOuNulo(o.CFCODIGO)},
        {"FO_REGISTRO", chaveOuNulo(o.FO_REGISTRO)},
        {"OR_REGISTRO", chaveOuNulo(o.OR_REGISTRO)},
        {"DE_REGISTRO", chaveOuNulo(o.DE_REGISTRO)},
        {"EG_REGISTRO", chaveOuNulo(o.EG_REGISTRO)},
        {"CO_REGISTRO", chaveOuNulo(o.CO_REGISTRO)},
        {"RQ_REGISTRO", chaveOuNulo(o.RQ_REGISTRO)},
        {"OC_VENDEDOR", textoOuNulo(o.OC_VENDEDOR)},
        {"OC_FRETE", textoOuNulo(o.OC_FRETE)},
        {"OC_VLRFRETE", QVariant::fromValue(o.OC_VLRFRETE)},
        {"OC_VLRSUBTOTAL", QVariant::fromValue(o.OC_VLRSUBTOTAL)},
        {"OC_ALQDESCONTO", QVariant::fromValue(o.OC_ALQDESCONTO)},
        {"OC_VLRDESCONTO", QVariant::fromValue(o.OC_VLRDESCONTO)},
        {"OC_VLRTOTAL", QVariant::fromValue(o.OC_VLRTOTAL)},
        {"OC_OBS1", textoOuNulo(o.OC_OBS1)},
        {"OC_OBS2", textoOuNulo(o.OC_OBS2)},
        {"OC_OBS3", textoOuNulo(o.OC_OBS3)},
        {"OC_OBS4", textoOuNulo(o.OC_OBS4)},
        {"OC_STATUS", textoOuNulo(o.OC_STATUS)},
        {"OC_PARCFIN", textoOuNulo(o.OC_PARCFIN)},
        {"OC_APROVADO", textoOuNulo(o.OC_APROVADO)},
        {"OC_GERARPARCELAS", textoOuNulo(o.OC_GERARPARCELAS)},
        {"OC_EMPAGUARDO", o.OC_EMPAGUARDO},
        {"OC_GERENTE", o.OC_GERENTE},
        {"OC_DTAAPROVACAO", o.OC_DTAAPROVACAO},
        {"US_REGISTRO", usuario},
    };
}

// Open titles: anything not settled, a null flag included.
const QString kApagarTitulosAbertos = QStringLiteral(
    "delete from FORTITULOS where OC_REGISTRO = :OC and (TI_BAIXADO is null or TI_BAIXADO <> 'S')");

void apagarTitulosAbertos(db::UnitOfWork& work, int oc)
{
    // The titles' lines and splits go with them (the table's delete trigger).
    escrever(work, kApagarTitulosAbertos, {{"OC", oc}});
}

// Reads the stored flag instead of the order in memory, which may have been loaded before another
// station approved it. An order that does not exist reads as not invoiced.
bool faturadaNoBanco(db::UnitOfWork& work, int oc)
{
    return texto(lerNaUnidade(work, QStringLiteral("select OC_APROVADO from ORDCOMPRA where OC_REGISTRO = :OC"),
                              {{"OC", oc}})) == QLatin1String("S");
}

// A supplier registry update the save may go on without.
void atualizarFornecedor(db::UnitOfWork& work, const QString& sql, const QVariantMap& params, const QString& aviso,
                         QStringList& avisos)
{
    // A database error becomes a warning for the user and the save goes on; other exceptions still
    // pass through and stop it.
    try {
        escrever(work, sql, params);
    } catch (const db::DatabaseError&) {
        avisos << aviso;
    }
}

}  // namespace

// Works in steps around an item edit: the caller sends 1 for a new item or 2 for an existing one
// before the change, then 3 after it with the same `anterior`. Case 4 takes an item out and 5
// follows a change of discount. With subtotal 50 and an item of 2 x 10, case 2 keeps 20; after the
// quantity becomes 3, case 3 sets the item to 30 and the subtotal to 50 - 20 + 30 = 60.
void CalcularTotais(OrdemCompraClassica& o, int caso, ItemOrdemClassica* item, Decimal& anterior)
{
    switch (caso) {
    case 1:
        // A new item has added nothing to the subtotal yet, so there is nothing to take back in
        // case 3.
        anterior = Decimal();
        break;
    case 2:
        // The old total has to be kept before the edit, because case 3 overwrites it in the item.
        anterior = item ? item->IT_VLRTOTAL : Decimal();
        break;
    case 3:
        if (item) {
            item->IT_VLRTOTAL = item->IT_QUANTIDADE * item->IT_VLRUNITARIO;
            // The subtotal is adjusted by the difference, not summed again from the items, so a
            // skipped or repeated step leaves it off until it is set anew.
            o.OC_VLRSUBTOTAL = o.OC_VLRSUBTOTAL - anterior + item->IT_VLRTOTAL;
        }
        regraDoDesconto(o);
        break;
    case 4:
        // The item must still hold the total that was added to the subtotal, so this runs before
        // its values are cleared.
        if (item)
            o.OC_VLRSUBTOTAL = o.OC_VLRSUBTOTAL - item->IT_VLRTOTAL;
        regraDoDesconto(o);
        break;
    case 5:
        regraDoDesconto(o);
        break;
    default:
        break;
    }
}

// The first failure ends the check and is returned with the message and a name for the part of the
// form concerned.
std::optional<FalhaOrdemClassica> ValidarOrdemClassica(const OrdemCompraClassica& o)
{
    if (o.itens.empty())
        return FalhaOrdemClassica{QStringLiteral("Favor informar os itens."), QStringLiteral("itens")};
    if (o.OR_REGISTRO <= 0)
        return FalhaOrdemClassica{QString::fromUtf8("Favor a operação de compra."), QStringLiteral("operacao")};
    if (o.CFCODIGO <= 0)
        return FalhaOrdemClassica{QStringLiteral("Favor informar o fornecedor."), QStringLiteral("fornecedor")};
    if (o.FO_REGISTRO <= 0)
        return FalhaOrdemClassica{QStringLiteral("Favor informar a forma de pagamento."),
                                  QStringLiteral("formaPagamento")};
    // Prices of zero and below are refused; quantities are not looked at here.
    for (const ItemOrdemClassica& i : o.itens)
        if (i.IT_VLRUNITARIO <= Decimal())
            return FalhaOrdemClassica{QStringLiteral("Existem itens com valor zero."), QStringLiteral("itens")};
    return std::nullopt;
}

bool IntegraFinanceiro(const OrdemCompraClassica& o)
{
    // The company setting and the operation must both allow it; the setting is tested first, which
    // saves the query when it is off.
    if (codigoDaEmpresa("CO_COMPRASFIN") != QLatin1String("1") || o.OR_REGISTRO <= 0)
        return false;
    return texto(lerValor(conexaoLeitura(), QStringLiteral("select OR_INTEGRA from OPCOMPRA where OR_REGISTRO = :R"),
                          {{"R", o.OR_REGISTRO}}))
               .trimmed() == QLatin1String("S");
}

finance::receivables::InstalmentPlan PlanoDaOrdem(const OrdemCompraClassica& o)
{
    finance::receivables::InstalmentPlan plano(QStringLiteral("F"));
    plano.FormaPagto = o.FO_REGISTRO;
    // The payment form has to be opened before formaPagamento is read, because the interval, count
    // and start below come from it.
    plano.AbrirFormaPagto(o.FO_REGISTRO);
    const auto forma = plano.formaPagamento();
    plano.PorFormaPagto = true;
    plano.ValorTotal = plano.ValorDocumento = o.OC_VLRTOTAL;
    plano.DiasIntervalo = forma.intervaloDias;
    // A form without a number of instalments still yields one, so the order's total is always
    // covered by a title.
    plano.QtdParcelas = forma.qtdParcelas > 0 ? forma.qtdParcelas : 1;
    plano.InicioVencimento = forma.inicio;
    plano.DataInicial = o.OC_DTACOMPRA.date();
    plano.ParcelaInicial = 1;
    plano.NumeroDocumento = StrZero(o.OC_CODIGO, 9);
    plano.sufixoNumerico = codigoDaEmpresa("CO_DEFAULT_TIPO_SUFIXO") != QLatin1String("1");
    // The form's own instalments come first; when they cannot be generated, the plan falls back to
    // the count and interval set above, which needs the first date worked out beforehand. The
    // fields above must therefore all be set by this point.
    if (!plano.GerarParcelasFormaPagto()) {
        plano.CalcularDataInicial();
        plano.GerarParcelas();
    }
    return plano;
}

// Everything up to the commit works on a copy in one unit of work. Refusals, a repeated item
// number and database errors leave as exceptions, except for the two supplier updates, which end
// up as warnings in the result.
GravacaoOrdemClassica GravarOrdemClassica(OrdemCompraClassica& entrada,
                                          const std::optional<finance::receivables::InstalmentPlan>& parcelas,
                                          int usuario, int numeroProposto, bool utilizarSaldo)
{
    // The typed order stays as it was when anything fails.
    OrdemCompraClassica o = entrada;
    GravacaoOrdemClassica r;
    db::UnitOfWork work;
    if (o.nova()) {
        // The key comes first because the items and the titles are stored with it.
        o.OC_REGISTRO = novaChavePedido(work);
        // The number may differ from the typed one if that was taken; the caller learns this by
        // comparing the OC_CODIGO returned, since the substitution mark is not passed on.
        o.OC_CODIGO = numerarPedido(work, o.OC_CODIGO, numeroProposto).numero;
        o.CECODEMP = configuracaoEmpresa().CECODEMP;
        o.OC_PARCFIN = QStringLiteral("S");
    } else {
        // The refusal has to come before the delete below, so that an invoiced order keeps its
        // titles.
        if (faturadaNoBanco(work, o.OC_REGISTRO))
            throw OrdemRecusada("Ordem de Compra já Faturada.");
        // Open titles go on each edit, whether or not a plan was given, because the plan further
        // down writes them afresh; settled ones stay.
        apagarTitulosAbertos(work, o.OC_REGISTRO);
    }
    // Item numbers are the item's key: two of one number cannot be stored.
    QSet<int> numeros;
    for (const ItemOrdemClassica& i : o.itens)
        if (numeros.contains(i.IT_CODIGO))
            throw std::runtime_error("item number repeated");
        else
            numeros.insert(i.IT_CODIGO);
    // Runs after key, number and company are final, since the rows and the log entry are all built
    // from them.
    gravarAuditado(work, o, colunasDaOrdem(o, usuario), linhasDosItens(o), auditoria(o, usuario));
    // A blank seller leaves the supplier's stored contact alone instead of erasing it.
    if (!o.OC_VENDEDOR.trimmed().isEmpty())
        atualizarFornecedor(work, QStringLiteral("update FORNECEDORES set FO_CONTATO = :C where CFCODIGO = :F"),
                            {{"C", o.OC_VENDEDOR}, {"F", o.CFCODIGO}},
                            QString::fromUtf8("Não foi possível atualizar o contato."), r.avisos);
    if (o.CO_REGISTRO > 0)
        atualizarFornecedor(work, QStringLiteral("update FORNECEDORES set CO_REGISTRO = :C where CFCODIGO = :F"),
                            {{"C", o.CO_REGISTRO}, {"F", o.CFCODIGO}},
                            QString::fromUtf8("Não foi possível atualizar o comprador."), r.avisos);
    // Titles need both a plan from the caller and an operation that feeds the financial side;
    // otherwise the order is stored without them.
    if (parcelas && IntegraFinanceiro(o)) {
        finance::receivables::InstalmentWriter::Pagar doc;
        doc.fornecedor = o.CFCODIGO;
        doc.emissao = o.OC_DTACOMPRA.date();
        doc.numero = o.OC_CODIGO;
        // This key ties the titles to the order, and it is how a later edit or delete finds them
        // again.
        doc.ordemCompra = o.OC_REGISTRO;
        doc.operacaoCompra = o.OR_REGISTRO;
        doc.utilizarSaldo = utilizarSaldo;
        doc.baixarMarcadas = true;
        finance::receivables::InstalmentWriter::CarregarParcelasPAGAR(*parcelas, doc);
    }
    work.commit();
    // The caller's order receives its key and number after the commit, so a failed save leaves it
    // new and it can be sent again.
    entrada = o;
    r.OC_REGISTRO = o.OC_REGISTRO;
    r.OC_CODIGO = o.OC_CODIGO;
    return r;
}

// Deletes open titles, then items, then the header, in one unit of work, after the same refusal as
// a save.
void ExcluirOrdemClassica(int oc)
{
    db::UnitOfWork work;
    if (faturadaNoBanco(work, oc))
        throw OrdemRecusada("Ordem de Compra já Faturada.");
    apagarTitulosAbertos(work, oc);
    OrdemCompraClassica o;
    o.OC_REGISTRO = oc;
    // The number is read while the row still exists, because the audit entry shows it.
    o.OC_CODIGO = inteiro(lerNaUnidade(work, QStringLiteral("select OC_CODIGO from ORDCOMPRA where OC_REGISTRO = :OC"),
                                       {{"OC", oc}}));
    // The empty header is what makes gravarAuditado delete instead of write.
    gravarAuditado(work, o, {}, {}, auditoria(o, users::configModulos().Usuario));
    work.commit();
}

std::optional<OrdemCompraClassica> AbrirOrdemClassica(int oc, const QString& empresa)
{
    const QSqlDatabase db = conexaoLeitura();
    // The company is part of the condition, so the key of another company's order gives nullopt.
    const QVariantMap l =
        lerLinha(db, QStringLiteral("select * from ORDCOMPRA where CECODEMP = :E and OC_REGISTRO = :OC"),
                 {{"E", empresa}, {"OC", oc}});
    if (l.isEmpty())
        return std::nullopt;
    OrdemCompraClassica o;
    o.OC_REGISTRO = oc;
    o.OC_CODIGO = inteiro(l.value("OC_CODIGO"));
    o.CECODEMP = texto(l.value("CECODEMP"));
    o.OC_DTACOMPRA = l.value("OC_DTACOMPRA").toDateTime();
    o.OC_DTAPREVISAO = l.value("OC_DTAPREVISAO").toDateTime();
    o.CFCODIGO = inteiro(l.value("CFCODIGO"));
    o.FO_REGISTRO = inteiro(l.value("FO_REGISTRO"));
    o.OR_REGISTRO = inteiro(l.value("OR_REGISTRO"));
    o.DE_REGISTRO = inteiro(l.value("DE_REGISTRO"));
    o.EG_REGISTRO = inteiro(l.value("EG_REGISTRO"));
    o.CO_REGISTRO = inteiro(l.value("CO_REGISTRO"));
    o.RQ_REGISTRO = inteiro(l.value("RQ_REGISTRO"));
    o.OC_VENDEDOR = texto(l.value("OC_VENDEDOR"));
    o.OC_FRETE = texto(l.value("OC_FRETE"));
    o.OC_STATUS = texto(l.value("OC_STATUS"));
    o.OC_VLRFRETE = decimal(l.value("OC_VLRFRETE"));
    o.OC_VLRSUBTOTAL = decimal(l.value("OC_VLRSUBTOTAL"));
    o.OC_ALQDESCONTO = decimal(l.value("OC_ALQDESCONTO"));
    o.OC_VLRDESCONTO = decimal(l.value("OC_VLRDESCONTO"));
    o.OC_VLRTOTAL = decimal(l.value("OC_VLRTOTAL"));
    o.OC_OBS1 = texto(l.value("OC_OBS1"));
    o.OC_OBS2 = texto(l.value("OC_OBS2"));
    o.OC_OBS3 = texto(l.value("OC_OBS3"));
    o.OC_OBS4 = texto(l.value("OC_OBS4"));
    o.OC_APROVADO = texto(l.value("OC_APROVADO"));
    o.OC_PARCFIN = texto(l.value("OC_PARCFIN"));
    o.OC_GERARPARCELAS = texto(l.value("OC_GERARPARCELAS"));
    // These three stay as raw variants, so a null read here is written back as null and not as 0
    // or an empty date.
    o.OC_EMPAGUARDO = l.value("OC_EMPAGUARDO");
    o.OC_GERENTE = l.value("OC_GERENTE");
    o.OC_DTAAPROVACAO = l.value("OC_DTAAPROVACAO");
    for (const QVariantMap& i : lerLinhas(db, QStringLiteral("select * from ORDCITENS where OC_REGISTRO = :OC "
                                                             "order by IT_CODIGO"),
                                          {{"OC", oc}})) {
        ItemOrdemClassica item;
        item.IT_CODIGO = inteiro(i.value("IT_CODIGO"));
        item.IT_PRODUTO = texto(i.value("IT_PRODUTO"));
        item.IT_DESCRICAO = texto(i.value("IT_DESCRICAO"));
        item.OC_UNIDADE = texto(i.value("OC_UNIDADE"));
        item.PR_REGISTRO = inteiro(i.value("PR_REGISTRO"));
        item.IT_QUANTIDADE = decimal(i.value("IT_QUANTIDADE"));
        item.IT_VLRUNITARIO = decimal(i.value("IT_VLRUNITARIO"));
        item.IT_VLRTOTAL = decimal(i.value("IT_VLRTOTAL"));
        o.itens.push_back(item);
    }
    return o;
}

QList<TituloOrdem> TitulosDaOrdem(int oc)
{
    QList<TituloOrdem> titulos;
    for (const QVariantMap& l :
         lerLinhas(conexaoLeitura(),
                   QStringLiteral("select * from FORTITULOS where OC_REGISTRO = :OC order by TI_PARCELA, TI_REGISTRO"),
                   {{"OC", oc}})) {
        TituloOrdem t;
        t.TI_REGISTRO = inteiro(l.value("TI_REGISTRO"));
        t.CFCODIGO = inteiro(l.value("CFCODIGO"));
        t.CT_REGISTRO = inteiro(l.value("CT_REGISTRO"));
        t.NF_REGISTRO = inteiro(l.value("NF_REGISTRO"));
        t.OC_REGISTRO = inteiro(l.value("OC_REGISTRO"));
        t.TP_REGISTRO = inteiro(l.value("TP_REGISTRO"));
        // Shows the instalment and the total count, as in 2/3; null columns show as 0.
        t.Parcela = QString::number(inteiro(l.value("TI_PARCELA"))) + u'/' +
                    QString::number(inteiro(l.value("TI_PARCELATOTAL")));
        t.TI_DTAEMISSAO = l.value("TI_DTAEMISSAO").toDateTime();
        t.TI_DTAVENCIMENTO = l.value("TI_DTAVENCIMENTO").toDateTime();
        t.TI_DTABAIXA = l.value("TI_DTABAIXA").toDateTime();
        t.TI_VLRTITULO = decimal(l.value("TI_VLRTITULO"));
        t.TI_BAIXADO = texto(l.value("TI_BAIXADO"));
        titulos << t;
    }
    return titulos;
}

namespace {

// Describes how one registry is searched. The names are placed in the SQL text itself, so they
// have to be fixed literals such as those in tabelaDe, never typed text.
struct TabelaCadastro {
    const char* tabela;
    const char* codigo;
    const char* registro;
    const char* descricao;
    const char* extras;   // further columns read, comma separated (may be empty)
    bool empresaAtual;    // of the current company only
    bool codigoNumerico;  // the code column is a number
};

// Each registry needs its case here: the empty result at the end holds null pointers, and
// acharOrdem reads `extras` without testing it.
TabelaCadastro tabelaDe(CadastroOrdem c)
{
    switch (c) {
    case CadastroOrdem::Fornecedor:
        return {"FORNECEDORES", "FO_REDUZIDO", "CFCODIGO", "FO_RAZAO", "FO_CONTATO, FO_CNPJ", false, false};
    case CadastroOrdem::FormaPagamento:
        return {"FORMAPAGTO", "FO_CODIGO", "FO_REGISTRO", "FO_DESCRICAO", "", false, false};
    case CadastroOrdem::Operacao:
        return {"OPCOMPRA", "OR_CODIGO", "OR_REGISTRO", "OR_DESCRICAO", "DE_REGISTRO, OR_INTEGRA", true, true};
    case CadastroOrdem::Empresa:
        // The code is also the key here. Since acharOrdem converts the key to a number, a code
        // like 0001 reads as 1 in `registro`, and its text is kept in `codigo`.
        return {"EMPRESAS", "CECODEMP", "CECODEMP", "EM_FANTASIA", "EG_REGISTRO", false, false};
    case CadastroOrdem::EnderecoEntrega:
        return {"EMP_EDENTREGA", "EG_CODIGO", "EG_REGISTRO", "EG_APELIDO", "", false, false};
    case CadastroOrdem::Comprador:
        return {"COMPRADORES", "CO_CODIGO", "CO_REGISTRO", "CO_DESCRICAO", "", false, true};
    case CadastroOrdem::CentroCusto:
        return {"DEPARTAMENTOS", "DE_CODIGO", "DE_REGISTRO", "DE_DESCRICAO", "", false, true};
    }
    return {};
}

std::optional<AchadoOrdem> acharOrdem(CadastroOrdem c, const char* coluna, const QVariant& valor)
{
    const TabelaCadastro t = tabelaDe(c);
    // For a buyer's code this gives "select first 1 CO_CODIGO as CODIGO, CO_REGISTRO as REGISTRO,
    // CO_DESCRICAO as DESCRICAO from COMPRADORES where CO_CODIGO = :V". Extra columns follow after
    // a comma when the registry has them.
    QString sql = QStringLiteral("select first 1 %1 as CODIGO, %2 as REGISTRO, %3 as DESCRICAO%4 from %5 where %6 = :V")
                      .arg(QLatin1String(t.codigo), QLatin1String(t.registro), QLatin1String(t.descricao),
                           *t.extras ? QStringLiteral(", ") + QLatin1String(t.extras) : QString(),
                           QLatin1String(t.tabela), QLatin1String(coluna));
    QVariantMap params{{"V", valor}};
    // This applies to searches by key as well, so a purchase operation of another company is not
    // found either way.
    if (t.empresaAtual) {
        sql += QStringLiteral(" and CECODEMP = :E");
        params.insert("E", configuracaoEmpresa().CECODEMP);
    }
    // Column 2 is the key, so of several rows with the same code the lowest key is taken.
    sql += QStringLiteral(" order by 2");
    const QVariantMap l = lerLinha(conexaoLeitura(), sql, params);
    if (l.isEmpty())
        return std::nullopt;
    AchadoOrdem a;
    a.registro = inteiro(l.value("REGISTRO"));
    a.codigo = texto(l.value("CODIGO"));
    a.descricao = texto(l.value("DESCRICAO"));
    // The whole row goes along, so callers read the extra columns from it by their upper-case
    // names.
    a.extra = l;
    return a;
}

}  // namespace

std::optional<AchadoOrdem> AcharPorCodigo(CadastroOrdem c, const QString& codigo)
{
    const TabelaCadastro t = tabelaDe(c);
    const QString v = codigo.trimmed();
    if (v.isEmpty())
        return std::nullopt;
    // Numeric codes are compared as numbers, so "007" finds 7, and text that is not a number is
    // not found without asking the server. Other codes are compared as trimmed text.
    if (t.codigoNumerico) {
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? acharOrdem(c, t.codigo, n) : std::nullopt;
    }
    return acharOrdem(c, t.codigo, v);
}

std::optional<AchadoOrdem> AcharPorRegistro(CadastroOrdem c, const QVariant& registro)
{
    if (registro.isNull() || !registro.isValid() || registro.toString().trimmed().isEmpty())
        return std::nullopt;
    // The key is passed on as a variant, because the company's key is text while the others are
    // numbers.
    return acharOrdem(c, tabelaDe(c).registro, registro);
}

std::optional<ProdutoOrdem> ProdutoDaOrdem(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    // The check-digit kind types the six digits and the digit in one code.
    const QString c = codigo.trimmed();
    // With this setting, 1234567 is searched as code 123456 with digit 7. A code of another
    // length, or under another setting, is compared whole and without the digit.
    const bool comDigito = configuracaoEmpresa().tipoCodigoCompras.trimmed() == QLatin1String("1") && c.size() == 7;
    const QVariantMap l = lerLinha(
        conexaoLeitura(),
        QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO, PR_UNDCOMPRA, PR_VLRCOMPRA "
                       "from PRODUTOS where CECODEMP = :E and PR_CODIGO = :C %1 order by PR_REGISTRO")
            .arg(comDigito ? QStringLiteral("and PR_DIGITO = :D") : QString()),
        comDigito ? QVariantMap{{"E", configuracaoEmpresa().CECODEMP}, {"C", c.left(6)}, {"D", c.mid(6)}}
                  : QVariantMap{{"E", configuracaoEmpresa().CECODEMP}, {"C", c}});
    if (l.isEmpty())
        return std::nullopt;
    return ProdutoOrdem{inteiro(l.value("PR_REGISTRO")), texto(l.value("PR_DESCRICAO")), texto(l.value("PR_UNDCOMPRA")),
                        decimal(l.value("PR_VLRCOMPRA"))};
}

// Adds the requisition's items to those already in the order and adjusts the totals as it goes.
// When the requisition does not exist, the order and `ultimoItem` are left untouched.
std::optional<RequisicaoDaOrdem> ImportarRequisicao(OrdemCompraClassica& ordem, int rqRegistro, int& ultimoItem)
{
    const QSqlDatabase db = conexaoLeitura();
    const QVariantMap r = lerLinha(db,
                                   QStringLiteral("select R.RQ_NUMERO, R.CECODEMP, E.EM_RAZAO from REQUISICAO R "
                                                  "left join EMPRESAS E on E.CECODEMP = R.CECODEMP "
                                                  "where R.RQ_REGISTRO = :R"),
                                   {{"R", rqRegistro}});
    if (r.isEmpty())
        return std::nullopt;
    // The left join keeps items whose product is not found; they arrive with empty code,
    // description and unit. The product code column is chosen by name, so it is placed in the text
    // and not bound.
    const QList<QVariantMap> itens =
        lerLinhas(db,
                  QStringLiteral("select I.PR_REGISTRO, I.IT_QTDREQUISITADA, P.%1 as CHAVE, P.PR_DESCRICAO, "
                                 "P.PR_UNDVENDA from REQUISICAO_ITENS I "
                                 "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
                                 "where I.RQ_REGISTRO = :R order by I.IT_ITEM")
                      .arg(colunaCodigoCompras()),
                  {{"R", rqRegistro}});
    RequisicaoDaOrdem feita{inteiro(r.value("RQ_NUMERO")), texto(r.value("CECODEMP")), texto(r.value("EM_RAZAO")),
                            int(itens.size())};
    ordem.RQ_REGISTRO = rqRegistro;
    ordem.CECODEMP = feita.CECODEMP;
    for (const QVariantMap& l : itens) {
        ItemOrdemClassica i;
        // Numbering goes on from the caller's last item and is handed back through the reference:
        // after 3 come 4 and 5, which keeps the numbers unique for GravarOrdemClassica.
        i.IT_CODIGO = ++ultimoItem;
        i.IT_PRODUTO = texto(l.value("CHAVE"));
        // Description and unit are cut to 50 and 3 characters before they enter the order.
        i.IT_DESCRICAO = texto(l.value("PR_DESCRICAO")).left(50);
        i.IT_QUANTIDADE = decimal(l.value("IT_QTDREQUISITADA"));
        i.OC_UNIDADE = texto(l.value("PR_UNDVENDA")).left(3);
        i.PR_REGISTRO = inteiro(l.value("PR_REGISTRO"));
        Decimal anterior;
        // Steps 1 and 3 are those of a new item typed by hand, so the subtotal and discount follow
        // the same rule. No price is copied from the requisition, and ValidarOrdemClassica refuses
        // items priced at zero or less.
        CalcularTotais(ordem, 1, &i, anterior);
        CalcularTotais(ordem, 3, &i, anterior);
        ordem.itens.push_back(i);
    }
    return feita;
}

int NumeroRequisicaoDaOrdem(int rqRegistro)
{
    // An order without a requisition has key 0, which is answered without a query.
    if (rqRegistro <= 0)
        return 0;
    return inteiro(lerValor(conexaoLeitura(), QStringLiteral("select RQ_NUMERO from REQUISICAO where RQ_REGISTRO = :R"),
                            {{"R", rqRegistro}}));
}

}  // namespace kv::purchasing
