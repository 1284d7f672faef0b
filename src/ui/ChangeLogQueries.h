#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kv::ui {

// The statements of the change-log viewer over the logs of outgoing
// invoices, sales orders and outgoing operations; every filter is bound.
struct LogStatement {
    QString sql;
    QVariantMap params;
};

struct LogFilters {
    QString numero;   // invoice or order number, operation code; empty: any
    QString tipo;     // invoice kind C, M or S
    QDate data;       // issue or change day; null: any
    int cliente = 0;  // CFCODIGO; 0: any
    int produto = 0;  // PR_REGISTRO of a logged item; 0: any
};

class ChangeLogQueries {
public:
    // Logged invoices of the kind, narrowed by the given filters, by number.
    static LogStatement notas(const LogFilters& f);
    static LogStatement itensNota(int nfRegistro);
    // Logged orders; a number that is not a whole number finds none.
    static LogStatement pedidos(const LogFilters& f);
    static LogStatement itensPedido(int pvRegistro);
    // Logged changes of the operation whose code before the change is
    // f.numero, within the operations' window of f.data when given.
    static LogStatement operacoes(const LogFilters& f);

    // The client whose reduced code is the typed number padded to 5 digits
    // (first match of any company): its CFCODIGO, 0 when none; `reduzido`
    // receives its reduced code. Throws ConversionError when not a number.
    static int clientePorReduzido(const QString& typed, QString* reduzido);
    // The product whose PR_CODIGO is the typed number padded to 6 digits.
    static int produtoPorCodigo(const QString& typed, QString* codigo);
};

}  // namespace kv::ui
