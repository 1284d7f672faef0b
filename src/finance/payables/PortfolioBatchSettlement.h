#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::payables {

// The portfolio's "&Baixa": every selected title settled at its full value
// with the panel's date, account, cheque and type, in one transaction.
class PortfolioBatchSettlement {
public:
    struct Pedido {
        QList<int> titulos;  // in selection order
        QDate dataBaixa;     // invalid: not typed
        QString conta;       // CT_CODIGO as typed
        QString cheque;
        int tipoRegistro = 0;  // the panel's chosen type, 0 none
        QString referencia;    // "Nº Referência (DARF)"
        QString empresa;       // the current company, handed to the procedure
    };
    struct Resultado {
        QList<int> baixados;
        QStringList avisos;  // titles refused and skipped, one text each
    };

    // Steps before the question of the account: the date and the account.
    // The text of the first that fails, empty when all pass.
    static QString verificarCampos(const Pedido& p);
    // The question asked when it is not.
    static QString textoContaDeOutraEmpresa();
    // Whether the account code is one of the current company's.
    static bool contaDaEmpresa(const QString& conta, const QString& empresa);
    // The date titles settled with this cheque on this account already have,
    // when it differs from the typed one (the batch must not start).
    static std::optional<QDate> dataDoCheque(const Pedido& p);

    // TP_REGISTRO of the company's type with that code (zero-padded to 4), 0 none.
    static int tipoPorCodigo(const QString& codigo, const QString& empresa);

    // Settles the titles in one transaction: a settled or vanished title and
    // one with a pending withholding are reported and skipped; any server
    // error rolls every title back and throws.
    static Resultado baixar(const Pedido& p);
};

}  // namespace kv::finance::payables
