#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::sales {

// "Saída Avulsa": goods leaving the company for a client without an
// invoice. The header is typed as codes (document, date, order, operation,
// client, two sellers, payment term), the items as products with quantity
// and unit value. A new exit whose operation names a stock operation sends
// every item to the stock procedure (movement 2) and, when the operation
// integrates with finance, gets its receivable titles from the instalment
// dialog; everything of one save is one unit of work, the key taken from
// the exit's generator at that moment.

struct SaidaAvulsaItem {
    int registro = 0;  // IT_REGISTRO; 0: numbered by the save after the highest
    int produto = 0;   // PR_REGISTRO
    QString codigo, descricao, unidade;
    double quantidade = 0;
    Decimal unitario;
    Decimal total() const;  // unit value × quantity, exact
};

// The exit as the form holds it: the codes as typed.
struct SaidaAvulsa {
    int registro = 0;  // SA_REGISTRO; 0: a new exit
    QString documento;
    QString emissao;  // dd/MM/yyyy
    QString pedido, operacao, cliente, vendedor1, vendedor2, pagto;
    QList<SaidaAvulsaItem> itens;
    Decimal totalItens() const;
};

// A check that stopped the save: the text, the widget that gets the focus
// and whether it is a warning box (else an error box).
struct FalhaSaida {
    QString mensagem;
    QString foco;
    bool aviso = false;
    QString legenda;  // empty: the module's caption
};

// The header's keys looked up from the typed codes (0 when blank or not found).
struct ChavesSaida {
    int pedido = 0, operacao = 0, cliente = 0, vendedor1 = 0, vendedor2 = 0, pagto = 0;
    QDateTime emissao;  // the typed date with the time of day of the save
};

// The operation's stock and finance links.
struct OperacaoSaidaAvulsa {
    bool existe = false;
    int estoque = 0;       // OS_REGISTRO; 0 none: no stock, no titles
    bool integra = false;  // OD_INTEGRA 'S'
};

// What happens to a line of the grid when it is posted: a line with no
// product and a blank code is dropped, one with a code but no product is
// refused ("Produto não encontrado."); leaving the grid also drops a line
// whose quantity rounds below 1 while its unit value is not above 0.
enum class DestinoItem { Gravar, Descartar, Recusar };
DestinoItem destinoDoItem(const SaidaAvulsaItem& item, bool saindoDaGrade);

// A quantity to the nearest whole number, halves to the even one.
qint64 quantidadeInteira(double quantidade);

// The product lines (IT_NUMERO below 10000) of a sales order as exit
// items, their quantities to whole numbers, in line order.
QList<SaidaAvulsaItem> itensDoPedido(int pvRegistro);
// A sales order of the current company by its number; 0 when none.
int pedidoPorNumero(const QString& numero);

OperacaoSaidaAvulsa operacaoSaidaAvulsa(int odRegistro);

// Checks the exit in the save's order (date, order, operation, client,
// sellers, payment term, items, the stock month) and looks its keys up.
std::optional<FalhaSaida> verificarSaida(const SaidaAvulsa& s, const QTime& agora, ChavesSaida* chaves = nullptr);

// Whether saving the exit asks for instalments: a new exit whose operation
// has a stock operation and integrates with finance.
bool saidaGeraTitulos(const SaidaAvulsa& s, const ChavesSaida& chaves);

// The instalment plan of a new exit for the dialog: the payment term's
// count, interval, start and weekend rules, the items' total, the
// document's number style by the company's configuration, the client's CNPJ.
finance::receivables::InstalmentDialogRequest pedidoDeParcelas(const SaidaAvulsa& s, const ChavesSaida& chaves);

// Saves the exit in one unit of work (the caller's when open): header and
// items (audited), for a new exit the titles of the confirmed instalments
// and one stock exit per item. Returns the exit's key. Throws
// db::DatabaseError or std::runtime_error; nothing stays then.
int gravarSaida(SaidaAvulsa& s, const ChavesSaida& chaves,
                const std::optional<finance::receivables::InstalmentDialogResult>& parcelas);

// Deletes the exit's header and items in one unit of work; its titles and
// stock movements stay.
void excluirSaida(int registro);

// A stored exit with its codes as the form shows them; nothing when none
// of the current company has that key.
std::optional<SaidaAvulsa> lerSaida(int registro);
// The company's most recent exit that has items; 0 when none.
int ultimaSaida(const QString& empresa);

// The codes a sales order puts in the exit's client, operation, seller and
// payment-term edits (the order's own number in `pedido`).
std::optional<SaidaAvulsa> codigosDoPedido(int pvRegistro);
// The seller code of a client (by reduced code) that becomes seller 1 when
// that is blank; empty when the client has none.
QString vendedorDoCliente(const QString& reduzido);
// A product (type "P") of the product company by its typed code: the item
// with key, code, description and purchase unit.
std::optional<SaidaAvulsaItem> produtoDaSaida(const QString& codigo);
// A product by its key.
std::optional<SaidaAvulsaItem> produtoDaSaidaPorChave(int registro);

// The exit's receivable titles as the "Contas a Receber" tab lists them,
// by title key, and their sum.
QList<QVariantMap> titulosDaSaida(int registro);
Decimal totalDosTitulosDaSaida(int registro);

// The texts of the save's failure boxes.
QString textoFalhaGravacao(const QString& servidor);  // "Não foi possível gravar ..." + "\n" + text
QString textoFalhaExclusao(const QString& servidor);

}  // namespace kv::sales
