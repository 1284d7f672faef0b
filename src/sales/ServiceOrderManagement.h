#pragma once

#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::sales {

// What the management list filters on; an empty text means no condition.
struct ServiceOrderFilter {
    QString numero;
    QString sufixo;
    int prioridade = 3;    // 0 "Alta" .. 2 "Baixa", 3 "Todas"
    QString cfcodigo;      // the client's key (not its reduced code)
    int status = 5;        // 0 .. 4 one status, 5 every one but "Concluído"
    int tipoData = 0;      // 0 none, 1 registration, 2 forecast, 3 delivery, 4 conclusion
    QDate inicial;         // an empty date counts as 30/12/1899
    QDate final;
    QString motivo;        // rejection reason of an item
};

// The working list of service orders and the status changes stored from it.
class ServiceOrderManagement {
public:
    // The orders matching the filter (one row per rejected item when the
    // reason is filtered), in key order, with OS_CODIGO, OS_NUMERO, OS_SUFIXO,
    // CL_REDUZIDO, CL_FANTASIA, STATUS, OS_DTPREV, CC_NOME, PRIORIDADE,
    // OS_STATUS and OS_PRIOR. Orders whose client row is missing are left out.
    static QList<OrderRow> listar(const ServiceOrderFilter& filtro);
    // The items of an order with their "Servico" and "Status" captions.
    static QList<OrderRow> itens(int codigoOs);

    // Stores an order's status (0 .. 3) at once, with no other check.
    static void gravarStatus(int codigoOs, int valor);
    // Stores an item's status at once; its reason and date stay.
    static void gravarStatusItem(int codigoItem, int valor);
    // Every item of the order awaiting approval becomes approved.
    static void aprovarTodos(int codigoOs);
    // The keys of the listed orders that "Concluir Todos" completes: those
    // "Em Análise", in list order, each once.
    static QList<int> paraConcluir(const QList<OrderRow>& linhas);
};

}  // namespace kv::sales
