#pragma once

#include "sales/OrderRow.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::sales {

// A service order as the registry holds it between the reads and the save:
// the ORDEMSERVICO row and its ORDEMDESERVICO_ITENS rows (OSI_VALOR a Decimal).
// Items carry the product's description as "Servico" for display.
struct ServiceOrder {
    OrderRow header;
    QList<OrderRow> itens;
};

// Why a save or an item was refused: the message, and which page and field
// the form shows so that the user can mend it.
struct ServiceOrderRefusal {
    QString mensagem;
    QString campo;   // column of the field to focus
    QString pagina;  // "Descrição", "Serviço" or empty
};

// The rules and the storage of service orders, their items and the reasons
// an item is rejected.
class ServiceOrders {
public:
    // Captions by code ('0', '1', ...): order status, item status, priority.
    static const QStringList& statusOrdem();
    static const QStringList& statusItem();
    static const QStringList& prioridades();
    // The caption of a code, empty for a code outside the list.
    static QString legenda(const QStringList& legendas, const QVariant& codigo);

    // The priority proposed from the forecast date: the days from `agora` to
    // the forecast's midnight; up to 2 "Alta" (0), up to 5 "Média" (1), else
    // "Baixa" (2). No forecast counts as long past.
    static int prioridadeProposta(const QDate& previsao, const QDateTime& agora);
    // The number proposed for a new order: the number of the order with the
    // highest key plus one, 1 when there is none.
    static int numeroProposto();
    // The suffix of the current company's configuration (nullopt when null).
    static std::optional<QString> sufixoProposto();

    // Whether a rich text (or a plain one) has no visible text.
    static bool textoVazio(const QString& texto);

    // The checks of a save, in order; nullopt when the order may be saved.
    static std::optional<ServiceOrderRefusal> verificar(const ServiceOrder& os);
    // The checks of the item dialog's confirm button.
    static std::optional<ServiceOrderRefusal> verificarItem(const OrderRow& item);
    // Every item awaiting approval becomes approved; the others stay.
    static void aprovarTodos(QList<OrderRow>& itens);

    // The order with key `codigo` and its items (empty header when missing).
    static ServiceOrder carregar(int codigo);
    // Stores header and items in one transaction and returns the order's
    // key. A new order (no OS_CODIGO, or 0) takes its key from the generator
    // before the insert and gives it to every item; items no longer listed
    // are deleted. Throws on failure, leaving nothing written.
    static int gravar(const ServiceOrder& os);
    // Deletes the order and its items in one transaction.
    static void excluir(int codigo);

    // Rejection reasons.
    static QList<OrderRow> motivos();
    static std::optional<QString> motivo(int codigo);
    // Stores a reason (new when `codigo` is 0) and returns its key; an empty
    // description is refused with "Descrição de Motivo vazia ou inválida...".
    static int gravarMotivo(int codigo, const QString& descricao);
    static void excluirMotivo(int codigo);

    // The client's CL_FANTASIA and CL_REDUZIDO (empty row when missing).
    static OrderRow cliente(int cfcodigo);
    // The contact's name, the technician's name (nullopt when missing).
    static std::optional<QString> contato(int cfcodigo, int ccRegistro);
    static std::optional<QString> tecnico(int usRegistro);
    // The description of a product (nullopt when there is no such row).
    static std::optional<QString> descricaoProduto(int prRegistro);
};

}  // namespace kv::sales
