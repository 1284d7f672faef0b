#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
class StoredProcedure;
}  // namespace kv::db

namespace kv::finance::payables {

// The payable titles of one invoice and their lines, kept on the second
// connection for cached editing, the new-key procedure and an in-memory
// list of instalments. It is a ready container: created closed, its data
// sets are opened only by whoever fills them.
class TDmPagarTitulos : public QObject {
    Q_OBJECT
public:
    explicit TDmPagarTitulos(QObject* parent = nullptr);
    ~TDmPagarTitulos() override;

    // "SELECT * FROM FORTITULOS WHERE NF_REGISTRO = :NF_REGISTRO".
    db::DataSet* sqqPagarTitulos = nullptr;
    // Its lines: "SELECT * FROM FORTITITENS WHERE TI_REGISTRO = :TI_REGISTRO",
    // the parameter taken from the title's current row by abrirItens().
    db::DataSet* sqqPgTitulosItem = nullptr;
    std::unique_ptr<db::StoredProcedure> sp_ForTitulos;  // SP_GENERATOR_FORTITULOS

    // The in-memory instalment list and its total (SOMATTOT).
    struct Parcela {
        QDate Data;
        Decimal Valor;
        QString Numero;  // up to 20 characters
        int NParc = 0;
        QString Parcela;  // up to 5 characters
        int TI_REGISTRO = 0;
    };
    QList<Parcela> cdsPagarTit;
    Decimal SOMATTOT() const;

    // Points the three at the second connection (done on creation too).
    void DataModuleCreate();
    // Opens the titles of an invoice and the lines of the current one.
    void abrir(int notaFiscal);
    void abrirItens();
    // A new title key from the procedure.
    int novaChave();

    // The one instance: made on first use (owned by `dono` when given),
    // freed by liberar().
    static TDmPagarTitulos& instancia(QObject* dono = nullptr);
    static bool existe();
    static void liberar();
};

}  // namespace kv::finance::payables
