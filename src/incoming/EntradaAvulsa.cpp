/*
 * Loads, checks, saves and deletes loose stock entries together with their items, payable titles
 * and stock movements. The codes typed on the screen become keys in conferirEntradaAvulsa, which
 * gravarEntradaAvulsa runs before anything else; the instalment dialog follows, and only then does
 * a unit of work open that holds the stock and commits rows, movements, prices and titles
 * together. Deleting uses the same row writer with an empty header. Refusal, stopped dialog and
 * failed write are told apart by the state of the result. In the entry's key fields 0 means not
 * chosen.
 */
#include "incoming/EntradaAvulsa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "common/MonthClosingChecks.h"
#include "common/ProductCodes.h"
#include "common/StockLock.h"
#include "common/StockMovement.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/InstalmentWriter.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/GravacaoNotaEntradaClassica.h"
#include "ui/AuditedRowWrites.h"
#include "ui/TKvQuery.h"
#include "users/LoggedUser.h"

#include <algorithm>

namespace kv::incoming {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentPlan;
using finance::receivables::InstalmentWriter;

namespace {

// The products of a stored entry's items, for the stock lock.
const QString kProdutosDaEntrada =
    QStringLiteral("select distinct PR_REGISTRO from AVULSAENTRADAITENS where EN_REGISTRO = :K");

// Binds every entry of params by name, so its keys must match the parameters in the SQL. It opens
// no unit of work: statements that belong together need one opened by the caller.
void executarAvulsa(const QString& sql, const QVariantMap& params)
{
    db::DataSet q(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.execSql();
}

// A missing or null column gives 0, which the entry takes as no key.
int inteiroAvulsa(const QVariantMap& linha, const char* coluna)
{
    return linha.value(QLatin1String(coluna)).toInt();
}

// The company whose supplier register the current company uses.
QString empresaFornecedoresAvulsa()
{
    const QString e = configuracaoEmpresa().EM_FORNECEDORCOD.trimmed();
    // A blank setting means that the company keeps its own supplier register.
    return e.isEmpty() ? configuracaoGlobal().codigo : e;
}

// The entry marks a reference not chosen with 0; the table gets null instead, so that no column
// refers to a row 0. inteiroAvulsa turns the null back into 0 on loading.
QVariant nuloSeZero(int v)
{
    return v > 0 ? QVariant(v) : QVariant();
}

// Builds the AVULSAENTRADA row, so the keys of the map must be that table's column names. EN_VALOR
// is summed from the items at this moment, and US_REGISTRO becomes the user who saves, also when
// an entry of someone else is changed.
QVariantMap cabecalhoAvulsa(const EntradaAvulsa& e)
{
    return {{QStringLiteral("EN_REGISTRO"), e.EN_REGISTRO},
            {QStringLiteral("CECODEMP"), configuracaoGlobal().codigo},
            {QStringLiteral("EN_DATA"), e.EN_DATA},
            {QStringLiteral("EN_DOCUMENTO"), e.EN_DOCUMENTO.trimmed()},
            {QStringLiteral("OC_REGISTRO"), nuloSeZero(e.OC_REGISTRO)},
            {QStringLiteral("OE_REGISTRO"), nuloSeZero(e.OE_REGISTRO)},
            {QStringLiteral("CFCODIGO"), nuloSeZero(e.CFCODIGO)},
            {QStringLiteral("TR_REGISTRO"), nuloSeZero(e.TR_REGISTRO)},
            {QStringLiteral("FO_REGISTRO"), nuloSeZero(e.FO_REGISTRO)},
            {QStringLiteral("DE_REGISTRO"), nuloSeZero(e.DE_REGISTRO)},
            {QStringLiteral("EN_CONSIGNACAO"),
             e.EN_CONSIGNACAO.isEmpty() ? QStringLiteral("N") : e.EN_CONSIGNACAO},
            {QStringLiteral("EN_VALOR"), QVariant::fromValue(e.EN_VALOR())},
            {QStringLiteral("EN_CONDICAO"), e.EN_CONDICAO.trimmed()},
            {QStringLiteral("US_REGISTRO"), users::loggedUser().id()}};
}

// The item rows as stored: a row left without a product is not kept, the
// unit value goes to the cent.
QList<QVariantMap> itensAvulsa(const EntradaAvulsa& e)
{
    QList<QVariantMap> l;
    for (const ItemEntradaAvulsa& i : e.itens) {
        if (i.IT_PRODUTO.trimmed().isEmpty())
            continue;
        // Description and unit are cut to 40 and 3 characters. IT_VLRTOTAL is stored as the item
        // holds it and is not worked out again from quantity and unit value.
        l << QVariantMap{
            {QStringLiteral("EN_REGISTRO"), e.EN_REGISTRO},
            {QStringLiteral("IT_REGISTRO"), i.IT_REGISTRO},
            {QStringLiteral("PR_REGISTRO"), nuloSeZero(i.PR_REGISTRO)},
            {QStringLiteral("IT_PRODUTO"), i.IT_PRODUTO.trimmed().toUpper()},
            {QStringLiteral("IT_DESCRICAO"), i.IT_DESCRICAO.left(40)},
            {QStringLiteral("IT_UNIDADE"), i.IT_UNIDADE.left(3)},
            {QStringLiteral("IT_QUANTIDADE"), QVariant::fromValue(i.IT_QUANTIDADE)},
            {QStringLiteral("IT_VLRUNITARIO"), QVariant::fromValue(unitarioEntradaAvulsa(i.IT_VLRUNITARIO))},
            {QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(i.IT_VLRTOTAL)}};
    }
    return l;
}

// The log carries the document number as its code, so a delete has to read that number before the
// header goes.
ui::AuditContext auditoriaAvulsa(const QString& documento)
{
    ui::AuditContext a;
    a.usuario = users::loggedUser().id();
    a.empresa = configuracaoGlobal().codigo;
    a.maxLog = configuracaoEmpresa().maxLog;
    a.codigo = documento.trimmed();
    return a;
}

// Header and items become what the entry holds (none: both deleted), every
// change audited; the header goes first on a save and last on a delete.
void gravarLinhasAvulsa(db::UnitOfWork& work, int registro, const QVariantMap& cabecalho,
                        const QList<QVariantMap>& itens, const ui::AuditContext& audit)
{
    // Item numbers start again at 1 in each entry, so a row is identified by entry and item number
    // together.
    const QStringList chavesItem{QStringLiteral("EN_REGISTRO"), QStringLiteral("IT_REGISTRO")};
    const QString filtroItens = QStringLiteral("EN_REGISTRO = :EN");
    const QVariantMap chave{{QStringLiteral("EN"), registro},
                            {QStringLiteral("E"), configuracaoGlobal().codigo}};
    // An empty cabecalho is the signal to delete. With the items going first here, and the header
    // being written first on a save, no item row stands without its header at any step.
    if (cabecalho.isEmpty())
        ui::gravarLinhasAuditadas(work, QStringLiteral("AVULSAENTRADAITENS"), chavesItem, filtroItens, chave,
                                  itens, audit);
    ui::gravarLinhasAuditadas(work, QStringLiteral("AVULSAENTRADA"), {QStringLiteral("EN_REGISTRO")},
                              QStringLiteral("EN_REGISTRO = :EN and CECODEMP = :E"), chave,
                              cabecalho.isEmpty() ? QList<QVariantMap>() : QList<QVariantMap>{cabecalho},
                              audit);
    if (!cabecalho.isEmpty())
        ui::gravarLinhasAuditadas(work, QStringLiteral("AVULSAENTRADAITENS"), chavesItem, filtroItens, chave,
                                  itens, audit);
}

// The purchase price of each item's product becomes the item's unit value.
void gravarPrecoCompraAvulsa(const EntradaAvulsa& e)
{
    // One statement serves all the items. When a product appears twice the later row wins: 10.00
    // followed by 12.50 leaves 12.50 as the purchase price.
    db::DataSet preco(QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :V where PR_REGISTRO = :P"));
    for (const ItemEntradaAvulsa& i : e.itens) {
        if (i.IT_PRODUTO.trimmed().isEmpty() || i.PR_REGISTRO <= 0)
            continue;
        preco.setParam(QStringLiteral("V"), unitarioEntradaAvulsa(i.IT_VLRUNITARIO));
        preco.setParam(QStringLiteral("P"), i.PR_REGISTRO);
        preco.execSql();
    }
}

// One settled title is enough for the answer, so the query stops at the first and only asks
// whether a value came back.
bool titulosBaixadosAvulsa(int registro)
{
    return firstValue(QStringLiteral("select first 1 TI_REGISTRO from FORTITULOS where EN_REGISTRO = :EN and "
                                     "TI_BAIXADO = 'S'"),
                      {{QStringLiteral("EN"), registro}})
        .isValid();
}

// Removes the entry's open titles with the rows that hang on them. Both child deletes find their
// rows through FORTITULOS, so they have to run before the titles go; afterwards the subqueries
// would match nothing and the child rows would remain.
void apagarTitulosAvulsa(int registro)
{
    const QVariantMap chave{{QStringLiteral("EN"), registro}};
    // In SQL a null TI_BAIXADO does not satisfy the <> test, so it needs a condition of its own to
    // count as open.
    const QString abertos = QStringLiteral("EN_REGISTRO = :EN and (TI_BAIXADO <> 'S' or TI_BAIXADO is null)");
    executarAvulsa(
        QStringLiteral("delete from RATEIOCENTROCUSTO where TI_REGISTRO in (select TI_REGISTRO from "
                       "FORTITULOS where %1)")
            .arg(abertos),
        chave);
    executarAvulsa(
        QStringLiteral(
            "delete from FORTITITENS where TI_REGISTRO in (select TI_REGISTRO from FORTITULOS where %1)")
            .arg(abertos),
        chave);
    executarAvulsa(QStringLiteral("delete from FORTITULOS where %1").arg(abertos), chave);
}

// A looked-up code as text; a missing row or a null column is blank, not "0".
QString textoAvulsa(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? QString() : v.toString().trimmed();
}

// The payment form of a typed code, 0 when blank or unknown.
int formaPagtoAvulsa(const QString& codigo)
{
    // Both sides are trimmed, so blanks padding the stored code do not matter; the typed one is
    // also put in upper case.
    return codigo.trimmed().isEmpty()
               ? 0
               : firstValue(
                     QStringLiteral("select first 1 FO_REGISTRO from FORMAPAGTO where trim(FO_CODIGO) = :C"),
                     {{QStringLiteral("C"), codigo.trimmed().toUpper()}})
                     .toInt();
}

// The current company's incoming operation of a typed code (zero-padded to
// four), with its key and finance flag; empty when not a number or unknown.
QVariantMap operacaoAvulsa(const QString& codigo)
{
    // The text goes through a number before padding, so "7", "07" and "0007" all look up "0007".
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? firstRow(
                    QStringLiteral("select OE_REGISTRO, OE_INTEGRA from OPENTRADA where OE_CODIGO = :C and "
                                   "CECODEMP = :E"),
                    {{QStringLiteral("C"), PreencherZerosEsquerda(QString::number(n), 4)},
                     {QStringLiteral("E"), configuracaoGlobal().codigo}})
              : QVariantMap();
}

// Titles need a numeric document: "1234" gives 1234, while "A-12", a blank or a number too large
// for an int gives 0.
int numeroDocumentoAvulsa(const QString& documento)
{
    bool ok = false;
    const int n = documento.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

// The total is not kept in the entry but summed on each call, so it follows every change to the
// items. An entry without items is worth 0.
Decimal EntradaAvulsa::EN_VALOR() const
{
    Decimal soma;
    for (const ItemEntradaAvulsa& i : itens)
        soma += i.IT_VLRTOTAL;
    return soma;
}

// One above the highest number present, so gaps are not filled: items 1, 2 and 5 give 6, and an
// entry without items gives 1. The number is part of the item's stored key.
int EntradaAvulsa::proximoItem() const
{
    int maior = 0;
    for (const ItemEntradaAvulsa& i : itens)
        maior = std::max(maior, i.IT_REGISTRO);
    return maior + 1;
}

// The single place where unit values are rounded. Item total, stored row and purchase price all go
// through it, which keeps the three in agreement.
Decimal unitarioEntradaAvulsa(const Decimal& unitario)
{
    return Arredondar(unitario, 2, 0);
}

// The unit value is rounded before the multiplication, so the total matches the unit value that
// will be stored. The result itself is not rounded here.
Decimal totalItemEntradaAvulsa(const Decimal& quantidade, const Decimal& unitario)
{
    return quantidade * unitarioEntradaAvulsa(unitario);
}

// Fills a copy of the item from the product register and returns it; the item passed in stays as
// it was. nullopt stands for a blank code as well as an unknown one. Item number and quantity are
// carried over from the item received.
std::optional<ItemEntradaAvulsa> produtoEntradaAvulsa(const QString& codigo, const ItemEntradaAvulsa& item)
{
    const QString c = codigo.trimmed().toUpper();
    if (c.isEmpty())
        return std::nullopt;
    db::DataSet produtos;
    if (!ExisteProduto(c, produtos) || produtos.isEmpty())
        return std::nullopt;
    ItemEntradaAvulsa i = item;
    i.IT_PRODUTO = c;
    i.PR_REGISTRO = int(produtos.field(QStringLiteral("PR_REGISTRO")).asInteger());
    // A unit value already present is kept; the selling price is only proposed where there is
    // none.
    if (i.IT_VLRUNITARIO.isZero())
        i.IT_VLRUNITARIO = produtos.field(QStringLiteral("PR_VLRVENDA")).asDecimal();
    i.IT_UNIDADE = produtos.field(QStringLiteral("PR_UNDVENDA")).asString().trimmed();
    i.IT_DESCRICAO = produtos.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
    // The old total belonged to the earlier product, so it is cleared and has to be set again
    // after this call.
    i.IT_VLRTOTAL = Decimal();
    return i;
}

// Merges a purchase order into the entry and returns its codes for the screen. Items already there
// stay and are not added a second time, so copying the same order again does no harm to them. A
// number that is blank, "0", not an integer or unknown returns with encontrado still unset and the
// entry unchanged.
PedidoEntradaAvulsa copiarPedidoEntradaAvulsa(EntradaAvulsa& e, const QString& numero)
{
    PedidoEntradaAvulsa p;
    const QString codigo = numero.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return p;
    bool inteiro = false;
    const int n = codigo.toInt(&inteiro);
    if (!inteiro)
        return p;
    const QVariantMap pedido =
        firstRow(QStringLiteral("select OC_REGISTRO, CFCODIGO, FO_REGISTRO, DE_REGISTRO from ORDCOMPRA where "
                                "CECODEMP = :E and OC_CODIGO = :C"),
                 {{QStringLiteral("E"), configuracaoGlobal().codigo}, {QStringLiteral("C"), n}});
    if (pedido.isEmpty())
        return p;
    p.encontrado = true;
    // The order's key is the only header field put into the entry. Payment form, cost centre and
    // supplier go back as codes, and conferirEntradaAvulsa turns them into keys when the entry is
    // saved.
    e.OC_REGISTRO = inteiroAvulsa(pedido, "OC_REGISTRO");
    // A key of 0 gives a blank code without running the query, so an order without payment form or
    // cost centre brings none.
    const auto codigoDe = [](const char* sql, int chave) {
        return chave > 0 ? textoAvulsa(firstValue(QLatin1String(sql), {{QStringLiteral("K"), chave}}))
                         : QString();
    };
    p.formaPagto = codigoDe("select FO_CODIGO from FORMAPAGTO where FO_REGISTRO = :K",
                            inteiroAvulsa(pedido, "FO_REGISTRO"));
    p.centroCusto = codigoDe("select DE_CODIGO from DEPARTAMENTOS where DE_REGISTRO = :K",
                             inteiroAvulsa(pedido, "DE_REGISTRO"));
    p.fornecedor = codigoDe("select first 1 FO_REDUZIDO from VW_PESQFORNECEDORES where CFCODIGO = :K",
                            inteiroAvulsa(pedido, "CFCODIGO"));

    // An order item typed before its code was kept carries only the
    // product's key: the code is the product's.
    db::DataSet itens(
        QStringLiteral("select I.IT_CODIGO, coalesce(nullif(trim(I.IT_PRODUTO), ''), P.PR_CODIGO) as "
                       "IT_PRODUTO, I.IT_QUANTIDADE, I.IT_VLRUNITARIO, I.IT_VLRTOTAL from ORDCITENS I "
                       "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO where I.OC_REGISTRO = :O "
                       "order by I.IT_CODIGO"));
    itens.setParam(QStringLiteral("O"), e.OC_REGISTRO);
    itens.open();
    for (itens.first(); !itens.eof(); itens.next()) {
        ItemEntradaAvulsa i;
        i.IT_REGISTRO = int(itens.field(QStringLiteral("IT_CODIGO")).asInteger());
        i.IT_PRODUTO = itens.field(QStringLiteral("IT_PRODUTO")).asString().trimmed().toUpper();
        // Number and product are compared with the code in trimmed upper case, the form
        // produtoEntradaAvulsa gives it, so differences in typing do not hide a match.
        const bool presente = std::any_of(e.itens.cbegin(), e.itens.cend(), [&](const ItemEntradaAvulsa& j) {
            return j.IT_REGISTRO == i.IT_REGISTRO && j.IT_PRODUTO.trimmed().toUpper() == i.IT_PRODUTO;
        });
        if (presente)
            continue;
        // When the product is not found the row is still added, with the number and code from the
        // order but without the register's description and unit.
        if (const auto achado = produtoEntradaAvulsa(i.IT_PRODUTO, i))
            i = *achado;
        // The order's amounts are set last on purpose: produtoEntradaAvulsa has just proposed the
        // selling price and cleared the total, and both must give way to what was ordered.
        i.IT_QUANTIDADE = itens.field(QStringLiteral("IT_QUANTIDADE")).asDecimal();
        i.IT_VLRUNITARIO = itens.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal();
        i.IT_VLRTOTAL = itens.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
        e.itens << i;
    }
    return p;
}

// The inner join gives no row when the operation has no cost centre, so that case, an unknown
// operation and text that is no number all come back blank.
QString centroCustoDaOperacaoAvulsa(const QString& operacao)
{
    bool ok = false;
    const int n = operacao.trimmed().toInt(&ok);
    return ok ? textoAvulsa(
                    firstValue(QStringLiteral("select D.DE_CODIGO from OPENTRADA O join DEPARTAMENTOS D on "
                                              "D.DE_REGISTRO = O.DE_REGISTRO where O.OE_CODIGO = :C and "
                                              "O.CECODEMP = :E"),
                               {{QStringLiteral("C"), PreencherZerosEsquerda(QString::number(n), 4)},
                                {QStringLiteral("E"), configuracaoGlobal().codigo}}))
              : QString();
}

// Finds a supplier by short code and returns the name together with the codes of the usual payment
// form and carrier, ready to be shown. Nothing is written into an entry here; the key is looked up
// on saving.
std::optional<FornecedorEntradaAvulsa> fornecedorEntradaAvulsa(const QString& reduzido)
{
    QString r = reduzido.trimmed();
    if (r.isEmpty())
        return std::nullopt;
    bool numero = false;
    // The conversion is made for its flag only. A numeric short code is padded to five, so "42"
    // finds "00042"; any other is matched as typed, without its outer blanks.
    r.toLongLong(&numero);
    if (numero)
        r = PreencherZerosEsquerda(r, 5);
    // Left joins keep a supplier who has no payment form or carrier. Where a short code repeats,
    // the lowest CFCODIGO is taken.
    const QVariantMap f = firstRow(
        QStringLiteral(
            "select first 1 F.FO_RAZAO, P.FO_CODIGO, T.TR_CODIGO from VW_PESQFORNECEDORES F left join "
            "FORMAPAGTO P on P.FO_REGISTRO = F.FO_REGISTRO left join TRANSPORTADORA T on T.TR_REGISTRO "
            "= F.TR_REGISTRO where F.FO_REDUZIDO = :R and F.CECODEMP = :E order by F.CFCODIGO"),
        {{QStringLiteral("R"), r}, {QStringLiteral("E"), empresaFornecedoresAvulsa()}});
    if (f.isEmpty())
        return std::nullopt;
    // A supplier without carrier or payment form brings none.
    return FornecedorEntradaAvulsa{textoAvulsa(f.value(QStringLiteral("FO_RAZAO"))),
                                   textoAvulsa(f.value(QStringLiteral("FO_CODIGO"))),
                                   textoAvulsa(f.value(QStringLiteral("TR_CODIGO")))};
}

// Text that is no number converts to 0 and gives a blank name without a query.
QString nomeTransportadoraAvulsa(const QString& codigo)
{
    const qlonglong n = codigo.trimmed().toLongLong();
    return n > 0
               ? firstValue(QStringLiteral("select first 1 TR_NOME from TRANSPORTADORA where TR_CODIGO = :C"),
                            {{QStringLiteral("C"), n}})
                     .toString()
                     .trimmed()
               : QString();
}

// The code is matched just as in formaPagtoAvulsa, so that the description shown belongs to the
// form the save resolves. Keep the two conditions alike.
std::optional<FormaPagtoEntradaAvulsa> formaPagtoEntradaAvulsa(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const QVariantMap f = firstRow(
        QStringLiteral("select first 1 FO_DESCRICAO, FO_REDUZIDA from FORMAPAGTO where trim(FO_CODIGO) = :C"),
        {{QStringLiteral("C"), codigo.trimmed().toUpper()}});
    if (f.isEmpty())
        return std::nullopt;
    return FormaPagtoEntradaAvulsa{f.value(QStringLiteral("FO_DESCRICAO")).toString().trimmed(),
                                   f.value(QStringLiteral("FO_REDUZIDA")).toString().trimmed()};
}

AtivacaoEntradaAvulsa ativacaoEntradaAvulsa(const QString& centroCusto)
{
    AtivacaoEntradaAvulsa a;
    a.titulo = configuracaoEmpresa().codigos.value(QStringLiteral("CO_COMPRASFIN")).toString().trimmed() ==
               QLatin1String("2");
    // A blank or non-numeric cost centre converts to 0, which skips the query and leaves the
    // description blank.
    const qlonglong codigo = centroCusto.trimmed().toLongLong();
    if (codigo > 0)
        a.centroCusto = textoAvulsa(firstValue(
            QStringLiteral("select first 1 DE_DESCRICAO from DEPARTAMENTOS where DE_CODIGO = :C and "
                           "CECODEMP = :E"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), configuracaoGlobal().codigo}}));
    return a;
}

// True when the operation produces titles and there is no payment form to work out their due
// dates. A blank payment code and an unknown one count alike, since formaPagtoAvulsa gives 0 for
// both.
bool condicaoEntradaAvulsaEhData(const QString& operacao, const QString& formaPagto)
{
    return formaPagtoAvulsa(formaPagto) == 0 &&
           operacaoAvulsa(operacao).value(QStringLiteral("OE_INTEGRA")).toString().trimmed() ==
               QLatin1String("S");
}

// Turns the typed codes into the keys of the entry, one after another, and stops at the first
// refusal, which carries the name of the field concerned where there is one. The entry is changed
// along the way: after a refusal the keys already checked are the new ones and the later ones are
// still as before. The operation is required; supplier, carrier and cost centre may be blank and
// then become 0.
std::optional<RecusaEntradaAvulsa> conferirEntradaAvulsa(const CodigosEntradaAvulsa& c, EntradaAvulsa& e)
{
    const QString empresa = configuracaoGlobal().codigo;
    const QVariantMap op = operacaoAvulsa(c.operacao);
    e.OE_REGISTRO = inteiroAvulsa(op, "OE_REGISTRO");
    if (op.isEmpty())
        return RecusaEntradaAvulsa{QStringLiteral("Operação de Entrada não encontrada."),
                                   QStringLiteral("MaOe_Registro")};

    // Zeroed before the test, so that a supplier removed from the screen does not leave its old
    // key in the entry. Carrier and cost centre are treated the same way below.
    e.CFCODIGO = 0;
    if (!c.fornecedor.trimmed().isEmpty()) {
        const QString reduzido = c.fornecedor.trimmed();
        bool numero = false;
        reduzido.toLongLong(&numero);
        // Padding, supplier company and lowest CFCODIGO first must stay as in
        // fornecedorEntradaAvulsa, or the name shown and the key saved could belong to different
        // suppliers.
        const QVariantMap f =
            firstRow(QStringLiteral(
                         "select first 1 CFCODIGO from FORNECEDORES where FO_REDUZIDO = :R and CECODEMP = :E "
                         "order by CFCODIGO"),
                     {{QStringLiteral("R"), numero ? PreencherZerosEsquerda(reduzido, 5) : reduzido},
                      {QStringLiteral("E"), empresaFornecedoresAvulsa()}});
        if (f.isEmpty())
            return RecusaEntradaAvulsa{QStringLiteral("Fornecedor não encontrada."),
                                       QStringLiteral("MaCfcodigo")};
        e.CFCODIGO = inteiroAvulsa(f, "CFCODIGO");
    }

    e.TR_REGISTRO = 0;
    if (!c.transportadora.trimmed().isEmpty()) {
        const QVariantMap t =
            firstRow(QStringLiteral("select first 1 TR_REGISTRO from TRANSPORTADORA where TR_CODIGO = :C"),
                     {{QStringLiteral("C"), c.transportadora.trimmed().toLongLong()}});
        // Text that is no number was queried as code 0; the second test refuses it even if a
        // carrier with that code exists.
        if (t.isEmpty() || c.transportadora.trimmed().toLongLong() <= 0)
            return RecusaEntradaAvulsa{QStringLiteral("Transportadora não encontrada."),
                                       QStringLiteral("MaTr_Registro")};
        e.TR_REGISTRO = inteiroAvulsa(t, "TR_REGISTRO");
    }

    e.FO_REGISTRO = formaPagtoAvulsa(c.formaPagto);
    // Zero covers two cases: a form typed but unknown is refused, while a blank one is accepted as
    // long as the payment condition is a real date in the form dd/MM/yyyy. A text such as "30
    // dias" is therefore refused here.
    if (e.FO_REGISTRO == 0) {
        if (!c.formaPagto.trimmed().isEmpty())
            return RecusaEntradaAvulsa{QStringLiteral("Forma de Pagamento não encontrada."),
                                       QStringLiteral("EdFo_Registro"), QStringLiteral("Supervisor")};
        if (!QDate::fromString(e.EN_CONDICAO.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
            return RecusaEntradaAvulsa{QStringLiteral("É necessário informar a data de pagamento."),
                                       QStringLiteral("DBEdEN_CONDICAO")};
    }

    e.DE_REGISTRO = 0;
    if (!c.centroCusto.trimmed().isEmpty()) {
        const QVariantMap d = firstRow(
            QStringLiteral(
                "select first 1 DE_REGISTRO from DEPARTAMENTOS where DE_CODIGO = :C and CECODEMP = :E"),
            {{QStringLiteral("C"), c.centroCusto.trimmed().toLongLong()}, {QStringLiteral("E"), empresa}});
        // As with the carrier, a code of 0 or one that is no number is refused whatever the query
        // found.
        if (d.isEmpty() || c.centroCusto.trimmed().toLongLong() <= 0)
            return RecusaEntradaAvulsa{QStringLiteral("Centro de Custo não encontrado."),
                                       QStringLiteral("EdDe_Registro")};
        e.DE_REGISTRO = inteiroAvulsa(d, "DE_REGISTRO");
    }

    // The closed month is tested last, so its refusal is seen only once all the codes are in
    // order. It has no field to go back to and sets the final flag, which the other refusals leave
    // out.
    if (e.EN_DATA.isValid() && MesFechadoEstoque(e.EN_DATA.date().month(), e.EN_DATA.date().year()))
        return RecusaEntradaAvulsa{
            QStringLiteral("Não é possível efetuar está operação, mês já está fechado."), QString(),
            QStringLiteral("KvMarlo"), true};
    return std::nullopt;
}

// Saves a new entry or rewrites a stored one. Checks and the instalment dialog come before the
// unit of work opens, so no stock is held while the user decides, and Recusada and Parada both
// leave before any row is written. Titles and purchase prices are written for a new entry only;
// changing a stored one replaces its rows and stock movement and leaves its titles alone.
ResultadoEntradaAvulsa gravarEntradaAvulsa(EntradaAvulsa& e, const CodigosEntradaAvulsa& codigos, bool nova,
                                           const InteracaoEntradaAvulsa& interacao)
{
    using Estado = ResultadoEntradaAvulsa::Estado;
    // This call also fills the keys the rest of the save relies on, such as OE_REGISTRO for the
    // query below.
    if (const auto recusa = conferirEntradaAvulsa(codigos, e))
        return {Estado::Recusada, *recusa};
    const QString falha = nova ? QStringLiteral("Não foi possível Gravar este registro no momento.")
                               : QStringLiteral("Não foi possível alterar este registro no momento.");
    try {
        const QVariantMap op = firstRow(
            QStringLiteral("select OE_INTEGRA, OE_ALTERA_VALOR_COMPRA from OPENTRADA where OE_REGISTRO = :O"),
            {{QStringLiteral("O"), e.OE_REGISTRO}});
        std::optional<finance::receivables::InstalmentDialogResult> escolha;
        if (nova) {
            // A key drawn once stays with the entry through a stopped save.
            if (e.EN_REGISTRO <= 0)
                e.EN_REGISTRO =
                    firstValue(QStringLiteral("select REGISTRO from SP_GENERATOR_AVULSAENTRADA")).toInt();
            // Only an operation marked S produces titles. For the others escolha stays empty, no
            // dialog appears and the title step further down is skipped.
            if (op.value(QStringLiteral("OE_INTEGRA")).toString().trimmed() == QLatin1String("S")) {
                InstalmentPlan plano(QStringLiteral("F"));
                plano.FormaPagto = e.FO_REGISTRO;
                if (e.FO_REGISTRO > 0)
                    plano.AbrirFormaPagto(e.FO_REGISTRO);
                plano.ValorTotal = e.EN_VALOR();
                plano.ValorDocumento = e.EN_VALOR();
                plano.PorFormaPagto = true;
                plano.DataInicial = e.EN_DATA.date();
                plano.ParcelaInicial = 1;
                // A document "1234" becomes "000001234"; one that is no number becomes nine zeros.
                plano.NumeroDocumento =
                    PreencherZerosEsquerda(QString::number(numeroDocumentoAvulsa(e.EN_DOCUMENTO)), 9);
                // The payment term's generator works out the due dates from the issue
                // date itself (first one FO_TTDIAS on): a start date moved first would
                // count those days twice.
                plano.GerarParcelasFormaPagto();
                InstalmentDialogRequest pedido;
                pedido.plano = plano;
                pedido.documentoParte =
                    firstValue(QStringLiteral("select FO_CNPJ from FORNECEDORES where CFCODIGO = :F"),
                               {{QStringLiteral("F"), e.CFCODIGO}})
                        .toString()
                        .trimmed();
                // Without a callback escolha stays empty, so an entry that needs titles is stopped
                // and not saved without them.
                if (interacao.parcelas)
                    escolha = interacao.parcelas(pedido);
                if (!escolha || !escolha->confirmado)
                    return {Estado::Parada, {}};
            }
        }
        // The stock of the items, stored and new, is this save's until it
        // ends. The database moves the newer model as the rows are written;
        // the older model takes back what the stored items posted and posts
        // the entry as it now stands.
        QList<int> produtos;
        for (const ItemEntradaAvulsa& i : e.itens)
            produtos << i.PR_REGISTRO;
        // An item removed or moved to another product still has its old movement taken back, so
        // the stored products are locked as well. They must be read before the rows are replaced.
        if (!nova)
            produtos << storedProducts(kProdutosDaEntrada, e.EN_REGISTRO);
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
        db::UnitOfWork& work = *unidade;
        const int tipo = int(TipoMovimentoEstoque::EntradaAvulsa);
        // The call receives only type and key, so it works from what is stored: the take-back has
        // to run before the rows are replaced, and the posting after. An item changed from 10 to 7
        // thus takes back 10 and then posts 7.
        if (!nova)
            GravarMovimentoEstoque(tipo, e.EN_REGISTRO, true);
        gravarLinhasAvulsa(work, e.EN_REGISTRO, cabecalhoAvulsa(e), itensAvulsa(e),
                           auditoriaAvulsa(e.EN_DOCUMENTO));
        GravarMovimentoEstoque(tipo, e.EN_REGISTRO, false);
        // This follows the save of a new entry only; correcting a stored entry later does not
        // touch the products' purchase prices.
        if (nova &&
            op.value(QStringLiteral("OE_ALTERA_VALOR_COMPRA")).toString().trimmed() == QLatin1String("S"))
            gravarPrecoCompraAvulsa(e);
        // escolha holds a value here only for a new entry whose dialog was confirmed, so changing
        // an entry does not create its titles again.
        if (escolha) {
            InstalmentWriter::Pagar doc;
            doc.operacao = e.OE_REGISTRO;
            doc.fornecedor = e.CFCODIGO;
            doc.emissao = e.EN_DATA.date();
            doc.numero = numeroDocumentoAvulsa(e.EN_DOCUMENTO);
            // Titles are listed, checked and deleted by EN_REGISTRO, so the writer needs the
            // entry's key to tie them to it.
            doc.entradaAvulsa = e.EN_REGISTRO;
            doc.utilizarSaldo = escolha->utilizarSaldo;
            doc.baixarMarcadas = true;  // the instalments the user marked in the dialog
            InstalmentWriter::CarregarParcelasPAGAR(escolha->plano, doc);
        }
        // The commit comes after the titles, so entry, stock, prices and titles stand together. An
        // exception in any step above skips it and ends as Falhou.
        work.commit();
    } catch (const std::exception& ex) {
        return {Estado::Falhou, {falha + QLatin1Char('\n') + QString::fromUtf8(ex.what()), QString()}};
    }
    return {Estado::Gravada, {}};
}

// Deletes an entry with its open titles, its stock movement and its rows. One settled title
// refuses the whole deletion before anything is touched, so no entry loses only part of its
// titles.
ResultadoEntradaAvulsa excluirEntradaAvulsa(int registro)
{
    using Estado = ResultadoEntradaAvulsa::Estado;
    try {
        if (titulosBaixadosAvulsa(registro))
            return {Estado::Recusada, {MensagemExclusaoBloqueada(), QString()}};
        // Only the current company's entry goes, with its items.
        const QVariantMap cabecalho =
            firstRow(QStringLiteral(
                         "select EN_DOCUMENTO from AVULSAENTRADA where EN_REGISTRO = :EN and CECODEMP = :E"),
                     {{QStringLiteral("EN"), registro}, {QStringLiteral("E"), configuracaoGlobal().codigo}});
        // An entry that no longer exists, or belongs to another company, ends as Gravada with
        // nothing changed.
        if (cabecalho.isEmpty())
            return {Estado::Gravada, {}};
        // Document and products are read while the rows still exist: the log needs the first, and
        // the lock and the later restoring of purchase values need the second.
        const QString documento = textoAvulsa(cabecalho.value(QStringLiteral("EN_DOCUMENTO")));
        const QList<int> produtos = storedProducts(kProdutosDaEntrada, registro);
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
        db::UnitOfWork& work = *unidade;
        // The titles carry the entry's key, so they go before the entry itself.
        apagarTitulosAvulsa(registro);
        // The older model takes back what the entry posted; the newer one
        // is taken back as its rows go.
        GravarMovimentoEstoque(int(TipoMovimentoEstoque::EntradaAvulsa), registro, true);
        // The empty header selects the deleting order in gravarLinhasAvulsa, and the empty list
        // leaves no item to keep.
        gravarLinhasAvulsa(work, registro, {}, {}, auditoriaAvulsa(documento));
        // Each product takes back the value of its latest stock entry that
        // still stands (no reversal row, none of this entry's).
        for (int p : produtos)
            RestaurarValorCompra(p, 0, registro);
        // The purchase values are restored within the same unit, so they change only if the entry
        // really goes.
        work.commit();
    } catch (const std::exception& ex) {
        return {Estado::Falhou,
                {QStringLiteral("Não foi possível Excluir este registro no momento.\n") +
                     QString::fromUtf8(ex.what()),
                 QString()}};
    }
    return {Estado::Gravada, {}};
}

// Reads an entry of the current company with its items in number order. EN_REGISTRO is set only
// when the header was found, so a caller can tell an absent entry by it.
EntradaAvulsa carregarEntradaAvulsa(int registro)
{
    EntradaAvulsa e;
    const QVariantMap c =
        firstRow(QStringLiteral("select * from AVULSAENTRADA where CECODEMP = :E and EN_REGISTRO = :EN"),
                 {{QStringLiteral("E"), configuracaoGlobal().codigo}, {QStringLiteral("EN"), registro}});
    if (c.isEmpty())
        return e;
    e.EN_REGISTRO = registro;
    e.EN_DATA = c.value(QStringLiteral("EN_DATA")).toDateTime();
    e.EN_DOCUMENTO = c.value(QStringLiteral("EN_DOCUMENTO")).toString().trimmed();
    // A null reference comes back as 0, the reverse of what nuloSeZero does on saving.
    e.OC_REGISTRO = inteiroAvulsa(c, "OC_REGISTRO");
    e.OE_REGISTRO = inteiroAvulsa(c, "OE_REGISTRO");
    e.CFCODIGO = inteiroAvulsa(c, "CFCODIGO");
    e.TR_REGISTRO = inteiroAvulsa(c, "TR_REGISTRO");
    e.FO_REGISTRO = inteiroAvulsa(c, "FO_REGISTRO");
    e.DE_REGISTRO = inteiroAvulsa(c, "DE_REGISTRO");
    e.EN_CONSIGNACAO = c.value(QStringLiteral("EN_CONSIGNACAO")).toString().trimmed();
    e.EN_CONDICAO = c.value(QStringLiteral("EN_CONDICAO")).toString().trimmed();
    // The items carry no company; the header query above has already confirmed that the entry
    // belongs to the current one.
    db::DataSet itens(
        QStringLiteral("select * from AVULSAENTRADAITENS where EN_REGISTRO = :EN order by IT_REGISTRO"));
    itens.setParam(QStringLiteral("EN"), registro);
    itens.open();
    for (itens.first(); !itens.eof(); itens.next()) {
        ItemEntradaAvulsa i;
        i.IT_REGISTRO = int(itens.field(QStringLiteral("IT_REGISTRO")).asInteger());
        i.PR_REGISTRO = int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger());
        i.IT_PRODUTO = itens.field(QStringLiteral("IT_PRODUTO")).asString().trimmed();
        i.IT_DESCRICAO = itens.field(QStringLiteral("IT_DESCRICAO")).asString().trimmed();
        i.IT_UNIDADE = itens.field(QStringLiteral("IT_UNIDADE")).asString().trimmed();
        i.IT_QUANTIDADE = itens.field(QStringLiteral("IT_QUANTIDADE")).asDecimal();
        i.IT_VLRUNITARIO = itens.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal();
        i.IT_VLRTOTAL = itens.field(QStringLiteral("IT_VLRTOTAL")).asDecimal();
        e.itens << i;
    }
    return e;
}

// Goes the opposite way to conferirEntradaAvulsa, from stored keys to the codes and names on the
// screen. Those codes are typed input again at the next save, so each must be the column by which
// conferirEntradaAvulsa searches, for instance FO_REDUZIDO for the supplier and not its key.
CabecalhoMostradoAvulsa cabecalhoMostradoAvulsa(const EntradaAvulsa& e)
{
    // A key of 0 gives an empty row without a query, and the texts taken from that row are then
    // blank.
    const auto linha = [](const char* sql, int chave) {
        return chave > 0 ? firstRow(QLatin1String(sql), {{QStringLiteral("K"), chave}}) : QVariantMap();
    };
    const QVariantMap pedido = linha("select OC_CODIGO from ORDCOMPRA where OC_REGISTRO = :K", e.OC_REGISTRO);
    const QVariantMap op =
        linha("select OE_CODIGO, OE_DESCRICAO from OPENTRADA where OE_REGISTRO = :K", e.OE_REGISTRO);
    const QVariantMap f = linha(
        "select first 1 FO_REDUZIDO, FO_RAZAO from VW_PESQFORNECEDORES where CFCODIGO = :K", e.CFCODIGO);
    const QVariantMap t =
        linha("select TR_CODIGO, TR_NOME from TRANSPORTADORA where TR_REGISTRO = :K", e.TR_REGISTRO);
    const QVariantMap fp =
        linha("select FO_CODIGO, FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :K", e.FO_REGISTRO);
    const QVariantMap d = linha("select DE_CODIGO from DEPARTAMENTOS where DE_REGISTRO = :K", e.DE_REGISTRO);
    const auto texto = [](const QVariantMap& r, const char* coluna) {
        return textoAvulsa(r.value(QLatin1String(coluna)));
    };
    CabecalhoMostradoAvulsa m;
    m.codigos.operacao = texto(op, "OE_CODIGO");
    m.codigos.fornecedor = texto(f, "FO_REDUZIDO");
    m.codigos.transportadora = texto(t, "TR_CODIGO");
    m.codigos.formaPagto = texto(fp, "FO_CODIGO");
    m.codigos.centroCusto = texto(d, "DE_CODIGO");
    m.pedido = texto(pedido, "OC_CODIGO");
    m.operacao = texto(op, "OE_DESCRICAO");
    m.fornecedor = texto(f, "FO_RAZAO");
    m.transportadora = texto(t, "TR_NOME");
    m.formaPagto = texto(fp, "FO_DESCRICAO");
    return m;
}

// The code is padded to four as in operacaoAvulsa, so "12" looks up "0012" and the description
// belongs to the operation the save will use. Text that is no number gives a blank.
QString descricaoOperacaoAvulsa(const QString& operacao)
{
    bool ok = false;
    const int n = operacao.trimmed().toInt(&ok);
    return ok ? textoAvulsa(firstValue(
                    QStringLiteral(
                        "select OE_DESCRICAO from OPENTRADA where OE_CODIGO = :C and CECODEMP = :E"),
                    {{QStringLiteral("C"), PreencherZerosEsquerda(QString::number(n), 4)},
                     {QStringLiteral("E"), configuracaoGlobal().codigo}}))
              : QString();
}

QList<TituloEntradaAvulsa> titulosEntradaAvulsa(int registro)
{
    db::DataSet q(
        QStringLiteral("select TI_REGISTRO, CT_REGISTRO, TI_PARCELA, TI_PARCELATOTAL, TI_DTAEMISSAO, "
                       "TI_DTAVENCIMENTO, TI_DTABAIXA, TI_VLRTITULO from FORTITULOS where EN_REGISTRO = :EN "
                       "order by TI_DTAVENCIMENTO, TI_REGISTRO"));
    // An entry not yet saved has no key; -1 then keeps the query from picking up titles stored
    // with 0, and the list comes back empty.
    q.setParam(QStringLiteral("EN"), registro > 0 ? registro : -1);
    q.open();
    QList<TituloEntradaAvulsa> l;
    for (q.first(); !q.eof(); q.next()) {
        TituloEntradaAvulsa t;
        t.TI_REGISTRO = int(q.field(QStringLiteral("TI_REGISTRO")).asInteger());
        t.CT_REGISTRO = q.field(QStringLiteral("CT_REGISTRO")).asString();
        // Both numbers are padded to three digits, so instalment 1 of 3 reads "001/003".
        t.parcela = PreencherZerosEsquerda(q.field(QStringLiteral("TI_PARCELA")).asString(), 3) +
                    QLatin1Char('/') +
                    PreencherZerosEsquerda(q.field(QStringLiteral("TI_PARCELATOTAL")).asString(), 3);
        t.emissao = q.field(QStringLiteral("TI_DTAEMISSAO")).asDate();
        t.vencimento = q.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
        t.baixa = q.field(QStringLiteral("TI_DTABAIXA")).asDate();
        t.valor = q.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
        l << t;
    }
    return l;
}

namespace {

// Opens a query whose rows the change log can follow and hands its ownership to the caller. The
// columns in chaves must identify one row and be part of the result, otherwise the log could not
// tell which record it belongs to.
std::unique_ptr<ui::TKvQuery> consultaLogAvulsa(const QString& sql, const QVariantMap& params,
                                                const QStringList& chaves)
{
    auto q = std::make_unique<ui::TKvQuery>(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->setParam(it.key(), it.value());
    // Log and keys are set before the opening, the same order the classic invoice's log queries
    // keep.
    q->Log = true;
    q->PrimaryKeys = chaves;
    q->open();
    return q;
}

}  // namespace

// An entry of another company yields an open query without rows, not an error.
std::unique_ptr<ui::TKvQuery> consultaLogEntradaAvulsa(int registro)
{
    return consultaLogAvulsa(
        QStringLiteral("select * from AVULSAENTRADA where EN_REGISTRO = :EN and CECODEMP = :E"),
        {{QStringLiteral("EN"), registro}, {QStringLiteral("E"), configuracaoGlobal().codigo}},
        {QStringLiteral("EN_REGISTRO")});
}

// The key has two parts because IT_REGISTRO alone repeats from entry to entry.
std::unique_ptr<ui::TKvQuery> consultaLogItemEntradaAvulsa(int registro, int item)
{
    return consultaLogAvulsa(
        QStringLiteral("select * from AVULSAENTRADAITENS where EN_REGISTRO = :EN and IT_REGISTRO = :IT"),
        {{QStringLiteral("EN"), registro}, {QStringLiteral("IT"), item}},
        {QStringLiteral("EN_REGISTRO"), QStringLiteral("IT_REGISTRO")});
}

}  // namespace kv::incoming
